// SPDX-License-Identifier: MIT
// Manual pages from the tree. Every text is escaped for roff, so that a declared text can
// neither start a request nor hold an escape; characters outside ASCII are written as
// \[uXXXX], which groff reads whatever the locale.

#include <cmdline/manpage.hpp>
#include <cmdline/parse.hpp>

#include <cmdline/unicode/utf8.hpp>

#include "output/help_text.hpp"
#include "tree/builtins.hpp"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

namespace {

// Text for roff; `literal` also writes '-' as a minus sign, as option names want.
std::string roff(std::string_view text, bool literal = false) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // An invalid sequence becomes U+FFFD, and `length` is the loop's sole step forward, for
        // valid and invalid input alike.
        const unicode::Decoded d = unicode::decode_utf8(text, i);
        const char32_t c = d.valid ? d.code_point : 0xFFFD;
        i += d.length;
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && literal)
            out += "\\-";
        else if (c == '\n' || c == '\t')
            out += ' ';
        else if (c < 0x20 || c == 0x7F)
            continue;
        else if (c < 0x80)
            out += static_cast<char>(c);
        else {
            // Sixteen bytes suffice: the longest form, for U+10FFFF, takes 10 characters and the
            // terminator. U+00E9 gives \[u00E9].
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\[u%04X]", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    // A line that starts with '.' or '\'' would be a request.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// Serves both spellings of a path: a space gives the command as typed, a hyphen the name of its
// page.
std::string joined(std::span<const std::string_view> path, char separator) {
    std::string out;
    for (std::string_view name : path) {
        if (!out.empty()) out += separator;
        out += name;
    }
    return out;
}

// "app remote add [OPTIONS] <NAME>": the command path in bold, the rest as usage writes it
// ("[OPTIONS]" also for a command that only inherits global options, as its help has it).
std::string synopsis(const Command& command, std::span<const std::string_view> path, bool inherited_options) {
    std::string usage = render_usage(command, path, inherited_options);
    std::string_view rest = usage;
    // Cuts the part of the usage that is set in bold separately. For {app, add}, 7 characters of
    // "Usage: " and 7 of "app add" go, leaving " [OPTIONS] <NAME>" with its leading space. This
    // relies on render_usage starting with exactly that prefix, so the two must change together.
    // `rest` is a view into `usage`.
    rest.remove_prefix(std::string_view("Usage: ").size() + joined(path, ' ').size());
    return "\\fB" + roff(joined(path, ' '), true) + "\\fR" + roff(rest, true);
}

// `term` must already be escaped, since it carries font changes, while `text` is escaped here.
// `out` has to end in a line break beforehand, or .TP would not be read as a request. An empty
// text writes no line, because a blank line shows up as vertical space in roff.
void item(std::string& out, const std::string& term, std::string_view text) {
    out += ".TP\n" + term + "\n";
    if (!text.empty()) out += roff(text) + "\n";
}

std::string option_term(const Arg& arg) {
    std::string term;
    // The hyphens are written as \- by hand, because roff only sees the name that follows them.
    if (arg.short_name() != '\0') term += "\\fB\\-" + roff(std::string(1, arg.short_name())) + "\\fR";
    if (!arg.long_name().empty()) {
        if (!term.empty()) term += ", ";
        term += "\\fB\\-\\-" + roff(arg.long_name(), true) + "\\fR";
        if (arg.is_negatable()) term += ", \\fB\\-\\-no\\-" + roff(arg.long_name(), true) + "\\fR";
    }
    if (arg.action() == ArgAction::Count) term += "...";
    if (!arg.is_flag()) term += " <\\fI" + roff(arg.value_name(), true) + "\\fR>";
    return term;
}

// The same form as append_positional, with the name in italics; the brackets stay in the normal
// font.
std::string positional_term(const Arg& arg) {
    std::string term = arg.is_required() ? "<\\fI" : "[\\fI";
    term += roff(arg.value_name(), true);
    term += arg.is_required() ? "\\fR>" : "\\fR]";
    if (arg.is_trailing() || arg.is_multiple_values()) term += "...";
    return term;
}

// The help text and its tags: environment variable, default, possible values.
std::string with_default(const Arg& arg) {
    std::string text(arg.help());
    const std::string tags = argument_tags(arg);
    // The separating space is written just when there is help before the tags: "Port" becomes
    // "Port [default: 80]", while an argument without help shows its tags alone.
    if (!tags.empty()) text += (text.empty() ? "" : " ") + tags;
    return text;
}

// The arguments and options of `command`, then the global options it inherits, as .TP items.
void arguments(std::string& out, const Command& command, bool with_builtins,
               std::span<const Arg* const> inherited = {}) {
    // Two passes over the same list put the positional arguments ahead of the options, whatever
    // order they were declared in.
    for (const Arg& arg : command.args())
        if (arg.is_positional()) item(out, positional_term(arg), with_default(arg));
    for (const Arg& arg : command.args())
        if (!arg.is_positional()) item(out, option_term(arg), with_default(arg));
    for (const Arg* arg : inherited) item(out, option_term(*arg), with_default(*arg));
    if (!with_builtins) return;
    for (const Arg& arg : builtins::args_of(command)) item(out, option_term(arg), with_default(arg));
}

// Gives "app-remote" for {app, remote}. File names, titles and cross references all come from
// here, so they agree.
std::string page_name(std::span<const std::string_view> path) { return joined(path, '-'); }

bool has_global(const Command& command) {
    for (const Arg& arg : command.args())
        if (arg.is_global()) return true;
    return false;
}

// Builds one page, all but its SEE ALSO section. The names of the child pages it refers to are
// appended to `see_also`, for the caller to write. `path` must not be empty, as its first name is
// the program.
std::string page(const Command& root, const Command& command, std::span<const std::string_view> path,
                 std::string_view version, std::vector<std::string>& see_also) {
    const std::vector<const Arg*> inherited = inherited_globals(root, path);
    const std::string name = page_name(path);
    std::string upper;
    // Changes ASCII letters alone, independent of the locale; other bytes pass through and keep
    // their UTF-8 sequences intact.
    for (const char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const std::string program_version = std::string(path.front()) + " " + std::string(version);

    std::string out = ".TH " + roff(upper, true) + " 1 \"\" \"" + roff(program_version) + "\" \"User Commands\"\n";
    out += ".SH NAME\n" + roff(name, true);
    if (!command.about().empty()) out += " \\- " + roff(command.about());
    out += "\n.SH SYNOPSIS\n" + synopsis(command, path, !inherited.empty()) + "\n";
    if (!command.long_about().empty()) out += ".SH DESCRIPTION\n" + roff(command.long_about()) + "\n";
    out += ".SH OPTIONS\n";
    arguments(out, command, true, inherited);

    if (command.has_subcommands()) {
        out += ".SH COMMANDS\n";
        std::vector<std::string_view> child_path(path.begin(), path.end());
        // Adds a slot for the child's name, which each turn of the loop overwrites, so the path is
        // not rebuilt per child.
        child_path.push_back({});
        for (const Command& child : command.subcommands()) {
            if (child.is_hidden()) continue;
            child_path.back() = child.name();
            // A child inherits what this command inherits and also this command's own globals, so
            // either is enough for "[OPTIONS]".
            item(out, synopsis(child, child_path, !inherited.empty() || has_global(command)), child.about());
            // A child with subcommands is referred to and not described here. The condition
            // matches the one in pages_of that decides which pages are made; if they differ, the
            // reference names a page that does not exist.
            if (child.has_subcommands()) {
                const std::string other = page_name(child_path);
                out += "See \\fB" + roff(other, true) + "\\fR(1).\n";
                see_also.push_back(other);
            } else if (!child.args().empty()) {
                out += ".RS\n";
                // The built-in and inherited options are left out for the child, as the OPTIONS
                // section of this page already lists them.
                arguments(out, child, false);
                out += ".RE\n";
            }
        }
        if (const Command* help = builtins::help_command_of(command)) {
            child_path.back() = help->name();
            item(out, "\\fB" + roff(joined(child_path, ' '), true) + "\\fR [\\fICOMMAND\\fR]...", help->about());
        }
    }
    out += ".SH VERSION\n" + roff(version) + "\n";
    return out;
}

void pages_of(const Command& root, const Command& command, std::vector<std::string_view>& path,
              std::string_view version, std::vector<ManPage>& pages) {
    std::vector<std::string> see_also;
    // Taken before the push, so it is the index of the page about to be added.
    const std::size_t at = pages.size();
    // page() fills `see_also` during this statement, so the section that lists it can only be
    // written afterwards.
    pages.push_back({page_name(path) + ".1", page(root, command, path, version, see_also)});
    // The parent page goes first: for {app, remote, add} that is app-remote. The root has no
    // parent to list.
    if (path.size() > 1) see_also.insert(see_also.begin(), page_name(std::span(path).first(path.size() - 1)));
    if (!see_also.empty()) {
        std::string& text = pages[at].text;
        text += ".SH SEE ALSO\n";
        for (std::size_t i = 0; i < see_also.size(); ++i)
            text += (i == 0 ? "" : ",\n") + ("\\fB" + roff(see_also[i], true) + "\\fR(1)");
        text += "\n";
    }
    for (const Command& child : command.subcommands()) {
        if (child.is_hidden() || !child.has_subcommands()) continue;
        // One path vector serves the whole recursion; each push must be undone after the call, or
        // the next sibling would appear below this one. Pages come out parent first.
        path.push_back(child.name());
        pages_of(root, child, path, version, pages);
        path.pop_back();
    }
}

}  // namespace

std::vector<ManPage> render_manpages(const Command& root) {
    std::vector<ManPage> pages;
    std::vector<std::string_view> path{root.name()};
    // The root gets its page even without subcommands, and its version is passed down to the pages
    // of all commands below.
    pages_of(root, root, path, root.version(), pages);
    return pages;
}

}  // namespace cmdline
