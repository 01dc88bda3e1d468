#pragma once
// Extraction: a parser Matches becomes a model value, field by field in declaration order,
// each field taken out under the identifier of its own name. The top-level commands and the
// live commands are extracted in files of their own, which share these templates.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kiv::extraction {

// One extraction: the Matches values are taken from, and the failure that ended it, if any.
struct Extraction {
    cmdline::Matches& matches;
    std::optional<ParseError> failure;
};

// Each take fills one field from the value recorded under `id` and returns false when the
// extraction must stop, with the failure recorded. There is one take per field type, compiled
// once (extraction.cpp), so that each variant's own code is only calls and tests.
bool take(Extraction& extraction, std::string_view id, std::string& field);
bool take(Extraction& extraction, std::string_view id, bool& field);
bool take(Extraction& extraction, std::string_view id, std::uint64_t& field);
bool take(Extraction& extraction, std::string_view id, std::uint32_t& field);
bool take(Extraction& extraction, std::string_view id, std::optional<std::string>& field);
bool take(Extraction& extraction, std::string_view id, std::optional<std::uint64_t>& field);
bool take(Extraction& extraction, std::string_view id, std::optional<std::filesystem::path>& field);
bool take(Extraction& extraction, std::string_view id, std::vector<std::string>& field);
// The live command chosen under "live".
bool take(Extraction& extraction, std::string_view id, LiveCommands& field);

// Makes alternative I the value of `out` and fills it where it lives, field by field: no
// alternative is built elsewhere and moved in. The first field that fails ends the extraction.
template <class Set, std::size_t I> bool extract_alternative(Extraction& extraction, Set& out) {
    using Variant = std::variant_alternative_t<I, typename Set::variant>;
    Variant& value = out.template emplace<I>();
    return visit_fields<Variant>([&](const auto& row) { return take(extraction, row.name, value.*(row.member)); });
}

template <class Set, std::size_t... I>
Result<Set> extract_set(cmdline::Matches& matches, std::index_sequence<I...>) {
    std::optional<std::pair<std::string_view, cmdline::Matches>> chosen = matches.remove_subcommand();
    if (!chosen)
        return ParseError(cmdline::ErrorKind::MissingSubcommand,
                          "a subcommand is required but one was not provided");
    using Extractor = bool (*)(Extraction&, Set&);
    static constexpr std::pair<std::string_view, Extractor> by_name[] = {
        {std::variant_alternative_t<I, typename Set::variant>::declaration.name, &extract_alternative<Set, I>}...};
    for (const auto& entry : by_name) {
        if (entry.first != chosen->first) continue;
        Extraction extraction{chosen->second, std::nullopt};
        Result<Set> result(std::in_place);
        if (!entry.second(extraction, result.value())) return std::move(*extraction.failure);
        return result;
    }
    return ParseError(cmdline::ErrorKind::InvalidSubcommand,
                      "the subcommand '" + std::string(chosen->first) + "' wasn't recognized");
}

template <class Set> Result<Set> extract_set(cmdline::Matches& matches) {
    return extract_set<Set>(matches, std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

}  // namespace kiv::extraction
