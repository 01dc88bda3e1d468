// SPDX-License-Identifier: MIT
#include <cmdline/command.hpp>
#include "tree/node_list.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace cmdline {

// Builds and searches commands whose parts are read through views: aliases, arguments, groups and
// subcommands. The views point either at constant tables or into a Held, storage made from the
// command's memory resource the first time a builder call needs it. Builder calls follow one
// order: get the storage from held(), change it, then call refresh() so that the views match.
// Copies duplicate the storage, while moves hand it over when both commands use the same memory.
// Lookups read only the views, so they work alike for both kinds.
struct Command::Held {
    explicit Held(const allocator_type& memory)
        : aliases(memory), args(memory), groups(memory), subcommands(memory) {}

    std::pmr::vector<std::string_view> aliases;
    std::pmr::vector<Arg> args;  // empty while the command refers to a static table
    detail::NodeList<ArgGroup> groups;
    detail::NodeList<Command> subcommands;
};

// Allocates nothing; the memory is only remembered for the first call that needs storage.
Command::Command(StaticText name, const allocator_type& memory) : name_(name), memory_(memory.resource()) {}

Command::Command(const Command& other, const allocator_type& memory)
    : name_(other.name_),
      about_(other.about_),
      long_about_(other.long_about_),
      version_(other.version_),
      memory_(memory.resource()),
      hidden_(other.hidden_),
      arg_required_else_help_(other.arg_required_else_help_),
      subcommand_required_(other.subcommand_required_) {
    copy_from(other);
}

// Moved as it is when it lives in the same memory; else each part is copied into this memory.
Command::Command(Command&& other, const allocator_type& memory)
    : name_(other.name_),
      about_(other.about_),
      long_about_(other.long_about_),
      version_(other.version_),
      memory_(memory.resource()),
      hidden_(other.hidden_),
      arg_required_else_help_(other.arg_required_else_help_),
      subcommand_required_(other.subcommand_required_) {
    // With no storage there are only views onto tables, which can be taken over whatever the
    // memory. The parameter hides the member function memory(), hence this->.
    if (other.held_ == nullptr || this->memory() == other.memory())
        steal(other);
    else
        copy_from(other);
}

Command::Command(Command&& other) noexcept
    : name_(other.name_),
      about_(other.about_),
      long_about_(other.long_about_),
      version_(other.version_),
      memory_(other.memory_),
      hidden_(other.hidden_),
      arg_required_else_help_(other.arg_required_else_help_),
      subcommand_required_(other.subcommand_required_) {
    // The memory was taken from the other command as well, so its storage can be adopted without
    // copying and nothing here can throw.
    steal(other);
}

Command& Command::operator=(const Command& other) {
    if (this != &other) {
        // Copied before anything is released, so a copy that throws leaves this command unchanged,
        // and `other` may be one of its own subcommands. The copy uses this command's memory, so
        // the move below adopts it.
        Command copy(other, allocator_type(memory()));
        release();
        *this = std::move(copy);
    }
    return *this;
}

Command& Command::operator=(Command&& other) {
    if (this == &other) return *this;
    // What the other command holds moves only within one memory; else it is copied into this one.
    if (other.held_ != nullptr && memory() != other.memory())
        return *this = Command(other, allocator_type(memory()));
    // Must come before steal(), which overwrites the pointer to the storage without freeing it.
    release();
    name_ = other.name_;
    about_ = other.about_;
    long_about_ = other.long_about_;
    version_ = other.version_;
    hidden_ = other.hidden_;
    arg_required_else_help_ = other.arg_required_else_help_;
    subcommand_required_ = other.subcommand_required_;
    steal(other);
    return *this;
}

Command::Held& Command::held() {
    if (held_ != nullptr) return *held_;
    // A command that referred to constant tables holds copies of their groups and subcommands
    // from now on, so that what is added after them keeps their order.
    Held& made = *allocator_type(memory()).new_object<Held>(allocator_type(memory()));
    held_ = &made;
    // Arguments are the one part not copied here: args_ may go on referring to a static table
    // while the rest is held, until args() or reserve() needs to add to it.
    if (!aliases_.empty()) made.aliases.assign(aliases_.begin(), aliases_.end());
    if (!groups_.empty()) {
        made.groups.reserve(groups_.size());
        for (const ArgGroup& group : groups_) made.groups.emplace_back(group);
    }
    if (!subcommands_.empty()) {
        made.subcommands.reserve(subcommands_.size());
        for (const Command& child : subcommands_) made.subcommands.emplace_back(child);
    }
    refresh(made);
    return made;
}

// Needed after each change: a vector may have moved its elements, and the node views carry a count
// that is now out of date.
void Command::refresh(Held& held) noexcept {
    aliases_ = held.aliases;
    // An empty list means the arguments, if there are any, still come from a static table;
    // assigning it would drop them from view.
    if (!held.args.empty()) args_ = held.args;
    groups_ = held.groups.view();
    subcommands_ = held.subcommands.view();
}

// Destroys the storage with the whole subtree in it, then clears the views that may point there.
// The name, texts and settings stay, and a second call does nothing.
void Command::release() noexcept {
    if (held_ != nullptr) allocator_type(memory()).delete_object(held_);
    held_ = nullptr;
    aliases_ = {};
    args_ = {};
    groups_ = {};
    subcommands_ = {};
}

// Tables referred to are referred to again; whatever the other command holds is copied.
void Command::copy_from(const Command& other) {
    // For the moment the views may point into the other command's storage; held() below reads
    // through them to make the copies. This works only while this command has no storage, as
    // held() would otherwise return early and copy nothing.
    aliases_ = other.aliases_;
    args_ = other.args_;
    groups_ = other.groups_;
    subcommands_ = other.subcommands_;
    if (other.held_ == nullptr) return;
    const bool args_held = !other.held_->args.empty();
    Held& made = held();
    // held() leaves arguments out, so they are copied here, but only if the other command owns
    // them. The refresh that follows turns args_ away from the other's list.
    if (args_held) made.args.assign(other.args_.begin(), other.args_.end());
    refresh(made);
}

// Expects this command to have no storage of its own. The elements keep their addresses, so the
// views stay right as they are, and the other command is left with empty ones.
void Command::steal(Command& other) noexcept {
    held_ = std::exchange(other.held_, nullptr);
    aliases_ = std::exchange(other.aliases_, {});
    args_ = std::exchange(other.args_, {});
    groups_ = std::exchange(other.groups_, {});
    subcommands_ = std::exchange(other.subcommands_, {});
}

Command& Command::hidden_alias(StaticText alias) & {
    Held& list = held();
    list.aliases.push_back(alias);
    refresh(list);
    return *this;
}

Command& Command::arg(const Arg& arg) & { return args(std::span<const Arg>(&arg, 1)); }

Command& Command::args(std::initializer_list<Arg> declared) & {
    return args(std::span<const Arg>(declared.begin(), declared.size()));
}

// A static table referred to until now is copied first, so that the arguments keep their order.
Command& Command::args(std::span<const Arg> declared) & {
    Held& list = held();
    // An empty list may stand for a table in use: with a table of three arguments, adding one
    // gives a list of four, the table's first.
    if (list.args.empty()) list.args.assign(args_.begin(), args_.end());
    list.args.insert(list.args.end(), declared.begin(), declared.end());
    refresh(list);
    return *this;
}

Command& Command::args(StaticArgs table) & {
    // A table can only be referred to while there are no arguments yet; after that its entries are
    // copied in behind the existing ones.
    if (!args_.empty()) return args(table.view());
    args_ = table.view();
    return *this;
}

ArgGroup& Command::add_group(StaticText id) & {
    Held& list = held();
    // The reference stays good when more groups are added, since the list never moves its
    // elements.
    ArgGroup& group = list.groups.emplace_back(id);
    refresh(list);
    return group;
}

Command& Command::group(const ArgGroup& group) & {
    Held& list = held();
    list.groups.emplace_back(group);
    refresh(list);
    return *this;
}

Command& Command::subcommand(Command&& child) & {
    Held& list = held();
    // The child is built with this command's memory: its storage is adopted if it comes from
    // there, else copied.
    list.subcommands.emplace_back(std::move(child));
    refresh(list);
    return *this;
}

Command& Command::add_subcommand(StaticText name) & {
    Held& list = held();
    Command& child = list.subcommands.emplace_back(name);
    refresh(list);
    return child;
}

// Both numbers are totals, not additions. With a table of three arguments, reserve(5, 0) copies
// them into a list with room for five, while reserve(3, 0) keeps referring to the table.
Command& Command::reserve(std::size_t args, std::size_t subcommands) & {
    Held& list = held();
    if (args > args_.size()) {
        if (list.args.empty()) list.args.assign(args_.begin(), args_.end());
        list.args.reserve(args);
    }
    list.subcommands.reserve(subcommands);
    refresh(list);
    return *this;
}

// Searches direct subcommands only, in order, trying a child's name and aliases before the next
// child. An earlier alias therefore wins over a later name.
const Command* Command::find_subcommand(std::string_view word) const noexcept {
    for (const Command& child : subcommands()) {
        if (child.name_ == word) return &child;
        for (const std::string_view alias : child.aliases_)
            if (alias == word) return &child;
    }
    return nullptr;
}

const Arg* Command::find_arg(std::string_view id) const noexcept {
    for (const Arg& arg : args())
        if (arg.id() == id) return &arg;
    return nullptr;
}

// An empty name finds nothing, rather than the first argument without a long name; find_short
// treats '\0' the same way.
const Arg* Command::find_long(std::string_view long_name) const noexcept {
    for (const Arg& arg : args())
        if (!arg.long_name().empty() && arg.long_name() == long_name) return &arg;
    return nullptr;
}

const Arg* Command::find_short(char letter) const noexcept {
    for (const Arg& arg : args())
        if (arg.short_name() != '\0' && arg.short_name() == letter) return &arg;
    return nullptr;
}

// Flags count as options here: whatever is not positional does.
bool Command::has_options() const noexcept {
    return std::ranges::any_of(args(), [](const Arg& a) { return !a.is_positional(); });
}

bool Command::has_positionals() const noexcept {
    return std::ranges::any_of(args(), [](const Arg& a) { return a.is_positional(); });
}

}  // namespace cmdline
