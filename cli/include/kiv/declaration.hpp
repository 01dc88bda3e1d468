// SPDX-License-Identifier: MIT
#pragma once
// kiv declares each command once, beside the model struct it fills, with cmdline's typed
// declarations (<cmdline/declaration.hpp>): a `Declaration` and one row per field. The grammar,
// the extraction and the rendering all read these rows.

#include <cmdline/declaration.hpp>

namespace kiv {

using cmdline::Declaration;
using cmdline::variant_name;
using cmdline::rows::flag;
using cmdline::rows::option;
using cmdline::rows::positional;
using cmdline::rows::subcommands;
using cmdline::rows::table;
using cmdline::rows::trailing;

}  // namespace kiv
