// SPDX-License-Identifier: MIT
// The similarity behind "a similar ... exists" tips, and which candidate a word is pointed at.

#include "output/suggest.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using cmdline::best_suggestion;
using cmdline::jaro_similarity;

// Scores with known values: the usual textbook pairs, and pairs whose score hangs on the
// matching window (half the longer length, less one) being exactly that wide.
TEST(CmdlineSuggest, JaroSimilarityScores) {
    struct Score {
        std::string_view a;
        std::string_view b;
        double expected;
    };
    const std::vector<Score> scores = {
        {"martha", "marhta", 17.0 / 18.0},   // one transposition
        {"dixon", "dicksonx", 23.0 / 30.0},  // 4 matches of 5 and 8
        {"jellyfish", "smellyfish", 121.0 / 135.0},
        {"crate", "trace", 11.0 / 15.0},  // the C and the T lie outside the window
        {"exit", "exec", 2.0 / 3.0},
        {"teh", "the", 5.0 / 9.0},  // window 0: the e and the h cannot cross
        {"ab", "ba", 0.0},          // window 0: nothing matches
        {"abcdef", "abcdef", 1.0},
        {"", "", 1.0},
        {"a", "", 0.0},
        {"abc", "xyz", 0.0},
    };
    for (const Score& row : scores) {
        SCOPED_TRACE(std::string(row.a) + " / " + std::string(row.b));
        EXPECT_NEAR(jaro_similarity(row.a, row.b), row.expected, 1e-9);
        EXPECT_NEAR(jaro_similarity(row.b, row.a), row.expected, 1e-9);
    }
}

TEST(CmdlineSuggest, BestCandidate) {
    struct Pick {
        std::string_view word;
        std::vector<std::string_view> candidates;
        std::string_view expected;  // empty: no suggestion
    };
    const std::vector<Pick> picks = {
        {"sned", {"list", "send"}, "send"},
        // Just above the threshold of 0.7: 0.733 and 0.778.
        {"query", {"queue"}, "queue"},
        {"wh", {"whoami"}, "whoami"},
        // Just below it: 0.667.
        {"exit", {"exec"}, ""},
        // Equally similar: the first candidate wins.
        {"lst", {"list", "last"}, "list"},
        {"lst", {"last", "list"}, "last"},
        // A better candidate later still wins.
        {"lisst", {"lost", "list"}, "list"},
        // A word must share two characters and a third of the name: one or two scattered
        // letters are no evidence, however the score turns out.
        {"h", {"whoami"}, ""},
        {"h", {"help"}, ""},
        {"g", {"go"}, ""},  // one shared letter scores 0.83 against a two-letter name
        {"-", {"zft-setup"}, ""},
        {"-", {"boot-spine"}, ""},
        {"ue", {"plugin-session-start"}, ""},
        {"ls", {"list"}, "list"},
        {"zft", {"zft-setup"}, "zft-setup"},
        {"", {"help"}, ""},
        {"help", {}, ""},
    };
    for (const Pick& row : picks) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(best_suggestion(row.word, row.candidates), row.expected);
    }
}

}  // namespace
