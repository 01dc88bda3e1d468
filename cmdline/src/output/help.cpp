// SPDX-License-Identifier: MIT
#include <cmdline/parse.hpp>
#include <cmdline/text_format.hpp>

#include "output/help_text.hpp"
#include "output/sgr.hpp"
#include "tree/builtins.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace cmdline {

namespace {

// Renders the help and usage text of a command from its declared arguments and subcommands.
// render_help puts the long description first, then the usage line, then the sections for
// commands, arguments and options. Each section is collected as rows of a left column, a help text
// and tags; append_section measures the rows, aligns the right column and hands the text to
// append_wrapped. The small helpers for names, values and tags are shared with manual pages and
// parser messages, so a change to their wording shows up there too.
struct Row {
    std::string left;
    std::string right;
    std::string tag;  // "[default: x]" and the like: each kept whole when the text wraps
};

// Appends `text` and then `tag`, wrapped at word boundaries so that no line passes
// `wrap_width` where it can be helped; continuation lines start at `column`. The tag is one unit.
void append_wrapped(std::string& out, std::string_view text, std::string_view tag, std::size_t column,
                    std::size_t wrap_width) {
    // A line gets at least 20 characters, even if that passes the wrap width; the comparison also
    // keeps the unsigned subtraction from going below zero. Column 24 of 80 leaves 56; column 70
    // of 80 gets 20.
    const std::size_t room = wrap_width > column + 20 ? wrap_width - column : 20;
    std::size_t used = 0;
    auto put = [&](std::string_view word) {
        // The 1 is the space before the word. With a room of 20 and 15 used, a word of 4 still
        // fits and one of 5 wraps. A word longer than the room stays whole, since nothing wraps
        // while `used` is 0.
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
        // Nothing is put when the separator comes first, so runs of spaces collapse into one.
        if (split != 0) put(text.substr(0, split));
        if (split == std::string_view::npos) break;
        if (text[split] == '\n') {
            out += '\n';
            // No indent is written before another line break or at the end, so blank lines carry
            // no trailing spaces.
            if (split + 1 < text.size() && text[split + 1] != '\n') out.append(column, ' ');
            used = 0;
        }
        text.remove_prefix(split + 1);
    }
    // Each bracketed tag is one unit.
    while (!tag.empty()) {
        // The search finds the end of one tag and the start of the next. In "[env: A] [default:
        // x]" it hits index 7, so the first 8 characters are put and 9 removed, the space
        // included.
        std::size_t end = tag.find("] [");
        end = end == std::string_view::npos ? tag.size() : end + 1;
        put(tag.substr(0, end));
        tag.remove_prefix(std::min(tag.size(), end + 1));
    }
}

void append_section(std::string& out, std::string_view title, const std::vector<Row>& rows,
                    const TextFormat& format) {
    // An empty section leaves no title behind, so callers need not check their rows.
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
            // Pads to the widest left column plus a gap of two. The column passed to
            // append_wrapped counts the two leading spaces as well: a widest entry of 14 puts the
            // text, and its continuation lines, at column 18.
            out.append(width - row.left.size() + 2, ' ');
            append_wrapped(out, row.right, row.tag, 2 + width + 2, format.width);
        }
        out += '\n';
    }
}

}  // namespace

void append_positional(std::string& out, const Arg& arg) {
    const bool required = arg.is_required();
    out += required ? '<' : '[';
    out += arg.value_name();
    out += required ? '>' : ']';
    if (arg.is_trailing() || arg.is_multiple_values()) out += "...";
}

void append_option_value(std::string& out, const Arg& arg) {
    if (arg.action() == ArgAction::Count) out += "...";
    if (!arg.is_flag()) {
        out += " <";
        out += arg.value_name();
        out += '>';
    }
}

std::string argument_tags(const Arg& arg) {
    std::string out;
    const auto add = [&out](std::string_view name, std::string_view value) {
        out += out.empty() ? "[" : " [";
        out += name;
        out += ": ";
        out += value;
        out += ']';
    };
    if (!arg.env().empty()) add("env", arg.env());
    // A flag's default is left out, as a flag shows no value that the default could fill.
    if (arg.has_default() && !arg.is_flag()) add("default", arg.default_value());
    if (!arg.possible_values().empty()) {
        std::string names;
        for (const PossibleValue& value : arg.possible_values()) {
            names += names.empty() ? "" : ", ";
            names += value.name;
        }
        add("possible values", names);
    }
    return out;
}

std::string option_column(const Arg& arg) {
    std::string out;
    if (arg.short_name() != '\0') {
        out += '-';
        out += arg.short_name();
        out += arg.long_name().empty() ? "" : ", ";
    } else {
        // Four spaces stand in for "-x, ", so long names line up whether or not there is a short
        // one.
        out += "    ";
    }
    if (!arg.long_name().empty()) {
        out += "--";
        out += arg.long_name();
        if (arg.is_negatable()) {
            out += ", --no-";
            out += arg.long_name();
        }
    }
    append_option_value(out, arg);
    return out;
}

std::string render_usage(const Command& command, std::span<const std::string_view> path) {
    return render_usage(command, path, false);
}

std::string render_usage(const Command& command, std::span<const std::string_view> path, bool inherited_options) {
    std::string out = "Usage:";
    for (std::string_view name : path) {
        out += ' ';
        out += name;
    }
    // Inherited options count too, although the command's own list does not hold them.
    if (inherited_options || command.has_options()) out += " [OPTIONS]";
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
    return render_help(command, path, format, {});
}

std::vector<const Arg*> inherited_globals(const Command& root, std::span<const std::string_view> path) {
    std::vector<const Arg*> out;
    const Command* command = &root;
    for (std::size_t i = 1; i < path.size() && command != nullptr; ++i) {
        // Globals are gathered before stepping down, so the command that `path` names contributes
        // none of its own. For {app, remote, add} these are the globals of app, then of remote. A
        // name that is not found ends the walk with what was gathered so far. The result points
        // into the tree, which must outlive it.
        for (const Arg& arg : command->args())
            if (arg.is_global()) out.push_back(&arg);
        command = command->find_subcommand(path[i]);
    }
    return out;
}

std::string render_help(const Command& command, std::span<const std::string_view> path, const TextFormat& format,
                        std::span<const Arg* const> inherited) {
    std::string out;
    if (!command.long_about().empty()) {
        append_wrapped(out, command.long_about(), {}, 0, format.width);
        out += "\n\n";
    }
    out += sgr::styled_usage(render_usage(command, path, !inherited.empty()), format.styled);
    out += '\n';

    std::vector<Row> rows;
    if (command.has_subcommands()) {
        for (const Command& child : command.subcommands())
            if (!child.is_hidden()) rows.push_back({std::string(child.name()), std::string(child.about()), {}});
        // The built-in help command is not among the subcommands, so it is added by hand, after
        // them.
        if (const Command* help = builtins::help_command_of(command))
            rows.push_back({std::string(help->name()), std::string(help->about()), {}});
        append_section(out, "Commands", rows, format);
    }

    // The vector is reused for each section; without clearing it, the commands would show up again
    // under Arguments.
    rows.clear();
    for (const Arg& arg : command.args()) {
        if (!arg.is_positional()) continue;
        Row row;
        append_positional(row.left, arg);
        row.right = arg.help();
        row.tag = argument_tags(arg);
        rows.push_back(std::move(row));
    }
    append_section(out, "Arguments", rows, format);

    rows.clear();
    const auto option_row = [&rows](const Arg& arg) {
        rows.push_back({option_column(arg), std::string(arg.help()), argument_tags(arg)});
    };
    for (const Arg& arg : command.args())
        if (!arg.is_positional()) option_row(arg);
    for (const Arg* arg : inherited) option_row(*arg);
    // Order in the section: the command's own options, the inherited ones, then the built-in ones.
    for (const Arg& arg : builtins::args_of(command)) option_row(arg);
    append_section(out, "Options", rows, format);
    return out;
}

}  // namespace cmdline
