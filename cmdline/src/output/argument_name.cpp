// SPDX-License-Identifier: MIT
// How an argument is named in messages.

#include "output/help_text.hpp"
#include "parse/parser.hpp"

#include <string>

namespace cmdline::parsing {

std::string argument_name(const Arg& arg) {
    std::string out;
    if (arg.is_positional()) {
        append_positional(out, arg);
        return out;
    }
    if (!arg.long_name().empty()) {
        out += "--";
        out += arg.long_name();
    } else {
        out += '-';
        out += arg.short_name();
    }
    append_option_value(out, arg);
    return out;
}

}  // namespace cmdline::parsing
