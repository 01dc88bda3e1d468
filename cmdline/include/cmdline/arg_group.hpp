// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A named set of argument identifiers, stored as declared.

#include <cmdline/static_text.hpp>

#include <initializer_list>
#include <memory_resource>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

/// A table of argument identifiers in storage that lasts as long as the program (a `static
/// constexpr` array of views over static texts): ArgGroup::args(StaticIds) refers to it instead
/// of copying it. Made with static_ids().
class StaticIds {
public:
    /// The table.
    [[nodiscard]] constexpr std::span<const std::string_view> view() const noexcept { return table_; }

private:
    friend constexpr StaticIds static_ids(std::span<const std::string_view> table) noexcept;
    constexpr explicit StaticIds(std::span<const std::string_view> table) noexcept : table_(table) {}

    std::span<const std::string_view> table_;
};

/// Declares that `table`, and every text it views, lives as long as the program, so that a
/// group may refer to it rather than copy it. Passing anything shorter-lived leaves the group
/// with dangling views: the caller answers for that promise, as with static_text().
[[nodiscard]] constexpr StaticIds static_ids(std::span<const std::string_view> table) noexcept {
    return StaticIds(table);
}

/// A named set of argument identifiers, and how many of them a command line may give:
/// `multiple(false)` allows at most one of them, `required(true)` wants at least one, and the
/// two together exactly one. Only what the command line gives counts, not defaults nor the
/// environment. A group holds any number of members; they live in the memory of the command that holds the
/// group, so an arena-built tree allocates nothing of its own for them.
class ArgGroup {
public:
    /// The memory the members are kept in.
    using allocator_type = std::pmr::polymorphic_allocator<>;

    /// An empty group named `id`.
    explicit ArgGroup(StaticText id, const allocator_type& memory = {}) : id_(id), memory_(memory.resource()) {}
    /// A group of a constant tree: its members are the table, which lives as long as the program.
    constexpr ArgGroup(StaticText id, StaticIds members, bool multiple, bool required) noexcept
        : id_(id), members_(members.view()), multiple_(multiple), required_(required) {}
    /// A copy of `other` whose members are kept in `memory`.
    ArgGroup(const ArgGroup& other, const allocator_type& memory)
        : id_(other.id_), memory_(memory.resource()), multiple_(other.multiple_), required_(other.required_) {
        copy_members(other);
    }
    /// `other`, moved into `memory` (its members are copied when `memory` is other memory).
    ArgGroup(ArgGroup&& other, const allocator_type& memory)
        : id_(other.id_), memory_(memory.resource()), multiple_(other.multiple_), required_(other.required_) {
        if (other.held_ == nullptr || allocator() == other.allocator())
            steal(other);
        else
            copy_members(other);
    }
    /// A copy whose members are kept in the default memory resource.
    ArgGroup(const ArgGroup& other) : ArgGroup(other, allocator_type{}) {}
    /// Takes the members of the other group, and the memory they live in.
    ArgGroup(ArgGroup&& other) noexcept
        : id_(other.id_), memory_(other.memory_), multiple_(other.multiple_), required_(other.required_) {
        steal(other);
    }
    /// Copies the other group; the members stay in this group's memory.
    ArgGroup& operator=(const ArgGroup& other) {
        if (this != &other) {
            release();
            id_ = other.id_;
            multiple_ = other.multiple_;
            required_ = other.required_;
            copy_members(other);
        }
        return *this;
    }
    /// Takes the other group; the members stay in this group's memory (they are copied when
    /// the other group's live in other memory).
    ArgGroup& operator=(ArgGroup&& other) {
        if (this != &other) {
            release();
            id_ = other.id_;
            multiple_ = other.multiple_;
            required_ = other.required_;
            if (other.held_ == nullptr || allocator() == other.allocator())
                steal(other);
            else
                copy_members(other);
        }
        return *this;
    }
    constexpr ~ArgGroup() {
        if (held_ != nullptr) release();
    }

    /// Adds the arguments with these identifiers.
    ArgGroup& args(std::initializer_list<StaticText> ids) {
        for (StaticText member : ids) arg(member);
        return *this;
    }
    /// @copydoc args(std::initializer_list<StaticText>)
    ArgGroup& args(std::span<const StaticText> ids) {
        held().reserve(members_.size() + ids.size());
        for (StaticText member : ids) arg(member);
        return *this;
    }
    /// Adds the members of a static table: a group that has none yet refers to the table,
    /// copying nothing; otherwise (or once another member follows) they are copied.
    ArgGroup& args(StaticIds table) {
        if (members_.empty()) {
            members_ = table.view();
            return *this;
        }
        Held& list = held();
        list.insert(list.end(), table.view().begin(), table.view().end());
        members_ = list;
        return *this;
    }
    /// Adds the argument with this identifier.
    ArgGroup& arg(StaticText member) {
        Held& list = held();
        list.push_back(member);
        members_ = list;
        return *this;
    }
    /// Whether several members may be given together (the default: at most one).
    ArgGroup& multiple(bool on) noexcept {
        multiple_ = on;
        return *this;
    }
    /// Whether one of the members must be given.
    ArgGroup& required(bool on) noexcept {
        required_ = on;
        return *this;
    }

    /// The group's name.
    [[nodiscard]] constexpr std::string_view id() const noexcept { return id_; }
    /// The identifiers of its members, in declaration order.
    [[nodiscard]] constexpr std::span<const std::string_view> members() const noexcept { return members_; }
    /// See multiple().
    [[nodiscard]] constexpr bool is_multiple() const noexcept { return multiple_; }
    /// See required().
    [[nodiscard]] constexpr bool is_required() const noexcept { return required_; }

private:
    using Held = std::pmr::vector<std::string_view>;

    // The members this group holds, made on the first addition: a table referred to until
    // then is copied in first, so the members stay in order.
    Held& held() {
        if (held_ == nullptr) {
            held_ = allocator().new_object<Held>(members_.begin(), members_.end());
            members_ = *held_;
        }
        return *held_;
    }
    allocator_type allocator() const noexcept {
        return allocator_type(memory_ != nullptr ? memory_ : std::pmr::get_default_resource());
    }
    void release() noexcept {
        if (held_ != nullptr) allocator().delete_object(held_);
        held_ = nullptr;
        members_ = {};
    }
    // A referred-to table is referred to again; held members are copied into this memory.
    void copy_members(const ArgGroup& other) {
        members_ = other.members_;
        if (other.held_ != nullptr) {
            members_ = {};
            held();
            held_->assign(other.members_.begin(), other.members_.end());
            members_ = *held_;
        }
    }
    void steal(ArgGroup& other) noexcept {
        held_ = std::exchange(other.held_, nullptr);
        members_ = std::exchange(other.members_, {});
    }

    std::string_view id_;
    std::span<const std::string_view> members_;  // a static table, or what held_ holds
    Held* held_ = nullptr;
    std::pmr::memory_resource* memory_ = nullptr;  // where held_ lives; null in a constant tree
    bool multiple_ = false;
    bool required_ = false;
};

}  // namespace cmdline
