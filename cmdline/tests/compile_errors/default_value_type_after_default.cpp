// SPDX-License-Identifier: MIT
// Must not compile: the value type given after a default the type cannot take.
#include <cmdline/arg.hpp>

constexpr cmdline::Arg table[] = {
    cmdline::Arg("count").long_name("count").default_value("-1").value_type(cmdline::ValueType::U64),
};
