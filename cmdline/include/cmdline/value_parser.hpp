// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A program's own reading of a value: a function from the word to the value or the message
/// that refuses it.

#include <cmdline/arg.hpp>
#include <cmdline/detail/taken_out_types.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace cmdline {

namespace detail {
// A variant of First and every taken-out type, in their order.
template <class First, class... T> auto variant_after(TypeList<T...>) -> std::variant<First, T...>;
}  // namespace detail

/// The value types Matches takes out, one per ValueType.
template <class T>
concept MatchValue = detail::taken_out_place<T> < detail::TakenOutTypes::size;

/// The ValueType whose values are taken out as T.
template <MatchValue T> [[nodiscard]] constexpr ValueType value_type_of() noexcept {
    return static_cast<ValueType>(detail::taken_out_place<T>);
}

/// What a program's own value parser (Arg::value_parser) makes of a word: the value, of the
/// C++ type of the argument's ValueType, or the message that refuses the word. The message
/// becomes the parse error's reason: "invalid value 'x' for '--n <N>': <message>", with what is
/// not printable in it escaped as in the word, so that it may quote the word as given.
class Parsed {
public:
    /// Accepts the word as `value`.
    template <MatchValue T> Parsed(T value) : outcome_(std::in_place_type<T>, std::move(value)) {}

    /// Refuses the word, for the reason `message`.
    [[nodiscard]] static Parsed refused(std::string message) {
        Parsed out;
        out.outcome_.emplace<Refusal>(Refusal{std::move(message)});
        return out;
    }

    /// Whether the word was accepted.
    [[nodiscard]] bool is_accepted() const noexcept { return !std::holds_alternative<Refusal>(outcome_); }
    /// Why it was refused; empty when it was accepted.
    [[nodiscard]] std::string_view message() const noexcept {
        const Refusal* refusal = std::get_if<Refusal>(&outcome_);
        return refusal == nullptr ? std::string_view{} : std::string_view(refusal->message);
    }
    /// The type of the value it was accepted as; nothing when it was refused.
    [[nodiscard]] std::optional<ValueType> type() const noexcept {
        return std::visit(
            [](const auto& outcome) -> std::optional<ValueType> {
                using Held = std::decay_t<decltype(outcome)>;
                if constexpr (std::is_same_v<Held, Refusal>)
                    return std::nullopt;
                else
                    return value_type_of<Held>();
            },
            outcome_);
    }
    /// The value, when it was accepted as a T; null otherwise.
    template <MatchValue T> [[nodiscard]] const T* value() const noexcept { return std::get_if<T>(&outcome_); }

private:
    struct Refusal {
        std::string message;
    };
    Parsed() = default;

    decltype(detail::variant_after<Refusal>(detail::TakenOutTypes{})) outcome_;
};

/// What a program's own value parser makes of a word when its type says what it gives: the
/// value, of type T, or the message that refuses the word. A typed row takes only a parser of
/// its field's value type (`.value_parser(f)` with `cmdline::ParsedAs<std::uint32_t> f(std::string_view)`
/// for a `std::uint32_t` field): one of another type does not compile. The message becomes the
/// parse error's reason, as Parsed's does.
template <class T> class ParsedAs {
    static_assert(MatchValue<T>,
                  "cmdline::ParsedAs<T>: T must be std::string, bool, std::filesystem::path, double, or a "
                  "std::intN_t or std::uintN_t of 8, 16, 32 or 64 bits");

public:
    /// Accepts the word as `value`.
    ParsedAs(T value) : value_(std::move(value)) {}

    /// Refuses the word, for the reason `message`.
    [[nodiscard]] static ParsedAs refused(std::string message) {
        ParsedAs out;
        out.message_ = std::move(message);
        return out;
    }

    /// Whether the word was accepted.
    [[nodiscard]] bool is_accepted() const noexcept { return value_.has_value(); }
    /// Why it was refused; empty when it was accepted.
    [[nodiscard]] std::string_view message() const noexcept { return message_; }
    /// The value; null when the word was refused.
    [[nodiscard]] const T* value() const noexcept { return value_ ? &*value_ : nullptr; }

private:
    ParsedAs() = default;

    std::optional<T> value_;
    std::string message_;
};

}  // namespace cmdline
