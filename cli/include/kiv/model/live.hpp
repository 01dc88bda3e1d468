// SPDX-License-Identifier: MIT
#pragma once
// "live" and its subcommands, which start, supervise and sign off live agents.

#include <kiv/command_set.hpp>
#include <kiv/declaration.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kiv {

// The subcommands of "live"; LiveCommands derives from this struct, so each is also
// LiveCommands::<Name>. Kept apart from the top-level commands: "stop", "list" and "signoff"
// exist at both levels with different arguments.
struct LiveAgentCommands {
    struct Start {
        std::string id;
        // Empty means the option was not given, which differs from a given 0: `live start a`
        // leaves it empty, `live start a --period 0` stores 0. A plain integer could not keep the
        // two apart.
        std::optional<std::uint64_t> period;

        static constexpr Declaration declaration{.name = "start", .about = "Start a live agent"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"id">(&Start::id).required(), option<"period">(&Start::period));
        }
        friend bool operator==(const Start&, const Start&) = default;
    };

    // Neither row is required, so `live stop` alone parses to an empty id with all == false, and
    // `live stop a --all` fills both. The table does not rank them; the code that runs the command
    // has to settle these cases.
    struct Stop {
        std::optional<std::string> id;
        bool all = false;

        static constexpr Declaration declaration{.name = "stop", .about = "Stop a live agent or all live agents"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"id">(&Stop::id), flag<"all">(&Stop::all));
        }
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    // No arguments, hence no fields() table. It is a different type from Commands::List, which has
    // a filter for online perches.
    struct List {
        static constexpr Declaration declaration{.name = "list", .about = "List live agents"};
        friend bool operator==(const List&, const List&) = default;
    };

    // The message body is no field here, since it comes from stdin; the line carries at most the
    // id, and self_id stays empty when the word is left out.
    struct Commune {
        std::optional<std::string> self_id;

        static constexpr Declaration declaration{
            .name = "commune", .about = "Send a communal update (reads message body from stdin)"};
        static constexpr bool fields(auto&& each) { return table(each, positional<"self_id">(&Commune::self_id)); }
        friend bool operator==(const Commune&, const Commune&) = default;
    };

    struct PulseWait {
        // The initializer only matters for a default-constructed value: the row is required, so
        // parsing takes the number from the line.
        std::uint64_t seconds = 0;

        static constexpr Declaration declaration{.name = "pulse-wait", .about = "Wait for a pulse"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"seconds">(&PulseWait::seconds).required());
        }
        friend bool operator==(const PulseWait&, const PulseWait&) = default;
    };

    struct ListPsyches {
        static constexpr Declaration declaration{.name = "list-psyches", .about = "List psyche processes"};
        friend bool operator==(const ListPsyches&, const ListPsyches&) = default;
    };

    // The summary is the rest of the line, word by word, so it needs no quoting.
    struct ContextSave {
        std::string self_id;
        // One element per word, without the spacing between them: `live context-save a fix the
        // bug` gives self_id "a" and summary {"fix", "the", "bug"}. It may be empty, because its
        // row is not required.
        std::vector<std::string> summary;

        static constexpr Declaration declaration{.name = "context-save", .about = "Save context for a live agent"};
        // The trailing row takes the rest of the line, so it must stay last; a positional row
        // after it would have no words left to take.
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"self_id">(&ContextSave::self_id).required(),
                         trailing<"summary">(&ContextSave::summary));
        }
        friend bool operator==(const ContextSave&, const ContextSave&) = default;
    };

    // PsycheDownload and ClearPsyche have the same single field, so their type is the only thing
    // that separates reading the state from clearing it. Code that visits the variant must not
    // treat them alike by shape.
    struct PsycheDownload {
        std::optional<std::string> self_id;

        static constexpr Declaration declaration{.name = "psyche-download", .about = "Download psyche state"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"self_id">(&PsycheDownload::self_id));
        }
        friend bool operator==(const PsycheDownload&, const PsycheDownload&) = default;
    };

    struct ClearPsyche {
        std::optional<std::string> self_id;

        static constexpr Declaration declaration{.name = "clear-psyche", .about = "Clear psyche state"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"self_id">(&ClearPsyche::self_id));
        }
        friend bool operator==(const ClearPsyche&, const ClearPsyche&) = default;
    };

    // Takes the same arguments as Start, and here too an empty period means that none was given,
    // not zero.
    struct Revive {
        std::string id;
        std::optional<std::uint64_t> period;

        static constexpr Declaration declaration{.name = "revive", .about = "Revive a live agent"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"id">(&Revive::id).required(), option<"period">(&Revive::period));
        }
        friend bool operator==(const Revive&, const Revive&) = default;
    };

    // Takes a single id, while the loop that its supervisor command spawns, `_spine-wrapper`,
    // requires both a spine_id and a touch_id.
    struct BootSpine {
        std::string id;

        static constexpr Declaration declaration{.name = "boot-spine", .about = "Start the Spine supervisor"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"id">(&BootSpine::id).required());
        }
        friend bool operator==(const BootSpine&, const BootSpine&) = default;
    };

    // The only short option of the grammar: -m.
    struct Signoff {
        std::string id;
        // A second positional word kept as text, not a flag: `live signoff a yes -m bye` gives id
        // "a", has_psyche "yes" and message "bye". Its meaning is left to the code that runs the
        // command.
        std::optional<std::string> has_psyche;
        // One text, unlike the word list of AmendSignoff, so a message with spaces must be quoted
        // in a shell to arrive whole.
        std::optional<std::string> message;

        static constexpr Declaration declaration{.name = "signoff", .about = "Graceful signoff with INIT_SIGNOFF"};
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"id">(&Signoff::id).required(),
                         positional<"has_psyche">(&Signoff::has_psyche),
                         option<"message">(&Signoff::message)
                             .short_name('m')
                             .help("Optional final commune message bundled with signoff"));
        }
        friend bool operator==(const Signoff&, const Signoff&) = default;
    };

    // The notes are the rest of the line, word by word, so they need no quoting.
    struct AmendSignoff {
        std::string self_id;
        std::vector<std::string> message;

        static constexpr Declaration declaration{
            .name = "amend-signoff", .about = "Amend Psyche context after signoff with additional notes"};
        // The id must come first, because every word after it goes to message: `live amend-signoff
        // a see notes` gives self_id "a" and message {"see", "notes"}.
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"self_id">(&AmendSignoff::self_id).required(),
                         trailing<"message">(&AmendSignoff::message));
        }
        friend bool operator==(const AmendSignoff&, const AmendSignoff&) = default;
    };
};

// The subcommands of "live", in declaration order.
struct LiveCommands
    : LiveAgentCommands,
      CommandSet<LiveCommands,
                 SetOf<LiveAgentCommands::Start, LiveAgentCommands::Stop, LiveAgentCommands::List,
                       LiveAgentCommands::Commune, LiveAgentCommands::PulseWait, LiveAgentCommands::ListPsyches,
                       LiveAgentCommands::ContextSave, LiveAgentCommands::PsycheDownload,
                       LiveAgentCommands::ClearPsyche, LiveAgentCommands::Revive, LiveAgentCommands::BootSpine,
                       LiveAgentCommands::Signoff, LiveAgentCommands::AmendSignoff>> {
    using CommandSet::CommandSet;
};

// The command that holds the live commands; Commands derives from this struct, so it is also
// Commands::Live.
struct LiveGroup {
    // "live" does nothing by itself: a subcommand must follow, and "live" alone shows its help.
    struct Live {
        // Held by value, so LiveCommands must be complete before this point. It is not optional,
        // unlike Cli::command, and has no empty state: a default-constructed Live holds Start, the
        // first entry of the SetOf list, with an empty id. That value does not mean that the user
        // asked for a start.
        LiveCommands command;

        static constexpr Declaration declaration{.name = "live", .about = "Live agent subcommands"};
        // This row nests the second level of the tree: the entries of LiveCommands become the
        // subcommands of "live", so a new one needs its struct and an entry in that list, but no
        // change here.
        static constexpr bool fields(auto&& each) { return table(each, subcommands<"command">(&Live::command)); }
        // Compares the chosen subcommand and its fields through the comparison that LiveCommands
        // inherits from CommandSet.
        friend bool operator==(const Live&, const Live&) = default;
    };
};

}  // namespace kiv
