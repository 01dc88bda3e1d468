// SPDX-License-Identifier: MIT
// Manual pages of the engine's own small tree: which pages, which sections, what is left out,
// and texts that roff would otherwise read as requests or escapes.

#include "cmdline_fixture.hpp"

#include <cmdline/manpage.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cmdline_test {
namespace {

// Matches whole lines only: the text must begin with the line or have a newline right before it,
// and a newline must follow, so ".SH NAME" does not match ".SH NAMES". The line may itself hold
// newlines, which lets one call pin several neighbouring lines in order.
bool has_line(const std::string& text, const std::string& line) {
    return text.starts_with(line + "\n") || text.find("\n" + line + "\n") != std::string::npos;
}

TEST(CmdlineManpage, PagesAndSections) {
    const std::vector<cmdline::ManPage> pages = cmdline::render_manpages(tool_tree());
    // Fatal on a mismatch, because pages[0] and pages[1] are indexed below. Only the root and
    // queue, which have subcommands to list, get a page; send and exec are described inside the
    // root's page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].file_name, "tool.1");
    EXPECT_EQ(pages[1].file_name, "tool-queue.1");
    for (const cmdline::ManPage& page : pages) {
        SCOPED_TRACE(page.file_name);
        for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH COMMANDS",
                                    ".SH VERSION", ".SH SEE ALSO"})
            EXPECT_TRUE(has_line(page.text, section)) << page.text;
        // These searches cover the whole page as substrings, so no visible help text of the
        // fixture tree may contain these three words either.
        EXPECT_EQ(page.text.find("secret"), std::string::npos);
        EXPECT_EQ(page.text.find("vacuum"), std::string::npos);
        EXPECT_EQ(page.text.find("post"), std::string::npos);
        // The queue page is expected to carry the same version as the root page, directly under
        // its heading.
        EXPECT_TRUE(has_line(page.text, ".SH VERSION\n1.2.3")) << page.text;
    }
    const std::string& root = pages[0].text;
    // starts_with rather than has_line, since the .TH line has to open the page and the sections
    // after it must follow without a gap.
    EXPECT_TRUE(
        root.starts_with(".TH TOOL 1 \"\" \"tool 1.2.3\" \"User Commands\"\n.SH NAME\ntool \\- Moves small "
                         "things around.\n.SH SYNOPSIS\n\\fBtool\\fR [OPTIONS] [COMMAND]\n"))
        << root;
    EXPECT_TRUE(has_line(root, ".TP\n\\fB\\-q\\fR, \\fB\\-\\-quiet\\fR\nPrint less")) << root;
    // The trailing .RS opens an indented block: send has no page of its own, so its arguments and
    // options are nested under its entry here.
    EXPECT_TRUE(has_line(root, ".TP\n\\fBtool send\\fR [OPTIONS] <TARGET> [FROM]\nSend a message\n.RS")) << root;
    // The default follows the help on one line, unlike in the terminal help, where the same text
    // wraps at column 100.
    EXPECT_TRUE(has_line(root,
                         ".TP\n\\fB\\-t\\fR, \\fB\\-\\-timeout\\fR <\\fIMS\\fR>\nHow long to wait for the "
                         "receiver to answer, in whole milliseconds [default: 500]"))
        << root;
    // A command with its own page gets a pointer to it, and the hyphen in the page name is escaped
    // like those in option names.
    EXPECT_TRUE(has_line(root,
                         ".TP\n\\fBtool queue\\fR [OPTIONS] <COMMAND>\nManage the queue\nSee "
                         "\\fBtool\\-queue\\fR(1)."))
        << root;
    EXPECT_TRUE(has_line(pages[1].text, ".TP\n\\fBtool queue purge\\fR\nDrop every queued message"))
        << pages[1].text;
}

// A command's page lists the global options it accepts from the commands above it, and its
// synopsis and its children's say [OPTIONS] for them, as their help does.
TEST(CmdlineManpage, PagesListTheGlobalOptionsACommandInherits) {
    Command root("app");
    root.version("1").arg(Arg("verbose").short_name('v').long_name("verbose").count().global().help("Say more"));
    Command& remote = root.add_subcommand("remote").about("Remotes");
    remote.add_subcommand("add").about("Adds one").arg(Arg("name").required());
    remote.add_subcommand("prune").about("Prunes");
    const std::vector<cmdline::ManPage> pages = cmdline::render_manpages(root);
    ASSERT_EQ(pages.size(), 2u);
    const std::string& nested = pages[1].text;
    // remote declares no option itself, so [OPTIONS] can only come from the inherited --verbose.
    EXPECT_TRUE(has_line(nested, ".SH SYNOPSIS\n\\fBapp remote\\fR [OPTIONS] [COMMAND]")) << nested;
    EXPECT_TRUE(has_line(nested, ".TP\n\\fB\\-v\\fR, \\fB\\-\\-verbose\\fR...\nSay more")) << nested;
    EXPECT_TRUE(has_line(nested, ".TP\n\\fBapp remote prune\\fR [OPTIONS]\nPrunes")) << nested;
    // The argument has no value name, so its identifier is shown in the brackets, in lower case as
    // declared.
    EXPECT_TRUE(has_line(nested, ".TP\n\\fBapp remote add\\fR [OPTIONS] <name>\nAdds one")) << nested;
    EXPECT_TRUE(has_line(pages[0].text, ".TP\n\\fBapp remote\\fR [OPTIONS] [COMMAND]\nRemotes")) << pages[0].text;
}

TEST(CmdlineManpage, TextsCannotBecomeRoff) {
    Command root("t");
    // One text with four hazards: a leading dot, a backslash, a character outside ASCII and a tab.
    root.about(".so /etc/passwd \\fBbold\\fR naïve\tend").version("1");
    const std::string text = cmdline::render_manpages(root).front().text;
    // The \& is put before the dot even though "t \- " precedes it on this line. A backslash
    // becomes \e, ï becomes \[u00EF], and the tab becomes a space.
    EXPECT_TRUE(has_line(text, ".SH NAME\nt \\- \\&.so /etc/passwd \\efBbold\\efR na\\[u00EF]ve end")) << text;
    EXPECT_TRUE(has_line(text, ".SH DESCRIPTION\n\\&.so /etc/passwd \\efBbold\\efR na\\[u00EF]ve end")) << text;
    // An apostrophe at the start of a line starts a request too.
    Command quoted("q");
    quoted.about("'tis the season");
    EXPECT_TRUE(has_line(cmdline::render_manpages(quoted).front().text, ".SH DESCRIPTION\n\\&'tis the season"));
}

}  // namespace
}  // namespace cmdline_test
