#pragma once
// A named set of argument identifiers, stored as declared. The parser records groups but
// enforces neither `multiple(false)` nor `required(true)`: they state intent for readers and
// tools of the tree.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace cmdline {

class ArgGroup {
public:
    static constexpr std::size_t max_members = 8;

    constexpr explicit ArgGroup(std::string_view id) noexcept : id_(id) {}

    // Members are kept inline so that a group costs no allocation; more than
    // max_members is a declaration error.
    constexpr ArgGroup& args(std::initializer_list<std::string_view> ids) {
        for (std::string_view member : ids) arg(member);
        return *this;
    }
    constexpr ArgGroup& arg(std::string_view member) {
        if (count_ == max_members) throw std::length_error("cmdline::ArgGroup: too many members");
        members_[count_++] = member;
        return *this;
    }
    constexpr ArgGroup& multiple(bool on) noexcept {
        multiple_ = on;
        return *this;
    }
    constexpr ArgGroup& required(bool on) noexcept {
        required_ = on;
        return *this;
    }

    constexpr std::string_view id() const noexcept { return id_; }
    constexpr std::span<const std::string_view> members() const noexcept { return {members_.data(), count_}; }
    constexpr bool is_multiple() const noexcept { return multiple_; }
    constexpr bool is_required() const noexcept { return required_; }

private:
    std::string_view id_;
    std::array<std::string_view, max_members> members_{};
    std::size_t count_ = 0;
    bool multiple_ = false;
    bool required_ = false;
};

}  // namespace cmdline
