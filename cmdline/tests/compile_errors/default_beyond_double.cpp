// SPDX-License-Identifier: MIT
// Must not compile: a constant argument whose decimal default is beyond the largest double.
#include <cmdline/arg.hpp>

constexpr cmdline::Arg scale =
    cmdline::Arg("scale").long_name("scale").value_type(cmdline::ValueType::F64).default_value("1.8e308");
