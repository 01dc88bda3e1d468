#pragma once
// The parse entry: an argument vector becomes a Cli or a ParseError.
// Include this header (not only <kiv/model.hpp>) to call Cli::try_parse_args.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>

#include <iterator>
#include <string_view>
#include <vector>

namespace kiv {

// Any range whose elements convert to std::string_view: std::vector<std::string>,
// an array of const char*, ...
template <class Range> Result<Cli> Cli::try_parse_args(const Range& args) {
    std::vector<std::string_view> words;
    if constexpr (requires { std::size(args); }) words.reserve(std::size(args));
    for (const auto& word : args) words.emplace_back(word);
    return try_parse_args(std::span<const std::string_view>(words));
}

}  // namespace kiv
