// SPDX-License-Identifier: MIT
#include "read/token.hpp"

namespace cmdline::parsing {

Token read_word(std::string_view word) noexcept {
    Token token{token_kind(word), word, {}, std::nullopt};
    if (token.kind == TokenKind::Shorts) token.name = word.substr(1);
    if (token.kind != TokenKind::Long) return token;
    token.name = word.substr(2);
    // Only the first '=' splits: "--a=b=c" gives "a" and "b=c". "--a=" has an attached value that
    // is empty, while "--a" has none. The value is taken before `name` is shortened.
    if (const std::size_t eq = token.name.find('='); eq != std::string_view::npos) {
        token.attached = token.name.substr(eq + 1);
        token.name = token.name.substr(0, eq);
    }
    return token;
}

}  // namespace cmdline::parsing
