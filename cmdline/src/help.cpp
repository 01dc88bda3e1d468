/*
 * Builds a command's usage line and its full help text. render_help writes the long description,
 * the usage and then the tables of commands, arguments and options. Each table is collected as
 * rows first, because append_section needs the widest left part before it can align the
 * descriptions and wrap them to the format's width. Widths are counted in bytes of the unstyled
 * text.
 */
#include <cmdline/parse.hpp>
#include <cmdline/text_format.hpp>

#include "sgr.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace cmdline {

namespace {

constexpr std::string_view help_about = "Print help";
constexpr std::string_view version_about = "Print version";
constexpr std::string_view help_command_about = "Print this message or the help of the given subcommand(s)";

struct Row {
    std::string left;
    std::string right;
    std::string tag;  // "[default: x]": kept whole when the text wraps
};

void append_positional(std::string& out, const Arg& arg) {
    const bool required = arg.is_required();
    // A required positional shows as <FILE>, an optional one as [FILE], and a trailing list adds
    // dots after the bracket.
    out += required ? '<' : '[';
    out += arg.get_value_name();
    out += required ? '>' : ']';
    if (arg.is_trailing()) out += "...";
}

// Appends `text` and then `tag`, wrapped at word boundaries so that no line passes
// `wrap_width` where it can be helped; continuation lines start at `column`. The tag is one unit.
void append_wrapped(std::string& out, std::string_view text, std::string_view tag, std::size_t column,
                    std::size_t wrap_width) {
    // Width 80 and column 30 leave room for 50. Width 40 and column 30 fall back to 20, so lines
    // may pass the width; the comparison also keeps the unsigned subtraction from wrapping around.
    const std::size_t room = wrap_width > column + 20 ? wrap_width - column : 20;
    std::size_t used = 0;
    auto put = [&](std::string_view word) {
        // The 1 is the space before the word. A word longer than the room is still written, alone
        // on its line, because nothing is broken while `used` is 0.
        if (used > 0 && used + 1 + word.size() > room) {
            out += '\n';
            out.append(column, ' ');
            used = 0;
        } else if (used > 0) {
            out += ' ';
            ++used;
        }
        out += word;
        used += word.size();
    };
    // Each line of the text wraps on its own; a line break starts the next one at `column`.
    while (!text.empty()) {
        const std::size_t split = text.find_first_of(" \n");
        // A split at 0 means another separator follows directly, so runs of spaces shrink to one.
        if (split != 0) put(text.substr(0, split));
        if (split == std::string_view::npos) break;
        if (text[split] == '\n') {
            out += '\n';
            // A blank line gets no indentation, which avoids trailing spaces.
            if (split + 1 < text.size() && text[split + 1] != '\n') out.append(column, ' ');
            used = 0;
        }
        text.remove_prefix(split + 1);
    }
    if (!tag.empty()) put(tag);
}

void append_section(std::string& out, std::string_view title, const std::vector<Row>& rows,
                    const TextFormat& format) {
    // A table without rows leaves out its heading too.
    if (rows.empty()) return;
    std::size_t width = 0;
    for (const Row& row : rows) width = std::max(width, row.left.size());
    out += '\n';
    sgr::append_styled(out, std::string(title) + ":", sgr::heading, format.styled);
    out += '\n';
    for (const Row& row : rows) {
        out += "  ";
        out += row.left;
        if (!row.right.empty() || !row.tag.empty()) {
            // With a widest left part of 12, a row of 8 gets 12 - 8 + 2 = 6 spaces, so its text
            // starts at column 2 + 8 + 6 = 16, the same 2 + 12 + 2 that append_wrapped is given.
            out.append(width - row.left.size() + 2, ' ');
            append_wrapped(out, row.right, row.tag, 2 + width + 2, format.width);
        }
        out += '\n';
    }
}

std::string default_tag(const Arg& arg) {
    // An empty tag stands for no default; append_wrapped then adds nothing.
    if (!arg.has_default() || arg.is_flag()) return {};
    return "[default: " + std::string(arg.get_default()) + "]";
}

}  // namespace

std::string render_usage(const Command& command, std::span<const std::string_view> path) {
    std::string out = "Usage:";
    for (std::string_view name : path) {
        out += ' ';
        out += name;
    }
    if (command.has_options()) out += " [OPTIONS]";
    for (const Arg& arg : command.args()) {
        if (!arg.is_positional()) continue;
        out += ' ';
        append_positional(out, arg);
    }
    if (command.has_subcommands()) out += command.is_subcommand_required() ? " <COMMAND>" : " [COMMAND]";
    return out;
}

std::string render_help(const Command& command, std::span<const std::string_view> path) {
    return render_help(command, path, TextFormat{});
}

std::string render_help(const Command& command, std::span<const std::string_view> path, const TextFormat& format) {
    std::string out;
    if (!command.get_long_about().empty()) {
        append_wrapped(out, command.get_long_about(), {}, 0, format.width);
        out += "\n\n";
    }
    out += sgr::styled_usage(render_usage(command, path), format.styled);
    out += '\n';

    std::vector<Row> rows;
    if (command.has_subcommands()) {
        for (const Command& child : command.subcommands())
            if (!child.is_hidden())
                rows.push_back({std::string(child.name()), std::string(child.get_about()), {}});
        rows.push_back({"help", std::string(help_command_about), {}});
        append_section(out, "Commands", rows, format);
    }

    // The vector is reused for each table, so the rows of the one before must go first.
    rows.clear();
    for (const Arg& arg : command.args()) {
        if (!arg.is_positional()) continue;
        Row row;
        append_positional(row.left, arg);
        row.right = arg.get_help();
        row.tag = default_tag(arg);
        rows.push_back(std::move(row));
    }
    append_section(out, "Arguments", rows, format);

    rows.clear();
    for (const Arg& arg : command.args()) {
        if (arg.is_positional()) continue;
        Row row;
        if (arg.get_short_name() != '\0') {
            row.left += '-';
            row.left += arg.get_short_name();
            row.left += arg.get_long_name().empty() ? "" : ", ";
        } else {
            // Four spaces take the place of "-o, ", so the long names line up whether or not there
            // is a short one.
            row.left += "    ";
        }
        if (!arg.get_long_name().empty()) {
            row.left += "--";
            row.left += arg.get_long_name();
        }
        if (!arg.is_flag()) {
            row.left += " <";
            row.left += arg.get_value_name();
            row.left += '>';
        }
        row.right = arg.get_help();
        row.tag = default_tag(arg);
        rows.push_back(std::move(row));
    }
    // The built-in rows come after the declared options, and this one means that the section is
    // never empty.
    rows.push_back({"-h, --help", std::string(help_about), {}});
    if (!command.get_version().empty()) rows.push_back({"-V, --version", std::string(version_about), {}});
    append_section(out, "Options", rows, format);
    return out;
}

}  // namespace cmdline
