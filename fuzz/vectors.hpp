#pragma once
// Hostile argument vectors, shared by the reliability tests and the fuzz seeds, each with the
// result it must give. The suite's own vectors come from its case list (suite.hpp).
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
