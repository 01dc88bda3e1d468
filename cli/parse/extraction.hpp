#pragma once
// Extraction: a parser Matches becomes a model value, field by field in declaration order,
// each field taken out under the identifier of its own name. The top-level commands and the
// live commands are extracted in files of their own, which share these templates.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kiv::extraction {

// One extraction: the Matches values are taken from, and the failure that ended it, if any.
// Each take fills one field and returns false when the extraction must stop; the failure is
// written in the take for the field's type, so a variant's own code is only calls and tests.
struct Extraction {
    cmdline::Matches& matches;
    std::optional<ParseError> failure;

    bool fail(ParseError error) {
        failure.emplace(std::move(error));
        return false;
    }
    bool missing(std::string_view id) {
        return fail(ParseError(cmdline::ErrorKind::MissingRequiredArgument,
                               "the following required argument was not provided: " + std::string(id)));
    }
};

template <class T>
bool take(Extraction& extraction, std::string_view id, T& field) {
    std::optional<T> value = extraction.matches.remove_one<T>(id);
    if (!value) return extraction.missing(id);
    field = std::move(*value);
    return true;
}

template <class T>
bool take(Extraction& extraction, std::string_view id, std::optional<T>& field) {
    field = extraction.matches.remove_one<T>(id);
    return true;
}

inline bool take(Extraction& extraction, std::string_view id, std::vector<std::string>& field) {
    if (auto values = extraction.matches.remove_many(id)) field = std::move(*values);
    return true;
}

inline bool take(Extraction& extraction, std::string_view, LiveCommands& field) {
    Result<LiveCommands> live = LiveCommands::from_matches(extraction.matches);
    if (!live) return extraction.fail(std::move(live).error());
    field = std::move(live).value();
    return true;
}

// Makes alternative I the value of `out` and fills it where it lives, field by field: no
// alternative is built elsewhere and moved in. The first field that fails ends the extraction.
template <class Set, std::size_t I>
bool extract_alternative(Extraction& extraction, Set& out) {
    using Variant = std::variant_alternative_t<I, typename Set::variant>;
    Variant& value = out.template emplace<I>();
    return Variant::fields([&](const auto& field) { return take(extraction, field.name, value.*(field.member)); });
}

template <class Set, std::size_t... I>
Result<Set> extract_set(cmdline::Matches& matches, std::index_sequence<I...>) {
    std::optional<std::pair<std::string_view, cmdline::Matches>> chosen = matches.remove_subcommand();
    if (!chosen)
        return ParseError(cmdline::ErrorKind::MissingSubcommand, "a subcommand is required but one was not provided");
    using Extractor = bool (*)(Extraction&, Set&);
    static constexpr std::pair<std::string_view, Extractor> by_name[] = {
        {std::variant_alternative_t<I, typename Set::variant>::command_name, &extract_alternative<Set, I>}...};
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

template <class Set>
Result<Set> extract_set(cmdline::Matches& matches) {
    return extract_set<Set>(matches, std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

}  // namespace kiv::extraction
