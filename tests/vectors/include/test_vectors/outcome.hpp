// SPDX-License-Identifier: MIT
#pragma once
// The whole observable result of a parse, as one text: the rendering of a success, or the
// kind, status and text of a failure. Two parses agree exactly when their outcomes do.

#include <kiv/cli.hpp>

#include <string>

namespace test_vectors {

std::string outcome(const kiv::Result<kiv::Cli>& result);

}  // namespace test_vectors
