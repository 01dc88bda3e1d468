// SPDX-License-Identifier: MIT
#include "terminal_text.hpp"

#include <kiv/command_tree.hpp>

#include <cmdline/terminal.hpp>

namespace kiv::front_end {

std::string failure_text(const cmdline::Error& error, std::FILE* stream) {
    const cmdline::TextFormat format =
        cmdline::choose_format(cmdline::inspect_stream(stream), cmdline::read_terminal_environment());
    // Both tests must hold: styled text at the default width, or plain text at another, still
    // needs the command tree, which is built only for those cases.
    if (format.width == cmdline::default_text_width && !format.styled) return error.render();
    return cmdline::render_for_stream(error, build_command(), format);
}

}  // namespace kiv::front_end
