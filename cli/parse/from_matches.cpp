// Extraction: a parser Matches becomes a model value, field by field in declaration order,
// each field taken out under the identifier of its own name.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>

#include <cmdline/matches.hpp>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

namespace kiv {

namespace {

ParseError missing_argument(std::string_view id) {
    return ParseError(cmdline::ErrorKind::MissingRequiredArgument,
                      "the following required argument was not provided: " + std::string(id));
}

// Each take fills one field, or returns the failure that ends the extraction.
template <class T>
std::optional<ParseError> take(cmdline::Matches& matches, std::string_view id, T& field) {
    // T is deduced from the field, so the member's declared type decides which type is asked for
    // under this identifier.
    std::optional<T> value = matches.remove_one<T>(id);
    if (!value) return missing_argument(id);
    field = std::move(*value);
    return std::nullopt;
}

// Partial ordering prefers this overload for an optional field. The plain one would deduce T as
// the optional itself and report an absent value as a missing argument; here absence is a success
// that leaves the field empty.
template <class T>
std::optional<ParseError> take(cmdline::Matches& matches, std::string_view id, std::optional<T>& field) {
    field = matches.remove_one<T>(id);
    return std::nullopt;
}

std::optional<ParseError> take(cmdline::Matches& matches, std::string_view id, std::vector<std::string>& field) {
    // With no values recorded, the field keeps what the value-initialized variant gave it, and
    // extraction goes on.
    if (auto values = matches.remove_many(id)) field = std::move(*values);
    return std::nullopt;
}

// The identifier goes unused because a live command is a nested subcommand, not a recorded value:
// extraction re-enters extract_set with the enclosing command's Matches, and a failure there ends
// the outer extraction too.
std::optional<ParseError> take(cmdline::Matches& matches, std::string_view, LiveCommands& field) {
    Result<LiveCommands> live = LiveCommands::from_matches(matches);
    if (!live) return std::move(live).error();
    field = std::move(live).value();
    return std::nullopt;
}

// The fold over && runs left to right and stops once a take sets the failure. If the second of
// three fields fails, the third is never taken and the second's failure is returned. A variant
// with no fields succeeds at once.
template <class Variant>
std::optional<ParseError> extract_variant(cmdline::Matches& matches, Variant& value) {
    std::optional<ParseError> failure;
    // The first field that fails ends the extraction.
    std::apply(
        [&](const auto&... field) {
            (void)(((failure = take(matches, field.name, value.*(field.member))), !failure) && ...);
        },
        Variant::fields());
    return failure;
}

template <class Set, std::size_t I>
Result<Set> extract_alternative(cmdline::Matches& matches) {
    // Filled as a local first, so a failed extraction never yields a partly filled Set.
    std::variant_alternative_t<I, typename Set::variant> value{};
    if (std::optional<ParseError> failure = extract_variant(matches, value)) return std::move(*failure);
    return Set(std::in_place_index<I>, std::move(value));
}

// The variant whose command name is the chosen subcommand's, filled from its own Matches.
template <class Set, std::size_t... I>
Result<Set> extract_set(cmdline::Matches& matches, std::index_sequence<I...>) {
    std::optional<std::pair<std::string_view, cmdline::Matches>> chosen = matches.remove_subcommand();
    if (!chosen)
        return ParseError(cmdline::ErrorKind::MissingSubcommand, "a subcommand is required but one was not provided");
    using Extractor = Result<Set> (*)(cmdline::Matches&);
    // The pack expands to one row per alternative, pairing its name with the extractor for the
    // same index. All extractors share one signature, so a runtime name can select a compile-time
    // type.
    static constexpr std::pair<std::string_view, Extractor> by_name[] = {
        {std::variant_alternative_t<I, typename Set::variant>::command_name, &extract_alternative<Set, I>}...};
    for (const auto& entry : by_name)
        if (entry.first == chosen->first) return entry.second(chosen->second);
    return ParseError(cmdline::ErrorKind::InvalidSubcommand,
                      "the subcommand '" + std::string(chosen->first) + "' wasn't recognized");
}

template <class Set>
Result<Set> extract_set(cmdline::Matches& matches) {
    return extract_set<Set>(matches, std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

}  // namespace

Result<LiveCommands> LiveCommands::from_matches(cmdline::Matches& matches) {
    return extract_set<LiveCommands>(matches);
}

Result<Commands> Commands::from_matches(cmdline::Matches& matches) {
    return extract_set<Commands>(matches);
}

// No subcommand, or a name outside Commands, gives a default Cli as a success, not an error. The
// name is checked before Commands::from_matches removes the subcommand from the Matches.
Result<Cli> Cli::from_matches(cmdline::Matches& matches) {
    const std::optional<std::string_view> name = matches.subcommand_name();
    if (!name || !has_subcommand(*name)) return Cli{};
    Result<Commands> command = Commands::from_matches(matches);
    if (!command) return std::move(command).error();
    return Cli{std::move(command).value()};
}

}  // namespace kiv
