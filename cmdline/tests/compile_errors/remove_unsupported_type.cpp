// SPDX-License-Identifier: MIT
// Must not compile: float is no type a value is taken out as (double is).
#include <cmdline/matches.hpp>

float taken(cmdline::Matches& matches) { return matches.remove_one<float>("n").value_or(0); }
