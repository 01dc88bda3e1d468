// SPDX-License-Identifier: MIT
// The declaration check: each command's arguments, then its subcommands' names and aliases,
// then each subcommand in turn.

#include <cmdline/check.hpp>

#include "parse/values.hpp"
#include "tree/builtins.hpp"
#include "tree/declaration_check.hpp"
#include "tree/frame.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

namespace {

// Walks a command tree depth first and collects a fault for each declaration that clashes or makes
// no sense. Each step of the walk is a Frame on the stack linked to its parent's, and these links
// give both the path printed in a fault and the ancestors searched for global arguments. The
// checks share only the list of faults and none stops at the first, so one run reports the faults
// of the whole tree. The entry points at the end either return that list or throw it as a single
// error.
std::string path_of(const Frame& frame) {
    std::string path(frame.command->name());
    for (const Frame* p = frame.parent; p != nullptr; p = p->parent)
        path.insert(0, std::string(p->command->name()) + " ");
    return path;
}

// Holds the fault list while check() recurses. One instance serves one run: the list is never
// cleared between calls.
class Checker {
public:
    // The command's own faults come before those of its subcommands. A child's frame points at
    // this one, which stays alive until the child's whole subtree has been checked.
    void check(const Frame& frame) {
        check_names(frame);
        check_positionals(frame);
        check_kinds(frame);
        check_defaults(frame);
        check_globals(frame, frame.parent);
        check_subcommand_names(frame);
        for (const Command& child : frame.command->subcommands()) check(Frame{&child, &frame, {}, nullptr});
    }

    std::vector<DeclarationFault> faults;

private:
    // The path is built only here, so a tree without faults never pays for joining names.
    void fault(const Frame& frame, std::string problem) {
        faults.push_back(DeclarationFault{path_of(frame), std::move(problem)});
    }

    // Compares each argument with those before it, so a clashing pair is reported once, at the
    // later of the two. Three arguments with the same identifier give three faults: second with
    // first, then third with first and with second.
    void check_names(const Frame& frame) {
        const Command& command = *frame.command;
        const auto args = command.args();
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Arg& arg = args[i];
            const std::string id = "'" + std::string(arg.id()) + "'";
            for (std::size_t j = 0; j < i; ++j) {
                const Arg& earlier = args[j];
                if (earlier.id() == arg.id()) fault(frame, "two arguments have the identifier " + id);
                // An empty long name means the argument has none, so two such arguments do not
                // clash; '\0' plays the same part for short names below.
                if (!arg.long_name().empty() && earlier.long_name() == arg.long_name())
                    fault(frame, "the long name '--" + std::string(arg.long_name()) + "' is used by '"
                                     + std::string(earlier.id()) + "' and " + id);
                if (arg.short_name() != '\0' && earlier.short_name() == arg.short_name())
                    fault(frame, "the short name '-" + std::string(1, arg.short_name()) + "' is used by '"
                                     + std::string(earlier.id()) + "' and " + id);
            }
            const std::string_view long_name = arg.long_name();
            // The built-ins are looked up for this very command, so a name such as "version"
            // clashes only where the command has the built-in flag.
            if (!long_name.empty() && builtins::find_long(command, long_name) != nullptr)
                fault(frame,
                      "the long name '--" + std::string(long_name) + "' of " + id + " hides the built-in one");
            const char letter = arg.short_name();
            if (letter != '\0' && builtins::find_short(command, letter) != nullptr)
                fault(frame,
                      "the short name '-" + std::string(1, letter) + "' of " + id + " hides the built-in one");
        }
    }

    // Remembers the first list-like and the first optional positional, and measures each later
    // positional against them. With required A, optional B and required C, the fault is raised at
    // C and names B.
    void check_positionals(const Frame& frame) {
        const Arg* trailing = nullptr;
        const Arg* optional = nullptr;
        for (const Arg& arg : frame.command->args()) {
            if (!arg.is_positional()) continue;
            // Tested before this argument is itself recorded below, so a list in last place raises
            // nothing.
            if (trailing != nullptr)
                fault(frame, "the " + std::string(trailing->is_trailing() ? "trailing list '" : "list of values '")
                                 + std::string(trailing->id()) + "' is not the last positional argument: '"
                                 + std::string(arg.id()) + "' follows it");
            if (arg.is_required() && optional != nullptr)
                fault(frame, "the required positional argument '" + std::string(arg.id())
                                 + "' follows the optional '" + std::string(optional->id()) + "'");
            if ((arg.is_trailing() || arg.is_multiple_values()) && trailing == nullptr) trailing = &arg;
            if (!arg.is_required() && optional == nullptr) optional = &arg;
        }
    }

    // Settings that make no sense together, or for the kind of argument they are given to.
    void check_kinds(const Frame& frame) {
        const Command& command = *frame.command;
        for (const Arg& arg : command.args()) {
            const std::string id = "'" + std::string(arg.id()) + "'";
            const ValueType type = arg.value_type();
            const bool number = detail::is_number(type);
            // A counter adds up occurrences, so it needs both a flag, which takes no value, and an
            // integer type to hold the sum.
            if (arg.action() == ArgAction::Count && (!arg.is_flag() || !detail::is_integer(type)))
                fault(frame, "the counter " + id + " must be a flag of an integer type");
            if (arg.action() == ArgAction::Append && (arg.is_flag() || arg.is_positional()))
                fault(frame, id + " appends values but is not an option that takes one");
            if ((arg.action() == ArgAction::Help || arg.action() == ArgAction::Version)
                && (!arg.is_flag() || arg.is_positional()))
                fault(frame, id + " shows the help or the version but is not a flag with a name");
            if (arg.value_delimiter() != '\0' && arg.is_flag())
                fault(frame, "the flag " + id + " takes no value to split");
            if (arg.is_negatable()
                && (!arg.is_flag() || arg.action() != ArgAction::Set || arg.long_name().empty()))
                fault(frame, "the negatable " + id + " must be a flag with a long name");
            // A negatable flag 'color' also answers to --no-color, so another argument declared
            // with the long name 'no-color' would make that word ambiguous.
            if (arg.is_negatable() && command.find_long("no-" + std::string(arg.long_name())) != nullptr)
                fault(frame,
                      "the long name '--no-" + std::string(arg.long_name()) + "' is also the negation of " + id);
            if (arg.is_multiple_values() && !arg.is_positional())
                fault(frame, id + " takes a list of positional values but is an option");
            if (arg.is_global() && arg.is_positional())
                fault(frame, "the positional argument " + id + " cannot be global");
            if (!arg.possible_values().empty() && arg.is_flag())
                fault(frame, "the flag " + id + " takes no value to choose");
            const ValueRange& range = arg.range();
            if (range.kind != RangeKind::None && (!number || arg.is_flag()))
                fault(frame, id + " has a range but its values are not numbers");
            // Signed and floating bounds are compared as their own types, other kinds by min_bits
            // and max_bits. The negated <= makes a floating range with a NaN bound count as empty,
            // which a plain > would miss. Equal bounds are accepted: 3 to 3 admits one value, 5 to
            // 3 none.
            const bool reversed = range.kind == RangeKind::Signed ? range.signed_min() > range.signed_max()
                                  : range.kind == RangeKind::Floating
                                      ? !(range.floating_min() <= range.floating_max())
                                      : range.min_bits > range.max_bits;
            // The comparison above also runs for an argument without a range, so the kind must be
            // tested again before its result means anything.
            if (range.kind != RangeKind::None && reversed)
                fault(frame, "the range " + range_text(range) + " of " + id + " is empty");
            // The lookup covers only the arguments declared on this command, so a reference to an
            // ancestor's global argument or to a built-in flag is reported too.
            for (const std::string_view other : {arg.conflicts_with(), arg.requires_arg()})
                if (!other.empty() && command.find_arg(other) == nullptr)
                    fault(frame,
                          id + " refers to '" + std::string(other) + "', which is no argument of the command");
        }
    }

    // A global argument is accepted below its command, so no command below may use its names.
    void check_globals(const Frame& frame, const Frame* above) {
        // Goes up through all ancestors, since a global reaches any depth: a global -v on the root
        // clashes with a -v two levels down. The command's own globals are left out here because
        // check_names already compares arguments of one command.
        for (; above != nullptr; above = above->parent) {
            for (const Arg& global : above->command->args()) {
                if (!global.is_global()) continue;
                for (const Arg& arg : frame.command->args()) {
                    // Unset names are excluded, or two arguments without a long name would seem to
                    // share one.
                    const bool same_long = !arg.long_name().empty() && arg.long_name() == global.long_name();
                    const bool same_short = arg.short_name() != '\0' && arg.short_name() == global.short_name();
                    if (arg.id() == global.id() || same_long || same_short)
                        fault(frame, "'" + std::string(arg.id()) + "' has a name or identifier of the global '"
                                         + std::string(global.id()) + "' of '"
                                         + std::string(above->command->name()) + "'");
                }
            }
        }
    }

    // Converts each default as a parse would, so a bad one shows up here even if no command line
    // ever uses it. An argument gives at most one fault, for the first piece that fails.
    void check_defaults(const Frame& frame) {
        for (const Arg& arg : frame.command->args())
            if (std::optional<std::string> problem = default_fault(arg)) fault(frame, std::move(*problem));
    }

    // Each name and alias of the subcommands selects one of them only if no sibling has it too.
    void check_subcommand_names(const Frame& frame) {
        const auto children = frame.command->subcommands();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Command& child = children[i];
            // Faults are filed under the child's path rather than the parent's, so the message
            // points at the declaration to change.
            const Frame child_frame{&child, &frame, {}, nullptr};
            // Only earlier siblings are compared, so two equal names give one fault, at the later
            // command.
            for (std::size_t j = 0; j < i; ++j) {
                const Command& sibling = children[j];
                if (sibling.name() == child.name())
                    fault(child_frame, "a sibling has the same name '" + std::string(child.name()) + "'");
            }
            for (std::string_view alias : child.aliases()) {
                if (alias == child.name())
                    fault(child_frame, "the alias '" + std::string(alias) + "' is the command's own name");
                // Runs over all siblings, later ones too, because an alias against a name is seen
                // only from the alias's side. If the first child has the alias 'ls' and the second
                // is named 'ls', only the first child's turn can find it.
                for (std::size_t j = 0; j < children.size(); ++j) {
                    if (j == i) continue;
                    const Command& sibling = children[j];
                    if (sibling.name() == alias)
                        fault(child_frame, "the alias '" + std::string(alias) + "' is the name of the sibling '"
                                               + std::string(sibling.name()) + "'");
                    // Alias against alias would be met from both sides, so it is checked only
                    // against earlier siblings to be reported once.
                    if (j < i)
                        for (std::string_view other : sibling.aliases())
                            if (other == alias)
                                fault(child_frame, "the alias '" + std::string(alias)
                                                       + "' is also an alias of the sibling '"
                                                       + std::string(sibling.name()) + "'");
                }
            }
        }
    }
};

}  // namespace

// The root's frame has no parent, which is what ends the upward walks of path_of and
// check_globals.
std::vector<DeclarationFault> check_declarations(const Command& root) {
    Checker checker;
    checker.check(Frame{&root, nullptr, {}, nullptr});
    // The list is a member, not a local variable, so without the move it would be copied.
    return std::move(checker.faults);
}

// Throws once, after the full walk, with all the faults in the exception.
void require_sound_declarations(const Command& root) {
    std::vector<DeclarationFault> faults = check_declarations(root);
    if (!faults.empty()) throw DeclarationError(std::move(faults));
}

}  // namespace cmdline
