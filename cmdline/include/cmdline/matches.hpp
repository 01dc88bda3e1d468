// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The result of a successful parse: typed values per argument identifier, taken out by the
/// caller, and the chosen subcommand with its own Matches.

#include <cmdline/arg.hpp>
#include <cmdline/value_parser.hpp>
#include <cmdline/value_source.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <forward_list>
#include <memory_resource>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cmdline {

/// Taking a value out as a type other than its declared one: a programming error, thrown by
/// Matches::remove_one() and Matches::remove_many(). Matches::try_remove_one() reports the
/// same without throwing.
class TypeMismatch : public std::logic_error {
public:
    /// The value of `id` was recorded as `recorded` and asked for as `requested`.
    TypeMismatch(std::string_view id, ValueType recorded, ValueType requested);
    /// The identifier asked for.
    [[nodiscard]] std::string_view id() const noexcept { return id_; }

private:
    std::string id_;
};

/// What Matches::try_remove_one() found.
template <class T> struct Removed {
    /// The value, when one was recorded under the identifier as T's type; it is taken out.
    std::optional<T> value;
    /// The type the value was recorded as, when that is not T's; the value stays recorded.
    std::optional<ValueType> mismatch;
};

/// The result of parsing one command: the values recorded per argument identifier and at
/// most one chosen subcommand with its own Matches. Each value is taken out once.
///
/// Matches borrows the words it was parsed from (and the declared default texts): it must
/// not outlive the argument vector. Values from the environment or from a program's own
/// value parser are held by the Matches itself, in its memory resource.
class Matches {
public:
    /// No values and no subcommand; what it records draws from the default memory resource.
    Matches() noexcept;
    /// No values and no subcommand; what it records draws from `memory`, which must outlive it.
    explicit Matches(std::pmr::memory_resource* memory) noexcept;
    /// Takes the values and the subcommand of `other`, and its memory resource.
    Matches(Matches&& other) noexcept;
    /// Takes the values and the subcommand of `other`, and its memory resource.
    Matches& operator=(Matches&& other) noexcept;
    ~Matches();

    /// Takes out the single value recorded under `id`, as T: `std::string` (ValueType::Text),
    /// `bool` (Bool), `std::uint64_t` (U64), `std::uint32_t` (U32), `std::filesystem::path`
    /// (Path), `std::int8_t` ... `std::int64_t` (I8 ... I64), `std::uint8_t` (U8),
    /// `std::uint16_t` (U16) or `double` (F64). Nothing when no value is recorded, also when no
    /// argument has that identifier. Of an argument that keeps several values, the first.
    /// @throws TypeMismatch when the value was recorded as another type.
    template <class T> [[nodiscard]] std::optional<T> remove_one(std::string_view id) {
        static_assert(MatchValue<T>,
                      "cmdline::Matches::remove_one<T>: T must be std::string, bool, std::filesystem::path, "
                      "double, or a std::intN_t or std::uintN_t of 8, 16, 32 or 64 bits");
        std::optional<T> out;
        if constexpr (MatchValue<T>) take(id, out, nullptr);  // only the assertion above speaks
        return out;
    }

    /// As remove_one(), but a value recorded as another type is reported in
    /// Removed::mismatch, and left in place, instead of thrown.
    template <class T> [[nodiscard]] Removed<T> try_remove_one(std::string_view id) {
        static_assert(MatchValue<T>,
                      "cmdline::Matches::try_remove_one<T>: T must be std::string, bool, std::filesystem::path, "
                      "double, or a std::intN_t or std::uintN_t of 8, 16, 32 or 64 bits");
        Removed<T> out;
        ValueType recorded{};
        if constexpr (MatchValue<T>)
            if (!take(id, out.value, &recorded)) out.mismatch = recorded;
        return out;
    }

    /// Takes out all values recorded under `id` (a trailing list), as texts, in command-line
    /// order. Nothing when none is recorded.
    /// @throws TypeMismatch when the values were recorded as another type than text.
    [[nodiscard]] std::optional<std::vector<std::string>> remove_many(std::string_view id);

    /// Takes out all values recorded under `id` (appended, or a list of positional values), as
    /// T (see remove_one()), in command-line order. Nothing when none is recorded.
    /// @throws TypeMismatch when the values were recorded as another type.
    template <class T> [[nodiscard]] std::optional<std::vector<T>> remove_many(std::string_view id) {
        static_assert(MatchValue<T>,
                      "cmdline::Matches::remove_many<T>: T must be std::string, bool, std::filesystem::path, "
                      "double, or a std::intN_t or std::uintN_t of 8, 16, 32 or 64 bits");
        std::optional<std::vector<T>> out;
        if constexpr (MatchValue<T>) take_many(id, out);
        return out;
    }

    /// Takes out the single text recorded under `id` and gives its place among `names` (an
    /// argument's possible values), so that a program maps it to its own value without
    /// copying the text. Nothing when no value is recorded, or when it is none of the names (it
    /// is taken out all the same).
    /// @throws TypeMismatch when the value was recorded as another type than text.
    [[nodiscard]] std::optional<std::size_t> remove_choice(std::string_view id,
                                                           std::span<const PossibleValue> names);

    /// Takes out the chosen subcommand: its command name (never an alias) and its Matches.
    [[nodiscard]] std::optional<std::pair<std::string_view, Matches>> remove_subcommand();

    /// Whether a value is recorded under `id` and not yet taken out.
    [[nodiscard]] bool contains(std::string_view id) const noexcept;
    /// Where the value number `index` (in command-line order) recorded under `id` came from,
    /// while it is there: the command line and the place of its word, the environment, or the
    /// default.
    [[nodiscard]] std::optional<ValueOrigin> origin(std::string_view id, std::size_t index = 0) const noexcept;
    /// The type of the value recorded under `id`, when one is there.
    [[nodiscard]] std::optional<ValueType> value_type(std::string_view id) const noexcept;
    /// The name of the chosen subcommand, while it is not taken out.
    [[nodiscard]] std::optional<std::string_view> subcommand_name() const noexcept;

    /// The memory resource what it records draws from.
    [[nodiscard]] std::pmr::memory_resource* memory() const noexcept {
        return entries_.get_allocator().resource();
    }

private:
    friend class MatchesWriter;  // the parser's write side, in the library's sources
    friend class MatchesSlots;   // the typed front end's read side, in the library's sources
    struct Entry;
    struct Subcommand;

    // Each take fills `out` when a value of its type is recorded. A value of another type
    // throws TypeMismatch when `mismatch` is null; otherwise it is reported there and the
    // take returns false.
    // Defined for every MatchValue type in the library's sources.
    template <class T> bool take(std::string_view id, std::optional<T>& out, ValueType* mismatch);
    template <class T> void take_many(std::string_view id, std::optional<std::vector<T>>& out);

    void drop_subcommand() noexcept;

    // One entry per argument of the command, in the command's order, once a parse has opened
    // them; then any recorded under other identifiers.
    std::pmr::vector<Entry> entries_;
    std::span<const Arg> opened_;       // the arguments the first entries are of, in order
    Subcommand* subcommand_ = nullptr;  // drawn from the same memory resource
    // Texts not in the argument vector (environment values, a value parser's results); a
    // list, so that a text never moves once recorded.
    std::pmr::forward_list<std::pmr::string> owned_;
};

}  // namespace cmdline
