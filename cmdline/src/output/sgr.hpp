// SPDX-License-Identifier: MIT
#pragma once
// The terminal styles of help and errors, as ANSI SGR sequences.

#include <string>
#include <string_view>

namespace cmdline::sgr {

inline constexpr std::string_view heading = "\x1b[1m\x1b[4m";  // bold, underlined
inline constexpr std::string_view error = "\x1b[1m\x1b[31m";   // bold red
inline constexpr std::string_view invalid = "\x1b[33m";        // yellow: the offending value
inline constexpr std::string_view valid = "\x1b[32m";          // green: a tip and what it suggests
inline constexpr std::string_view reset = "\x1b[0m";

inline void append_styled(std::string& out, std::string_view text, std::string_view style, bool on) {
    if (on) out += style;
    out += text;
    if (on) out += reset;
}

// "Usage:" of a usage line, styled as a heading.
inline std::string styled_usage(std::string usage, bool on) {
    constexpr std::string_view label = "Usage:";
    if (!on || !usage.starts_with(label)) return usage;
    std::string out;
    append_styled(out, label, heading, true);
    out.append(usage, label.size());
    return out;
}

}  // namespace cmdline::sgr
