// SPDX-License-Identifier: MIT
#pragma once
// What a command line must give: the command it parses to, or the kind of its failure.

#include <kiv/model.hpp>

#include <cmdline/error.hpp>

#include <variant>

namespace test_vectors {

using Expected = std::variant<kiv::Commands, cmdline::ErrorKind>;

}  // namespace test_vectors
