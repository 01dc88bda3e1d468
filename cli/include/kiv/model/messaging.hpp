// SPDX-License-Identifier: MIT
#pragma once
// Registering, polling and stopping perches, and sending messages between them.

#include <kiv/declaration.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kiv {

// The messaging commands; Commands derives from this struct, so each is also Commands::<Name>.
struct MessagingCommands {
    struct Setup {
        std::string id;
        // A plain string rather than an optional, because the row supplies a default: `setup a`
        // gives mode "listen". A Setup built in code without parsing has an empty mode instead.
        std::string mode;

        static constexpr Declaration declaration{.name = "setup", .about = "Register a perch (listener inbox)"};
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"id">(&Setup::id).required(),
                         positional<"mode">(&Setup::mode).default_value("listen"));
        }
        friend bool operator==(const Setup&, const Setup&) = default;
    };

    struct Poll {
        std::string id;
        std::string mode;
        // The three flags are independent fields, false unless given; the table declares no link
        // between them.
        bool setup = false;
        bool live = false;
        bool psyche = false;
        // In milliseconds. Parsing without --timeout gives 500 from the row below, not this 0,
        // which only shows in a Poll built in code.
        std::uint64_t timeout = 0;
        // When empty, the session ID is generated instead, so the field must stay optional: an
        // empty string would not be the same as none given.
        std::optional<std::string> session_id;
        // In seconds, unlike timeout: `--timeout 500 --pulse-interval 300` means half a second per
        // accept and a pulse after five minutes. Empty means that no interval was given.
        std::optional<std::uint64_t> pulse_interval;

        static constexpr Declaration declaration{.name = "poll", .about = "Poll for incoming messages"};
        // The help text of timeout spells out its default, so a change to default_value must be
        // made in both places.
        static constexpr bool fields(auto&& each) {
            return table(
                each,
                positional<"id">(&Poll::id).required(),
                positional<"mode">(&Poll::mode).default_value("listen"),
                flag<"setup">(&Poll::setup),
                flag<"live">(&Poll::live),
                flag<"psyche">(&Poll::psyche),
                option<"timeout">(&Poll::timeout)
                    .default_value(500)
                    .help("TCP accept timeout in milliseconds (default: 500)"),
                option<"session_id">(&Poll::session_id)
                    .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
                option<"pulse_interval">(&Poll::pulse_interval)
                    .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
                          "with no message"));
        }
        friend bool operator==(const Poll&, const Poll&) = default;
    };

    // Holds only the addressing and the way of delivery; the message text has no row, so it is not
    // part of the parsed command.
    struct Send {
        std::string target;
        std::optional<std::string> from;
        // Filled by `--reply-to`. It does not stand in for target, whose row stays required: `send
        // a --reply-to b` gives target "a" and reply_to "b".
        std::optional<std::string> reply_to;
        bool deferred = false;

        // `deliver a` parses to the same Send as `send a`, and no field records which name was
        // used.
        static constexpr Declaration declaration{.name = "send",
                                                 .about = "Send a message to a target perch (fire-and-forget)",
                                                 .hidden_aliases = {"deliver"}};
        static constexpr bool fields(auto&& each) {
            return table(
                each,
                positional<"target">(&Send::target).required(),
                positional<"from">(&Send::from),
                option<"reply_to">(&Send::reply_to).help("Reply to a sender (formerly standalone reply command)"),
                flag<"deferred">(&Send::deferred)
                    .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"));
        }
        friend bool operator==(const Send&, const Send&) = default;
    };

    struct Ring {
        std::string target;
        std::optional<std::string> from;

        // The alias itself is hidden, so the about text is where a reader of the help learns of
        // "ask".
        static constexpr Declaration declaration{
            .name = "ring", .about = "Send a message and wait for reply (alias: ask)", .hidden_aliases = {"ask"}};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"target">(&Ring::target).required(), positional<"from">(&Ring::from));
        }
        friend bool operator==(const Ring&, const Ring&) = default;
    };

    struct List {
        bool online = false;

        static constexpr Declaration declaration{.name = "list", .about = "List active perches"};
        static constexpr bool fields(auto&& each) {
            return table(each, flag<"online">(&List::online).help("Show only online perches"));
        }
        friend bool operator==(const List&, const List&) = default;
    };

    struct Whoami {
        static constexpr Declaration declaration{.name = "whoami",
                                                 .about = "Identify which active perch belongs to this session"};
        friend bool operator==(const Whoami&, const Whoami&) = default;
    };

    // Commands derives from every command group, so a struct named Stop in another of its groups
    // would make Commands::Stop ambiguous. The "stop" of "live" avoids this by living under
    // LiveCommands.
    struct Stop {
        std::optional<std::string> id;
        bool all = false;

        static constexpr Declaration declaration{.name = "stop", .about = "Stop a perch or all perches"};
        // As neither row is required, `stop` alone parses to an empty id with all == false, and
        // the code that runs the command must handle that case.
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"id">(&Stop::id), flag<"all">(&Stop::all));
        }
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    // Kept parseable for old callers; "send --reply-to" replaced it.
    struct Reply {
        std::string sender;
        std::optional<std::string> my_id;

        // Hidden only affects what help lists: Reply is still an entry of Commands, so `reply a b`
        // parses, with sender "a" and my_id "b".
        static constexpr Declaration declaration{
            .name = "reply", .about = "Deprecated: use `send --reply-to` instead", .hidden = true};
        static constexpr bool fields(auto&& each) {
            return table(
                each, positional<"sender">(&Reply::sender).required(), positional<"my_id">(&Reply::my_id));
        }
        friend bool operator==(const Reply&, const Reply&) = default;
    };
};

}  // namespace kiv
