// SPDX-License-Identifier: MIT
#pragma once
// The skeleton every parse case follows: parse once, take the command, match the expected
// variant (or fail with the case's wrong-variant message and the rendering of what was parsed),
// then run the checks in order. A failed step throws CaseFailure, which ends only that case.

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace cli_parse {

struct Where {
    const char* file;
    int line;
};

struct CaseFailure {
    std::string message;
    Where where;
};

// A case's argument vector; the skeleton also takes one written in place, as a braced list.
using Argv = std::span<const std::string_view>;
using Words = std::initializer_list<std::string_view>;

inline Argv argv_of(Argv argv) { return argv; }
inline Argv argv_of(Words words) { return {words.begin(), words.size()}; }

[[noreturn]] void fail(std::string message, Where where);

// The command of a successful parse; a parse failure or a line without a command ends the case.
kiv::Commands parse_command(Argv argv, Where where);

template <class Variant> Variant expect_variant(Argv argv, std::string_view wrong_variant, Where where) {
    kiv::Commands command = parse_command(argv, where);
    if (auto* matched = std::get_if<Variant>(&command)) return std::move(*matched);
    fail(std::string(wrong_variant) + kiv::render(command), where);
}

// Both levels in one step: Commands::Live holding the expected live subcommand.
template <class LiveVariant>
LiveVariant expect_live_variant(Argv argv, std::string_view wrong_variant, Where where) {
    kiv::Commands command = parse_command(argv, where);
    if (auto* live = std::get_if<kiv::Commands::Live>(&command))
        if (auto* matched = std::get_if<LiveVariant>(&live->command)) return std::move(*matched);
    fail(std::string(wrong_variant) + kiv::render(command), where);
}

// The pattern's message names the pattern and shows nothing of the value parsed.
template <class Predicate>
void expect_pattern(Argv argv, std::string_view pattern, Predicate matches, Where where) {
    const kiv::Commands command = parse_command(argv, where);
    if (!matches(command)) fail("assertion failed: command matches " + std::string(pattern), where);
}

template <class Predicate>
void expect_pattern(Words words, std::string_view pattern, Predicate matches, Where where) {
    expect_pattern(argv_of(words), pattern, std::move(matches), where);
}

void check_flag(bool holds, std::string_view message, Where where);

std::string equality_report(const std::string& left, const std::string& right);

// Reports both values, actual left and expected right, in the diagnostic rendering.
template <class T> void check_eq(const T& actual, const std::type_identity_t<T>& expected, Where where) {
    if (actual == expected) return;
    fail(equality_report(kiv::render(actual), kiv::render(expected)), where);
}

inline std::optional<std::string> present(std::string_view text) { return std::string(text); }
inline std::optional<std::uint64_t> present(std::uint64_t number) { return number; }
inline constexpr std::nullopt_t absent = std::nullopt;

// For cases that expect the parse itself to fail: a successful parse fails with `message`.
void expect_parse_failure(Argv argv, std::string_view message, Where where);
inline void expect_parse_failure(Words words, std::string_view message, Where where) {
    expect_parse_failure(argv_of(words), message, where);
}

}  // namespace cli_parse

#define CLI_PARSE_HERE (::cli_parse::Where{__FILE__, __LINE__})
#define EXPECT_VARIANT(Variant, wrong_variant, ...) \
    ::cli_parse::expect_variant<Variant>(::cli_parse::argv_of({__VA_ARGS__}), wrong_variant, CLI_PARSE_HERE)
#define EXPECT_LIVE_VARIANT(Variant, wrong_variant, ...) \
    ::cli_parse::expect_live_variant<Variant>(::cli_parse::argv_of({__VA_ARGS__}), wrong_variant, CLI_PARSE_HERE)
#define CHECK_EQ(actual, ...) ::cli_parse::check_eq(actual, __VA_ARGS__, CLI_PARSE_HERE)
#define CHECK_FLAG(holds, message) ::cli_parse::check_flag(holds, message, CLI_PARSE_HERE)
