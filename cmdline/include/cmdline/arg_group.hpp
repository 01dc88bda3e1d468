#pragma once
// A named set of argument identifiers, stored as declared. The parser records groups but
// enforces neither `multiple(false)` nor `required(true)`: they state intent for readers and
// tools of the tree.

#include <initializer_list>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

namespace cmdline {

class ArgGroup {
public:
    // Members live in the memory of the command that holds the group, so a group costs no
    // allocation of its own in an arena-built tree, whatever its size.
    using allocator_type = std::pmr::polymorphic_allocator<>;

    explicit ArgGroup(std::string_view id, const allocator_type& memory = {}) : id_(id), members_(memory) {}
    ArgGroup(const ArgGroup& other, const allocator_type& memory)
        : id_(other.id_),
          members_(other.members_, memory),
          multiple_(other.multiple_),
          required_(other.required_) {}
    ArgGroup(ArgGroup&& other, const allocator_type& memory)
        : id_(other.id_),
          members_(std::move(other.members_), memory),
          multiple_(other.multiple_),
          required_(other.required_) {}
    ArgGroup(const ArgGroup&) = default;
    ArgGroup(ArgGroup&&) noexcept = default;
    ArgGroup& operator=(const ArgGroup&) = default;
    ArgGroup& operator=(ArgGroup&&) = default;

    ArgGroup& args(std::initializer_list<std::string_view> ids) {
        members_.insert(members_.end(), ids);
        return *this;
    }
    ArgGroup& args(std::span<const std::string_view> ids) {
        members_.insert(members_.end(), ids.begin(), ids.end());
        return *this;
    }
    ArgGroup& arg(std::string_view member) {
        members_.push_back(member);
        return *this;
    }
    ArgGroup& multiple(bool on) noexcept {
        multiple_ = on;
        return *this;
    }
    ArgGroup& required(bool on) noexcept {
        required_ = on;
        return *this;
    }

    std::string_view id() const noexcept { return id_; }
    std::span<const std::string_view> members() const noexcept { return members_; }
    bool is_multiple() const noexcept { return multiple_; }
    bool is_required() const noexcept { return required_; }

private:
    std::string_view id_;
    std::pmr::vector<std::string_view> members_;
    bool multiple_ = false;
    bool required_ = false;
};

}  // namespace cmdline
