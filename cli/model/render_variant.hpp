#pragma once
// The rendering of one variant, shared by the files that render the top-level commands and
// the live commands.

#include <kiv/render.hpp>

#include <string>

namespace kiv {

template <class Variant> void render_variant(std::string& out, const Variant& value) {
    out += Variant::variant_name;
    bool first = true;
    Variant::fields([&](const auto& field) {
        out += first ? " { " : ", ";
        first = false;
        out += field.name;
        out += ": ";
        render_into(out, value.*(field.member));
        return true;
    });
    if (!first) out += " }";
}

}  // namespace kiv
