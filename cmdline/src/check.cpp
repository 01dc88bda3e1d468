// The declaration check: each command's arguments, then its subcommands' names and aliases,
// then each subcommand in turn.

#include <cmdline/check.hpp>

#include "declaration_check.hpp"
#include "values.hpp"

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
    // A reference, so the command tree must outlive the whole check.
    const Command& command;
    // Null at the root. Otherwise it points into the caller's frame, which stays valid because the
    // parent's check is still running while its children are checked.
    const Place* parent;
};

std::string path_of(const Place& place) {
    std::string path(place.command.name());
    // Walks outwards and prepends each ancestor, so "add" under "remote" under "app" becomes
    // "remote add" and then "app remote add".
    for (const Place* p = place.parent; p != nullptr; p = p->parent)
        path.insert(0, std::string(p->command.name()) + " ");
    return path;
}

class Checker {
public:
    // A command's own faults are recorded before those of its subcommands, so the list runs
    // through the tree in declaration order, parents first.
    void check(const Place& place) {
        check_names(place);
        check_positionals(place);
        check_defaults(place);
        check_subcommand_names(place);
        for (const Command& child : place.command.subcommands()) check(Place{child, &place});
    }

    // Every fault is gathered instead of stopping at the first; check_declarations moves the list
    // out when the walk is over.
    std::vector<DeclarationFault> faults;

private:
    void fault(const Place& place, std::string problem) {
        faults.push_back(DeclarationFault{path_of(place), std::move(problem)});
    }

    void check_names(const Place& place) {
        const Command& command = place.command;
        // The built-in version names are reserved only for a command that has a version itself;
        // the help names are reserved for each command.
        const bool has_version = !command.get_version().empty();
        const auto args = command.args();
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Arg& arg = args[i];
            const std::string id = "'" + std::string(arg.id()) + "'";
            // Looking only at earlier arguments reports a clashing pair once and never compares an
            // argument with itself. Three arguments with one identifier still give three faults,
            // one for each pair.
            for (std::size_t j = 0; j < i; ++j) {
                const Arg& earlier = args[j];
                if (earlier.id() == arg.id()) fault(place, "two arguments have the identifier " + id);
                // An empty long name means that there is none, as '\0' does for the short name
                // below, so two arguments without names do not clash.
                if (!arg.get_long_name().empty() && earlier.get_long_name() == arg.get_long_name())
                    fault(place, "the long name '--" + std::string(arg.get_long_name()) + "' is used by '"
                                     + std::string(earlier.id()) + "' and " + id);
                if (arg.get_short_name() != '\0' && earlier.get_short_name() == arg.get_short_name())
                    fault(place, "the short name '-" + std::string(1, arg.get_short_name()) + "' is used by '"
                                     + std::string(earlier.id()) + "' and " + id);
            }
            const std::string_view long_name = arg.get_long_name();
            if (long_name == "help" || (has_version && long_name == "version"))
                fault(place,
                      "the long name '--" + std::string(long_name) + "' of " + id + " hides the built-in one");
            const char letter = arg.get_short_name();
            if (letter == 'h' || (has_version && letter == 'V'))
                fault(place,
                      "the short name '-" + std::string(1, letter) + "' of " + id + " hides the built-in one");
        }
    }

    void check_positionals(const Place& place) {
        // These two keep the first trailing and the first optional positional seen so far, so
        // later faults name the earliest one.
        const Arg* trailing = nullptr;
        const Arg* optional = nullptr;
        for (const Arg& arg : place.command.args()) {
            if (!arg.is_positional()) continue;
            // Reported again for each positional that comes after the list, since words after the
            // list's first value all go to the list.
            if (trailing != nullptr)
                fault(place, "the trailing list '" + std::string(trailing->id())
                                 + "' is not the last positional argument: '" + std::string(arg.id())
                                 + "' follows it");
            // Positionals are filled in order, so with [A] before <B> a single word would go to A
            // and leave B without a value.
            if (arg.is_required() && optional != nullptr)
                fault(place, "the required positional argument '" + std::string(arg.id())
                                 + "' follows the optional '" + std::string(optional->id()) + "'");
            // Updated after the tests above, otherwise a trailing list would be reported as
            // following itself.
            if (arg.is_trailing() && trailing == nullptr) trailing = &arg;
            if (!arg.is_required() && optional == nullptr) optional = &arg;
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
            // The parent runs this check, but the fault is filed under the child's path so that
            // the message points at the declaration to change.
            const Place child_place{child, &place};
            for (std::size_t j = 0; j < i; ++j) {
                const Command& sibling = children[j];
                if (sibling.name() == child.name())
                    fault(child_place, "a sibling has the same name '" + std::string(child.name()) + "'");
            }
            for (std::string_view alias : child.aliases()) {
                if (alias == child.name())
                    fault(child_place, "the alias '" + std::string(alias) + "' is the command's own name");
                // An alias is compared with the names of siblings on both sides, because only the
                // alias's owner looks for this clash; a later sibling would not report it.
                for (std::size_t j = 0; j < children.size(); ++j) {
                    if (j == i) continue;
                    const Command& sibling = children[j];
                    if (sibling.name() == alias)
                        fault(child_place, "the alias '" + std::string(alias) + "' is the name of the sibling '"
                                               + std::string(sibling.name()) + "'");
                    // Two equal aliases are a symmetric clash, so only earlier siblings are
                    // searched. If "add" and "all" both have the alias "a", the one fault is filed
                    // under "all".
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

std::string listed(const std::vector<DeclarationFault>& faults) {
    std::string out = "the command tree has faulty declarations:";
    for (const DeclarationFault& fault : faults) out += "\n  " + to_string(fault);
    return out;
}

}  // namespace

std::vector<DeclarationFault> check_declarations(const Command& root) {
    Checker checker;
    checker.check(Place{root, nullptr});
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(checker.faults);
}

std::string to_string(const DeclarationFault& fault) { return fault.command_path + ": " + fault.problem; }

// The base class is initialised before faults_, so listed still reads the full vector before it is
// moved into the member.
DeclarationError::DeclarationError(std::vector<DeclarationFault> faults)
    : std::logic_error(listed(faults)), faults_(std::move(faults)) {}

void require_sound_declarations(const Command& root) {
    std::vector<DeclarationFault> faults = check_declarations(root);
    if (!faults.empty()) throw DeclarationError(std::move(faults));
}

// Returns nothing when the default is usable. The converted value itself is dropped; only the
// success of convert_value and the reason it leaves in `problem` matter here.
std::optional<std::string> default_fault(const Arg& arg) {
    if (!arg.has_default() || arg.is_flag()) return std::nullopt;  // a flag's default is never used
    ValueProblem problem;
    if (convert_value(arg.get_value_type(), arg.get_default(), problem)) return std::nullopt;
    return "the default '" + std::string(arg.get_default()) + "' of '" + std::string(arg.id())
           + "' is not a valid " + std::string(to_string(arg.get_value_type())) + ": "
           + std::string(problem.reason);
}

void throw_default_fault(std::span<const std::string_view> command_path, const Arg& arg) {
    std::string path;
    // The separator goes in only once the path has text, so the names "app" and "add" give "app
    // add" with no leading space.
    for (std::string_view name : command_path) path += (path.empty() ? "" : " ") + std::string(name);
    // Runs the same test as check_defaults, so both ways of finding a bad default give the same
    // wording.
    throw DeclarationError({DeclarationFault{std::move(path), default_fault(arg).value_or("")}});
}

}  // namespace cmdline
