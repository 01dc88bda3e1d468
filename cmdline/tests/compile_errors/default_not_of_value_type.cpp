// SPDX-License-Identifier: MIT
// Must not compile: a constant argument whose default does not convert to its value type.
#include <cmdline/arg.hpp>

constexpr cmdline::Arg limit =
    cmdline::Arg("limit").long_name("limit").value_type(cmdline::ValueType::U32).default_value("abc");
