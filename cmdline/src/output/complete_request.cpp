// SPDX-License-Identifier: MIT
// The completion variable's modes: printing a shell's script, and answering the request a
// script sends back with the words typed so far.

#include <cmdline/complete.hpp>

#include "output/bash_words.hpp"
#include "output/display.hpp"
#include "read/token.hpp"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

namespace {

// Descriptions come from the tree; a line break or tab in one would break the answer's lines.
void append_description(std::string& out, std::string_view text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below 0x20 and turn into a space.
    for (const char c : text) out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
}

// The first line says what kind of answer follows: "files" with the prefix and the value as
// tab-separated fields, or "words". Candidates then take a line apiece, word first, so that a
// script can cut at the first tab.
std::string answer(const Completion& completion) {
    std::string out =
        completion.files ? "files\t" + completion.prefix + "\t" + completion.value + "\n" : "words\n";
    for (const Candidate& candidate : completion.candidates) {
        out += candidate.word;
        out += '\t';
        append_description(out, candidate.description);
        out += '\n';
    }
    return out;
}

char ansi_c_escape(char c) noexcept {
    switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case 'e':
        case 'E': return '\x1b';
        case 'a': return '\a';
        case 'b': return '\b';
        default: return c;
    }
}

}  // namespace

// Pieces that touch join into one word, whatever their quoting: a'b c'"d" becomes ab cd.
std::string bash_unquote(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '\\') {
            // A backslash before a line break continues the line, so both characters vanish. A
            // lone backslash at the end of the word is dropped too.
            if (++i < word.size() && word[i] != '\n') out += word[i];
        } else if (c == '\'') {
            const std::size_t end = word.find('\'', i + 1);
            // With no closing quote, end is npos and the count is far larger than the word; substr
            // cuts it to what is left.
            out += word.substr(i + 1, end - i - 1);
            // Without this break, i would become npos and the loop's ++i would wrap it to 0,
            // reading the word again from its start.
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == '$' && i + 1 < word.size() && word[i + 1] == '\'') {  // $'...'
            // Starts past the $ and the quote. An escaped quote is consumed inside the loop, so it
            // does not end the string; i stops on the closing quote, which the outer ++i steps
            // over.
            for (i += 2; i < word.size() && word[i] != '\''; ++i) {
                if (word[i] == '\\' && i + 1 < word.size())
                    out += ansi_c_escape(word[++i]);
                else
                    out += word[i];
            }
        } else if (c == '"') {
            for (++i; i < word.size() && word[i] != '"'; ++i) {
                // Inside double quotes a backslash escapes just these five characters and
                // otherwise stays: "a\$b\c" gives a$b\c. An escaped line break is dropped by the
                // test below.
                const bool escaped = word[i] == '\\' && i + 1 < word.size()
                                     && std::string_view("$`\"\\\n").find(word[i + 1]) != std::string_view::npos;
                if (escaped) ++i;
                if (!(escaped && word[i] == '\n')) out += word[i];
            }
        } else {
            out += c;
        }
    }
    return out;
}

// A mode other than "complete" is taken as a shell name and answered with that shell's script;
// args then serve error reports alone. For "complete", args hold the request.
std::variant<std::string, Error> completion_response(const Command& root, std::string_view mode,
                                                     std::span<const std::string_view> args) {
    const std::string variable = completion_variable(root.name());
    // Each a failure of the variable's value, reported as the parser reports a value it refuses.
    const auto refused = [&](std::string message) {
        return std::move(Error(ErrorKind::InvalidValue, std::move(message)).with_root_usage(root, args));
    };
    if (mode != "complete") {
        const std::optional<Shell> shell = shell_from_name(mode);
        if (!shell) {
            ErrorContext context;
            context.rule = ErrorRule::InvalidVariable;
            context.word = std::string(mode);
            context.source = ValueSource::Environment;
            context.variable = variable;
            context.reason = "expected bash, zsh, fish or powershell, or complete for a script's request";
            return std::move(Error(ErrorKind::InvalidValue, std::move(context)).with_root_usage(root, args));
        }
        return completion_script(*shell, root.name());
    }
    // <program> <shell> <cursor> -- <words...>
    const std::string request = variable + "=complete";
    const auto part_refused = [&](std::string_view part, std::string_view word, std::string reason) {
        ErrorContext context;
        context.rule = ErrorRule::InvalidRequestPart;
        context.argument = std::string(part);
        context.word = std::string(word);
        context.variable = request;
        context.reason = std::move(reason);
        return std::move(Error(ErrorKind::InvalidValue, std::move(context)).with_root_usage(root, args));
    };
    // args[0] is the program, so the four fixed parts come first and the words start at index 4.
    // The size test must come before args[3] is read. A request with no words passes.
    if (args.size() < 4 || parsing::token_kind(args[3]) != parsing::TokenKind::EndOfOptions)
        return refused(
            "invalid completion request (" + request
            + "): expected the arguments '<SHELL> <CURSOR> -- <WORD>...' that a completion script sends");
    const std::optional<Shell> shell = shell_from_name(args[1]);
    if (!shell) return part_refused("shell", args[1], "expected bash, zsh, fish or powershell");
    std::size_t cursor = 0;
    const std::string_view digits = args[2];
    // Checking end as well as the error refuses "3x", where parsing stops early. Empty text, a
    // minus sign and a number too large for size_t set the error. An index past the words is
    // accepted here, as complete() clamps it.
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), cursor);
    if (problem != std::errc{} || end != digits.data() + digits.size())
        return part_refused("cursor", digits, "expected the index of the word being completed");

    // Holds the text that the views in words point to, so it must outlive the call to complete().
    // Bash alone sends words with their quotes still in place; the zsh script, for one, strips
    // them itself before sending.
    std::vector<std::string> owned;
    owned.reserve(args.size() - 4);
    for (const std::string_view word : args.subspan(4))
        owned.push_back(*shell == Shell::Bash ? bash_unquote(word) : std::string(word));
    // Built once owned is full: had owned grown afterwards, its strings could have moved and left
    // these views dangling.
    const std::vector<std::string_view> words(owned.begin(), owned.end());
    if (words.empty()) return answer({});
    return answer(complete(root, words, cursor));
}

// The same response with the error dropped: a caller learns that the request was refused, but not
// why.
std::optional<std::string> completion_output(const Command& root, std::string_view mode,
                                             std::span<const std::string_view> args) {
    std::variant<std::string, Error> response = completion_response(root, mode, args);
    if (std::string* text = std::get_if<std::string>(&response)) return std::move(*text);
    return std::nullopt;
}

}  // namespace cmdline
