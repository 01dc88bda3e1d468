// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// How a command's subcommands and argument groups are read: a view over one constant table, or
/// over the blocks a builder keeps them in, which never move, so that a reference to one stays
/// valid however many are added after it.

#include <cstddef>
#include <iterator>
#include <span>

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

}  // namespace cmdline
