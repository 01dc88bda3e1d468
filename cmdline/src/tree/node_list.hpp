// SPDX-License-Identifier: MIT
#pragma once
// The builder's storage of a command's subcommands and groups, behind NodeView.

#include <cmdline/node_view.hpp>

#include <cstddef>
#include <memory_resource>
#include <new>
#include <utility>

namespace cmdline {

namespace detail {

// Owns its elements, built in blocks drawn from the list's memory that are never moved nor
// grown: adding one never moves another. A block is sized by reserve(), else each new one
// doubles the room, so a list takes as few allocations as a vector would. Elements are built
// with the list's memory (uses-allocator construction), so a whole tree stays in one resource.
template <class T> class NodeList {
    using Block = NodeBlock<T>;

public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    explicit NodeList(const allocator_type& memory = {}) noexcept : memory_(memory) {}
    NodeList(const NodeList& other) : NodeList(other, allocator_type{}) {}
    NodeList(const NodeList& other, const allocator_type& memory) : memory_(memory) { append_copies(other); }
    NodeList(NodeList&& other) noexcept : memory_(other.memory_) { steal(other); }
    // In the same memory the elements are taken as they are; else each is moved into this memory.
    NodeList(NodeList&& other, const allocator_type& memory) : memory_(memory) { take(std::move(other)); }
    NodeList& operator=(const NodeList& other) {
        if (this != &other) {
            clear();
            append_copies(other);
        }
        return *this;
    }
    NodeList& operator=(NodeList&& other) {
        if (this != &other) {
            clear();
            take(std::move(other));
        }
        return *this;
    }
    ~NodeList() { clear(); }

    // A new element built from `args` (and this list's memory), at the end.
    template <class... Args> T& emplace_back(Args&&... args) {
        if (last_ == nullptr || last_->count == last_->capacity) add_block(size_ == 0 ? 1 : size_);
        T* place = last_->elements() + last_->count;
        memory_.construct(place, std::forward<Args>(args)...);
        ++last_->count;
        ++size_;
        return *place;
    }

    // Room for `count` elements in all, in one block where the last has too little.
    void reserve(std::size_t count) {
        const std::size_t room = last_ == nullptr ? 0 : last_->capacity - last_->count;
        if (count > size_ + room) add_block(count - size_ - room);
    }

    [[nodiscard]] NodeView<T> view() const noexcept { return NodeView<T>(first_, size_); }

private:
    void add_block(std::size_t capacity) {
        void* memory = memory_.resource()->allocate(Block::bytes(capacity), Block::alignment);
        Block* block = ::new (memory) Block{nullptr, capacity, 0};
        (last_ == nullptr ? first_ : last_->next) = block;
        last_ = block;
    }
    void clear() noexcept {
        for (Block* block = first_; block != nullptr;) {
            Block* next = block->next;
            for (std::size_t i = 0; i < block->count; ++i) block->elements()[i].~T();
            const std::size_t bytes = Block::bytes(block->capacity);
            block->~Block();
            memory_.resource()->deallocate(block, bytes, Block::alignment);
            block = next;
        }
        first_ = last_ = nullptr;
        size_ = 0;
    }
    void steal(NodeList& other) noexcept {
        first_ = std::exchange(other.first_, nullptr);
        last_ = std::exchange(other.last_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    void append_copies(const NodeList& other) {
        reserve(size_ + other.size_);
        for (const T& element : other.view()) emplace_back(element);
    }
    void take(NodeList&& other) {
        if (memory_ == other.memory_) {
            steal(other);
            return;
        }
        reserve(size_ + other.size_);
        for (Block* block = other.first_; block != nullptr; block = block->next)
            for (std::size_t i = 0; i < block->count; ++i) emplace_back(std::move(block->elements()[i]));
    }

    allocator_type memory_;
    Block* first_ = nullptr;
    Block* last_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace detail

}  // namespace cmdline
