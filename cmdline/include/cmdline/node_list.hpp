// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The subcommands and argument groups of a command: kept in blocks that never move, so that a
/// reference to one stays valid however many are added after it.

#include <cstddef>
#include <iterator>
#include <memory_resource>
#include <new>
#include <span>
#include <utility>

namespace cmdline {

namespace detail {

// One block of elements: a header, then room for `capacity` elements, `count` of them built.
template <class T> struct NodeBlock {
    NodeBlock* next = nullptr;
    std::size_t capacity = 0;
    std::size_t count = 0;

    static constexpr std::size_t header_bytes = (sizeof(NodeBlock) + alignof(T) - 1) / alignof(T) * alignof(T);
    static constexpr std::size_t alignment = alignof(NodeBlock) > alignof(T) ? alignof(NodeBlock) : alignof(T);

    static std::size_t bytes(std::size_t capacity) noexcept { return header_bytes + capacity * sizeof(T); }
    // The room for the elements, right after the header.
    T* elements() noexcept { return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(this) + header_bytes); }
};

}  // namespace detail

/// A read-only view of the subcommands or the groups of a command, in declaration order: over
/// the blocks a builder fills, or over one constant table (a tree the compiler makes).
template <class T> class NodeView {
    using Block = detail::NodeBlock<T>;

public:
    /// Walks the elements in order.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;  ///< A forward iterator.
        using value_type = T;                                 ///< The element type.
        using difference_type = std::ptrdiff_t;               ///< The distance between two.
        using pointer = const T*;                             ///< What `->` gives.
        using reference = const T&;                           ///< What `*` gives.

        /// An iterator past the last element.
        constexpr iterator() = default;
        /// The first element of `block` or, when it holds none, of the blocks after it.
        explicit iterator(Block* block) noexcept : block_(block) { enter_block(); }
        /// The first of the elements [first, last) of one table.
        constexpr iterator(const T* first, const T* last) noexcept
            : at_(first == last ? nullptr : first), end_(last) {}
        /// The element.
        constexpr reference operator*() const noexcept { return *at_; }
        /// The element's members.
        constexpr pointer operator->() const noexcept { return at_; }
        /// Moves to the next element.
        constexpr iterator& operator++() noexcept {
            if (++at_ != end_) return *this;
            at_ = nullptr;
            if (block_ != nullptr) {
                block_ = block_->next;
                enter_block();
            }
            return *this;
        }
        /// Moves to the next element, giving where it was.
        constexpr iterator operator++(int) noexcept {
            iterator was = *this;
            ++*this;
            return was;
        }
        /// Whether both point at the same place.
        friend constexpr bool operator==(const iterator& a, const iterator& b) noexcept { return a.at_ == b.at_; }

    private:
        // Points at the first element of the first block from block_ on that holds any.
        void enter_block() noexcept {
            while (block_ != nullptr && block_->count == 0) block_ = block_->next;
            if (block_ == nullptr) return;
            at_ = block_->elements();
            end_ = at_ + block_->count;
        }

        Block* block_ = nullptr;
        const T* at_ = nullptr;  // null past the last element
        const T* end_ = nullptr;
    };

    /// No elements.
    constexpr NodeView() = default;
    /// The `size` elements of the chain of blocks that starts at `first`.
    NodeView(Block* first, std::size_t size) noexcept : first_(first), size_(size) {}
    /// The elements of one table that outlives the view.
    constexpr explicit NodeView(std::span<const T> table) noexcept : table_(table.data()), size_(table.size()) {}

    /// The first element.
    [[nodiscard]] constexpr iterator begin() const noexcept {
        return first_ != nullptr ? iterator(first_) : iterator(table_, table_ + size_);
    }
    /// Past the last element.
    [[nodiscard]] constexpr iterator end() const noexcept { return iterator(); }
    /// How many there are.
    [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
    /// Whether there are none.
    [[nodiscard]] constexpr bool empty() const noexcept { return size_ == 0; }
    /// Whether it views one constant table rather than a builder's blocks.
    [[nodiscard]] constexpr bool is_table() const noexcept { return first_ == nullptr; }
    /// The element at `index`. Precondition: index < size().
    [[nodiscard]] constexpr const T& operator[](std::size_t index) const noexcept {
        if (first_ == nullptr) return table_[index];
        Block* block = first_;
        while (index >= block->count) {
            index -= block->count;
            block = block->next;
        }
        return block->elements()[index];
    }
    /// The first element. Precondition: !empty().
    [[nodiscard]] constexpr const T& front() const noexcept { return *begin(); }
    /// The last element. Precondition: !empty().
    [[nodiscard]] constexpr const T& back() const noexcept { return (*this)[size_ - 1]; }

private:
    Block* first_ = nullptr;
    const T* table_ = nullptr;  // when first_ is null
    std::size_t size_ = 0;
};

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
