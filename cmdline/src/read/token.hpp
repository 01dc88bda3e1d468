// SPDX-License-Identifier: MIT
#pragma once
// The one reading of a command-line word, by the token rules every part of the library
// follows: the parser, the walk after the help subcommand and completion (which is the parser
// run leniently) all read words through it, so that no two of them can read a word apart.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cmdline::parsing {

enum class TokenKind : std::uint8_t {
    Long,          // "--name" or "--name=value"
    Shorts,        // "-abc": short letters, the first that takes a value taking the rest
    EndOfOptions,  // "--": every later word of the command is a positional value
    Dash,          // "-" alone: an ordinary value
    Word,          // anything else: a value or the name of a subcommand
};

struct Token {
    TokenKind kind = TokenKind::Word;
    std::string_view word;  // as typed
    // Long: the name without the dashes and the value; Shorts: every character after the '-'.
    std::string_view name;
    std::optional<std::string_view> attached;  // Long: the value after the first '='
};

// The kind of token `word` reads as where options are still read. A word that reads as an
// option may still be a value: a negative number a signed argument takes (word_reading.hpp).
constexpr TokenKind token_kind(std::string_view word) noexcept {
    if (word.size() < 2 || word.front() != '-') return word == "-" ? TokenKind::Dash : TokenKind::Word;
    if (word[1] != '-') return TokenKind::Shorts;
    return word.size() == 2 ? TokenKind::EndOfOptions : TokenKind::Long;
}

// The token `word` reads as, split into its parts.
constexpr Token read_word(std::string_view word) noexcept {
    Token token{token_kind(word), word, {}, std::nullopt};
    if (token.kind == TokenKind::Shorts) token.name = word.substr(1);
    if (token.kind != TokenKind::Long) return token;
    token.name = word.substr(2);
    if (const std::size_t eq = token.name.find('='); eq != std::string_view::npos) {
        token.attached = token.name.substr(eq + 1);
        token.name = token.name.substr(0, eq);
    }
    return token;
}

// Whether the word looks like an option ("-" alone does not, "--" does): such a word is never
// taken as an option's value, unless it is a negative number the option takes.
constexpr bool looks_like_option(std::string_view word) noexcept {
    const TokenKind kind = token_kind(word);
    return kind != TokenKind::Word && kind != TokenKind::Dash;
}

inline bool is_option(const Token& token) noexcept {
    return token.kind == TokenKind::Long || token.kind == TokenKind::Shorts;
}

}  // namespace cmdline::parsing
