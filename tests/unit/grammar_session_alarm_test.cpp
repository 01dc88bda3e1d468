// SPDX-License-Identifier: MIT
// The session and lifecycle commands, new-alarm, the hook handlers, doctor and the internal
// loops: positional counts, the hidden commands, the trailing message of new-alarm and the
// integer arguments of _psyche-wrapper.

#include "grammar_table.hpp"

#include <vector>

namespace {

using grammar_table::Row;
using enum cmdline::ErrorKind;
using kiv::Commands;

// Each row is an independent expectation: words that follow "kiv", then either a whole command or
// a bare error kind, which "using enum" brings into scope. A field left out of a designated
// initializer keeps its default, so {"new-alarm", "myid", "600"} also demands an empty message and
// no message_file. A "--" ahead of the first message word is consumed, giving {"-x", "done"},
// while one after "done" stays in the list. For gen, 4294967295 fits u32 and 4294967296 is
// InvalidValue, but "-1" is UnknownArgument because its dash makes it look like an option. The
// words are views, so a row must use text that outlives the table, as literals do.
const std::vector<Row> session_alarm_rows = {
    // Session and lifecycle.
    {{"cleanup-session"}, Commands::CleanupSession{}},
    {{"cleanup-session", "sess123"}, Commands::CleanupSession{.session_id = "sess123"}},
    {{"cleanup-session", "a", "b"}, UnknownArgument},
    {{"cleanup-session", "--session-id", "x"}, UnknownArgument},
    {{"zft-setup"}, Commands::ZftSetup{}},
    {{"zft-setup", "x"}, UnknownArgument},
    {{"reboot"}, Commands::Reboot{}},
    {{"reboot", "myid"}, Commands::Reboot{.id = "myid"}},
    {{"reboot", "a", "b"}, UnknownArgument},
    {{"session-resume"}, Commands::SessionResume{}},
    {{"session-resume", "extra"}, UnknownArgument},
    {{"plugin-session-start"}, Commands::PluginSessionStart{}},
    {{"plugin-session-start", "x"}, UnknownArgument},
    // The hidden, deprecated signoff and stash: has_psyche is a second word, not a flag.
    {{"stash", "myid"}, Commands::Stash{.id = "myid"}},
    {{"stash", "myid", "has_psyche"}, Commands::Stash{.id = "myid", .has_psyche = "has_psyche"}},
    {{"stash"}, MissingRequiredArgument},
    {{"stash", "a", "b", "c"}, UnknownArgument},
    {{"signoff", "myid", "yes"}, Commands::Signoff{.id = "myid", .has_psyche = "yes"}},
    {{"signoff", "myid"}, Commands::Signoff{.id = "myid"}},
    {{"signoff"}, MissingRequiredArgument},
    {{"signoff", "a", "b", "c"}, UnknownArgument},
    {{"signoff", "myid", "--has-psyche"}, UnknownArgument},
    // Only "live signoff" has -m.
    {{"signoff", "myid", "-m", "done"}, UnknownArgument},

    // new-alarm: time_spec stays text; the message is every word after it.
    {{"new-alarm", "myid", "600"}, Commands::NewAlarm{.self_id = "myid", .time_spec = "600"}},
    {{"new-alarm", "myid", "600", "extra", "work", "done"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message = {"extra", "work", "done"}}},
    {{"new-alarm", "myid", "in 5m", ""},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "in 5m", .message = {""}}},
    // --message-file before, between and after the first two words.
    {{"new-alarm", "--message-file", "body.txt", "myid", "600"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message_file = "body.txt"}},
    {{"new-alarm", "myid", "--message-file", "body.txt", "600"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message_file = "body.txt"}},
    {{"new-alarm", "myid", "600", "--message-file=body.txt", "done"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message_file = "body.txt", .message = {"done"}}},
    // After the first message word, every word is message, whatever its form.
    {{"new-alarm", "myid", "600", "done", "--message-file", "body.txt"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message = {"done", "--message-file", "body.txt"}}},
    {{"new-alarm", "myid", "600", "done", "-x", "--"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message = {"done", "-x", "--"}}},
    {{"new-alarm", "myid", "600", "--", "-x", "done"},
     Commands::NewAlarm{.self_id = "myid", .time_spec = "600", .message = {"-x", "done"}}},
    {{"new-alarm", "myid", "600", "-x", "done"}, UnknownArgument},
    {{"new-alarm", "myid", "600", "--message-file", ""}, InvalidValue},
    {{"new-alarm", "myid", "600", "--message-file"}, NoValue},
    {{"new-alarm", "myid", "600", "--message-file", "a", "--message-file", "b"}, ArgumentConflict},
    {{"new-alarm", "myid"}, MissingRequiredArgument},
    {{"new-alarm"}, MissingRequiredArgument},

    // The hook handlers take nothing.
    {{"hook-subagent-start"}, Commands::HookSubagentStart{}},
    {{"hook-subagent-stop"}, Commands::HookSubagentStop{}},
    {{"hook-check"}, Commands::HookCheck{}},
    {{"hook-idle"}, Commands::HookIdle{}},
    {{"hook-prompt"}, Commands::HookPrompt{}},
    {{"hook-subagent-start", "x"}, UnknownArgument},
    {{"hook-subagent-stop", "x"}, UnknownArgument},
    {{"hook-check", "x"}, UnknownArgument},
    {{"hook-idle", "x"}, UnknownArgument},
    {{"hook-prompt", "x"}, UnknownArgument},
    {{"hook-check", "--fix"}, UnknownArgument},

    // list-working and doctor.
    {{"list-working"}, Commands::ListWorking{}},
    {{"list-working", "myid"}, Commands::ListWorking{.self_id = "myid"}},
    {{"list-working", "a", "b"}, UnknownArgument},
    {{"list-working", "--fix"}, UnknownArgument},
    {{"doctor"}, Commands::Doctor{}},
    {{"doctor", "--fix"}, Commands::Doctor{.fix = true}},
    {{"doctor", "--fix=true"}, UnexpectedValue},
    {{"doctor", "--fix", "--fix"}, ArgumentConflict},
    {{"doctor", "myid"}, UnknownArgument},
    {{"doctor", "--message-file", "x"}, UnknownArgument},

    // _psyche-wrapper: period is u64, gen is u32.
    {{"_psyche-wrapper", "myid", "600", "0", "sess123"},
     Commands::PsycheWrapper{.self_id = "myid", .period = 600, .gen = 0, .session_name = "sess123"}},
    {{"_psyche-wrapper", "myid", "18446744073709551615", "4294967295", "sess"},
     Commands::PsycheWrapper{
         .self_id = "myid", .period = 18446744073709551615u, .gen = 4294967295u, .session_name = "sess"}},
    {{"_psyche-wrapper", "myid", "600", "4294967296", "sess"}, InvalidValue},
    {{"_psyche-wrapper", "myid", "18446744073709551616", "0", "sess"}, InvalidValue},
    {{"_psyche-wrapper", "myid", "soon", "0", "sess"}, InvalidValue},
    {{"_psyche-wrapper", "myid", "600", "-1", "sess"}, UnknownArgument},
    {{"_psyche-wrapper", "myid", "600", "0"}, MissingRequiredArgument},
    {{"_psyche-wrapper", "myid", "600", "0", "sess", "extra"}, UnknownArgument},
    // The spine and touch loops: two required words.
    {{"_spine-wrapper", "spine1", "touch1"}, Commands::SpineWrapper{.spine_id = "spine1", .touch_id = "touch1"}},
    {{"_spine-wrapper", "spine1"}, MissingRequiredArgument},
    {{"_spine-wrapper", "a", "b", "c"}, UnknownArgument},
    {{"_touch-wrapper", "spine1", "touch1"}, Commands::TouchWrapper{.spine_id = "spine1", .touch_id = "touch1"}},
    {{"_touch-wrapper", "spine1"}, MissingRequiredArgument},
    {{"_touch-wrapper", "a", "b", "c"}, UnknownArgument},
    // _echo-commune: three required words.
    {{"_echo-commune", "abc-123-uuid", "selfid", "myid"},
     Commands::EchoCommune{.session_uuid = "abc-123-uuid", .self_id = "selfid", .psyche_id = "myid"}},
    {{"_echo-commune", "abc-123-uuid", "selfid"}, MissingRequiredArgument},
    {{"_echo-commune", "a", "b", "c", "d"}, UnknownArgument},
    // The leading underscore is part of the name.
    {{"psyche-wrapper", "myid", "600", "0", "sess"}, InvalidSubcommand},
};

// Carries a Row as the test parameter and holds no state of its own. Its name ties the test body
// to the instantiation below, so all three must be renamed together. Because each row becomes a
// separate test, a fatal assertion in one row ends that row alone and the others still run.
class GrammarSessionAlarm : public testing::TestWithParam<Row> {};

// The body leaves the work to check_row, which puts "kiv" in front of the words, parses them and
// branches on what the row expects. A command is compared as a whole with ==, so a wrong value in
// a field the row does not mention fails too. An error kind is checked together with the exit
// status. No row here expects a help or version display, so every failing row must also give
// status 2; for example {"reboot", "a", "b"} has to yield both UnknownArgument and 2.
TEST_P(GrammarSessionAlarm, Parses) { grammar_table::check_row(GetParam()); }

// ValuesIn takes the rows from the vector, so a row added to the table becomes a test with no
// other change. GoogleTest needs names that are unique and made of plain characters, which
// row_name builds from the position and the words: the fourth row, {"cleanup-session",
// "--session-id", "x"}, is named 03_cleanup_session_session_id_x. The position is what guarantees
// uniqueness, since "_psyche-wrapper" and "psyche-wrapper" both squeeze to psyche_wrapper and long
// names are cut. Inserting a row in the middle renumbers those after it, so a test filter that
// spells out a number then selects something else; adding at the end avoids that.
INSTANTIATE_TEST_SUITE_P(GrammarTable, GrammarSessionAlarm, testing::ValuesIn(session_alarm_rows),
                         grammar_table::row_name);

}  // namespace
