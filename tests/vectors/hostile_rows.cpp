// SPDX-License-Identifier: MIT
#include <test_vectors/hostile.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace test_vectors {

using namespace std::string_literals;
using namespace std::string_view_literals;
using enum cmdline::ErrorKind;
using kiv::Commands;
using kiv::LiveCommands;

// What a shell or a hook may hand over. Every row names its expected result.
std::span<const HostileRow> hostile_rows() {
    // The words start after the program name. The expected result is an error kind or the parsed
    // command; where a poll line omits mode or timeout, the row spells out "listen" and 500, so a
    // change of those defaults must be made here too. An empty word counts as given: poll with ""
    // as its second value expects mode "", not "listen". Words with a NUL need the sv or s suffix,
    // since a plain literal read as a C string ends at the first NUL. A literal is split after
    // \xe9 where "b" follows, because a hex escape takes in every hex digit after it.
    static const std::vector<HostileRow> rows = {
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
        // A path keeps its bytes.
        {{"new-alarm", "me", "5m", "--message-file", "\xff\xfe"},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = "\xff\xfe"}},
        {{"new-alarm", "me", "5m",
          "--message-file=/tmp/a\xe9"
          "b/\xc3",
          "hi"},
         Commands::NewAlarm{.self_id = "me",
                            .time_spec = "5m",
                            .message_file = "/tmp/a\xe9"
                                            "b/\xc3",
                            .message = {"hi"}}},
        {{"new-alarm", "--message-file", "caf\xc3\xa9\x80", "me", "5m"},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = "caf\xc3\xa9\x80"}},
        {{"new-alarm", "me", "5m", "--message-file", "\xed\xa0\x80"},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = "\xed\xa0\x80"}},
#else
        // A Windows path is UTF-16: a byte that starts no character becomes U+FFFD, and an
        // encoded surrogate a lone surrogate.
        {{"new-alarm", "me", "5m", "--message-file", "\xff\xfe"},
         Commands::NewAlarm{
             .self_id = "me", .time_spec = "5m", .message_file = std::filesystem::path(u8"\uFFFD\uFFFD")}},
        {{"new-alarm", "--message-file", "caf\xc3\xa9\x80", "me", "5m"},
         Commands::NewAlarm{
             .self_id = "me", .time_spec = "5m", .message_file = std::filesystem::path(u8"caf\u00E9\uFFFD")}},
        {{"new-alarm", "me", "5m", "--message-file", "\xed\xa0\x80"},
         Commands::NewAlarm{.self_id = "me",
                            .time_spec = "5m",
                            .message_file = std::filesystem::path(std::wstring(1, wchar_t{0xD800}))}},
#endif

        // An empty word in each position.
        {{""}, InvalidSubcommand},
        {{"live", ""}, InvalidSubcommand},
        {{"help", ""}, InvalidSubcommand},
        {{"send", "", ""}, Commands::Send{.target = "", .from = ""}},
        {{"send", "target", "from", ""}, UnknownArgument},
        {{"poll", "", ""}, Commands::Poll{.id = "", .mode = "", .timeout = 500}},
        {{"poll", "myid", "--session-id", ""},
         Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = ""}},
        {{"poll", "myid", "--pulse-interval", ""}, InvalidValue},
        {{"live", "pulse-wait", ""}, InvalidValue},
        {{"_psyche-wrapper", "me", "1", "", "name"}, InvalidValue},
        {{"new-alarm", "me", "5m", "--message-file", ""}, InvalidValue},
        {{"live", "amend-signoff", "", "", ""},
         Commands::Live{.command = LiveCommands::AmendSignoff{.self_id = "", .message = {"", ""}}}},
        {{"live", "signoff", "me", "-m", ""},
         Commands::Live{.command = LiveCommands::Signoff{.id = "me", .message = ""}}},
        {{"live", "context-save", "me", "--", ""},
         Commands::Live{.command = LiveCommands::ContextSave{.self_id = "me", .summary = {""}}}},

        // A word holding a NUL: kept in a value (and rendered \0), never a name.
        {{"send", "a\0b"sv}, Commands::Send{.target = "a\0b"s}},
        {{"send", "\0"sv, "\0\0"sv}, Commands::Send{.target = "\0"s, .from = "\0\0"s}},
        {{"live", "amend-signoff", "me", "x\0"sv, "\0y"sv},
         Commands::Live{.command = LiveCommands::AmendSignoff{.self_id = "me", .message = {"x\0"s, "\0y"s}}}},
        {{"new-alarm", "me", "5m", "--message-file", "a\0b"sv},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = "a\0b"s}},
        {{"send\0"sv, "target"}, InvalidSubcommand},
        {{"live", "start\0"sv, "id"}, InvalidSubcommand},
        {{"send", "target", "--deferred\0"sv}, UnknownArgument},
        {{"poll", "myid", "--timeout", "5\0"sv}, InvalidValue},
        {{"poll", "myid", "--session-id=\0"sv},
         Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = "\0"s}},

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
        {{"send", "-"}, Commands::Send{.target = "-"}},
        {{"send", "-", "-"}, Commands::Send{.target = "-", .from = "-"}},
        {{"send", "--", "-"}, Commands::Send{.target = "-"}},
        {{"send", "--", "--", "--"}, Commands::Send{.target = "--", .from = "--"}},
        {{"send", "--", "--", "--", "--"}, UnknownArgument},
        {{"send", "target", "--"}, Commands::Send{.target = "target"}},
        {{"send", "target", "--", "--deferred"}, Commands::Send{.target = "target", .from = "--deferred"}},
        {{"send", "target", "--reply-to", "-"}, Commands::Send{.target = "target", .reply_to = "-"}},
        {{"send", "target", "--reply-to", "--"}, NoValue},
        {{"send", "target", "--reply-to=--"}, Commands::Send{.target = "target", .reply_to = "--"}},
        {{"poll", "myid", "--timeout", "-"}, InvalidValue},
        {{"live", "signoff", "me", "-m", "-"},
         Commands::Live{.command = LiveCommands::Signoff{.id = "me", .message = "-"}}},
        {{"live", "signoff", "me", "-m--"},
         Commands::Live{.command = LiveCommands::Signoff{.id = "me", .message = "--"}}},
        {{"live", "signoff", "me", "-m", "--"}, NoValue},
        {{"live", "amend-signoff", "me", "--", "--", "-"},
         Commands::Live{.command = LiveCommands::AmendSignoff{.self_id = "me", .message = {"--", "-"}}}},
        {{"live", "amend-signoff", "me", "x", "--", "--all"},
         Commands::Live{.command = LiveCommands::AmendSignoff{.self_id = "me", .message = {"x", "--", "--all"}}}},
        {{"new-alarm", "me", "--", "5m", "--message-file", "f"},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message = {"--message-file", "f"}}},
        {{"new-alarm", "me", "5m", "--message-file", "-", "-"},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = "-", .message = {"-"}}},

        // Option names with "=" and empty values.
        {{"poll", "myid", "--session-id=="},
         Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = "="}},
        {{"poll", "myid", "--session-id=a=b"},
         Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = "a=b"}},
        {{"poll", "myid", "--timeout="}, InvalidValue},
        {{"poll", "myid", "--timeout==5"}, InvalidValue},
        {{"poll", "myid", "--pulse-interval=+0"},
         Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .pulse_interval = 0}},
        {{"poll", "myid", "--setup="}, UnexpectedValue},
        {{"send", "target", "--deferred=false"}, UnexpectedValue},
        {{"send", "target", "--="}, UnknownArgument},
        {{"send", "target", "--=target"}, UnknownArgument},
        {{"send", "target", "--reply-to="}, Commands::Send{.target = "target", .reply_to = ""}},
        {{"--="}, UnknownArgument},
        {{"--help="}, UnexpectedValue},
        {{"--version=1"}, UnexpectedValue},
        {{"-h="}, UnexpectedValue},
        {{"live", "start", "id", "-h=x"}, UnexpectedValue},
        {{"-V=1"}, UnexpectedValue},
        {{"live", "signoff", "me", "-m="},
         Commands::Live{.command = LiveCommands::Signoff{.id = "me", .message = ""}}},
        {{"live", "signoff", "me", "-m=a=b"},
         Commands::Live{.command = LiveCommands::Signoff{.id = "me", .message = "a=b"}}},
        {{"live", "signoff", "me", "--message=", "-m="}, ArgumentConflict},
        {{"new-alarm", "me", "5m", "--message-file="}, InvalidValue},
        {{"new-alarm", "me", "5m", "--message-file=="},
         Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = "="}},
        {{"doctor", "--fix="}, UnexpectedValue},
    };
    // The span refers to the static vector above, which is built once, on the first call, and
    // lasts until the program ends; with a local that is not static it would dangle on return.
    // Rows are better known by their words than by their index: the Windows branch holds three
    // path rows and the other branch four, so every row after them stands one place earlier on
    // Windows.
    return rows;
}

}  // namespace test_vectors
