// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The values an argument accepts, when it accepts only a few, each with a help text.

#include <cmdline/static_text.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace cmdline {

/// One value an argument accepts. Help lists the names; completion offers each name with its
/// help text. Declared in a static table:
/// `static constexpr PossibleValue levels[] = {{"low", "Whenever"}, {"high"}};`
struct PossibleValue {
    StaticText name;  ///< the word as given on the command line
    StaticText help;  ///< what it means; may be empty
};

/// The place of the value named `word` among `values`; nothing when none has that name.
[[nodiscard]] constexpr std::optional<std::size_t> index_of(std::span<const PossibleValue> values,
                                                            std::string_view word) noexcept {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].name.view() == word) return i;
    return std::nullopt;
}

/// A table of possible values in storage that lasts as long as the program. A `static`
/// array converts to it; a temporary list does not compile, so no argument can hold a view
/// of a table that is gone.
class PossibleValues {
public:
    /// No table: any value of the argument's type is accepted.
    constexpr PossibleValues() noexcept = default;
    /// A static table of values (`static constexpr PossibleValue levels[] = {...}`).
    template <std::size_t N> consteval PossibleValues(const PossibleValue (&table)[N]) noexcept : table_(table) {}

    /// The values, in declaration order.
    [[nodiscard]] constexpr std::span<const PossibleValue> view() const noexcept { return table_; }
    /// Whether a table is declared.
    [[nodiscard]] constexpr bool empty() const noexcept { return table_.empty(); }

private:
    friend constexpr PossibleValues static_possible_values(std::span<const PossibleValue> table) noexcept;
    constexpr explicit PossibleValues(std::span<const PossibleValue> table, int /*unchecked*/) noexcept
        : table_(table) {}

    std::span<const PossibleValue> table_;
};

/// Declares that `table` lives as long as the program, e.g. a table built at compile time by
/// a declaration front end; the caller answers for that promise, as with static_text().
[[nodiscard]] constexpr PossibleValues static_possible_values(std::span<const PossibleValue> table) noexcept {
    return PossibleValues(table, 0);
}

}  // namespace cmdline
