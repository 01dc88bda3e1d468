#pragma once
/// @file
/// Checking the declarations of a command tree: the mistakes a parser cannot make sense of,
/// found before any argument vector is parsed.

#include <cmdline/command.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace cmdline {

/// One mistake in the declarations of a command tree.
struct DeclarationFault {
    /// The names from the root down to the command the mistake is in, e.g. "kiv live start".
    std::string command_path;
    /// What is wrong, e.g. "two arguments have the identifier 'id'".
    std::string problem;
};

/// Every mistake in the declarations of `root` and of all its subcommands, in tree order
/// (each command before its subcommands), or none. A tree is checked for:
/// - two arguments of one command with one identifier;
/// - a long or short name used twice in one command, or one that hides the built-in
///   `-h`/`--help` (every command) or `-V`/`--version` (a command with a version);
/// - a trailing list that is not the last positional argument;
/// - a required positional argument after an optional one;
/// - a subcommand name or alias equal to the name or an alias of a sibling, or an alias equal
///   to its own command's name;
/// - a default that does not convert to the argument's value type.
///
/// Builds of the library without `NDEBUG` check every tree that `parse` is given and throw
/// DeclarationError for a faulty one; optimised builds leave the check to the caller, except
/// for a default that does not convert, which `parse` reports wherever it would use it.
[[nodiscard]] std::vector<DeclarationFault> check_declarations(const Command& root);

/// "kiv live start: two arguments have the identifier 'id'".
[[nodiscard]] std::string to_string(const DeclarationFault& fault);

/// A command tree with faulty declarations was given to `parse`: a programming error.
class DeclarationError : public std::logic_error {
public:
    /// The message lists every fault, one per line.
    explicit DeclarationError(std::vector<DeclarationFault> faults);

    /// The faults found, in tree order.
    [[nodiscard]] const std::vector<DeclarationFault>& faults() const noexcept { return faults_; }

private:
    std::vector<DeclarationFault> faults_;
};

}  // namespace cmdline
