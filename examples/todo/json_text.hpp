// SPDX-License-Identifier: MIT
#pragma once
// Writing JSON by hand: todo prints one flat object, so a writer of a few value kinds does.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace todo {

class JsonObject {
public:
    void text(std::string_view key, std::string_view value);
    void boolean(std::string_view key, bool value);
    void number(std::string_view key, std::uint64_t value);
    void number(std::string_view key, std::optional<std::int64_t> value);  // null when absent
    void number(std::string_view key, std::optional<double> value);        // null when absent
    void texts(std::string_view key, std::span<const std::string> values);
    void numbers(std::string_view key, std::span<const std::uint64_t> values);

    // The object, on one line.
    [[nodiscard]] std::string finished() const { return out_ + "}\n"; }

private:
    void key(std::string_view name);

    std::string out_ = "{";
};

// `bytes` as a JSON string: quotes, backslashes and control characters escaped, every byte
// that is not valid UTF-8 as U+FFFD.
std::string json_string(std::string_view bytes);

}  // namespace todo
