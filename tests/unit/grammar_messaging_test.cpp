// SPDX-License-Identifier: MIT
// The messaging commands: setup, poll, send (and "deliver"), ring (and "ask"), list, whoami,
// stop and the hidden reply. Defaults, option placement, integer bounds and the failures.

#include "grammar_table.hpp"

#include <vector>

namespace {

using grammar_table::Row;
using enum cmdline::ErrorKind;
using kiv::Commands;

const std::vector<Row> messaging_rows = {
    // setup: mode defaults to "listen", any text is a mode, the id may be empty.
    {{"setup", "testid"}, Commands::Setup{.id = "testid", .mode = "listen"}},
    {{"setup", "testid", "wait"}, Commands::Setup{.id = "testid", .mode = "wait"}},
    {{"setup", ""}, Commands::Setup{.id = "", .mode = "listen"}},
    {{"setup"}, MissingRequiredArgument},
    {{"setup", "a", "b", "c"}, UnknownArgument},

    // poll: every default filled.
    {{"poll", "myid"}, Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500}},
    {{"poll"}, MissingRequiredArgument},
    // Flags after, before and between the positional words.
    {{"poll", "myid", "listen", "--setup", "--live", "--psyche"},
     Commands::Poll{.id = "myid", .mode = "listen", .setup = true, .live = true, .psyche = true, .timeout = 500}},
    {{"poll", "--setup", "myid", "--live", "wait", "--psyche"},
     Commands::Poll{.id = "myid", .mode = "wait", .setup = true, .live = true, .psyche = true, .timeout = 500}},
    {{"poll", "--timeout", "7", "--psyche", "myid"},
     Commands::Poll{.id = "myid", .mode = "listen", .psyche = true, .timeout = 7}},
    {{"poll", "myid", "--session-id", "abc-123-uuid"},
     Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = "abc-123-uuid"}},
    {{"poll", "myid", "--session-id="},
     Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = ""}},
    {{"poll", "myid", "--pulse-interval", "30"},
     Commands::Poll{.id = "myid", .mode = "listen", .timeout = 500, .pulse_interval = 30}},
    // timeout: zero, the bounds of u64, and what is not an unsigned integer.
    {{"poll", "myid", "--timeout", "0"}, Commands::Poll{.id = "myid", .mode = "listen", .timeout = 0}},
    {{"poll", "myid", "--timeout=18446744073709551615"},
     Commands::Poll{.id = "myid", .mode = "listen", .timeout = 18446744073709551615u}},
    // A leading "+" and leading zeros are allowed.
    {{"poll", "myid", "--timeout", "+007"}, Commands::Poll{.id = "myid", .mode = "listen", .timeout = 7}},
    {{"poll", "myid", "--timeout", "18446744073709551616"}, InvalidValue},
    {{"poll", "myid", "--timeout", "+"}, InvalidValue},
    {{"poll", "myid", "--pulse-interval", "99999999999999999999"}, InvalidValue},
    {{"poll", "myid", "--timeout", "abc"}, InvalidValue},
    {{"poll", "myid", "--timeout", "0x10"}, InvalidValue},
    {{"poll", "myid", "--timeout", ""}, InvalidValue},
    {{"poll", "myid", "--timeout", " 5"}, InvalidValue},
    {{"poll", "myid", "--timeout=-1"}, InvalidValue},
    // A negative number after the option looks like an option: the option has no value.
    {{"poll", "myid", "--timeout", "-1"}, InvalidValue},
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
    {{"send", "target", "from"}, Commands::Send{.target = "target", .from = "from"}},
    {{"send", "target"}, Commands::Send{.target = "target"}},
    {{"send", "target", "--reply-to", "myid"}, Commands::Send{.target = "target", .reply_to = "myid"}},
    {{"send", "target", "from", "--deferred"},
     Commands::Send{.target = "target", .from = "from", .deferred = true}},
    {{"send", "--deferred", "--reply-to", "me", "target", "from"},
     Commands::Send{.target = "target", .from = "from", .reply_to = "me", .deferred = true}},
    {{"deliver", "target", "from"}, Commands::Send{.target = "target", .from = "from"}},
    // "--" ends the options; a lone "-" is a value.
    {{"send", "--", "--deferred"}, Commands::Send{.target = "--deferred"}},
    {{"send", "-", "-"}, Commands::Send{.target = "-", .from = "-"}},
    {{"send", "target", "from", "third"}, UnknownArgument},
    {{"send", "target", "--all"}, UnknownArgument},
    {{"send", "target", "-x"}, UnknownArgument},
    {{"send"}, MissingRequiredArgument},
    {{"deliver"}, MissingRequiredArgument},
    {{"send", "\xff"}, InvalidUtf8},

    // ring and its hidden alias.
    {{"ring", "target"}, Commands::Ring{.target = "target"}},
    {{"ring", "target", "from"}, Commands::Ring{.target = "target", .from = "from"}},
    {{"ask", "target", "from"}, Commands::Ring{.target = "target", .from = "from"}},
    {{"ask"}, MissingRequiredArgument},
    {{"ring", "a", "b", "c"}, UnknownArgument},
    {{"ring", "target", "--deferred"}, UnknownArgument},

    // list, whoami, stop.
    {{"list"}, Commands::List{}},
    {{"list", "--online"}, Commands::List{.online = true}},
    {{"list", "x"}, UnknownArgument},
    {{"list", "--online=false"}, UnexpectedValue},
    {{"whoami"}, Commands::Whoami{}},
    {{"whoami", "x"}, UnknownArgument},
    {{"stop"}, Commands::Stop{}},
    {{"stop", "myid"}, Commands::Stop{.id = "myid"}},
    {{"stop", "--all"}, Commands::Stop{.all = true}},
    {{"stop", "--all", "myid"}, Commands::Stop{.id = "myid", .all = true}},
    {{"stop", "a", "b"}, UnknownArgument},

    // The hidden, deprecated reply parses like any other command.
    {{"reply", "sender", "myid"}, Commands::Reply{.sender = "sender", .my_id = "myid"}},
    {{"reply", "sender"}, Commands::Reply{.sender = "sender"}},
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
