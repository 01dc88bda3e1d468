#pragma once
/// @file
/// A named set of argument identifiers, stored as declared.

#include <cmdline/static_text.hpp>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace cmdline {

/// A named set of argument identifiers. The parser records groups but enforces neither
/// `multiple(false)` nor `required(true)`: they state intent for readers and tools of the tree.
class ArgGroup {
public:
    /// The most members a group holds.
    static constexpr std::size_t max_members = 8;

    /// An empty group named `id`.
    constexpr explicit ArgGroup(StaticText id) noexcept : id_(id) {}

    /// Adds the arguments with these identifiers. Members are kept inline so that a group
    /// costs no allocation; more than max_members throws std::length_error.
    constexpr ArgGroup& args(std::initializer_list<StaticText> ids) {
        for (StaticText member : ids) arg(member);
        return *this;
    }
    /// Adds the argument with this identifier; see args().
    constexpr ArgGroup& arg(StaticText member) {
        if (count_ == max_members) throw std::length_error("cmdline::ArgGroup: too many members");
        members_[count_++] = member;
        return *this;
    }
    /// Whether several members may be given together.
    constexpr ArgGroup& multiple(bool on) noexcept {
        multiple_ = on;
        return *this;
    }
    /// Whether one of the members must be given.
    constexpr ArgGroup& required(bool on) noexcept {
        required_ = on;
        return *this;
    }

    /// The group's name.
    [[nodiscard]] constexpr std::string_view id() const noexcept { return id_; }
    /// The identifiers of its members, in declaration order.
    [[nodiscard]] constexpr std::span<const std::string_view> members() const noexcept {
        return {members_.data(), count_};
    }
    /// See multiple().
    [[nodiscard]] constexpr bool is_multiple() const noexcept { return multiple_; }
    /// See required().
    [[nodiscard]] constexpr bool is_required() const noexcept { return required_; }

private:
    std::string_view id_;
    std::array<std::string_view, max_members> members_{};
    std::size_t count_ = 0;
    bool multiple_ = false;
    bool required_ = false;
};

}  // namespace cmdline
