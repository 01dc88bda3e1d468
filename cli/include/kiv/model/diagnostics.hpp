// SPDX-License-Identifier: MIT
#pragma once
// Reports on kiv's own state and health.

#include <kiv/declaration.hpp>

#include <optional>
#include <string>

namespace kiv {

// The diagnostic commands; Commands derives from this struct, so each is also Commands::<Name>.
struct DiagnosticCommands {
    struct ListWorking {
        std::optional<std::string> self_id;

        static constexpr Declaration declaration{.name = "list-working", .about = "List active working perches"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"self_id">(&ListWorking::self_id));
        }
        friend bool operator==(const ListWorking&, const ListWorking&) = default;
    };

    struct Doctor {
        bool fix = false;

        static constexpr Declaration declaration{.name = "doctor",
                                                 .about = "Run diagnostic checks on kiv/qor health"};
        static constexpr bool fields(auto&& each) {
            return table(
                each, flag<"fix">(&Doctor::fix).help("Auto-fix issues (clean stale perches, registry entries)"));
        }
        friend bool operator==(const Doctor&, const Doctor&) = default;
    };
};

}  // namespace kiv
