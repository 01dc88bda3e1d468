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
        members_.reserve(members_.size() + ids.size());
        for (StaticText member : ids) arg(member);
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
    [[nodiscard]] std::span<const std::string_view> members() const noexcept { return members_; }
    /// See multiple().
    [[nodiscard]] bool is_multiple() const noexcept { return multiple_; }
    /// See required().
    [[nodiscard]] bool is_required() const noexcept { return required_; }

private:
    std::string_view id_;
    std::pmr::vector<std::string_view> members_;
    bool multiple_ = false;
    bool required_ = false;
};

}  // namespace cmdline
