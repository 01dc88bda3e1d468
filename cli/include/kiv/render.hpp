// SPDX-License-Identifier: MIT
#pragma once
// The one-line diagnostic rendering of command values and of each field value:
// Send { target: "target", from: Some("from"), reply_to: None, deferred: true }

#include <kiv/model.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// Texts are quoted and escaped so that a rendering never spans lines.
void render_into(std::string& out, std::string_view text);
void render_into(std::string& out, const std::string& text);
// A literal is a text too: without this, render("text") would take the bool overload.
void render_into(std::string& out, const char* text);
void render_into(std::string& out, bool flag);
void render_into(std::string& out, std::uint64_t number);
void render_into(std::string& out, std::uint32_t number);
// Bytes that are not valid UTF-8 are written \xHH; a lone UTF-16 surrogate \u{d800}.
void render_into(std::string& out, const std::filesystem::path& path);
void render_into(std::string& out, const std::vector<std::string>& list);
// A set of commands: the chosen one, as `Send { target: "x", ... }`.
template <class Self, class List> void render_into(std::string& out, const CommandSet<Self, List>& set) {
    set.render_into(out);
}

template <class T> void render_into(std::string& out, const std::optional<T>& value) {
    if (!value) {
        out += "None";
        return;
    }
    out += "Some(";
    render_into(out, *value);
    out += ')';
}

template <class T> std::string render(const T& value) {
    std::string out;
    render_into(out, value);
    return out;
}

}  // namespace kiv
