// SPDX-License-Identifier: MIT
#pragma once
// The write side of Matches: what the parser records, and how a recorded value reads as each
// type. Internal to the engine (the parser, Matches and the typed front end): a program has
// Matches only from a parse.

#include <cmdline/arg.hpp>
#include <cmdline/matches.hpp>

#include "platform/path_text.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cmdline {

// One recorded value: the word or default text as given (Text, Path), and the number it
// stands for (Bool as 0 or 1, the integers, a double's bits; of a text among possible values,
// its place among them); where it came from, and the place of its word on the command line.
struct MatchValueRecord {
    std::string_view text;
    std::uint64_t number = 0;
    ValueSource source = ValueSource::None;
    std::uint32_t position = 0;
};

struct Matches::Entry {
    // Made where it lives in the entries: a temporary moved in costs more than the entry's work.
    Entry(std::string_view id, ValueType type, MatchValueRecord first, std::size_t count,
          std::pmr::memory_resource* memory)
        : id(id), type(type), first(first), more(memory), count(count) {}

    std::string_view id;
    ValueType type;
    MatchValueRecord first;
    std::pmr::vector<MatchValueRecord> more;  // only arguments that take many values hold more than one
    std::size_t count = 0;
};

struct Matches::Subcommand {
    std::string_view name;
    std::size_t position;  // among the subcommands of the command that chose it; unknown_position if not known
    Matches matches;
};

// The place of a chosen subcommand that is none of its parent's: the typed front end then
// looks the chosen one up by name.
inline constexpr std::size_t unknown_position = std::numeric_limits<std::size_t>::max();

class MatchesWriter {
public:
    using Entry = Matches::Entry;
    // One entry, with no value yet, for each argument of a command, in its order: entry i is
    // the argument at place i, which the typed front end reads by place.
    static void open(Matches& matches, std::span<const Arg> args);
    // The entry of `arg`: at its place when the Matches were opened from its command's
    // arguments, else under its identifier; null when there is none.
    static Matches::Entry* entry_of(Matches& matches, const Arg& arg) noexcept;
    // Whether a value of `arg` is recorded.
    static bool contains(const Matches& matches, const Arg& arg) noexcept;
    // A further value under `id`, or of `arg`; the first one also fixes the type.
    static void record(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value);
    static void record(Matches& matches, const Arg& arg, ValueType type, MatchValueRecord value);
    // The chosen subcommand, `position` among its parent's subcommands.
    static void set_subcommand(Matches& matches, std::string_view name, std::size_t position, Matches&& chosen);
    // Replaces the values under `id` with this one.
    static void replace(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value);
    static void replace(Matches& matches, const Arg& arg, ValueType type, MatchValueRecord value);
    // Adds one to the count under `id` (0 when none is recorded), stopping at `max`.
    // The first one records where it came from, as `origin` says.
    static void add_one(Matches& matches, std::string_view id, ValueType type, std::uint64_t max,
                        MatchValueRecord origin);
    static void add_one(Matches& matches, const Arg& arg, ValueType type, std::uint64_t max,
                        MatchValueRecord origin);
    // The Matches of the chosen subcommand; null when none was chosen.
    static Matches* subcommand_matches(Matches& matches) noexcept;
    // Copies the values under `id` from `from` to `to`, unless `to` has some already.
    static void copy(const Matches& from, Matches& to, std::string_view id);
    // Keeps a text that is not in the argument vector for as long as the Matches; its view.
    static std::string_view own(Matches& matches, std::string_view text);

private:
    template <class M> static auto* entry_in(M& matches, const Arg& arg) noexcept;
};

// A recorded value as T: the text of texts and paths, the number of the others.
template <class T> T value_as(const MatchValueRecord& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(value.text);
    else if constexpr (std::is_same_v<T, std::filesystem::path>)
        return path_from_bytes(value.text);
    else if constexpr (std::is_same_v<T, bool>)
        return value.number != 0;
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<double>(value.number);
    else
        return static_cast<T>(value.number);  // signed numbers are kept as their 64-bit pattern
}

}  // namespace cmdline
