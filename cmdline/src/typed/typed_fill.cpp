// SPDX-License-Identifier: MIT
// The takes of typed filling, one per field type.

#include <cmdline/typed_fill.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline::detail {

bool fail(Filling& filling, Error error) {
    filling.failure.emplace(std::move(error));
    return false;
}

Error missing_value(std::string_view id) {
    return Error(ErrorKind::MissingRequiredArgument,
                 "the following required argument was not provided: " + std::string(id));
}

Error missing_subcommand() {
    return Error(ErrorKind::MissingSubcommand, "a subcommand is required but one was not provided");
}

Error unknown_subcommand(std::string_view name) {
    return Error(ErrorKind::InvalidSubcommand, "the subcommand '" + std::string(name) + "' wasn't recognized");
}

// The common field types: the generic steps, compiled here once, so that a program's own code
// only calls them.
bool take(Filling& filling, std::string_view id, std::string& field) {
    return take<std::string>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, bool& field) { return take<bool>(filling, id, field); }

bool take(Filling& filling, std::string_view id, std::uint64_t& field) {
    return take<std::uint64_t>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::uint32_t& field) {
    return take<std::uint32_t>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::filesystem::path& field) {
    return take<std::filesystem::path>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::optional<std::string>& field) {
    return take<std::string>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::optional<std::uint64_t>& field) {
    return take<std::uint64_t>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::optional<std::uint32_t>& field) {
    return take<std::uint32_t>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::optional<std::filesystem::path>& field) {
    return take<std::filesystem::path>(filling, id, field);
}

bool take(Filling& filling, std::string_view id, std::vector<std::string>& field) {
    if (auto values = filling.matches.remove_many(id)) field = std::move(*values);
    return true;
}

}  // namespace cmdline::detail
