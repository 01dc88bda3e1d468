#pragma once
// One row of a grammar table: the words after "kiv", and either the one-line rendering of the
// command they must parse to or the kind of failure they must give. Every table of the grammar
// tests runs through check_row.

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cmdline/error.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace grammar_table {

struct Row {
    std::vector<std::string_view> words;                          // after "kiv"
    std::variant<std::string_view, cmdline::ErrorKind> expected;  // rendering, or failure kind
};

inline std::string command_line(const std::vector<std::string_view>& words) {
    std::string line = "kiv";
    for (std::string_view word : words) {
        line += ' ';
        // Quoted when a word would otherwise be invisible or ambiguous in the trace.
        if (word.empty() || word.find(' ') != std::string_view::npos) {
            line += '\'';
            line += word;
            line += '\'';
        } else {
            line += word;
        }
    }
    return line;
}

// Shown by GoogleTest for a failing parameter, so that each failure names its row.
inline void PrintTo(const Row& row, std::ostream* out) {
    *out << command_line(row.words) << "  ->  ";
    if (const auto* rendering = std::get_if<std::string_view>(&row.expected))
        *out << *rendering;
    else
        *out << "fails with " << cmdline::to_string(std::get<cmdline::ErrorKind>(row.expected));
}

// A test name for a row: its position, then its words with everything but letters and digits
// squeezed to one underscore ("07_poll_myid_timeout_abc"), cut after about 40 characters.
inline std::string row_name_of(std::size_t index, const std::vector<std::string_view>& words) {
    std::string name = std::to_string(index);
    if (name.size() < 2) name.insert(0, 1, '0');
    for (std::string_view word : words) {
        name += '_';
        for (const char c : word) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (plain)
                name += c;
            else if (name.back() != '_')
                name += '_';
        }
        if (name.size() > 40) break;
    }
    while (name.back() == '_') name.pop_back();
    return name;
}

inline std::string row_name(const testing::TestParamInfo<Row>& info) {
    return row_name_of(info.index, info.param.words);
}

inline kiv::Result<kiv::Cli> parse_words(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> argv{"kiv"};
    argv.insert(argv.end(), words.begin(), words.end());
    return kiv::Cli::try_parse_args(argv);
}

inline void check_row(const Row& row) {
    const kiv::Result<kiv::Cli> result = parse_words(row.words);
    if (const auto* rendering = std::get_if<std::string_view>(&row.expected)) {
        ASSERT_TRUE(result.has_value()) << "failed to parse:\n" << result.error().render();
        ASSERT_TRUE(result.value().command.has_value()) << "parsed, but names no command";
        EXPECT_EQ(kiv::render(*result.value().command), *rendering);
        return;
    }
    const cmdline::ErrorKind kind = std::get<cmdline::ErrorKind>(row.expected);
    ASSERT_FALSE(result.has_value()) << "parsed as "
                                     << (result.value().command ? kiv::render(*result.value().command) : "None");
    const cmdline::Error& error = result.error();
    EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(kind)) << error.render();
    // Only a help or version display that was asked for is a success for the user.
    const bool asked_for_display =
        kind == cmdline::ErrorKind::DisplayHelp || kind == cmdline::ErrorKind::DisplayVersion;
    EXPECT_EQ(error.exit_code(), asked_for_display ? 0 : 2) << error.render();
}

}  // namespace grammar_table
