// The takes of the extraction, one per field type.

#include "extraction.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv::extraction {

namespace {

// Returns false so that a take can record the error and stop in one statement. emplace replaces a
// failure stored earlier.
bool fail(Extraction& extraction, ParseError error) {
    extraction.failure.emplace(std::move(error));
    return false;
}

// A field that must have a value: a missing one ends the extraction.
template <class T> bool take_required(Extraction& extraction, std::string_view id, T& field) {
    std::optional<T> value = extraction.matches.remove_one<T>(id);
    if (!value)
        return fail(extraction,
                    ParseError(cmdline::ErrorKind::MissingRequiredArgument,
                               "the following required argument was not provided: " + std::string(id)));
    // Reached only with a value, so a failed take leaves the field as it was.
    field = std::move(*value);
    return true;
}

// A missing value is no failure: the field is overwritten with std::nullopt and the extraction
// goes on.
template <class T> bool take_optional(Extraction& extraction, std::string_view id, std::optional<T>& field) {
    field = extraction.matches.remove_one<T>(id);
    return true;
}

}  // namespace

bool take(Extraction& extraction, std::string_view id, std::string& field) {
    return take_required(extraction, id, field);
}

// A flag is taken as a required value too, so the matches must hold false for a flag that was not
// typed.
bool take(Extraction& extraction, std::string_view id, bool& field) {
    return take_required(extraction, id, field);
}

bool take(Extraction& extraction, std::string_view id, std::uint64_t& field) {
    return take_required(extraction, id, field);
}

bool take(Extraction& extraction, std::string_view id, std::uint32_t& field) {
    return take_required(extraction, id, field);
}

bool take(Extraction& extraction, std::string_view id, std::optional<std::string>& field) {
    return take_optional(extraction, id, field);
}

bool take(Extraction& extraction, std::string_view id, std::optional<std::uint64_t>& field) {
    return take_optional(extraction, id, field);
}

bool take(Extraction& extraction, std::string_view id, std::optional<std::filesystem::path>& field) {
    return take_optional(extraction, id, field);
}

// Without values the field is not touched, so a freshly built command keeps its empty list.
bool take(Extraction& extraction, std::string_view id, std::vector<std::string>& field) {
    if (auto values = extraction.matches.remove_many(id)) field = std::move(*values);
    return true;
}

// The id goes unused because the nested set reads the matches as a whole. Its error is passed on
// unchanged, and the field is assigned only after the subcommand was extracted in full.
bool take(Extraction& extraction, std::string_view, LiveCommands& field) {
    Result<LiveCommands> live = LiveCommands::from_matches(extraction.matches);
    if (!live) return fail(extraction, std::move(live).error());
    field = std::move(live).value();
    return true;
}

}  // namespace kiv::extraction
