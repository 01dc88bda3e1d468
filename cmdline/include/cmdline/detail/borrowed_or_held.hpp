// SPDX-License-Identifier: MIT
#pragma once
// A list that a tree either refers to, when it is declared by a table in static storage, or
// holds: a command's arguments, a group's members. It refers to a table until something is
// added after it, and then holds a copy, so that building a tree from tables copies nothing.

#include <cstddef>
#include <memory_resource>
#include <span>
#include <utility>
#include <vector>

namespace cmdline::detail {

template <class T> class BorrowedOrHeld {
public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    explicit BorrowedOrHeld(const allocator_type& memory = {}) : held_(memory) {}
    BorrowedOrHeld(const BorrowedOrHeld& other, const allocator_type& memory)
        : held_(other.held_, memory), borrowed_(other.borrowed_) {}
    BorrowedOrHeld(BorrowedOrHeld&& other, const allocator_type& memory)
        : held_(std::move(other.held_), memory), borrowed_(other.borrowed_) {}
    BorrowedOrHeld(const BorrowedOrHeld&) = default;
    BorrowedOrHeld(BorrowedOrHeld&&) noexcept = default;
    BorrowedOrHeld& operator=(const BorrowedOrHeld&) = default;
    BorrowedOrHeld& operator=(BorrowedOrHeld&&) = default;
    ~BorrowedOrHeld() = default;

    [[nodiscard]] std::span<const T> view() const noexcept {
        return borrowed_.empty() ? std::span<const T>(held_) : borrowed_;
    }

    // Refers to `table`, which lives as long as the program, while the list is empty;
    // otherwise appends copies of its elements.
    void refer_to(std::span<const T> table) {
        if (held_.empty() && borrowed_.empty())
            borrowed_ = table;
        else
            append(table);
    }
    void append(std::span<const T> more) {
        hold();
        held_.insert(held_.end(), more.begin(), more.end());
    }
    void push_back(const T& element) {
        hold();
        held_.push_back(element);
    }
    // Room for `count` held elements.
    void reserve(std::size_t count) { held_.reserve(count); }

    [[nodiscard]] allocator_type get_allocator() const noexcept { return held_.get_allocator(); }

private:
    // Turns a referred-to table into held elements, before any is added.
    void hold() {
        if (borrowed_.empty()) return;
        held_.assign(borrowed_.begin(), borrowed_.end());
        borrowed_ = {};
    }

    // At most one of the two is not empty.
    std::pmr::vector<T> held_;
    std::span<const T> borrowed_;
};

}  // namespace cmdline::detail
