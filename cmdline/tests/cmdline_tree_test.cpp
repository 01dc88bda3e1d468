// SPDX-License-Identifier: MIT
// Building trees: groups of any size, subcommands built in other memory, and references from
// the builder that outlive later additions.

#include <cmdline/arg.hpp>
#include <cmdline/arg_group.hpp>
#include <cmdline/command.hpp>
#include <cmdline/static_text.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory_resource>
#include <new>
#include <string_view>
#include <utility>

namespace {

using cmdline::Arg;
using cmdline::ArgGroup;
using cmdline::Command;

// Counts what is still allocated from it, so that a test can see memory that is never given back.
class CountingResource : public std::pmr::memory_resource {
public:
    std::size_t outstanding() const noexcept { return outstanding_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        outstanding_ += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        outstanding_ -= bytes;
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::size_t outstanding_ = 0;
};

TEST(CommandTree, GroupHoldsAnyNumberOfMembers) {
    constexpr cmdline::StaticText ids[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    Command command("many");
    for (cmdline::StaticText id : ids) command.arg(Arg(id).long_name(id).flag());
    command.group(ArgGroup("Many").args(ids).multiple(true));
    command.add_group("Built").args({"a", "b", "c", "d", "e", "f", "g", "h", "i"}).arg("j");

    ASSERT_EQ(command.groups().size(), 2u);
    EXPECT_EQ(command.groups()[0].members().size(), 12u);
    EXPECT_EQ(command.groups()[0].members().back(), "l");
    EXPECT_EQ(command.groups()[1].members().size(), 10u);
    EXPECT_EQ(command.groups()[1].members()[8], "i");
}

// A tree in an arena is released with the arena, never destroyed: a subcommand built in other
// memory must be copied in, or its memory would never be given back.
TEST(CommandTree, SubcommandFromOtherMemoryIsCopiedIntoTheParentsMemory) {
    CountingResource heap;
    std::pmr::monotonic_buffer_resource arena(16 * 1024);
    auto* root = ::new (arena.allocate(sizeof(Command), alignof(Command))) Command("root", &arena);
    {
        Command child("child", &heap);
        child.arg(Arg("id").required()).add_group("Child").args({"id"});
        Command grandchild("grandchild", &heap);
        grandchild.arg(Arg("x").long_name("x"));
        child.subcommand(std::move(grandchild));
        ASSERT_GT(heap.outstanding(), 0u);

        root->subcommand(std::move(child));
    }
    EXPECT_EQ(heap.outstanding(), 0u) << "the parent holds memory of the child's resource";

    const Command* child = root->find_subcommand("child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->memory(), &arena);
    EXPECT_EQ(child->args().front().id(), "id");
    EXPECT_EQ(child->groups().front().members().front(), "id");
    ASSERT_EQ(child->subcommands().size(), 1u);
    EXPECT_EQ(child->subcommands().front().memory(), &arena);
    EXPECT_EQ(child->subcommands().front().args().front().long_name(), "x");
}

TEST(CommandTree, SubcommandInTheSameMemoryIsMovedAsItIs) {
    CountingResource heap;
    {
        Command root("root", &heap);
        Command child("child", &heap);
        child.arg(Arg("id"));
        const Arg* args_before = child.args().data();
        root.subcommand(std::move(child));
        EXPECT_EQ(root.subcommands().front().args().data(), args_before) << "moved, not copied";
    }
    EXPECT_EQ(heap.outstanding(), 0u);
}

// A static table is referred to, not copied, until an argument is added after it: then the
// command holds all of them, in order.
TEST(CommandTree, StaticArgumentTableIsReferredToUntilAddedTo) {
    static constexpr Arg table[] = {Arg("id").required(), Arg("all").long_name("all").flag()};
    Command command("stop");
    command.args(cmdline::static_args(table));
    EXPECT_EQ(command.args().data(), table);
    ASSERT_NE(command.find_long("all"), nullptr);
    EXPECT_EQ(command.find_arg("id"), &table[0]);
    EXPECT_TRUE(command.has_options() && command.has_positionals());

    const Command copy(command, std::pmr::new_delete_resource());
    EXPECT_EQ(copy.args().data(), table);

    command.arg(Arg("more").long_name("more"));
    ASSERT_EQ(command.args().size(), 3u);
    EXPECT_NE(command.args().data(), table);
    EXPECT_EQ(command.args()[0].id(), "id");
    EXPECT_EQ(command.args()[1].id(), "all");
    EXPECT_EQ(command.args()[2].id(), "more");
    EXPECT_EQ(copy.args().size(), 2u) << "the copy refers to the table still";

    Command second("second");
    second.arg(Arg("first"));
    second.args(cmdline::static_args(table));
    ASSERT_EQ(second.args().size(), 3u);
    EXPECT_EQ(second.args()[0].id(), "first");
    EXPECT_EQ(second.args()[2].id(), "all");

    static constexpr Arg more[] = {Arg("x").long_name("x"), Arg("y").long_name("y")};
    Command two_tables("two");
    two_tables.args(cmdline::static_args(table)).args(cmdline::static_args(more));
    std::vector<std::string_view> ids;
    for (const Arg& arg : two_tables.args()) ids.push_back(arg.id());
    EXPECT_EQ(ids, (std::vector<std::string_view>{"id", "all", "x", "y"}));
}

// A command made from constant tables holds nothing: a builder's tree assigned to it, or an
// addition to it, makes it hold its own copy, in order, and the tables stay as they were.
TEST(CommandTree, CommandOfConstantTablesTakesABuildersTreeAndAdditions) {
    static constexpr Arg table[] = {Arg("id").required()};
    static constexpr std::string_view aliases[] = {"halt"};
    static const Command children[] = {Command(cmdline::ConstantCommand{.name = "now"})};
    const cmdline::ConstantCommand parts{
        .name = "stop", .aliases = aliases, .args = table, .subcommands = children};

    Command grown(parts);
    grown.add_subcommand("later");
    grown.hidden_alias("end");
    ASSERT_EQ(grown.subcommands().size(), 2u);
    EXPECT_EQ(grown.subcommands()[0].name(), "now");
    EXPECT_EQ(grown.subcommands()[1].name(), "later");
    EXPECT_EQ(grown.find_subcommand("halt"), nullptr) << "aliases belong to the command, not its children";
    EXPECT_EQ(std::vector<std::string_view>(grown.aliases().begin(), grown.aliases().end()),
              (std::vector<std::string_view>{"halt", "end"}));
    EXPECT_EQ(grown.args().data(), table);
    EXPECT_EQ(Command(parts).subcommands().size(), 1u);

    Command assigned(parts);
    assigned = Command("built").subcommand(Command("child"));
    EXPECT_EQ(assigned.name(), "built");
    ASSERT_EQ(assigned.subcommands().size(), 1u);
    EXPECT_EQ(assigned.subcommands().front().name(), "child");
    assigned = Command(parts);
    EXPECT_EQ(assigned.subcommands().front().name(), "now");
}

// What add_subcommand, add_group and find_subcommand hand out stays valid while the tree grows
// after them, and when the subtree is moved into its parent (run under AddressSanitizer too).
TEST(CommandTree, ReferencesFromTheBuilderOutliveLaterAdditions) {
    Command root("root");
    Command& first = root.add_subcommand("first");
    cmdline::ArgGroup& group = root.add_group("first_group");
    const Command* found = root.find_subcommand("first");
    Command child("child");
    Command& grandchild = child.add_subcommand("grandchild");
    root.subcommand(std::move(child));

    constexpr cmdline::StaticText more[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    for (cmdline::StaticText name : more) {
        root.add_subcommand(name).add_subcommand(name);
        root.add_group(name).arg(name);
    }
    first.about("set after twelve more");
    first.add_subcommand("deeper");
    group.arg("member");
    grandchild.about("set after its parent moved");

    const Command* first_now = root.find_subcommand("first");
    ASSERT_NE(first_now, nullptr);
    EXPECT_EQ(first_now, &first);
    EXPECT_EQ(found, &first);
    EXPECT_EQ(first_now->about(), "set after twelve more");
    EXPECT_NE(first_now->find_subcommand("deeper"), nullptr);
    ASSERT_EQ(root.groups().size(), 13u);
    ASSERT_EQ(root.groups().front().members().size(), 1u);
    EXPECT_EQ(root.groups().front().members().front(), "member");
    EXPECT_EQ(root.find_subcommand("child")->find_subcommand("grandchild")->about(), "set after its parent moved");
    EXPECT_EQ(root.subcommands().size(), 14u);
    EXPECT_EQ(root.subcommands().back().subcommands().front().name(), "l");
}

}  // namespace
