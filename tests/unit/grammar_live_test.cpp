// "live" and its thirteen subcommands: the required subcommand, the options of start, revive
// and signoff, the trailing lists of context-save and amend-signoff, and the failures.

#include "grammar_table.hpp"

#include <vector>

namespace {

using grammar_table::Row;
using enum cmdline::ErrorKind;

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
    {{"live", "start", "waffle"}, R"(Live { command: Start { id: "waffle", period: None } })"},
    {{"live", "start", "waffle", "--period", "600"},
     R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
    {{"live", "start", "--period", "600", "waffle"},
     R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
    {{"live", "start", "waffle", "--period=0"}, R"(Live { command: Start { id: "waffle", period: Some(0) } })"},
    {{"live", "start"}, MissingRequiredArgument},
    {{"live", "start", "waffle", "--period", "abc"}, InvalidValue},
    {{"live", "start", "waffle", "--period", "18446744073709551616"}, InvalidValue},
    {{"live", "start", "waffle", "--period"}, NoValue},
    {{"live", "start", "waffle", "--all"}, UnknownArgument},
    {{"live", "start", "waffle", "extra"}, UnknownArgument},

    // stop: id and all, alone, together or neither.
    {{"live", "stop"}, "Live { command: Stop { id: None, all: false } }"},
    {{"live", "stop", "myid"}, R"(Live { command: Stop { id: Some("myid"), all: false } })"},
    {{"live", "stop", "--all"}, "Live { command: Stop { id: None, all: true } }"},
    {{"live", "stop", "myid", "--all"}, R"(Live { command: Stop { id: Some("myid"), all: true } })"},
    {{"live", "stop", "--period", "5"}, UnknownArgument},
    {{"live", "stop", "a", "b"}, UnknownArgument},

    // The subcommands without fields never show braces.
    {{"live", "list"}, "Live { command: List }"},
    {{"live", "list", "extra"}, UnknownArgument},
    {{"live", "list-psyches"}, "Live { command: ListPsyches }"},
    {{"live", "list-psyches", "extra"}, UnknownArgument},

    // The optional self_id of commune, psyche-download and clear-psyche.
    {{"live", "commune"}, "Live { command: Commune { self_id: None } }"},
    {{"live", "commune", "selfid"}, R"(Live { command: Commune { self_id: Some("selfid") } })"},
    {{"live", "commune", "a", "b"}, UnknownArgument},
    {{"live", "psyche-download"}, "Live { command: PsycheDownload { self_id: None } }"},
    {{"live", "psyche-download", "selfid"}, R"(Live { command: PsycheDownload { self_id: Some("selfid") } })"},
    {{"live", "psyche-download", "a", "b"}, UnknownArgument},
    {{"live", "clear-psyche"}, "Live { command: ClearPsyche { self_id: None } }"},
    {{"live", "clear-psyche", "selfid"}, R"(Live { command: ClearPsyche { self_id: Some("selfid") } })"},
    {{"live", "clear-psyche", "a", "b"}, UnknownArgument},

    // pulse-wait: seconds over the whole u64 range.
    {{"live", "pulse-wait", "120"}, "Live { command: PulseWait { seconds: 120 } }"},
    {{"live", "pulse-wait", "18446744073709551615"},
     "Live { command: PulseWait { seconds: 18446744073709551615 } }"},
    {{"live", "pulse-wait", "18446744073709551616"}, InvalidValue},
    {{"live", "pulse-wait", "abc"}, InvalidValue},
    {{"live", "pulse-wait", "-5"}, UnknownArgument},
    {{"live", "pulse-wait"}, MissingRequiredArgument},
    {{"live", "pulse-wait", "1", "2"}, UnknownArgument},

    // context-save: the summary is every word after self_id.
    {{"live", "context-save", "selfid", "summary", "text"},
     R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
    {{"live", "context-save", "selfid"}, R"(Live { command: ContextSave { self_id: "selfid", summary: [] } })"},
    {{"live", "context-save", "selfid", "done", "--all", "-m"},
     R"(Live { command: ContextSave { self_id: "selfid", summary: ["done", "--all", "-m"] } })"},
    {{"live", "context-save"}, MissingRequiredArgument},
    {{"live", "context-save", "selfid", "--all"}, UnknownArgument},

    // revive and boot-spine.
    {{"live", "revive", "myid"}, R"(Live { command: Revive { id: "myid", period: None } })"},
    {{"live", "revive", "myid", "--period", "300"},
     R"(Live { command: Revive { id: "myid", period: Some(300) } })"},
    {{"live", "revive"}, MissingRequiredArgument},
    {{"live", "revive", "a", "b"}, UnknownArgument},
    {{"live", "boot-spine", "myid"}, R"(Live { command: BootSpine { id: "myid" } })"},
    {{"live", "boot-spine"}, MissingRequiredArgument},
    {{"live", "boot-spine", "a", "b"}, UnknownArgument},

    // signoff: two positional words and the one short option of the grammar.
    {{"live", "signoff", "myid"}, R"(Live { command: Signoff { id: "myid", has_psyche: None, message: None } })"},
    {{"live", "signoff", "myid", "wait", "-m", "done"},
     R"(Live { command: Signoff { id: "myid", has_psyche: Some("wait"), message: Some("done") } })"},
    {{"live", "signoff", "myid", "wait", "--message", "done"},
     R"(Live { command: Signoff { id: "myid", has_psyche: Some("wait"), message: Some("done") } })"},
    {{"live", "signoff", "-m", "done", "myid"},
     R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("done") } })"},
    {{"live", "signoff", "myid", "-mdone"},
     R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("done") } })"},
    {{"live", "signoff", "myid", "-m=done"},
     R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("done") } })"},
    {{"live", "signoff", "myid", "--message=all done"},
     R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("all done") } })"},
    {{"live", "signoff", "myid", "wait", "done"}, UnknownArgument},
    {{"live", "signoff", "myid", "-m"}, NoValue},
    {{"live", "signoff", "myid", "--message"}, NoValue},
    {{"live", "signoff", "myid", "-m", "a", "--message", "b"}, ArgumentConflict},
    {{"live", "signoff"}, MissingRequiredArgument},

    // amend-signoff: the message is every word after self_id, never one joined text.
    {{"live", "amend-signoff", "vorsel", "extra", "work", "done"},
     R"(Live { command: AmendSignoff { self_id: "vorsel", message: ["extra", "work", "done"] } })"},
    {{"live", "amend-signoff", "vorsel", "done", "--period", "300"},
     R"(Live { command: AmendSignoff { self_id: "vorsel", message: ["done", "--period", "300"] } })"},
    {{"live", "amend-signoff", "vorsel"}, R"(Live { command: AmendSignoff { self_id: "vorsel", message: [] } })"},
    {{"live", "amend-signoff", "vorsel", "-x"}, UnknownArgument},
    {{"live", "amend-signoff", "vorsel", "-m", "done"}, UnknownArgument},
    {{"live", "amend-signoff"}, MissingRequiredArgument},
};

class GrammarLive : public testing::TestWithParam<Row> {};

TEST_P(GrammarLive, Parses) { grammar_table::check_row(GetParam()); }

INSTANTIATE_TEST_SUITE_P(GrammarTable, GrammarLive, testing::ValuesIn(live_rows), grammar_table::row_name);

}  // namespace
