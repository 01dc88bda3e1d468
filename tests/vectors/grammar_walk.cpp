// SPDX-License-Identifier: MIT
#include <test_vectors/grammar_walk.hpp>

#include <cmdline/arg.hpp>

#include <algorithm>
#include <cstddef>
#include <span>

namespace test_vectors {
namespace {

// Depth first, a command ahead of its subcommands. `words` is one stack shared by the whole
// recursion: each push is undone after the child returns, so siblings start from the same path.
// The entries hold pointers into the tree.
void walk(const cmdline::Command& command, std::vector<std::string_view>& words, std::vector<CommandPath>& out) {
    out.push_back({words, &command});
    for (const cmdline::Command& child : command.subcommands()) {
        words.push_back(child.name());
        walk(child, words, out);
        words.pop_back();
    }
}

// A value of the argument's type, told apart from every other value a line holds by `n`.
std::string sample_value(const cmdline::Arg& arg, std::size_t n) {
    switch (arg.value_type()) {
        case cmdline::ValueType::U64:
        case cmdline::ValueType::U32:
        case cmdline::ValueType::I64:
        case cmdline::ValueType::I32: return std::to_string(7 + n);
        case cmdline::ValueType::U16:
        case cmdline::ValueType::U8:
        case cmdline::ValueType::I16:
        // Stays within 7 to 106, below 127, the largest signed 8-bit value: n = 250 gives 57.
        case cmdline::ValueType::I8: return std::to_string(7 + n % 100);
        case cmdline::ValueType::F64: return std::to_string(7 + n) + ".5";
        case cmdline::ValueType::Bool: return "true";
        case cmdline::ValueType::Path: return "path" + std::to_string(n);
        // Leaves the switch for the return below, which also ends the function for a value outside
        // the cases.
        case cmdline::ValueType::Text: break;
    }
    return "text" + std::to_string(n);
}

std::string option_word(const cmdline::Arg& arg) {
    if (!arg.long_name().empty()) return "--" + std::string(arg.long_name());
    // The std::string on the left makes this append the character; a bare literal plus a char
    // would be pointer arithmetic.
    return std::string("-") + arg.short_name();
}

// The words that give `arg` its sample value `n` (a trailing list two values).
void append_words(std::vector<std::string>& words, const cmdline::Arg& arg, std::size_t n) {
    if (arg.is_positional()) {
        words.push_back(sample_value(arg, n));
        // The offset keeps the second text or path apart from those of other arguments: index 2
        // gives "text2" and "text1002".
        if (arg.is_trailing()) words.push_back(sample_value(arg, n + 1000));
        return;
    }
    words.push_back(option_word(arg));
    if (!arg.is_flag()) words.push_back(sample_value(arg, n));
}

// Builds the lines of one command: a base with just what is required, one variation for each
// argument, and the base again under each alias. Arguments are known by their index in `args`,
// which is also the `n` of their sample value.
CommandLines lines_of(const cmdline::Command& root, const CommandPath& at) {
    const std::span<const cmdline::Arg> args = at.command->args();
    std::vector<std::string> head{std::string(root.name())};
    head.insert(head.end(), at.words.begin(), at.words.end());

    // The words of each argument at its sample value, and, for a positional, where its words
    // stand among the positional words: a positional word is given only with all before it.
    std::vector<std::vector<std::string>> own(args.size());
    std::vector<std::size_t> first_positional(args.size(), 0);
    std::vector<std::string> positionals;
    std::size_t required_end = 0;  // the positional words base must give
    for (std::size_t i = 0; i < args.size(); ++i) {
        append_words(own[i], args[i], i);
        if (!args[i].is_positional()) continue;
        first_positional[i] = positionals.size();
        positionals.insert(positionals.end(), own[i].begin(), own[i].end());
        // Moves to the end of the last required positional, so whatever stands before it is
        // counted too. With text positionals 0 and 1 required and an optional trailing one at 2,
        // the words are text0, text1, text2, text1002 and this ends at 2.
        if (args[i].is_required()) required_end = positionals.size();
    }
    // The line that gives the required arguments, with `changed` (an index into args, or
    // args.size() for none) at another value, and the positional words up to `positional_end`.
    const auto make = [&](std::string what, std::size_t changed, std::size_t positional_end) {
        MadeLine line{std::move(what), head};
        std::vector<std::string> given = positionals;
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::vector<std::string> words = own[i];
            // Words starting with '-' are option names and stay; the values change, such as
            // "text3" to "text30" or "7" to "70". The number of words stays the same, so the
            // offsets in `first_positional` still fit.
            if (i == changed)
                for (std::string& word : words)
                    if (!word.starts_with('-'))
                        word = word == "true" ? "false" : word + "0";  // same type, other value
            if (args[i].is_positional())
                std::copy(words.begin(), words.end(),
                          given.begin() + static_cast<std::ptrdiff_t>(first_positional[i]));
            else if (args[i].is_required() || i == changed)
                line.words.insert(line.words.end(), words.begin(), words.end());
        }
        // Positional words follow the options, cut at `positional_end`; optional ones beyond it
        // were filled in above but are not given.
        line.words.insert(line.words.end(), given.begin(),
                          given.begin() + static_cast<std::ptrdiff_t>(positional_end));
        return line;
    };

    CommandLines lines{at.words, make("base", args.size(), required_end), {}, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const cmdline::Arg& arg = args[i];
        if (arg.is_positional()) {
            const std::size_t end = first_positional[i] + own[i].size();
            // A positional already in the base must change its value to differ from it; one beyond
            // the base differs by being there, so it keeps its sample value. The max below keeps
            // later required positionals in the line: in the example above, index 0 ends at 1 but
            // 2 words are given.
            const bool in_base = first_positional[i] < required_end;
            lines.variations.push_back(
                make(std::string(arg.value_name()), in_base ? i : args.size(), std::max(end, required_end)));
        } else {
            lines.variations.push_back(make(option_word(arg), i, required_end));
        }
    }
    if (!at.words.empty()) {
        for (std::string_view alias : at.command->aliases()) {
            MadeLine line{"alias " + std::string(alias), lines.base.words};
            // Word 0 is the root's name, so the command's own name stands at the path's length:
            // for "live start" that is index 2. Parent commands keep their names.
            line.words[at.words.size()] = alias;
            lines.by_alias.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace

// The root comes first, with an empty path. The entries point into `root`, so it must outlive
// them.
std::vector<CommandPath> command_paths(const cmdline::Command& root) {
    std::vector<CommandPath> paths;
    std::vector<std::string_view> words;
    walk(root, words, paths);
    return paths;
}

std::set<std::string> grammar_words(const cmdline::Command& root) {
    std::set<std::string> words;
    for (const CommandPath& at : command_paths(root)) {
        // The last word is enough, as the earlier ones are added by the entries of the parent
        // commands. The root's path is empty, so its name is left out.
        if (!at.words.empty()) words.emplace(at.words.back());
        for (std::string_view alias : at.command->aliases()) words.emplace(alias);
        for (const cmdline::Arg& arg : at.command->args()) {
            if (!arg.long_name().empty()) words.insert("--" + std::string(arg.long_name()));
            if (arg.short_name() != '\0') words.insert(std::string("-") + arg.short_name());
        }
    }
    return words;
}

// Gives lines only for commands without subcommands, in the order of the walk; the root is left
// out even when it has none.
std::vector<CommandLines> lines_of_every_command(const cmdline::Command& root) {
    std::vector<CommandLines> all;
    for (const CommandPath& at : command_paths(root))
        if (!at.command->has_subcommands() && !at.words.empty()) all.push_back(lines_of(root, at));
    return all;
}

}  // namespace test_vectors
