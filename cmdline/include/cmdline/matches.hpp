#pragma once
// The result of parsing one command: typed values per argument identifier and at most one
// chosen subcommand with its own Matches. Values are taken out (remove_*) by the caller.
//
// Matches borrows the words it was parsed from (and the declared default texts):
// it must not outlive the argument vector.

#include <cmdline/arg.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

// Taking a value out as a type other than its declared one is a programming error.
class TypeMismatch : public std::logic_error {
public:
    TypeMismatch(std::string_view id, ValueType recorded, ValueType requested);
    std::string_view id() const noexcept { return id_; }

private:
    std::string id_;
};

class Matches;

struct SubcommandMatches;

class Matches {
public:
    struct Value {
        std::string_view text;     // the word or default text as given (Text, Path)
        std::uint64_t number = 0;  // Bool (0 or 1), U64, U32
    };

    Matches() = default;
    Matches(Matches&&) noexcept = default;
    Matches& operator=(Matches&&) noexcept = default;
    ~Matches();

    // The single value recorded under `id`, as T: std::string (Text), bool (Bool),
    // std::uint64_t (U64), std::uint32_t (U32) or std::filesystem::path (Path).
    // Nothing when no value is recorded, also when no argument has that identifier.
    template <class T> std::optional<T> remove_one(std::string_view id);

    // All values recorded under `id`, as texts, in command-line order.
    std::optional<std::vector<std::string>> remove_many(std::string_view id);

    // The chosen subcommand, recorded under its command name (never an alias).
    std::optional<std::pair<std::string_view, Matches>> remove_subcommand();

    bool contains(std::string_view id) const noexcept;
    std::optional<std::string_view> subcommand_name() const noexcept;

    // Recording, used by the parser.
    void reserve(std::size_t entries) { entries_.reserve(entries); }
    void record(std::string_view id, ValueType type, Value value);
    void set_subcommand(std::string_view name, Matches&& matches);

private:
    struct Entry {
        std::string_view id;
        ValueType type;
        Value first;
        std::vector<Value> more;  // only trailing lists hold more than one value
        std::size_t count = 0;
    };

    Entry* find(std::string_view id) noexcept;
    const Entry* find(std::string_view id) const noexcept;
    // The entry's single value as `requested`, or nothing; throws TypeMismatch.
    const Value* take_single(std::string_view id, ValueType requested);

    std::vector<Entry> entries_;
    std::unique_ptr<SubcommandMatches> subcommand_;
};

struct SubcommandMatches {
    std::string_view name;
    Matches matches;
};

template <> std::optional<std::string> Matches::remove_one<std::string>(std::string_view id);
template <> std::optional<bool> Matches::remove_one<bool>(std::string_view id);
template <> std::optional<std::uint64_t> Matches::remove_one<std::uint64_t>(std::string_view id);
template <> std::optional<std::uint32_t> Matches::remove_one<std::uint32_t>(std::string_view id);
template <> std::optional<std::filesystem::path> Matches::remove_one<std::filesystem::path>(std::string_view id);

}  // namespace cmdline
