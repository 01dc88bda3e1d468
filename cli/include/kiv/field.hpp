#pragma once
// A variant's table of fields: the field's name (also the identifier of the argument that
// fills it) and its member pointer. One table drives both rendering and extraction.

#include <string_view>

namespace kiv {

template <class Variant, class T> struct Field {
    using type = T;
    constexpr Field(std::string_view field_name, T Variant::*field_member) noexcept
        : name(field_name), member(field_member) {}

    std::string_view name;
    T Variant::*member;
};

}  // namespace kiv
