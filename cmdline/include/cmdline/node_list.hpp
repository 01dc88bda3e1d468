#pragma once
/// @file
/// The subcommands and argument groups of a command: each kept in a place of its own, so that
/// a reference to one stays valid however many are added after it.

#include <cstddef>
#include <iterator>
#include <memory_resource>
#include <utility>
#include <vector>

namespace cmdline {

/// A read-only view of the subcommands or the groups of a command, in declaration order.
template <class T> class NodeView {
public:
    /// Walks the elements in order.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;  ///< A forward iterator.
        using value_type = T;                                 ///< The element type.
        using difference_type = std::ptrdiff_t;               ///< The distance between two.
        using pointer = const T*;                             ///< What `->` gives.
        using reference = const T&;                           ///< What `*` gives.

        /// An iterator that points nowhere.
        iterator() = default;
        /// Points at the element whose place is `*at`.
        explicit iterator(T* const* at) noexcept : at_(at) {}
        /// The element.
        reference operator*() const noexcept { return **at_; }
        /// The element's members.
        pointer operator->() const noexcept { return *at_; }
        /// Moves to the next element.
        iterator& operator++() noexcept {
            ++at_;
            return *this;
        }
        /// Moves to the next element, giving where it was.
        iterator operator++(int) noexcept { return iterator(at_++); }
        /// Whether both point at the same place.
        friend bool operator==(iterator, iterator) = default;

    private:
        T* const* at_ = nullptr;
    };

    /// No elements.
    NodeView() = default;
    /// The `size` elements whose places start at `first`.
    NodeView(T* const* first, std::size_t size) noexcept : first_(first), size_(size) {}

    /// The first element.
    [[nodiscard]] iterator begin() const noexcept { return iterator(first_); }
    /// Past the last element.
    [[nodiscard]] iterator end() const noexcept { return iterator(first_ + size_); }
    /// How many there are.
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    /// Whether there are none.
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    /// The element at `index`. Precondition: index < size().
    [[nodiscard]] const T& operator[](std::size_t index) const noexcept { return *first_[index]; }
    /// The first element. Precondition: !empty().
    [[nodiscard]] const T& front() const noexcept { return *first_[0]; }
    /// The last element. Precondition: !empty().
    [[nodiscard]] const T& back() const noexcept { return *first_[size_ - 1]; }

private:
    T* const* first_ = nullptr;
    std::size_t size_ = 0;
};

namespace detail {

// Owns its elements, each built in a block of its own drawn from the list's memory: adding
// one never moves another. Elements are built with that memory (uses-allocator construction),
// so a whole tree stays in one resource.
template <class T> class NodeList {
public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    explicit NodeList(const allocator_type& memory = {}) : nodes_(memory) {}
    NodeList(const NodeList& other) : NodeList(other, allocator_type{}) {}
    NodeList(const NodeList& other, const allocator_type& memory) : nodes_(memory) { append_copies(other); }
    NodeList(NodeList&& other) noexcept = default;
    // In the same memory the elements are taken as they are; else each is moved into this memory.
    NodeList(NodeList&& other, const allocator_type& memory) : nodes_(memory) { take(std::move(other)); }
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
        nodes_.push_back(nullptr);  // room first, so that a failure leaks no element
        try {
            nodes_.back() = allocator().template new_object<T>(std::forward<Args>(args)...);
        } catch (...) {
            nodes_.pop_back();
            throw;
        }
        return *nodes_.back();
    }

    void reserve(std::size_t count) { nodes_.reserve(count); }
    [[nodiscard]] NodeView<T> view() const noexcept { return NodeView<T>(nodes_.data(), nodes_.size()); }
    [[nodiscard]] allocator_type allocator() const noexcept { return nodes_.get_allocator(); }

private:
    void clear() noexcept {
        for (T* node : nodes_) allocator().delete_object(node);
        nodes_.clear();
    }
    void append_copies(const NodeList& other) {
        nodes_.reserve(other.nodes_.size());
        for (const T* node : other.nodes_) emplace_back(*node);
    }
    void take(NodeList&& other) {
        if (allocator() == other.allocator()) {
            nodes_ = std::move(other.nodes_);
            other.nodes_.clear();
            return;
        }
        nodes_.reserve(other.nodes_.size());
        for (T* node : other.nodes_) emplace_back(std::move(*node));
    }

    std::pmr::vector<T*> nodes_;
};

}  // namespace detail

}  // namespace cmdline
