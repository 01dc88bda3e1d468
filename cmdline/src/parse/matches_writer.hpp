// SPDX-License-Identifier: MIT
#pragma once
// The write side of Matches: what the parser records. Not part of the public API; tests that
// need Matches of a given shape use it too.

#include <cmdline/arg.hpp>
#include <cmdline/matches.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

// One recorded value: the word or default text as given (Text, Path), and the number it
// stands for (Bool as 0 or 1, U64, U32).
struct MatchValueRecord {
    std::string_view text;
    std::uint64_t number = 0;
};

struct Matches::Entry {
    std::string_view id;
    ValueType type;
    MatchValueRecord first;
    std::vector<MatchValueRecord> more;  // only arguments that take many values hold more than one
    std::size_t count = 0;
};

struct Matches::Subcommand {
    std::string_view name;
    Matches matches;
};

class MatchesWriter {
public:
    static void reserve(Matches& matches, std::size_t entries) { matches.entries_.reserve(entries); }
    // A further value under `id`; the first one also fixes the type.
    static void record(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value);
    static void set_subcommand(Matches& matches, std::string_view name, Matches&& chosen);
    // Replaces the values under `id` with this one.
    static void replace(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value);
    // Adds one to the count under `id` (0 when none is recorded), stopping at `max`.
    static void add_one(Matches& matches, std::string_view id, ValueType type, std::uint64_t max);
    // The Matches of the chosen subcommand; null when none was chosen.
    static Matches* subcommand_matches(Matches& matches) noexcept;
    // Copies the values under `id` from `from` to `to`, unless `to` has some already.
    static void copy(const Matches& from, Matches& to, std::string_view id);
    // Keeps a text that is not in the argument vector for as long as the Matches; its view.
    static std::string_view own(Matches& matches, std::string text);
};

}  // namespace cmdline
