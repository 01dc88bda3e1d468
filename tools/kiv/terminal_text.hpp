// SPDX-License-Identifier: MIT
#pragma once
// A parse failure as the stream it goes to should show it: what a pipe or a file gets is
// unchanged; a terminal gets help wrapped at its width, and styles where they are wanted.

#include <kiv/result.hpp>

#include <cstdio>
#include <string>

namespace kiv::front_end {

std::string failure_text(const cmdline::Error& error, std::FILE* stream);

}  // namespace kiv::front_end
