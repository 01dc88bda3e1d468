// SPDX-License-Identifier: MIT
// Writes the parse fuzzer's dictionary, generated from kiv's command tree and the todo
// example's at build time: every command name, alias, long and short option (negated ones
// too), possible value and range bound, the built-in help and version words, the bounds of
// each integer type the trees use, and the bytes the tokenizer and the rendering treat
// specially. Usage: kiv_fuzz_dictionary <file>

#include <test_vectors/grammar_walk.hpp>

#include <kiv/command_tree.hpp>

#include <todo.hpp>

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

namespace {

// Not in the tree: the word separator of the fuzz input, what the tokenizer looks at, signs,
// and bytes that the rendering escapes or that are no UTF-8.
constexpr std::string_view fixed_words[] = {
    std::string_view("\0", 1),
    "--",
    "-",
    "=",
    "--=",
    "=true",
    "+",
    "0",
    "\n",
    "\r",
    "\t",
    "\"",
    "\\",
    "\x7f",
    "\xff",
    "\x80",
    "\xc3",
    "\xc0\xaf",
    "\xed\xa0\x80",
    "\xf4\x90\x80\x80",
    "\xc3\xa9",
    "\xc2\x85",
    "\xe2\x80\xa8",
    "\xcc\x81",
    "\xe2\x80\x8d",
    "\xef\xbb\xbf",
    "\xee\x80\x80",
    "/usr/bin/kiv",
    "todo",
    ",",
    "-1",
    ".5",
    "1e3",
    "-0",
    "0x10",
    "nan",
    "inf",
};

// A range bound as declared.
std::string bound_text(std::uint64_t bits, cmdline::RangeKind kind) {
    switch (kind) {
        case cmdline::RangeKind::Signed: return std::to_string(std::bit_cast<std::int64_t>(bits));
        case cmdline::RangeKind::Unsigned: return std::to_string(bits);
        case cmdline::RangeKind::Floating: return std::to_string(std::bit_cast<double>(bits));
        case cmdline::RangeKind::None: break;
    }
    return {};
}

// A dictionary entry: the value quoted, with '"', '\' and every byte that is not printable
// ASCII written \xHH.
std::string entry(std::string_view word) {
    std::string line = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            line += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        }
    }
    return line + "\"\n";
}

std::set<std::string> dictionary_words(const cmdline::Command& root) {
    std::set<std::string> words = test_vectors::grammar_words(root);
    words.insert({"--help", "-h"});
    if (!root.version().empty()) words.insert({"--version", "-V"});
    for (const test_vectors::CommandPath& at : test_vectors::command_paths(root)) {
        if (at.command->has_subcommands()) words.insert("help");
        for (const cmdline::Arg& arg : at.command->args()) {
            if (arg.value_type() == cmdline::ValueType::U64)
                words.insert({"18446744073709551615", "18446744073709551616"});
            if (arg.value_type() == cmdline::ValueType::U32) words.insert({"4294967295", "4294967296"});
            if (arg.value_type() == cmdline::ValueType::I32) words.insert({"-2147483648", "2147483648"});
            if (arg.is_negatable()) words.insert("--no-" + std::string(arg.long_name()));
            for (const cmdline::PossibleValue& value : arg.possible_values()) words.emplace(value.name.view());
            const cmdline::ValueRange& range = arg.range();
            if (range.kind != cmdline::RangeKind::None)
                words.insert({bound_text(range.min_bits, range.kind), bound_text(range.max_bits, range.kind)});
        }
    }
    for (std::string_view word : fixed_words) words.emplace(word);
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kiv_fuzz_dictionary <file>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "# Generated from kiv's and todo's command trees by kiv_fuzz_dictionary at build time.\n";
    std::set<std::string> words = dictionary_words(kiv::build_command());
    words.merge(dictionary_words(todo::command()));
    for (const std::string& word : words) out << entry(word);
    out.close();
    if (out) return 0;
    std::cerr << "kiv_fuzz_dictionary: cannot write " << argv[1] << '\n';
    return 1;
}
