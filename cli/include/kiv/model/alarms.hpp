// SPDX-License-Identifier: MIT
#pragma once
// Timed reminders.

#include <kiv/declaration.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kiv {

// The alarm commands; Commands derives from this struct, so each is also Commands::<Name>.
struct AlarmCommands {
    // The message is the rest of the line, word by word, so it needs no quoting.
    struct NewAlarm {
        std::string self_id;
        std::string time_spec;
        std::optional<std::filesystem::path> message_file;
        std::vector<std::string> message;

        static constexpr Declaration declaration{
            .name = "new-alarm",
            .about =
                "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
                "relocated under $KIV because the Self listener owns firing. See Phase 18.7)"};
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"self_id">(&NewAlarm::self_id).required(),
                         positional<"time_spec">(&NewAlarm::time_spec).required(),
                         option<"message_file">(&NewAlarm::message_file)
                             .help("Optional path to a file whose contents are used as the alarm body. Takes "
                                   "precedence over stdin when set. Positional message args still win over both "
                                   "(MSYS-safe transports, D-14)"),
                         trailing<"message">(&NewAlarm::message));
        }
        friend bool operator==(const NewAlarm&, const NewAlarm&) = default;
    };
};

}  // namespace kiv
