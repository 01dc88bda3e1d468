// SPDX-License-Identifier: MIT
// The width and styling decisions, and the layout of a failure for its stream.

#include <cmdline/parse.hpp>
#include <cmdline/terminal.hpp>

#include "output/help_text.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace cmdline {

namespace {

// Decides how wide a stream's text is and whether it is styled, and renders an error in such a
// format. The two decisions are independent: styling can be forced on a stream that is no
// terminal, while its width stays the default. For an error that carries a help path, any format
// but the plain default one has the help laid out again from the command tree.
std::optional<std::size_t> positive_number(std::string_view text) noexcept {
    std::size_t value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "80x" ends early, and a value too large for size_t sets
    // `problem`.
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

bool set_and_not_empty(const std::optional<std::string_view>& value) noexcept { return value && !value->empty(); }

std::size_t choose_width(const StreamFacts& stream, const TerminalEnvironment& env) noexcept {
    if (!stream.is_terminal) return default_text_width;
    // The environment's width goes first; an unusable one such as "0" or "abc" falls through to
    // the stream's own.
    std::optional<std::size_t> width = env.columns ? positive_number(*env.columns) : std::nullopt;
    if (!width) width = stream.columns;
    if (!width || *width == 0) return default_text_width;
    return std::min(*width, default_text_width);
}

bool choose_styling(const StreamFacts& stream, const TerminalEnvironment& env) noexcept {
    // Tested first, so it wins even when styling is also forced.
    if (set_and_not_empty(env.no_color)) return false;
    if (set_and_not_empty(env.clicolor_force) && *env.clicolor_force != "0") return true;
    return stream.is_terminal && stream.accepts_styles && env.term != "dumb";
}

}  // namespace

TextFormat choose_format(const StreamFacts& stream, const TerminalEnvironment& env) noexcept {
    return TextFormat{choose_width(stream, env), choose_styling(stream, env)};
}

std::string render_for_stream(const Error& error, const Command& root, const TextFormat& format) {
    const std::vector<std::string>& names = error.help_path();
    if (names.empty() || (format.width == default_text_width && !format.styled)) return error.render(format);
    const Command* command = &root;
    // Starts at 1 because names[0] stands for the root itself.
    for (std::size_t i = 1; i < names.size() && command != nullptr; ++i)
        command = command->find_subcommand(names[i]);
    if (command == nullptr) return error.render(format);  // not the tree it was parsed against
    const std::vector<std::string_view> path(names.begin(), names.end());
    return render_help(*command, path, format, inherited_globals(root, path));
}

}  // namespace cmdline
