// SPDX-License-Identifier: MIT
// Typed take-out from Matches: each type once, nothing for what is absent, lists in order,
// the chosen subcommand, and TypeMismatch for a value taken as the wrong type.

#include "cmdline_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::Matches;
using cmdline::TypeMismatch;

// The matches of the subcommand chosen by `argv`; the parse must succeed.
Matches sub_matches(const Command& root, const std::vector<std::string_view>& argv,
                    std::string_view expected_name) {
    auto result = cmdline::parse(root, argv);
    // get_if yields null when the variant holds an Error, so a failed parse is reported with its
    // rendered text instead of throwing. ADD_FAILURE with an empty Matches stands in for ASSERT,
    // which cannot be used in a function that returns a value.
    auto* matches = std::get_if<Matches>(&result);
    if (matches == nullptr) {
        ADD_FAILURE() << "parse failed: " << std::get<cmdline::Error>(result).render();
        return {};
    }
    auto sub = matches->remove_subcommand();
    if (!sub) {
        ADD_FAILURE() << "no subcommand";
        return {};
    }
    // Not fatal: a wrong name is recorded as a failure, and the caller still receives the matches.
    EXPECT_EQ(sub->first, expected_name);
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return.
    return std::move(sub->second);
}

TEST(CmdlineMatches, EachTypeOnce) {
    const Command root = tool_tree();
    const std::vector<std::string_view> argv{"tool", "send", "bob", "-t", "9", "--out", "f.txt", "--dry-run"};
    Matches send = sub_matches(root, argv, "send");

    EXPECT_TRUE(send.contains("target"));
    EXPECT_EQ(send.remove_one<std::string>("target"), std::optional<std::string>("bob"));
    // "from" is not on the command line, so this is the default declared in the tree, taken out
    // like a typed value.
    EXPECT_EQ(send.remove_one<std::string>("from"), std::optional<std::string>("me"));
    EXPECT_EQ(send.remove_one<std::uint64_t>("timeout"), std::optional<std::uint64_t>(9));
    EXPECT_EQ(send.remove_one<std::filesystem::path>("out"), std::optional<std::filesystem::path>("f.txt"));
    EXPECT_EQ(send.remove_one<bool>("dry-run"), std::optional<bool>(true));

    // Taken out once: a second take finds nothing, of any kind.
    EXPECT_FALSE(send.contains("target"));
    // "target" was recorded as text. Once it is gone, asking for it as one value or as a list
    // gives nullopt alike.
    EXPECT_EQ(send.remove_one<std::string>("target"), std::nullopt);
    EXPECT_EQ(send.remove_many("target"), std::nullopt);
    // The option has a default of 500, but taking out the typed 9 does not bring that default
    // back.
    EXPECT_EQ(send.remove_one<std::uint64_t>("timeout"), std::nullopt);
    EXPECT_EQ(send.remove_one<std::filesystem::path>("out"), std::nullopt);
    EXPECT_EQ(send.remove_one<bool>("dry-run"), std::nullopt);

    // Declared but absent without a default, and not declared at all.
    EXPECT_FALSE(send.contains("name"));
    EXPECT_EQ(send.remove_one<std::string>("name"), std::nullopt);
    // An identifier the command never declared gives nullopt, just as an absent one does, so a
    // misspelt identifier is not reported here.
    EXPECT_EQ(send.remove_one<std::string>("nosuch"), std::nullopt);
    EXPECT_EQ(send.remove_many("nosuch"), std::nullopt);
    EXPECT_FALSE(send.remove_subcommand().has_value());

    // 4294967295 is 2^32 - 1, the largest value a u32 can hold, so this pins the upper edge of the
    // slot's range.
    Matches exec = sub_matches(root, {"tool", "exec", "4294967295"}, "exec");
    EXPECT_EQ(exec.remove_one<std::uint32_t>("slot"), std::optional<std::uint32_t>(4294967295U));
    // A flag that was not given is recorded as false, so the take finds a value; nullopt would
    // mean it had already been taken.
    EXPECT_EQ(exec.remove_one<bool>("keep"), std::optional<bool>(false));
    // No trailing words gives nullopt rather than an empty list.
    EXPECT_EQ(exec.remove_many("cmd"), std::nullopt);
}

TEST(CmdlineMatches, ListsInOrder) {
    const Command root = tool_tree();
    // "3" fills the slot and the rest goes to "cmd". Once its first word has been read, "--" is a
    // plain value; the repeated "b" and the empty word are kept too.
    Matches exec = sub_matches(root, {"tool", "exec", "3", "b", "a", "--", "b", ""}, "exec");
    EXPECT_EQ(exec.remove_many("cmd"), (std::optional<std::vector<std::string>>({"b", "a", "--", "b", ""})));
    EXPECT_EQ(exec.remove_many("cmd"), std::nullopt);

    // A single text value reads as a list of one.
    Matches send = sub_matches(root, {"tool", "send", "bob"}, "send");
    EXPECT_EQ(send.remove_many("target"), (std::optional<std::vector<std::string>>({"bob"})));
}

TEST(CmdlineMatches, Subcommand) {
    const Command root = tool_tree();
    // -q stands before the subcommand, so it is recorded in the root's matches and not in those of
    // queue.
    const std::vector<std::string_view> argv{"tool", "-q", "queue", "purge"};
    auto result = cmdline::parse(root, argv);
    ASSERT_TRUE(std::holds_alternative<Matches>(result));
    // A reference, so that the takes below change the matches inside result and later checks see
    // what is left.
    Matches& top = std::get<Matches>(result);
    EXPECT_EQ(top.subcommand_name(), std::optional<std::string_view>("queue"));
    auto queue = top.remove_subcommand();
    ASSERT_TRUE(queue.has_value());
    EXPECT_EQ(queue->first, "queue");
    // Removing the subcommand clears its name as well, while the root's own arguments stay
    // available, as the take of "quiet" shows.
    EXPECT_EQ(top.subcommand_name(), std::nullopt);
    EXPECT_FALSE(top.remove_subcommand().has_value());
    EXPECT_EQ(top.remove_one<bool>("quiet"), std::optional<bool>(true));

    // Nested choices are reached level by level: the matches of queue hold those of purge.
    auto purge = queue->second.remove_subcommand();
    ASSERT_TRUE(purge.has_value());
    EXPECT_EQ(purge->first, "purge");
    EXPECT_FALSE(purge->second.remove_subcommand().has_value());

    // Reached through a hidden alias, the command is still recorded under its name.
    sub_matches(root, {"tool", "post", "bob"}, "send");
}

// Words are borrowed, but a path is built from the word's bytes as they are (POSIX) or as
// UTF-8 with U+FFFD for what is not (Windows).
TEST(CmdlineMatches, PathKeepsItsBytes) {
    // The temporary tree is gone after this statement, so the take below works without the Command
    // that was parsed against. The literal is split because a hex escape takes every hex digit
    // after it, and "\xffb" would be read as one escape.
    Matches send = sub_matches(tool_tree(),
                               {"tool", "send", "bob", "--out",
                                "a\xff"
                                "b"},
                               "send");
    const auto path = send.remove_one<std::filesystem::path>("out");
    ASSERT_TRUE(path.has_value());
#ifdef _WIN32
    EXPECT_EQ(path->native(), L"a\uFFFDb");
#else
    EXPECT_EQ(path->native(),
              "a\xff"
              "b");
#endif
}

// Taking a value as another type is a programming error that names the identifier, and
// leaves the value in place for the right take.
TEST(CmdlineMatches, TypeMismatch) {
    // Names the type to take as data, so that a table row can choose what is otherwise a template
    // argument; Many stands for remove_many.
    enum class Take { Text, Bool, U64, U32, Path, Many };
    struct Row {
        std::vector<std::string_view> argv;
        std::string_view id;
        Take wrong;
        Take right;
        std::string_view what;
    };
    // Several rows need no typed value: "timeout" and "from" rest on their defaults, "dry-run" and
    // "keep" on the recorded false. The U32 row shows that the recorded type decides and not the
    // value, since 500 would fit a u32. A list take is reported as "text".
    const std::vector<Row> rows = {
        {{"tool", "send", "bob"},
         "target",
         Take::U64,
         Take::Text,
         "argument 'target' was recorded as text but taken as u64"},
        {{"tool", "send", "bob"},
         "timeout",
         Take::Text,
         Take::U64,
         "argument 'timeout' was recorded as u64 but taken as text"},
        {{"tool", "send", "bob"},
         "timeout",
         Take::U32,
         Take::U64,
         "argument 'timeout' was recorded as u64 but taken as u32"},
        {{"tool", "send", "bob"},
         "timeout",
         Take::Many,
         Take::U64,
         "argument 'timeout' was recorded as u64 but taken as text"},
        {{"tool", "send", "bob"},
         "dry-run",
         Take::Text,
         Take::Bool,
         "argument 'dry-run' was recorded as true/false but taken as text"},
        {{"tool", "send", "bob", "--out", "f"},
         "out",
         Take::Text,
         Take::Path,
         "argument 'out' was recorded as path but taken as text"},
        {{"tool", "send", "bob"},
         "from",
         Take::Path,
         Take::Text,
         "argument 'from' was recorded as text but taken as path"},
        {{"tool", "exec", "3"},
         "slot",
         Take::U64,
         Take::U32,
         "argument 'slot' was recorded as u32 but taken as u64"},
        {{"tool", "exec", "3"},
         "keep",
         Take::U32,
         Take::Bool,
         "argument 'keep' was recorded as true/false but taken as u32"},
        {{"tool", "exec", "3", "ls"},
         "cmd",
         Take::Bool,
         Take::Many,
         "argument 'cmd' was recorded as text but taken as true/false"},
    };
    // Whether a take found a value.
    const auto take = [](Matches& matches, std::string_view id, Take how) {
        // has_value is returned and not the value itself, so a flag recorded as false still counts
        // as found.
        switch (how) {
            case Take::Text: return matches.remove_one<std::string>(id).has_value();
            case Take::Bool: return matches.remove_one<bool>(id).has_value();
            case Take::U64: return matches.remove_one<std::uint64_t>(id).has_value();
            case Take::U32: return matches.remove_one<std::uint32_t>(id).has_value();
            case Take::Path: return matches.remove_one<std::filesystem::path>(id).has_value();
            case Take::Many: return matches.remove_many(id).has_value();
        }
        // Reached only for a value outside the enumerators; it gives every path of the lambda a
        // return.
        return false;
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.argv) + " take " + std::string(row.id));
        // Each row parses afresh because its last take empties the argument. argv[1] can serve as
        // the expected name since the rows use full command names and no aliases.
        Matches matches = sub_matches(root, row.argv, row.argv[1]);
        try {
            // Expected to throw, so the result is dropped and the failure on the next line is
            // reached only when no exception came.
            take(matches, row.id, row.wrong);
            ADD_FAILURE() << "no TypeMismatch";
        } catch (const TypeMismatch& mismatch) {
            // Wrapped in a string_view so that the characters are compared and not the pointers.
            EXPECT_EQ(std::string_view(mismatch.what()), row.what);
            EXPECT_EQ(mismatch.id(), row.id);
        }
        // Runs on the same matches after the failed take: for "timeout" taken first as u32, the
        // u64 take must still find its 500.
        EXPECT_TRUE(take(matches, row.id, row.right));
    }
}

}  // namespace
}  // namespace cmdline_test
