// SPDX-License-Identifier: MIT
// Checks made from the command tree itself, so that a command added to it is covered with no
// row to write: every command shows its help however it is asked for, is completed where it
// stands, and parses a line made from its own arguments into a value of its own, each
// argument reaching that value.

#include "grammar_table.hpp"

#include <test_vectors/grammar_walk.hpp>

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/render.hpp>

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>
#include <cmdline/complete.hpp>
#include <cmdline/error.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using test_vectors::CommandPath;

std::string command_line(const std::vector<std::string_view>& argv) {
    std::string line;
    for (std::string_view word : argv) line += (line.empty() ? "" : " ") + std::string(word);
    return line;
}

std::vector<std::string_view> with(std::vector<std::string_view> head,
                                   std::initializer_list<std::string_view> tail) {
    head.insert(head.end(), tail);
    return head;
}

std::vector<std::string_view> program_and(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> argv{"kiv"};
    argv.insert(argv.end(), words.begin(), words.end());
    return argv;
}

// The help text a request shows; fails the test unless it is a help display asked for.
std::string help_of(const std::vector<std::string_view>& argv) {
    SCOPED_TRACE(command_line(argv));
    const kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(argv);
    grammar_table::expect_failure(result, cmdline::ErrorKind::DisplayHelp);
    return result ? std::string() : result.error().render();
}

TEST(EveryCommand, ShowsItsHelpHoweverAskedFor) {
    const cmdline::Command root = kiv::build_command();
    for (const CommandPath& at : test_vectors::command_paths(root)) {
        const std::vector<std::string_view> path = program_and(at.words);
        SCOPED_TRACE(command_line(path));
        const std::string help = help_of(with(path, {"--help"}));
        EXPECT_NE(help.find("\nUsage: " + command_line(path)), std::string::npos) << help;
        EXPECT_EQ(help_of(with(path, {"-h"})), help);
        // "help" before the names, and before the last name on the command that holds it.
        std::vector<std::string_view> asked{"kiv", "help"};
        asked.insert(asked.end(), at.words.begin(), at.words.end());
        EXPECT_EQ(help_of(asked), help);
        if (!at.words.empty()) {
            std::vector<std::string_view> nested(path.begin(), path.end() - 1);
            nested.push_back("help");
            nested.push_back(path.back());
            EXPECT_EQ(help_of(nested), help);
        }
        for (const cmdline::Arg& arg : at.command->args()) {
            if (!arg.long_name().empty()) {
                EXPECT_NE(help.find("--" + std::string(arg.long_name())), std::string::npos) << help;
            }
        }
    }
}

std::vector<std::string> candidates(const cmdline::Command& root, const std::vector<std::string_view>& words) {
    std::vector<std::string> offered;
    for (const cmdline::Candidate& candidate : cmdline::complete(root, words, words.size() - 1).candidates)
        offered.push_back(candidate.word);
    return offered;
}

bool offers(const std::vector<std::string>& offered, std::string_view word) {
    return std::ranges::find(offered, word) != offered.end();
}

TEST(EveryCommand, IsCompletedFromTheTree) {
    const cmdline::Command root = kiv::build_command();
    for (const CommandPath& at : test_vectors::command_paths(root)) {
        const std::vector<std::string_view> path = program_and(at.words);
        SCOPED_TRACE(command_line(path));
        if (!at.words.empty()) {
            // Its name, from its first letter on, where it stands; a hidden command never.
            std::vector<std::string_view> typing(path.begin(), path.end() - 1);
            typing.push_back(path.back().substr(0, 1));
            EXPECT_EQ(offers(candidates(root, typing), path.back()), !at.command->is_hidden());
        }
        // Its options after "-", long and short, and help.
        const std::vector<std::string> options = candidates(root, with(path, {"-"}));
        EXPECT_TRUE(offers(options, "--help"));
        for (const cmdline::Arg& arg : at.command->args()) {
            if (!arg.long_name().empty()) {
                EXPECT_TRUE(offers(options, "--" + std::string(arg.long_name()))) << arg.long_name();
            }
            if (arg.short_name() != '\0') {
                EXPECT_TRUE(offers(options, std::string("-") + arg.short_name())) << arg.short_name();
            }
        }
    }
}

// A line made from each command's arguments parses to a value of that command alone: every
// line, of every command, gives a value no other line gives, so an argument that reaches no
// field, or the field of another, or a command parsed as another, shows as two lines alike.
TEST(EveryCommand, EachArgumentReachesAValueOfItsOwn) {
    const cmdline::Command root = kiv::build_command();
    std::map<std::string, std::string> line_of_value;  // rendering -> the line that gave it
    std::size_t lines = 0;
    for (const test_vectors::CommandLines& command : test_vectors::lines_of_every_command(root)) {
        SCOPED_TRACE(command_line(command.path));
        const kiv::Result<kiv::Cli> base = kiv::Cli::try_parse_args(command.base.argv());
        ASSERT_TRUE(base.has_value() && base.value().command) << grammar_table::result_text(base);
        for (const test_vectors::MadeLine& alias : command.by_alias)
            grammar_table::expect_command(kiv::Cli::try_parse_args(alias.argv()), *base.value().command);

        std::vector<const test_vectors::MadeLine*> made{&command.base};
        for (const test_vectors::MadeLine& variation : command.variations) made.push_back(&variation);
        for (const test_vectors::MadeLine* line : made) {
            const std::string shown = command_line(line->argv());
            const kiv::Result<kiv::Cli> parsed = kiv::Cli::try_parse_args(line->argv());
            ASSERT_TRUE(parsed.has_value() && parsed.value().command)
                << shown << " (" << line->what << "): " << grammar_table::result_text(parsed);
            const auto [seen, added] = line_of_value.emplace(kiv::render(*parsed.value().command), shown);
            EXPECT_TRUE(added) << shown << " (" << line->what << ") gives the value of " << seen->second << ":\n  "
                               << seen->first;
            ++lines;
        }
    }
    EXPECT_GT(lines, root.subcommands().size());
}

}  // namespace
