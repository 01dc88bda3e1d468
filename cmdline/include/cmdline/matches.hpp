#pragma once
/// @file
/// The result of a successful parse: typed values per argument identifier, taken out by the
/// caller, and the chosen subcommand with its own Matches.

#include <cmdline/arg.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

/// The value types Matches::remove_one() takes out, one per ValueType.
template <class T>
concept MatchValue = std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<
    T, std::uint64_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::filesystem::path>;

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
/// not outlive the argument vector.
class Matches {
public:
    /// No values and no subcommand.
    Matches() noexcept;
    /// Takes the values and the subcommand of `other`.
    Matches(Matches&& other) noexcept;
    /// Takes the values and the subcommand of `other`.
    Matches& operator=(Matches&& other) noexcept;
    ~Matches();

    /// Takes out the single value recorded under `id`, as T: `std::string` (ValueType::Text),
    /// `bool` (Bool), `std::uint64_t` (U64), `std::uint32_t` (U32) or `std::filesystem::path`
    /// (Path). Nothing when no value is recorded, also when no argument has that identifier.
    /// @throws TypeMismatch when the value was recorded as another type.
    template <class T> [[nodiscard]] std::optional<T> remove_one(std::string_view id) {
        static_assert(MatchValue<T>,
                      "cmdline::Matches::remove_one<T>: T must be std::string, bool, std::uint64_t, "
                      "std::uint32_t or std::filesystem::path");
        std::optional<T> out;
        if constexpr (MatchValue<T>) take(id, out, nullptr);  // only the assertion above speaks
        return out;
    }

    /// As remove_one(), but a value recorded as another type is reported in
    /// Removed::mismatch, and left in place, instead of thrown.
    template <class T> [[nodiscard]] Removed<T> try_remove_one(std::string_view id) {
        static_assert(MatchValue<T>,
                      "cmdline::Matches::try_remove_one<T>: T must be std::string, bool, std::uint64_t, "
                      "std::uint32_t or std::filesystem::path");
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

    /// Takes out the chosen subcommand: its command name (never an alias) and its Matches.
    [[nodiscard]] std::optional<std::pair<std::string_view, Matches>> remove_subcommand();

    /// Whether a value is recorded under `id` and not yet taken out.
    [[nodiscard]] bool contains(std::string_view id) const noexcept;
    /// The type of the value recorded under `id`, when one is there.
    [[nodiscard]] std::optional<ValueType> value_type(std::string_view id) const noexcept;
    /// The name of the chosen subcommand, while it is not taken out.
    [[nodiscard]] std::optional<std::string_view> subcommand_name() const noexcept;

private:
    friend class MatchesWriter;  // the parser's write side, in the library's sources
    struct Entry;
    struct Subcommand;

    // Each take fills `out` when a value of its type is recorded. A value of another type
    // throws TypeMismatch when `mismatch` is null; otherwise it is reported there and the
    // take returns false.
    bool take(std::string_view id, std::optional<std::string>& out, ValueType* mismatch);
    bool take(std::string_view id, std::optional<bool>& out, ValueType* mismatch);
    bool take(std::string_view id, std::optional<std::uint64_t>& out, ValueType* mismatch);
    bool take(std::string_view id, std::optional<std::uint32_t>& out, ValueType* mismatch);
    bool take(std::string_view id, std::optional<std::filesystem::path>& out, ValueType* mismatch);

    std::vector<Entry> entries_;
    std::unique_ptr<Subcommand> subcommand_;
};

}  // namespace cmdline
