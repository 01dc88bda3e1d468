// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A named set of argument identifiers, stored as declared.

#include <cmdline/detail/borrowed_or_held.hpp>
#include <cmdline/static_text.hpp>

#include <initializer_list>
#include <memory_resource>
#include <span>
#include <string_view>
#include <utility>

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
    explicit ArgGroup(StaticText id, const allocator_type& memory = {}) : id_(id), members_(memory) {}
    /// A copy of `other` whose members are kept in `memory`.
    ArgGroup(const ArgGroup& other, const allocator_type& memory)
        : id_(other.id_),
          members_(other.members_, memory),
          multiple_(other.multiple_),
          required_(other.required_) {}
    /// `other`, moved into `memory` (its members are copied when `memory` is other memory).
    ArgGroup(ArgGroup&& other, const allocator_type& memory)
        : id_(other.id_),
          members_(std::move(other.members_), memory),
          multiple_(other.multiple_),
          required_(other.required_) {}
    /// A copy whose members are kept in the default memory resource.
    ArgGroup(const ArgGroup&) = default;
    /// Takes the members of the other group, and the memory they live in.
    ArgGroup(ArgGroup&&) noexcept = default;
    /// Copies the other group; the members stay in this group's memory.
    ArgGroup& operator=(const ArgGroup&) = default;
    /// Takes the other group; the members stay in this group's memory (they are copied when
    /// the other group's live in other memory).
    ArgGroup& operator=(ArgGroup&&) = default;
    ~ArgGroup() = default;

    /// Adds the arguments with these identifiers.
    ArgGroup& args(std::initializer_list<StaticText> ids) {
        for (StaticText member : ids) arg(member);
        return *this;
    }
    /// @copydoc args(std::initializer_list<StaticText>)
    ArgGroup& args(std::span<const StaticText> ids) {
        members_.reserve(members_.view().size() + ids.size());
        for (StaticText member : ids) members_.push_back(member);
        return *this;
    }
    /// Adds the members of a static table: a group that has none yet refers to the table,
    /// copying nothing; otherwise (or once another member follows) they are copied.
    ArgGroup& args(StaticIds table) {
        members_.refer_to(table.view());
        return *this;
    }
    /// Adds the argument with this identifier.
    ArgGroup& arg(StaticText member) {
        members_.push_back(member);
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
    [[nodiscard]] std::string_view id() const noexcept { return id_; }
    /// The identifiers of its members, in declaration order.
    [[nodiscard]] std::span<const std::string_view> members() const noexcept { return members_.view(); }
    /// See multiple().
    [[nodiscard]] bool is_multiple() const noexcept { return multiple_; }
    /// See required().
    [[nodiscard]] bool is_required() const noexcept { return required_; }

private:
    std::string_view id_;
    detail::BorrowedOrHeld<std::string_view> members_;
    bool multiple_ = false;
    bool required_ = false;
};

}  // namespace cmdline
