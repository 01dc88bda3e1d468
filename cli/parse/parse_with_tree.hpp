// SPDX-License-Identifier: MIT
#pragma once
// The parse entry's work on a tree it is given: parse, extract, and give an extraction
// failure the usage of that same tree, so no second tree is built for the failure's usage line.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <cmdline/command.hpp>

#include <span>
#include <string_view>

namespace kiv {

Result<Cli> parse_with_tree(const cmdline::Command& tree, std::span<const std::string_view> args);

}  // namespace kiv
