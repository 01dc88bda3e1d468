// SPDX-License-Identifier: MIT
// The declaration check: each command's arguments, then its subcommands' names and aliases,
// then each subcommand in turn.

#include <cmdline/check.hpp>

#include "parse/values.hpp"
#include "tree/builtins.hpp"
#include "tree/declaration_check.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

namespace {

// The chain of commands from the root, on the stack; its names are only joined for a fault.
struct Place {
    const Command& command;
    const Place* parent;
};

std::string path_of(const Place& place) {
    std::string path(place.command.name());
    for (const Place* p = place.parent; p != nullptr; p = p->parent)
        path.insert(0, std::string(p->command.name()) + " ");
    return path;
}

class Checker {
public:
    void check(const Place& place) {
        check_names(place);
        check_positionals(place);
        check_kinds(place);
        check_defaults(place);
        check_globals(place, place.parent);
        check_subcommand_names(place);
        for (const Command& child : place.command.subcommands()) check(Place{child, &place});
    }

    std::vector<DeclarationFault> faults;

private:
    void fault(const Place& place, std::string problem) {
        faults.push_back(DeclarationFault{path_of(place), std::move(problem)});
    }

    void check_names(const Place& place) {
        const Command& command = place.command;
        const auto args = command.args();
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Arg& arg = args[i];
            const std::string id = "'" + std::string(arg.id()) + "'";
            for (std::size_t j = 0; j < i; ++j) {
                const Arg& earlier = args[j];
                if (earlier.id() == arg.id()) fault(place, "two arguments have the identifier " + id);
                if (!arg.long_name().empty() && earlier.long_name() == arg.long_name())
                    fault(place, "the long name '--" + std::string(arg.long_name()) + "' is used by '"
                                     + std::string(earlier.id()) + "' and " + id);
                if (arg.short_name() != '\0' && earlier.short_name() == arg.short_name())
                    fault(place, "the short name '-" + std::string(1, arg.short_name()) + "' is used by '"
                                     + std::string(earlier.id()) + "' and " + id);
            }
            const std::string_view long_name = arg.long_name();
            if (!long_name.empty() && builtins::find_long(command, long_name) != nullptr)
                fault(place,
                      "the long name '--" + std::string(long_name) + "' of " + id + " hides the built-in one");
            const char letter = arg.short_name();
            if (letter != '\0' && builtins::find_short(command, letter) != nullptr)
                fault(place,
                      "the short name '-" + std::string(1, letter) + "' of " + id + " hides the built-in one");
        }
    }

    void check_positionals(const Place& place) {
        const Arg* trailing = nullptr;
        const Arg* optional = nullptr;
        for (const Arg& arg : place.command.args()) {
            if (!arg.is_positional()) continue;
            if (trailing != nullptr)
                fault(place, "the " + std::string(trailing->is_trailing() ? "trailing list '" : "list of values '")
                                 + std::string(trailing->id()) + "' is not the last positional argument: '"
                                 + std::string(arg.id()) + "' follows it");
            if (arg.is_required() && optional != nullptr)
                fault(place, "the required positional argument '" + std::string(arg.id())
                                 + "' follows the optional '" + std::string(optional->id()) + "'");
            if ((arg.is_trailing() || arg.is_multiple_values()) && trailing == nullptr) trailing = &arg;
            if (!arg.is_required() && optional == nullptr) optional = &arg;
        }
    }

    // Settings that make no sense together, or for the kind of argument they are given to.
    void check_kinds(const Place& place) {
        const Command& command = place.command;
        for (const Arg& arg : command.args()) {
            const std::string id = "'" + std::string(arg.id()) + "'";
            const ValueType type = arg.value_type();
            const bool number = detail::is_number(type);
            if (arg.action() == ArgAction::Count && (!arg.is_flag() || !detail::is_integer(type)))
                fault(place, "the counter " + id + " must be a flag of an integer type");
            if (arg.action() == ArgAction::Append && (arg.is_flag() || arg.is_positional()))
                fault(place, id + " appends values but is not an option that takes one");
            if ((arg.action() == ArgAction::Help || arg.action() == ArgAction::Version)
                && (!arg.is_flag() || arg.is_positional()))
                fault(place, id + " shows the help or the version but is not a flag with a name");
            if (arg.value_delimiter() != '\0' && arg.is_flag())
                fault(place, "the flag " + id + " takes no value to split");
            if (arg.is_negatable()
                && (!arg.is_flag() || arg.action() != ArgAction::Set || arg.long_name().empty()))
                fault(place, "the negatable " + id + " must be a flag with a long name");
            if (arg.is_negatable() && command.find_long("no-" + std::string(arg.long_name())) != nullptr)
                fault(place,
                      "the long name '--no-" + std::string(arg.long_name()) + "' is also the negation of " + id);
            if (arg.is_multiple_values() && !arg.is_positional())
                fault(place, id + " takes a list of positional values but is an option");
            if (arg.is_global() && arg.is_positional())
                fault(place, "the positional argument " + id + " cannot be global");
            if (!arg.possible_values().empty() && arg.is_flag())
                fault(place, "the flag " + id + " takes no value to choose");
            const ValueRange& range = arg.range();
            if (range.kind != RangeKind::None && (!number || arg.is_flag()))
                fault(place, id + " has a range but its values are not numbers");
            const bool reversed = range.kind == RangeKind::Signed ? range.signed_min() > range.signed_max()
                                  : range.kind == RangeKind::Floating
                                      ? !(range.floating_min() <= range.floating_max())
                                      : range.min_bits > range.max_bits;
            if (range.kind != RangeKind::None && reversed)
                fault(place, "the range " + describe_range(range) + " of " + id + " is empty");
            for (const std::string_view other : {arg.conflicts_with(), arg.requires_arg()})
                if (!other.empty() && command.find_arg(other) == nullptr)
                    fault(place,
                          id + " refers to '" + std::string(other) + "', which is no argument of the command");
        }
    }

    // A global argument is accepted below its command, so no command below may use its names.
    void check_globals(const Place& place, const Place* above) {
        for (; above != nullptr; above = above->parent) {
            for (const Arg& global : above->command.args()) {
                if (!global.is_global()) continue;
                for (const Arg& arg : place.command.args()) {
                    const bool same_long = !arg.long_name().empty() && arg.long_name() == global.long_name();
                    const bool same_short = arg.short_name() != '\0' && arg.short_name() == global.short_name();
                    if (arg.id() == global.id() || same_long || same_short)
                        fault(place, "'" + std::string(arg.id()) + "' has a name or identifier of the global '"
                                         + std::string(global.id()) + "' of '" + std::string(above->command.name())
                                         + "'");
                }
            }
        }
    }

    void check_defaults(const Place& place) {
        for (const Arg& arg : place.command.args())
            if (std::optional<std::string> problem = default_fault(arg)) fault(place, std::move(*problem));
    }

    // Each name and alias of the subcommands selects one of them only if no sibling has it too.
    void check_subcommand_names(const Place& place) {
        const auto children = place.command.subcommands();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Command& child = children[i];
            const Place child_place{child, &place};
            for (std::size_t j = 0; j < i; ++j) {
                const Command& sibling = children[j];
                if (sibling.name() == child.name())
                    fault(child_place, "a sibling has the same name '" + std::string(child.name()) + "'");
            }
            for (std::string_view alias : child.aliases()) {
                if (alias == child.name())
                    fault(child_place, "the alias '" + std::string(alias) + "' is the command's own name");
                for (std::size_t j = 0; j < children.size(); ++j) {
                    if (j == i) continue;
                    const Command& sibling = children[j];
                    if (sibling.name() == alias)
                        fault(child_place, "the alias '" + std::string(alias) + "' is the name of the sibling '"
                                               + std::string(sibling.name()) + "'");
                    if (j < i)
                        for (std::string_view other : sibling.aliases())
                            if (other == alias)
                                fault(child_place, "the alias '" + std::string(alias)
                                                       + "' is also an alias of the sibling '"
                                                       + std::string(sibling.name()) + "'");
                }
            }
        }
    }
};

}  // namespace

std::vector<DeclarationFault> check_declarations(const Command& root) {
    Checker checker;
    checker.check(Place{root, nullptr});
    return std::move(checker.faults);
}

void require_sound_declarations(const Command& root) {
    std::vector<DeclarationFault> faults = check_declarations(root);
    if (!faults.empty()) throw DeclarationError(std::move(faults));
}

}  // namespace cmdline
