#pragma once
// How help and error texts are laid out for the stream that shows them.

#include <cstddef>

namespace cmdline {

// What a pipe or a file gets, byte for byte the same on every system.
inline constexpr std::size_t default_text_width = 100;

struct TextFormat {
    std::size_t width = default_text_width;  // help wraps at this column
    bool styled = false;                     // bold, underline and colours (ANSI SGR sequences)
};

}  // namespace cmdline
