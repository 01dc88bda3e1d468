// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// Where a value came from: the command line (and which of its words), an environment
/// variable, or the argument's default. A parse's values and its failures both say so.

#include <cstddef>
#include <cstdint>

namespace cmdline {

/// Where a value, or the word at fault in a failure, came from.
enum class ValueSource : std::uint8_t {
    None,         ///< from nowhere: a failure that concerns no word
    CommandLine,  ///< a word of the command line
    Environment,  ///< an environment variable
    Default,      ///< the argument's default
};

/// A value's source, with the place of its word in the argument vector (1 for the first word
/// after the program name) when it came from the command line; 0 otherwise.
struct ValueOrigin {
    ValueSource source = ValueSource::None;  ///< where it came from
    std::size_t position = 0;                ///< the word's place in the argument vector
};

}  // namespace cmdline
