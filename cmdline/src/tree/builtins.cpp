// SPDX-License-Identifier: MIT
#include "tree/builtins.hpp"

namespace cmdline::builtins {

namespace {

// --help first: a command without a version has only it.
constexpr Arg builtin_args[] = {
    Arg("help").long_name("help").short_name('h').flag().action(ArgAction::Help).help("Print help"),
    Arg("version").long_name("version").short_name('V').flag().action(ArgAction::Version).help("Print version"),
};

constexpr std::string_view help_name = "help";

// Made on first use (thread-safe), and read-only after: it holds no arguments nor subcommands.
const Command& help_command() {
    // One shared object for the whole process: is_help_command recognises it by address, so
    // callers must pass on the reference or pointer and not a copy.
    static const Command command =
        Command(static_text(help_name)).about("Print this message or the help of the given subcommand(s)");
    return command;
}

}  // namespace

std::span<const Arg> args_of(const Command& command) noexcept {
    // The count relies on the order of `builtin_args`: 1 leaves just the help entry, so
    // "--version" and "-V" are not found on a command with an empty version.
    return std::span<const Arg>(builtin_args).first(command.version().empty() ? 1 : 2);
}

const Arg* find_long(const Command& command, std::string_view long_name) noexcept {
    for (const Arg& arg : args_of(command))
        if (arg.long_name() == long_name) return &arg;
    return nullptr;
}

const Arg* find_short(const Command& command, char letter) noexcept {
    for (const Arg& arg : args_of(command))
        if (arg.short_name() == letter) return &arg;
    return nullptr;
}

const Command* help_command_of(const Command& command) noexcept {
    const Command& help = help_command();
    // A declared subcommand that answers to "help" takes the place of the built-in one, and a
    // command without subcommands gets none.
    if (!command.has_subcommands() || command.find_subcommand(help.name()) != nullptr) return nullptr;
    return &help;
}

// Compares identity, not names: a subcommand that a program declares as "help" itself is not taken
// for the built-in one.
bool is_help_command(const Command& command) noexcept { return &command == &help_command(); }

std::string_view help_command_name() noexcept { return help_name; }

const Command* builtin_subcommand(const Command& command, std::string_view word) noexcept {
    // The cheap name test comes first, so other words skip the subcommand lookup. Even "help" can
    // still give null, by the rules of help_command_of.
    if (word != help_name) return nullptr;
    return help_command_of(command);
}

}  // namespace cmdline::builtins
