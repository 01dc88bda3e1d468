#pragma once
// Argument vectors shared by the reliability tests and the fuzz seeds: the cli_parse suite's
// 43 vectors, and a table of hostile ones with the result each must give.
//
// Words are the ones after the program name; a word may hold a NUL (written with the sv
// suffix so that it keeps its length).

#include <cmdline/error.hpp>

#include <string_view>
#include <variant>
#include <vector>

namespace kiv_vectors {

using namespace std::string_view_literals;
using enum cmdline::ErrorKind;

struct SuiteVector {
    std::string_view name;  // the suite's case
    std::vector<std::string_view> words;
};

// The cli_parse suite's vectors, in the order its cases stand in their source file.
inline const std::vector<SuiteVector> suite_vectors = {
    {"parse_setup", {"setup", "testid"}},
    {"parse_setup_with_mode", {"setup", "testid", "wait"}},
    {"parse_poll_minimal", {"poll", "myid"}},
    {"parse_poll_all_flags", {"poll", "myid", "listen", "--setup", "--live", "--psyche"}},
    {"parse_poll_session_id", {"poll", "myid", "--session-id", "abc-123-uuid"}},
    {"parse_doctor", {"doctor"}},
    {"parse_doctor_fix", {"doctor", "--fix"}},
    {"parse_send", {"send", "target", "from"}},
    {"parse_send_without_from", {"send", "target"}},
    {"parse_send_with_reply_to", {"send", "target", "--reply-to", "myid"}},
    {"parse_send_deferred", {"send", "target", "from", "--deferred"}},
    {"parse_deliver_alias", {"deliver", "target", "from"}},
    {"parse_ring", {"ring", "target", "from"}},
    {"parse_ring_without_from", {"ring", "target"}},
    {"parse_ask_alias", {"ask", "target", "from"}},
    {"parse_reply_deprecated", {"reply", "sender", "myid"}},
    {"parse_list", {"list"}},
    {"parse_stop_id", {"stop", "myid"}},
    {"parse_stop_all", {"stop", "--all"}},
    {"parse_cleanup_session", {"cleanup-session"}},
    {"parse_cleanup_session_with_id", {"cleanup-session", "sess123"}},
    {"parse_zft_setup", {"zft-setup"}},
    {"parse_reboot", {"reboot", "myid"}},
    {"parse_reboot_without_id", {"reboot"}},
    {"parse_stash", {"stash", "myid"}},
    {"parse_stash_with_psyche", {"stash", "myid", "has_psyche"}},
    {"parse_session_resume", {"session-resume"}},
    {"parse_live_start", {"live", "start", "waffle"}},
    {"parse_live_start_period", {"live", "start", "waffle", "--period", "600"}},
    {"parse_live_stop", {"live", "stop", "myid"}},
    {"parse_live_stop_all", {"live", "stop", "--all"}},
    {"parse_live_list", {"live", "list"}},
    {"parse_live_commune", {"live", "commune", "selfid"}},
    {"parse_live_commune_no_id", {"live", "commune"}},
    {"parse_live_amend_signoff", {"live", "amend-signoff", "vorsel", "extra", "work", "done"}},
    {"parse_live_pulse_wait", {"live", "pulse-wait", "120"}},
    {"parse_live_list_psyches", {"live", "list-psyches"}},
    {"parse_live_context_save", {"live", "context-save", "selfid", "summary", "text"}},
    {"parse_live_psyche_download", {"live", "psyche-download", "selfid"}},
    {"parse_live_clear_psyche", {"live", "clear-psyche", "selfid"}},
    {"parse_live_revive", {"live", "revive", "myid"}},
    {"parse_live_revive_period", {"live", "revive", "myid", "--period", "300"}},
    {"reject_unknown_subcommand", {"foobar"}},
};

struct HostileRow {
    std::vector<std::string_view> words;
    std::variant<std::string_view, cmdline::ErrorKind> expected;  // rendering, or failure kind
};

// What a shell or a hook may hand over. Every row names its expected result.
inline const std::vector<HostileRow> hostile_rows = {
    // Invalid UTF-8 in a text value: a lone continuation byte, a truncated sequence, an
    // overlong encoding, an encoded surrogate, a byte that never occurs.
    {{"send", "\x80"}, InvalidUtf8},
    {{"send", "target", "caf\xc3"}, InvalidUtf8},
    {{"setup", "\xc0\xaf"}, InvalidUtf8},
    {{"poll", "myid", "--session-id", "\xed\xa0\x80"}, InvalidUtf8},
    {{"poll", "myid", "--session-id=\xff"}, InvalidUtf8},
    {{"live", "signoff", "me", "-m\xfe"}, InvalidUtf8},
    {{"_echo-commune", "uuid", "me", "\xf4\x90\x80\x80"}, InvalidUtf8},
    // ... in a trailing list, first and later value.
    {{"live", "amend-signoff", "me", "\xff"}, InvalidUtf8},
    {{"live", "amend-signoff", "me", "fine", "words", "then", "\xfe"}, InvalidUtf8},
    {{"new-alarm", "me", "5m", "--", "hello", "wor\xe9ld"}, InvalidUtf8},
    // ... in a command name, at the root and under "live", and after "help".
    {{"\xff"}, InvalidSubcommand},
    {{"sen\xe9"}, InvalidSubcommand},
    {{"live", "st\xc3\x28rt"}, InvalidSubcommand},
    {{"help", "\xff"}, InvalidSubcommand},
    // ... in an option name.
    {{"send", "target", "--defer\xff"}, UnknownArgument},
    {{"send", "target", "-\xff"}, UnknownArgument},
#ifndef _WIN32
    // A path keeps its bytes; the rendering writes the invalid ones as \xHH.
    {{"new-alarm", "me", "5m", "--message-file", "\xff\xfe"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("\xFF\xFE"), message: [] })"},
    {{"new-alarm", "me", "5m",
      "--message-file=/tmp/a\xe9"
      "b/\xc3",
      "hi"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("/tmp/a\xE9b/\xC3"), message: ["hi"] })"},
    {{"new-alarm", "--message-file", "caf\xc3\xa9\x80", "me", "5m"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("café\x80"), message: [] })"},
    {{"new-alarm", "me", "5m", "--message-file", "\xed\xa0\x80"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("\xED\xA0\x80"), message: [] })"},
#else
    // A Windows path is UTF-16: a byte that starts no character becomes U+FFFD (printable), and
    // an encoded surrogate a lone surrogate, written \u{d800}.
    {{"new-alarm", "me", "5m", "--message-file", "\xff\xfe"},
     "NewAlarm { self_id: \"me\", time_spec: \"5m\", message_file: Some(\"\xef\xbf\xbd\xef\xbf\xbd\"), message: "
     "[] }"},
    {{"new-alarm", "--message-file", "caf\xc3\xa9\x80", "me", "5m"},
     "NewAlarm { self_id: \"me\", time_spec: \"5m\", message_file: Some(\"caf\xc3\xa9\xef\xbf\xbd\"), message: [] "
     "}"},
    {{"new-alarm", "me", "5m", "--message-file", "\xed\xa0\x80"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("\u{d800}"), message: [] })"},
#endif

    // An empty word in each position.
    {{""}, InvalidSubcommand},
    {{"live", ""}, InvalidSubcommand},
    {{"help", ""}, InvalidSubcommand},
    {{"send", "", ""}, R"(Send { target: "", from: Some(""), reply_to: None, deferred: false })"},
    {{"send", "target", "from", ""}, UnknownArgument},
    {{"poll", "", ""},
     R"(Poll { id: "", mode: "", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: None })"},
    {{"poll", "myid", "--session-id", ""},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some(""), pulse_interval: None })"},
    {{"poll", "myid", "--pulse-interval", ""}, InvalidValue},
    {{"live", "pulse-wait", ""}, InvalidValue},
    {{"_psyche-wrapper", "me", "1", "", "name"}, InvalidValue},
    {{"new-alarm", "me", "5m", "--message-file", ""}, InvalidValue},
    {{"live", "amend-signoff", "", "", ""},
     R"(Live { command: AmendSignoff { self_id: "", message: ["", ""] } })"},
    {{"live", "signoff", "me", "-m", ""},
     R"(Live { command: Signoff { id: "me", has_psyche: None, message: Some("") } })"},
    {{"live", "context-save", "me", "--", ""},
     R"(Live { command: ContextSave { self_id: "me", summary: [""] } })"},

    // A word holding a NUL: kept in a value (and rendered \0), never a name.
    {{"send", "a\0b"sv}, R"(Send { target: "a\0b", from: None, reply_to: None, deferred: false })"},
    {{"send", "\0"sv, "\0\0"sv}, R"(Send { target: "\0", from: Some("\0\0"), reply_to: None, deferred: false })"},
    {{"live", "amend-signoff", "me", "x\0"sv, "\0y"sv},
     R"(Live { command: AmendSignoff { self_id: "me", message: ["x\0", "\0y"] } })"},
    {{"new-alarm", "me", "5m", "--message-file", "a\0b"sv},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("a\0b"), message: [] })"},
    {{"send\0"sv, "target"}, InvalidSubcommand},
    {{"live", "start\0"sv, "id"}, InvalidSubcommand},
    {{"send", "target", "--deferred\0"sv}, UnknownArgument},
    {{"poll", "myid", "--timeout", "5\0"sv}, InvalidValue},
    {{"poll", "myid", "--session-id=\0"sv},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some("\0"), pulse_interval: None })"},

    // "--" and "-" in every position. "--" alone counts as no word at all where a command
    // shows its help when given nothing.
    {{"--"}, DisplayHelpOnMissingArgumentOrSubcommand},
    {{"-"}, InvalidSubcommand},
    {{"--", "send", "target"}, UnknownArgument},
    {{"--", "--"}, UnknownArgument},
    {{"live", "--"}, DisplayHelpOnMissingArgumentOrSubcommand},
    {{"live", "-"}, InvalidSubcommand},
    {{"live", "--", "start", "id"}, UnknownArgument},
    {{"help", "--"}, InvalidSubcommand},
    {{"help", "-"}, InvalidSubcommand},
    {{"send", "--"}, MissingRequiredArgument},
    {{"send", "-"}, R"(Send { target: "-", from: None, reply_to: None, deferred: false })"},
    {{"send", "-", "-"}, R"(Send { target: "-", from: Some("-"), reply_to: None, deferred: false })"},
    {{"send", "--", "-"}, R"(Send { target: "-", from: None, reply_to: None, deferred: false })"},
    {{"send", "--", "--", "--"}, R"(Send { target: "--", from: Some("--"), reply_to: None, deferred: false })"},
    {{"send", "--", "--", "--", "--"}, UnknownArgument},
    {{"send", "target", "--"}, R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
    {{"send", "target", "--", "--deferred"},
     R"(Send { target: "target", from: Some("--deferred"), reply_to: None, deferred: false })"},
    {{"send", "target", "--reply-to", "-"},
     R"(Send { target: "target", from: None, reply_to: Some("-"), deferred: false })"},
    {{"send", "target", "--reply-to", "--"}, NoValue},
    {{"send", "target", "--reply-to=--"},
     R"(Send { target: "target", from: None, reply_to: Some("--"), deferred: false })"},
    {{"poll", "myid", "--timeout", "-"}, InvalidValue},
    {{"live", "signoff", "me", "-m", "-"},
     R"(Live { command: Signoff { id: "me", has_psyche: None, message: Some("-") } })"},
    {{"live", "signoff", "me", "-m--"},
     R"(Live { command: Signoff { id: "me", has_psyche: None, message: Some("--") } })"},
    {{"live", "signoff", "me", "-m", "--"}, NoValue},
    {{"live", "amend-signoff", "me", "--", "--", "-"},
     R"(Live { command: AmendSignoff { self_id: "me", message: ["--", "-"] } })"},
    {{"live", "amend-signoff", "me", "x", "--", "--all"},
     R"(Live { command: AmendSignoff { self_id: "me", message: ["x", "--", "--all"] } })"},
    {{"new-alarm", "me", "--", "5m", "--message-file", "f"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: None, message: ["--message-file", "f"] })"},
    {{"new-alarm", "me", "5m", "--message-file", "-", "-"},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("-"), message: ["-"] })"},

    // Option names with "=" and empty values.
    {{"poll", "myid", "--session-id=="},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some("="), pulse_interval: None })"},
    {{"poll", "myid", "--session-id=a=b"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some("a=b"), pulse_interval: None })"},
    {{"poll", "myid", "--timeout="}, InvalidValue},
    {{"poll", "myid", "--timeout==5"}, InvalidValue},
    {{"poll", "myid", "--pulse-interval=+0"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: Some(0) })"},
    {{"poll", "myid", "--setup="}, UnexpectedValue},
    {{"send", "target", "--deferred=false"}, UnexpectedValue},
    {{"send", "target", "--="}, UnknownArgument},
    {{"send", "target", "--=target"}, UnknownArgument},
    {{"send", "target", "--reply-to="},
     R"(Send { target: "target", from: None, reply_to: Some(""), deferred: false })"},
    {{"--="}, UnknownArgument},
    {{"--help="}, UnexpectedValue},
    {{"--version=1"}, UnexpectedValue},
    {{"-h="}, UnexpectedValue},
    {{"live", "start", "id", "-h=x"}, UnexpectedValue},
    {{"-V=1"}, UnexpectedValue},
    {{"live", "signoff", "me", "-m="},
     R"(Live { command: Signoff { id: "me", has_psyche: None, message: Some("") } })"},
    {{"live", "signoff", "me", "-m=a=b"},
     R"(Live { command: Signoff { id: "me", has_psyche: None, message: Some("a=b") } })"},
    {{"live", "signoff", "me", "--message=", "-m="}, ArgumentConflict},
    {{"new-alarm", "me", "5m", "--message-file="}, InvalidValue},
    {{"new-alarm", "me", "5m", "--message-file=="},
     R"(NewAlarm { self_id: "me", time_spec: "5m", message_file: Some("="), message: [] })"},
    {{"doctor", "--fix="}, UnexpectedValue},
};

}  // namespace kiv_vectors
