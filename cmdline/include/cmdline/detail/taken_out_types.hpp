// SPDX-License-Identifier: MIT
#pragma once
// The C++ type each value type is taken out as, listed once in the order of ValueType: what
// Matches takes out, what a program's value parser gives and which ValueType a type is are all
// read from this list.

#include <cmdline/value_type.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>

namespace cmdline::detail {

template <class... T> struct TypeList { static constexpr std::size_t size = sizeof...(T); };

// X(type) for each, for what only the preprocessor can write out from a list (explicit
// instantiations).
// clang-format off
#define CMDLINE_DETAIL_TAKEN_OUT_TYPES(X)                                                  \
    X(std::string) X(bool) X(std::uint64_t) X(std::uint32_t) X(std::filesystem::path)      \
    X(std::int8_t) X(std::int16_t) X(std::int32_t) X(std::int64_t) X(std::uint8_t)         \
    X(std::uint16_t) X(double)
// clang-format on

template <class First, class... T> struct WithoutFirst { using type = TypeList<T...>; };
#define CMDLINE_DETAIL_AFTER_COMMA(T) , T
using TakenOutTypes = WithoutFirst<void CMDLINE_DETAIL_TAKEN_OUT_TYPES(CMDLINE_DETAIL_AFTER_COMMA)>::type;
#undef CMDLINE_DETAIL_AFTER_COMMA
static_assert(TakenOutTypes::size == std::size(value_types), "cmdline: one C++ type per value type");

// The place of T in the list; the list's size when T is not in it.
template <class T, class... L> constexpr std::size_t place_in(TypeList<L...>) noexcept {
    std::size_t place = 0;
    static_cast<void>(((!std::is_same_v<T, L> && (++place, true)) && ...));
    return place;
}
template <class T> inline constexpr std::size_t taken_out_place = place_in<T>(TakenOutTypes{});

template <std::size_t I, class List> struct AtPlace;
template <class H, class... L> struct AtPlace<0, TypeList<H, L...>> { using type = H; };
template <std::size_t I, class H, class... L> struct AtPlace<I, TypeList<H, L...>>
    : AtPlace<I - 1, TypeList<L...>> {};

// The C++ type values of type V are taken out as.
template <ValueType V> using taken_out_t = typename AtPlace<static_cast<std::size_t>(V), TakenOutTypes>::type;

// Spot checks of the order.
static_assert(std::is_same_v<taken_out_t<ValueType::Text>, std::string>);
static_assert(std::is_same_v<taken_out_t<ValueType::Path>, std::filesystem::path>);
static_assert(std::is_same_v<taken_out_t<ValueType::I16>, std::int16_t>);
static_assert(std::is_same_v<taken_out_t<ValueType::U16>, std::uint16_t>);
static_assert(std::is_same_v<taken_out_t<ValueType::F64>, double>);

}  // namespace cmdline::detail
