// SPDX-License-Identifier: MIT
#pragma once
// Shell completion generated from a command tree: the candidates for the word under the
// cursor, the registration script of each shell, and the request a script sends back.
//
// A program turns into its own completer when the variable completion_variable(name) is
// set: "bash", "zsh", "fish" or "powershell" prints that shell's script; "complete" answers
// the script's request. The request is the program's arguments
//     <shell> <cursor> -- <word 0> <word 1> ...
// where word 0 is the program as typed and <cursor> is the index of the word being
// completed. The answer is one line "words" or "files<TAB><prefix><TAB><value>", then one line
// per candidate, "<word><TAB><description>". Scripts treat every line as data.

#include <cmdline/command.hpp>
#include <cmdline/error.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cmdline {

/// A shell whose completion is served.
enum class Shell : std::uint8_t {
    Bash,       ///< bash
    Zsh,        ///< zsh
    Fish,       ///< fish
    PowerShell  ///< PowerShell
};

/// The shell named "bash", "zsh", "fish" or "powershell"; nothing for any other name.
std::optional<Shell> shell_from_name(std::string_view name) noexcept;

/// One word that may complete the word under the cursor.
struct Candidate {
    std::string word;              ///< the word as it is offered
    std::string_view description;  ///< the about or help text declared in the tree
};

/// The answer to a completion request: words to offer, or file names left to the shell.
struct Completion {
    /// Files: the shell's own file-name completion of the part of the word after `prefix`
    /// ("--message-file=" when the word is "--message-file=./f").
    bool files = false;
    std::string prefix;                 ///< the part of the word kept as typed, when `files`
    std::string value;                  ///< the rest of the word, to complete as a file name
    std::vector<Candidate> candidates;  ///< the words that may stand there
};

/// What may stand at words[cursor], given the words before it. words[0] is the program and
/// is never read; words[cursor] is the (possibly empty) word typed so far, and a cursor past
/// the end means an empty word. Hidden commands and aliases are followed but never offered.
Completion complete(const Command& root, std::span<const std::string_view> words, std::size_t cursor);

/// The variable that turns `program` into its own completer: "APP_COMPLETE" for "app", the
/// program name in upper case, any character but a letter or digit (such as '-') as '_',
/// then "_COMPLETE".
std::string completion_variable(std::string_view program);

/// The registration script of `shell` for `program`; it calls `program` back with the
/// request `<shell> <cursor> -- <word 0> <word 1> ...`, `<cursor>` being the index of the
/// word being completed.
std::string completion_script(Shell shell, std::string_view program);

/// Serves `mode`, the value of the completion variable of `root`: a shell's name gives its
/// script, "complete" the answer to a request (args as the program received them, program
/// name first): one line "words" or "files<TAB><prefix><TAB><value>", then one line
/// "<word><TAB><description>" per candidate. A mode or a request that is not understood gives
/// the error to show, naming the variable, with the usage of `root`.
std::variant<std::string, Error> completion_response(const Command& root, std::string_view mode,
                                                     std::span<const std::string_view> args);

/// completion_response's text; nothing when the mode or the request is not understood.
std::optional<std::string> completion_output(const Command& root, std::string_view mode,
                                             std::span<const std::string_view> args);

}  // namespace cmdline
