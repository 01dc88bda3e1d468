// SPDX-License-Identifier: MIT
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
    /// The names from the root down to the command the mistake is in, e.g. "app remote add".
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
/// - a default that does not convert to the argument's value type, or is not one of its
///   possible values, or falls outside its range;
/// - settings that do not fit the kind of argument: a counter that is not a flag of an integer
///   type, an appended flag or positional, a delimiter on a flag, a negatable argument that is
///   not a flag with a long name (or whose `--no-` name is taken), a list of positional values
///   that is an option, a global positional, possible values on a flag, a range on values that
///   are not numbers, an empty range;
/// - a relation (`conflicts_with`, `requires_arg`) to an identifier the command does not have;
/// - an argument with the identifier or a name of a global argument of a command above it.
///
/// Builds of the library without `NDEBUG` check every tree that `parse` is given and throw
/// DeclarationError for a faulty one; optimised builds leave the check to the caller, except
/// for a default that does not convert (or is not a possible value, or is out of range), which
/// `parse` reports wherever it would use it.
[[nodiscard]] std::vector<DeclarationFault> check_declarations(const Command& root);

/// "app remote add: two arguments have the identifier 'name'".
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
