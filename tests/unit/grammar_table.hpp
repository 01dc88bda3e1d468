// SPDX-License-Identifier: MIT
#pragma once
// One row of a grammar table: the words after "kiv", and either the command they must parse to
// or the kind of failure they must give. Every table of the grammar tests runs through
// check_row; a failure shows both commands by their one-line rendering.

#include <test_vectors/expected.hpp>

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cmdline/error.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace grammar_table {

using test_vectors::Expected;

struct Row {
    std::vector<std::string_view> words;  // after "kiv"
    Expected expected;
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
    if (const auto* command = std::get_if<kiv::Commands>(&row.expected))
        *out << kiv::render(*command);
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

// A text for a failure message, cut short: some results hold a megabyte.
inline std::string clipped(std::string text) {
    if (text.size() > 2000) text = text.substr(0, 2000) + "... (" + std::to_string(text.size()) + " bytes)";
    return text;
}

inline std::string result_text(const kiv::Result<kiv::Cli>& result) {
    if (!result) return clipped(result.error().render());
    return clipped(result.value().command ? kiv::render(*result.value().command) : std::string("None"));
}

// The command a result holds is `expected`; shown, when it is not, by the renderings of the
// two from the place where they part.
inline void expect_command(const kiv::Result<kiv::Cli>& result, const kiv::Commands& expected) {
    ASSERT_TRUE(result.has_value()) << "failed to parse:\n" << result_text(result);
    ASSERT_TRUE(result.value().command.has_value()) << "parsed, but names no command";
    const kiv::Commands& actual = *result.value().command;
    if (actual == expected) return;
    const std::string got = kiv::render(actual);
    const std::string wanted = kiv::render(expected);
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(got, wanted).in1 - got.begin());
    const std::size_t from = at > 40 ? at - 40 : 0;
    ADD_FAILURE() << "parsed another command"
                  << (from > 0 ? " (shown from byte " + std::to_string(from) + ")" : "")
                  << ":\n  actual:   " << clipped(got.substr(from))
                  << "\n  expected: " << clipped(wanted.substr(from))
                  << (got == wanted ? "\n  (the same rendering: they differ where the rendering does not look)"
                                    : "");
}

// A failure of the kind `kind`, with the status of its kind: only a help or version display
// that was asked for is a success for the user.
inline void expect_failure(const kiv::Result<kiv::Cli>& result, cmdline::ErrorKind kind) {
    ASSERT_FALSE(result.has_value()) << "parsed as " << result_text(result);
    const cmdline::Error& error = result.error();
    EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(kind)) << clipped(error.render());
    const bool asked_for_display =
        kind == cmdline::ErrorKind::DisplayHelp || kind == cmdline::ErrorKind::DisplayVersion;
    EXPECT_EQ(error.exit_code(), asked_for_display ? 0 : 2) << clipped(error.render());
}

inline void expect_result(const kiv::Result<kiv::Cli>& result, const Expected& expected) {
    if (const auto* command = std::get_if<kiv::Commands>(&expected))
        expect_command(result, *command);
    else
        expect_failure(result, std::get<cmdline::ErrorKind>(expected));
}

inline void check_row(const Row& row) { expect_result(parse_words(row.words), row.expected); }

}  // namespace grammar_table
