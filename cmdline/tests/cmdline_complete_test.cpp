// SPDX-License-Identifier: MIT
// Completion candidates on the engine's own small tree, one row per partial line; the
// request and answer protocol; bash's quoting of the words it hands over.

#include "cmdline_fixture.hpp"
#include "output/bash_words.hpp"

#include <cmdline/complete.hpp>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cmdline_test {
namespace {

TEST(CmdlineComplete, Candidates) {
    struct Row {
        std::string_view line;
        std::string_view expected;
    };
    const std::vector<Row> rows = {
        // Commands: visible ones only, and help; hidden commands and aliases never.
        {"tool ", "words: send exec queue help"},
        {"tool s", "words: send"},
        {"tool p", "words:"},
        {"tool queue ", "words: list purge help"},
        {"tool queue v", "words:"},
        // A hidden command or an alias, typed in full, still leads on.
        {"tool post x --dr", "words: --dry-run"},
        {"tool secret --", "words: --help"},
        {"tool bogus --", "words:"},
        // Options not yet given, long and short; --version on the root only.
        {"tool -", "words: --quiet -q --help --version"},
        {"tool -q -", "words: --help --version"},
        {"tool send x --dry-run --", "words: --timeout --name --out --help"},
        {"tool send x -t 5 --", "words: --name --out --dry-run --help"},
        {"tool send x --timeout=5 --", "words: --name --out --dry-run --help"},
        {"tool exec 1 -k", "words: -k"},
        {"tool exec 1 -m", "words: -m"},
        {"tool queue -f ", "words: list purge help"},
        // Values: a path gets file names, with what stands before it; free text and numbers nothing.
        {"tool send x --out ", "files: |"},
        {"tool send x --out ./f", "files: |./f"},
        {"tool send x --out=./f", "files: --out=|./f"},
        {"tool send x --timeout ", "words:"},
        {"tool send x --timeout=", "words:"},
        {"tool send x --name n", "words:"},
        {"tool send ", "words:"},
        {"tool exec 1 -mfa", "words:"},
        // The value of an option is not an option: a word that looks like one is completed as one.
        {"tool send x --out --d", "words: --dry-run"},
        {"tool send x --out ./f --", "words: --timeout --name --dry-run --help"},
        {"tool send x --timeout --dry-run --", "words: --name --out --help"},
        {"tool send x --timeout --he", "words: --help"},
        // After "--" only positional values; a trailing list takes every word.
        {"tool send x -- --", "words:"},
        {"tool -- s", "words:"},
        {"tool exec 1 a --", "words:"},
        // After help, command names level by level; nothing after a help request.
        {"tool help ", "words: send exec queue"},
        {"tool help queue p", "words: purge"},
        {"tool help nope ", "words:"},
        // Words that only repeat the help request are passed over, as the parser passes them.
        {"tool help -h ", "words: send exec queue"},
        {"tool help queue --help p", "words: purge"},
        {"tool help --help=x ", "words:"},
        {"tool --help ", "words:"},
        // Words that are not ASCII, before the cursor and under it.
        {"tool send ünï --n", "words: --name"},
        {"tool ü", "words:"},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(completed(root, row.line), row.expected);
    }
}

TEST(CmdlineComplete, CursorInsideTheLineReadsOnlyTheWordsBeforeIt) {
    const Command root = tool_tree();
    const std::vector<std::string_view> words = {"tool", "qu", "list", "--force"};
    const cmdline::Completion completion = cmdline::complete(root, words, 1);
    ASSERT_EQ(completion.candidates.size(), 1u);
    EXPECT_EQ(completion.candidates[0].word, "queue");
    EXPECT_EQ(completion.candidates[0].description, "Manage the queue");
    // A cursor past the end stands on an empty word.
    const std::vector<std::string_view> queue = {"tool", "queue"};
    EXPECT_EQ(cmdline::complete(root, queue, 9).candidates.size(), 3u);
}

TEST(CmdlineComplete, RequestAndAnswer) {
    const Command root = tool_tree();
    const auto answer = [&](std::vector<std::string_view> args) {
        return cmdline::completion_output(root, "complete", args).value_or("(refused)");
    };
    EXPECT_EQ(answer({"tool", "bash", "1", "--", "tool", "qu"}), "words\nqueue\tManage the queue\n");
    EXPECT_EQ(answer({"tool", "zsh", "3", "--", "tool", "send", "x", "--out=a b"}), "files\t--out=\ta b\n");
    // bash hands words over as typed: quotes are taken off before they are read.
    EXPECT_EQ(answer({"tool", "bash", "2", "--", "tool", "'queue'", "\"p"}),
              "words\npurge\tDrop every queued message\n");
    EXPECT_EQ(answer({"tool", "bash", "2", "--", "tool"}),
              "words\nsend\tSend a message\nexec\tRun a program in a slot\n"
              "queue\tManage the queue\nhelp\tPrint this message or "
              "the help of the given subcommand(s)\n");
    EXPECT_EQ(answer({"tool", "bash", "x", "--", "tool"}), "(refused)");
    EXPECT_EQ(answer({"tool", "tcsh", "1", "--", "tool"}), "(refused)");
    EXPECT_EQ(answer({"tool", "bash", "1", "tool"}), "(refused)");
    EXPECT_EQ(answer({"tool", "bash", "1", "--"}), "words\n");
    EXPECT_FALSE(cmdline::completion_output(root, "cmd", std::vector<std::string_view>{"tool"}));
    EXPECT_EQ(cmdline::completion_output(root, "fish", std::vector<std::string_view>{"tool"}),
              cmdline::completion_script(cmdline::Shell::Fish, "tool"));
}

TEST(CmdlineComplete, ScriptsAreMadeForTheProgram) {
    EXPECT_EQ(cmdline::completion_variable("app"), "APP_COMPLETE");
    EXPECT_EQ(cmdline::completion_variable("my-tool2"), "MY_TOOL2_COMPLETE");
    for (const cmdline::Shell shell :
         {cmdline::Shell::Bash, cmdline::Shell::Zsh, cmdline::Shell::Fish, cmdline::Shell::PowerShell}) {
        const std::string script = cmdline::completion_script(shell, "my-tool");
        EXPECT_NE(script.find("MY_TOOL_COMPLETE"), std::string::npos) << script;
        EXPECT_NE(script.find("complete"), std::string::npos) << script;
        EXPECT_EQ(script.find("@PROGRAM@"), std::string::npos);
        EXPECT_EQ(script.find("@FUNCTION@"), std::string::npos);
    }
}

TEST(CmdlineComplete, BashUnquote) {
    struct Row {
        std::string_view typed;
        std::string_view word;
    };
    const std::vector<Row> rows = {
        {"plain", "plain"},
        {"a\\ b", "a b"},
        {"'a b'", "a b"},
        {"'a b", "a b"},
        {"\"a \\\"b\\\" $c\"", "a \"b\" $c"},
        {"\"a\\x\"", "a\\x"},
        {"$'a\\tb'", "a\tb"},
        {"x'y'\"z\"", "xyz"},
        {"'ünï'", "ünï"},
        {"trailing\\", "trailing"},
    };
    for (const Row& row : rows) EXPECT_EQ(cmdline::bash_unquote(row.typed), row.word) << row.typed;
}

}  // namespace
}  // namespace cmdline_test
