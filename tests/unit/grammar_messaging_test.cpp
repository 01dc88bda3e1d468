// The messaging commands: setup, poll, send (and "deliver"), ring (and "ask"), list, whoami,
// stop and the hidden reply. Defaults, option placement, integer bounds and the failures.

#include "grammar_table.hpp"

#include <vector>

namespace {

using grammar_table::Row;
using enum cmdline::ErrorKind;

const std::vector<Row> messaging_rows = {
    // setup: mode defaults to "listen", any text is a mode, the id may be empty.
    {{"setup", "testid"}, R"(Setup { id: "testid", mode: "listen" })"},
    {{"setup", "testid", "wait"}, R"(Setup { id: "testid", mode: "wait" })"},
    {{"setup", ""}, R"(Setup { id: "", mode: "listen" })"},
    {{"setup"}, MissingRequiredArgument},
    {{"setup", "a", "b", "c"}, UnknownArgument},

    // poll: every default filled.
    {{"poll", "myid"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: None })"},
    {{"poll"}, MissingRequiredArgument},
    // Flags after, before and between the positional words.
    {{"poll", "myid", "listen", "--setup", "--live", "--psyche"},
     R"(Poll { id: "myid", mode: "listen", setup: true, live: true, psyche: true, timeout: 500, session_id: None, pulse_interval: None })"},
    {{"poll", "--setup", "myid", "--live", "wait", "--psyche"},
     R"(Poll { id: "myid", mode: "wait", setup: true, live: true, psyche: true, timeout: 500, session_id: None, pulse_interval: None })"},
    {{"poll", "--timeout", "7", "--psyche", "myid"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: true, timeout: 7, session_id: None, pulse_interval: None })"},
    {{"poll", "myid", "--session-id", "abc-123-uuid"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some("abc-123-uuid"), pulse_interval: None })"},
    {{"poll", "myid", "--session-id="},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some(""), pulse_interval: None })"},
    {{"poll", "myid", "--pulse-interval", "30"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: Some(30) })"},
    // timeout: zero, the bounds of u64, and what is not an unsigned integer.
    {{"poll", "myid", "--timeout", "0"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 0, session_id: None, pulse_interval: None })"},
    {{"poll", "myid", "--timeout=18446744073709551615"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 18446744073709551615, session_id: None, pulse_interval: None })"},
    // A leading "+" and leading zeros are allowed.
    {{"poll", "myid", "--timeout", "+007"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 7, session_id: None, pulse_interval: None })"},
    {{"poll", "myid", "--timeout", "18446744073709551616"}, InvalidValue},
    {{"poll", "myid", "--timeout", "+"}, InvalidValue},
    {{"poll", "myid", "--pulse-interval", "99999999999999999999"}, InvalidValue},
    {{"poll", "myid", "--timeout", "abc"}, InvalidValue},
    {{"poll", "myid", "--timeout", "0x10"}, InvalidValue},
    {{"poll", "myid", "--timeout", ""}, InvalidValue},
    {{"poll", "myid", "--timeout", " 5"}, InvalidValue},
    {{"poll", "myid", "--timeout=-1"}, InvalidValue},
    // A negative number after the option looks like an option: the option has no value.
    {{"poll", "myid", "--timeout", "-1"}, NoValue},
    // Options without their value.
    {{"poll", "myid", "--timeout"}, NoValue},
    {{"poll", "myid", "--session-id"}, NoValue},
    {{"poll", "myid", "--pulse-interval", "--live"}, NoValue},
    {{"send", "target", "--reply-to"}, NoValue},
    // A flag takes no value; an option is given once.
    {{"poll", "myid", "--setup=yes"}, UnexpectedValue},
    {{"poll", "myid", "--timeout", "1", "--timeout", "2"}, ArgumentConflict},
    {{"poll", "myid", "listen", "extra"}, UnknownArgument},

    // send and its hidden alias.
    {{"send", "target", "from"},
     R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
    {{"send", "target"}, R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
    {{"send", "target", "--reply-to", "myid"},
     R"(Send { target: "target", from: None, reply_to: Some("myid"), deferred: false })"},
    {{"send", "target", "from", "--deferred"},
     R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: true })"},
    {{"send", "--deferred", "--reply-to", "me", "target", "from"},
     R"(Send { target: "target", from: Some("from"), reply_to: Some("me"), deferred: true })"},
    {{"deliver", "target", "from"},
     R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
    // "--" ends the options; a lone "-" is a value.
    {{"send", "--", "--deferred"},
     R"(Send { target: "--deferred", from: None, reply_to: None, deferred: false })"},
    {{"send", "-", "-"}, R"(Send { target: "-", from: Some("-"), reply_to: None, deferred: false })"},
    {{"send", "target", "from", "third"}, UnknownArgument},
    {{"send", "target", "--all"}, UnknownArgument},
    {{"send", "target", "-x"}, UnknownArgument},
    {{"send"}, MissingRequiredArgument},
    {{"deliver"}, MissingRequiredArgument},
    {{"send", "\xff"}, InvalidUtf8},

    // ring and its hidden alias.
    {{"ring", "target"}, R"(Ring { target: "target", from: None })"},
    {{"ring", "target", "from"}, R"(Ring { target: "target", from: Some("from") })"},
    {{"ask", "target", "from"}, R"(Ring { target: "target", from: Some("from") })"},
    {{"ask"}, MissingRequiredArgument},
    {{"ring", "a", "b", "c"}, UnknownArgument},
    {{"ring", "target", "--deferred"}, UnknownArgument},

    // list, whoami, stop.
    {{"list"}, "List { online: false }"},
    {{"list", "--online"}, "List { online: true }"},
    {{"list", "x"}, UnknownArgument},
    {{"list", "--online=false"}, UnexpectedValue},
    {{"whoami"}, "Whoami"},
    {{"whoami", "x"}, UnknownArgument},
    {{"stop"}, "Stop { id: None, all: false }"},
    {{"stop", "myid"}, R"(Stop { id: Some("myid"), all: false })"},
    {{"stop", "--all"}, "Stop { id: None, all: true }"},
    {{"stop", "--all", "myid"}, R"(Stop { id: Some("myid"), all: true })"},
    {{"stop", "a", "b"}, UnknownArgument},

    // The hidden, deprecated reply parses like any other command.
    {{"reply", "sender", "myid"}, R"(Reply { sender: "sender", my_id: Some("myid") })"},
    {{"reply", "sender"}, R"(Reply { sender: "sender", my_id: None })"},
    {{"reply"}, MissingRequiredArgument},
    {{"reply", "a", "b", "c"}, UnknownArgument},

    // Command names are matched exactly.
    {{"Send", "target"}, InvalidSubcommand},
    {{"sen", "target"}, InvalidSubcommand},
};

class GrammarMessaging : public testing::TestWithParam<Row> {};

TEST_P(GrammarMessaging, Parses) { grammar_table::check_row(GetParam()); }

INSTANTIATE_TEST_SUITE_P(GrammarTable, GrammarMessaging, testing::ValuesIn(messaging_rows),
                         grammar_table::row_name);

}  // namespace
