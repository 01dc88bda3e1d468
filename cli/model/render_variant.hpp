#pragma once
// The rendering of one variant, shared by the files that render the top-level commands and
// the live commands.

#include <kiv/render.hpp>

#include <string>

namespace kiv {

template <class Variant> void render_variant(std::string& out, const Variant& value) {
    out += variant_name<Variant>();
    bool first = true;
    visit_fields<Variant>([&](const auto& row) {
        out += first ? " { " : ", ";
        first = false;
        out += row.name;
        out += ": ";
        render_into(out, value.*(row.member));
        return true;
    });
    if (!first) out += " }";
}

}  // namespace kiv
