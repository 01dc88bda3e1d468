// SPDX-License-Identifier: MIT
#pragma once
// How help and error texts are laid out for the stream that shows them.

#include <cstddef>

namespace cmdline {

/// The width of help and errors in a pipe or a file, so that they are byte for byte the
/// same on every system; also the widest a terminal gets.
inline constexpr std::size_t default_text_width = 100;

/// How help and error texts are laid out for the stream that shows them.
struct TextFormat {
    std::size_t width = default_text_width;  ///< help wraps at this column
    bool styled = false;                     ///< bold, underline and colours (ANSI SGR sequences)
};

}  // namespace cmdline
