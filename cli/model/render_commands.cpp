// The rendering of the top-level commands: the chosen variant, with its fields.

#include "render_variant.hpp"

#include <variant>

namespace kiv {

void render_into(std::string& out, const Commands& command) {
    std::visit([&](const auto& variant) { render_variant(out, variant); }, command);
}

}  // namespace kiv
