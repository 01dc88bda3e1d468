// SPDX-License-Identifier: MIT
// "live" and its thirteen subcommands: the required subcommand, the options of start, revive
// and signoff, the trailing lists of context-save and amend-signoff, and the failures.

#include "grammar_table.hpp"

#include <vector>

namespace {

using grammar_table::Row;
using enum cmdline::ErrorKind;
using kiv::Commands;
using kiv::LiveCommands;

// Tabulates command lines under "live" with the outcome each must give, and runs them as
// value-parameterized tests. A row holds the words from the command on, without the program name,
// then either the expected Commands value or an ErrorKind. GoogleTest copies the rows into
// GrammarLive, whose test body hands them one at a time to grammar_table::check_row. A field left
// out of an expected value keeps its default, so Stop{} stands for neither id nor all. Order
// matters in the trailing lists: "selfid done --all" keeps "--all" as summary text, while "selfid
// --all" is UnknownArgument because no summary word has come yet.
const std::vector<Row> live_rows = {
    // "live" wants a subcommand, and shows its help when given nothing.
    {{"live"}, DisplayHelpOnMissingArgumentOrSubcommand},
    {{"live", "--"}, DisplayHelpOnMissingArgumentOrSubcommand},
    {{"live", "foobar"}, InvalidSubcommand},
    {{"live", "Start", "waffle"}, InvalidSubcommand},
    {{"live", "--all"}, UnknownArgument},
    {{"live", "--version"}, UnknownArgument},
    {{"live", "--help"}, DisplayHelp},
    {{"live", "help", "start"}, DisplayHelp},
    {{"help", "live", "start"}, DisplayHelp},

    // start: period is empty, not zero, when absent; the option may stand first.
    {{"live", "start", "waffle"}, Commands::Live{.command = LiveCommands::Start{.id = "waffle"}}},
    {{"live", "start", "waffle", "--period", "600"},
     Commands::Live{.command = LiveCommands::Start{.id = "waffle", .period = 600}}},
    {{"live", "start", "--period", "600", "waffle"},
     Commands::Live{.command = LiveCommands::Start{.id = "waffle", .period = 600}}},
    {{"live", "start", "waffle", "--period=0"},
     Commands::Live{.command = LiveCommands::Start{.id = "waffle", .period = 0}}},
    {{"live", "start"}, MissingRequiredArgument},
    {{"live", "start", "waffle", "--period", "abc"}, InvalidValue},
    {{"live", "start", "waffle", "--period", "18446744073709551616"}, InvalidValue},
    {{"live", "start", "waffle", "--period"}, NoValue},
    {{"live", "start", "waffle", "--all"}, UnknownArgument},
    {{"live", "start", "waffle", "extra"}, UnknownArgument},

    // stop: id and all, alone, together or neither.
    {{"live", "stop"}, Commands::Live{.command = LiveCommands::Stop{}}},
    {{"live", "stop", "myid"}, Commands::Live{.command = LiveCommands::Stop{.id = "myid"}}},
    {{"live", "stop", "--all"}, Commands::Live{.command = LiveCommands::Stop{.all = true}}},
    {{"live", "stop", "myid", "--all"}, Commands::Live{.command = LiveCommands::Stop{.id = "myid", .all = true}}},
    {{"live", "stop", "--period", "5"}, UnknownArgument},
    {{"live", "stop", "a", "b"}, UnknownArgument},

    // The subcommands without fields never show braces.
    {{"live", "list"}, Commands::Live{.command = LiveCommands::List{}}},
    {{"live", "list", "extra"}, UnknownArgument},
    {{"live", "list-psyches"}, Commands::Live{.command = LiveCommands::ListPsyches{}}},
    {{"live", "list-psyches", "extra"}, UnknownArgument},

    // The optional self_id of commune, psyche-download and clear-psyche.
    {{"live", "commune"}, Commands::Live{.command = LiveCommands::Commune{}}},
    {{"live", "commune", "selfid"}, Commands::Live{.command = LiveCommands::Commune{.self_id = "selfid"}}},
    {{"live", "commune", "a", "b"}, UnknownArgument},
    {{"live", "psyche-download"}, Commands::Live{.command = LiveCommands::PsycheDownload{}}},
    {{"live", "psyche-download", "selfid"},
     Commands::Live{.command = LiveCommands::PsycheDownload{.self_id = "selfid"}}},
    {{"live", "psyche-download", "a", "b"}, UnknownArgument},
    {{"live", "clear-psyche"}, Commands::Live{.command = LiveCommands::ClearPsyche{}}},
    {{"live", "clear-psyche", "selfid"},
     Commands::Live{.command = LiveCommands::ClearPsyche{.self_id = "selfid"}}},
    {{"live", "clear-psyche", "a", "b"}, UnknownArgument},

    // pulse-wait: seconds over the whole u64 range.
    {{"live", "pulse-wait", "120"}, Commands::Live{.command = LiveCommands::PulseWait{.seconds = 120}}},
    {{"live", "pulse-wait", "18446744073709551615"},
     Commands::Live{.command = LiveCommands::PulseWait{.seconds = 18446744073709551615u}}},
    {{"live", "pulse-wait", "18446744073709551616"}, InvalidValue},
    {{"live", "pulse-wait", "abc"}, InvalidValue},
    {{"live", "pulse-wait", "-5"}, UnknownArgument},
    {{"live", "pulse-wait"}, MissingRequiredArgument},
    {{"live", "pulse-wait", "1", "2"}, UnknownArgument},

    // context-save: the summary is every word after self_id.
    {{"live", "context-save", "selfid", "summary", "text"},
     Commands::Live{.command = LiveCommands::ContextSave{.self_id = "selfid", .summary = {"summary", "text"}}}},
    {{"live", "context-save", "selfid"},
     Commands::Live{.command = LiveCommands::ContextSave{.self_id = "selfid"}}},
    {{"live", "context-save", "selfid", "done", "--all", "-m"},
     Commands::Live{.command =
                        LiveCommands::ContextSave{.self_id = "selfid", .summary = {"done", "--all", "-m"}}}},
    {{"live", "context-save"}, MissingRequiredArgument},
    {{"live", "context-save", "selfid", "--all"}, UnknownArgument},

    // revive and boot-spine.
    {{"live", "revive", "myid"}, Commands::Live{.command = LiveCommands::Revive{.id = "myid"}}},
    {{"live", "revive", "myid", "--period", "300"},
     Commands::Live{.command = LiveCommands::Revive{.id = "myid", .period = 300}}},
    {{"live", "revive"}, MissingRequiredArgument},
    {{"live", "revive", "a", "b"}, UnknownArgument},
    {{"live", "boot-spine", "myid"}, Commands::Live{.command = LiveCommands::BootSpine{.id = "myid"}}},
    {{"live", "boot-spine"}, MissingRequiredArgument},
    {{"live", "boot-spine", "a", "b"}, UnknownArgument},

    // signoff: two positional words and the one short option of the grammar.
    {{"live", "signoff", "myid"}, Commands::Live{.command = LiveCommands::Signoff{.id = "myid"}}},
    {{"live", "signoff", "myid", "wait", "-m", "done"},
     Commands::Live{.command = LiveCommands::Signoff{.id = "myid", .has_psyche = "wait", .message = "done"}}},
    {{"live", "signoff", "myid", "wait", "--message", "done"},
     Commands::Live{.command = LiveCommands::Signoff{.id = "myid", .has_psyche = "wait", .message = "done"}}},
    {{"live", "signoff", "-m", "done", "myid"},
     Commands::Live{.command = LiveCommands::Signoff{.id = "myid", .message = "done"}}},
    {{"live", "signoff", "myid", "-mdone"},
     Commands::Live{.command = LiveCommands::Signoff{.id = "myid", .message = "done"}}},
    {{"live", "signoff", "myid", "-m=done"},
     Commands::Live{.command = LiveCommands::Signoff{.id = "myid", .message = "done"}}},
    {{"live", "signoff", "myid", "--message=all done"},
     Commands::Live{.command = LiveCommands::Signoff{.id = "myid", .message = "all done"}}},
    {{"live", "signoff", "myid", "wait", "done"}, UnknownArgument},
    {{"live", "signoff", "myid", "-m"}, NoValue},
    {{"live", "signoff", "myid", "--message"}, NoValue},
    {{"live", "signoff", "myid", "-m", "a", "--message", "b"}, ArgumentConflict},
    {{"live", "signoff"}, MissingRequiredArgument},

    // amend-signoff: the message is every word after self_id, never one joined text.
    {{"live", "amend-signoff", "vorsel", "extra", "work", "done"},
     Commands::Live{.command =
                        LiveCommands::AmendSignoff{.self_id = "vorsel", .message = {"extra", "work", "done"}}}},
    {{"live", "amend-signoff", "vorsel", "done", "--period", "300"},
     Commands::Live{.command =
                        LiveCommands::AmendSignoff{.self_id = "vorsel", .message = {"done", "--period", "300"}}}},
    {{"live", "amend-signoff", "vorsel"},
     Commands::Live{.command = LiveCommands::AmendSignoff{.self_id = "vorsel"}}},
    {{"live", "amend-signoff", "vorsel", "-x"}, UnknownArgument},
    {{"live", "amend-signoff", "vorsel", "-m", "done"}, UnknownArgument},
    {{"live", "amend-signoff"}, MissingRequiredArgument},
};

// An empty fixture is enough, since the rows share no state and need no set-up: TestWithParam
// supplies GetParam, and GoogleTest builds a fresh object for each row. A second TEST_P on this
// class would run over the whole table too, doubling the number of tests. The unnamed namespace
// keeps the class local to this source, but the suite name is still visible to the whole test
// program, and GoogleTest fails tests when two different fixture classes share one suite name.
class GrammarLive : public testing::TestWithParam<Row> {};

// One row makes one test, so a failing row leaves the others to run and can be picked alone with a
// filter. Take the bounds of pulse-wait: 18446744073709551615 is 2^64 - 1 and must come back as
// seconds, one more must give InvalidValue, and "-5" must give UnknownArgument, as it is read as
// an option before any number is parsed. A fatal assertion inside a helper leaves only that
// helper, so a statement added after this call would still run when the row has failed.
TEST_P(GrammarLive, Parses) { grammar_table::check_row(GetParam()); }

// Without this the body above would have no rows to run on. The tests are named
// GrammarTable/GrammarLive.Parses/ followed by what row_name returns for the row. GoogleTest
// accepts only letters, digits and underscores there and stops the run at registration when two
// rows get the same name, so a new row needs a name of its own. ValuesIn is evaluated when
// GoogleTest registers the tests, after the namespace-scope table has been built, and it copies
// the rows, so Row must stay copyable.
INSTANTIATE_TEST_SUITE_P(GrammarTable, GrammarLive, testing::ValuesIn(live_rows), grammar_table::row_name);

}  // namespace
