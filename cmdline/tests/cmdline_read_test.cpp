// SPDX-License-Identifier: MIT
// The one reading of a word into a token, which the parser, the walk after the help
// subcommand and completion share.

#include "read/token.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::parsing::read_word;
using cmdline::parsing::Token;
using cmdline::parsing::TokenKind;

TEST(CmdlineRead, Tokens) {
    struct Row {
        std::string_view word;
        TokenKind kind;
        std::string_view name;
        std::optional<std::string_view> attached;
    };
    const std::vector<Row> rows = {
        {"--name", TokenKind::Long, "name", std::nullopt},
        {"--name=value", TokenKind::Long, "name", "value"},
        {"--name=", TokenKind::Long, "name", ""},
        {"--name=a=b", TokenKind::Long, "name", "a=b"},  // the first '=' splits
        {"--=x", TokenKind::Long, "", "x"},
        {"---x", TokenKind::Long, "-x", std::nullopt},
        {"-abc", TokenKind::Shorts, "abc", std::nullopt},
        {"-m=5", TokenKind::Shorts, "m=5", std::nullopt},  // the option's letter decides what the rest is
        {"-5", TokenKind::Shorts, "5", std::nullopt},      // a negative number only in a context that takes one
        {"--", TokenKind::EndOfOptions, "", std::nullopt},
        {"-", TokenKind::Dash, "", std::nullopt},
        {"word", TokenKind::Word, "", std::nullopt},
        {"", TokenKind::Word, "", std::nullopt},
        {"a-b", TokenKind::Word, "", std::nullopt},
        {"\xe2\x80\x94x", TokenKind::Word, "", std::nullopt},  // an em dash is no dash
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        const Token token = read_word(row.word);
        EXPECT_EQ(token.kind, row.kind);
        EXPECT_EQ(token.word, row.word);
        EXPECT_EQ(token.name, row.name);
        EXPECT_EQ(token.attached, row.attached);
    }
    EXPECT_TRUE(cmdline::parsing::looks_like_option("--"));
    EXPECT_FALSE(cmdline::parsing::looks_like_option("-"));
}

}  // namespace
}  // namespace cmdline_test
