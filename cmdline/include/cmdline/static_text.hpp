// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The texts of declarations: views over storage that lasts as long as the program.

#include <cstddef>
#include <string_view>

namespace cmdline {

/// A view over text that outlives every command tree: a string literal, or static storage
/// named as such with static_text(). Declarations take their texts (names, help, defaults)
/// as StaticText, so building a tree copies no text and a tree can never hold a view of a
/// string that is gone: a `std::string`, a `std::string_view` or a `const char*` does not
/// convert to it.
class StaticText {
public:
    /// The empty text. Written out rather than defaulted: g++ 12 then reads a declaration's
    /// omitted texts in a constant expression (a defaulted one makes it refuse them).
    constexpr StaticText() noexcept {}

    /// A string literal, or any other character array whose address is a constant expression
    /// (a `static constexpr` array). Anything else does not compile.
    template <std::size_t N> consteval StaticText(const char (&literal)[N]) : text_(literal, N - 1) {
        if (literal[N - 1] != '\0') throw "cmdline::StaticText: the array is not a NUL-terminated string";
    }

    /// The text.
    [[nodiscard]] constexpr std::string_view view() const noexcept { return text_; }
    /// The text, wherever a `std::string_view` is wanted.
    constexpr operator std::string_view() const noexcept { return text_; }

private:
    friend constexpr StaticText static_text(std::string_view text) noexcept;
    constexpr explicit StaticText(std::string_view text, int /*unchecked*/) noexcept : text_(text) {}

    std::string_view text_;
};

/// Declares that `text` views storage that lasts as long as the program (static storage,
/// e.g. a name computed at compile time into a `static constexpr` array), so that it may be
/// used as a declaration text. Passing a view of anything shorter-lived leaves the tree
/// with a dangling view: the caller answers for that promise.
[[nodiscard]] constexpr StaticText static_text(std::string_view text) noexcept { return StaticText(text, 0); }

}  // namespace cmdline
