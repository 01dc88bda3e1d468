/*
 * Stores the values of a parse by argument identifier and hands them out by type. MatchesWriter
 * fills the entries; the take overloads and remove_many then move through them by identifier and
 * empty what they return. An emptied entry stays in the list with a count of 0, so every reader
 * has to treat that count as absent. A chosen subcommand has a Matches of its own, nested in its
 * parent's.
 */
#include <cmdline/matches.hpp>

#include "matches_writer.hpp"
#include "path_text.hpp"

#include <string>

namespace cmdline {

std::string_view to_string(ValueType type) noexcept {
    switch (type) {
        case ValueType::Text: return "text";
        case ValueType::Bool: return "true/false";
        case ValueType::U64: return "u64";
        case ValueType::U32: return "u32";
        case ValueType::Path: return "path";
    }
    return "?";
}

TypeMismatch::TypeMismatch(std::string_view id, ValueType recorded, ValueType requested)
    : std::logic_error("argument '" + std::string(id) + "' was recorded as " + std::string(to_string(recorded))
                       + " but taken as " + std::string(to_string(requested))),
      id_(id) {}

Matches::Matches() noexcept = default;
Matches::Matches(Matches&&) noexcept = default;
Matches& Matches::operator=(Matches&&) noexcept = default;
Matches::~Matches() = default;

namespace {

template <class Entries> auto* find_in(Entries& entries, std::string_view id) noexcept {
    for (auto& entry : entries)
        if (entry.id == id) return &entry;
    // The cast gives null the same pointer type as &entry, as a deduced return type requires.
    // decltype does not evaluate front(), so an empty list is fine.
    return static_cast<decltype(&entries.front())>(nullptr);
}

// The entry's single value as `requested`, taken out; nothing when none is recorded. A value
// of another type throws, or is reported in `mismatch` when that is given.
template <class Entry> const MatchValueRecord* take_single(Entry* entry, std::string_view id, ValueType requested,
                                                           ValueType* mismatch, bool& type_matches) {
    // An absent value is not a mismatch, so this stays true when nothing is recorded.
    type_matches = true;
    if (entry == nullptr || entry->count == 0) return nullptr;
    if (entry->type != requested) {
        // Thrown before the count is cleared, so the value is still there for a take with the
        // right type.
        if (mismatch == nullptr) throw TypeMismatch(id, entry->type, requested);
        *mismatch = entry->type;
        type_matches = false;
        return nullptr;
    }
    entry->count = 0;  // taken out: a second take finds nothing
    // Only the count was cleared; the record stays in the entry, so the caller can still read
    // through this pointer.
    return &entry->first;
}

}  // namespace

bool Matches::contains(std::string_view id) const noexcept {
    const Entry* entry = find_in(entries_, id);
    return entry != nullptr && entry->count > 0;
}

std::optional<ValueType> Matches::value_type(std::string_view id) const noexcept {
    const Entry* entry = find_in(entries_, id);
    if (entry == nullptr || entry->count == 0) return std::nullopt;
    return entry->type;
}

void MatchesWriter::record(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value) {
    // A repeated identifier extends its entry, whose type stays that of the first record. After
    // three values `first` holds one, `more` holds two and the count is 3.
    if (Matches::Entry* entry = find_in(matches.entries_, id)) {
        if (entry->count == 0)
            entry->first = value;
        else
            entry->more.push_back(value);
        ++entry->count;
        return;
    }
    matches.entries_.push_back(Matches::Entry{id, type, value, {}, 1});
}

void MatchesWriter::set_subcommand(Matches& matches, std::string_view name, Matches&& chosen) {
    // A second call replaces the subcommand set before, as there is room for one only.
    matches.subcommand_ = std::make_unique<Matches::Subcommand>(Matches::Subcommand{name, std::move(chosen)});
}

std::optional<std::string_view> Matches::subcommand_name() const noexcept {
    if (!subcommand_) return std::nullopt;
    return subcommand_->name;
}

// True means only that the type did not conflict. When nothing is recorded the result is true as
// well and `out` is left untouched, so callers look at `out` to learn whether there was a value.
bool Matches::take(std::string_view id, std::optional<std::string>& out, ValueType* mismatch) {
    bool type_matches = true;
    if (const MatchValueRecord* value =
            take_single(find_in(entries_, id), id, ValueType::Text, mismatch, type_matches))
        out.emplace(value->text);
    return type_matches;
}

bool Matches::take(std::string_view id, std::optional<bool>& out, ValueType* mismatch) {
    bool type_matches = true;
    if (const MatchValueRecord* value =
            take_single(find_in(entries_, id), id, ValueType::Bool, mismatch, type_matches))
        out = value->number != 0;
    // A Bool is recorded in the same number field as the integers, with 0 for false.
    return type_matches;
}

bool Matches::take(std::string_view id, std::optional<std::uint64_t>& out, ValueType* mismatch) {
    bool type_matches = true;
    if (const MatchValueRecord* value =
            take_single(find_in(entries_, id), id, ValueType::U64, mismatch, type_matches))
        out = value->number;
    return type_matches;
}

// The cast keeps the low 32 bits, so it relies on a U32 entry having been recorded with a number
// in that range.
bool Matches::take(std::string_view id, std::optional<std::uint32_t>& out, ValueType* mismatch) {
    bool type_matches = true;
    if (const MatchValueRecord* value =
            take_single(find_in(entries_, id), id, ValueType::U32, mismatch, type_matches))
        out = static_cast<std::uint32_t>(value->number);
    return type_matches;
}

bool Matches::take(std::string_view id, std::optional<std::filesystem::path>& out, ValueType* mismatch) {
    bool type_matches = true;
    if (const MatchValueRecord* value =
            take_single(find_in(entries_, id), id, ValueType::Path, mismatch, type_matches))
        out = path_from_bytes(value->text);
    return type_matches;
}

std::optional<std::vector<std::string>> Matches::remove_many(std::string_view id) {
    Entry* entry = find_in(entries_, id);
    if (entry == nullptr || entry->count == 0) return std::nullopt;
    // There is no mismatch parameter here, so a wrong type always throws, and it does so before
    // anything is taken out.
    if (entry->type != ValueType::Text) throw TypeMismatch(id, entry->type, ValueType::Text);
    std::vector<std::string> values;
    values.reserve(entry->count);
    // The first value lives outside `more`, so it is added by itself to keep the order in which
    // the values were recorded.
    values.emplace_back(entry->first.text);
    for (const MatchValueRecord& value : entry->more) values.emplace_back(value.text);
    entry->count = 0;
    entry->more.clear();
    return values;
}

std::optional<std::pair<std::string_view, Matches>> Matches::remove_subcommand() {
    if (!subcommand_) return std::nullopt;
    // Moving the pointer out leaves subcommand_ null, so a second call returns nothing. The
    // returned name is a view of the text given to set_subcommand, which must outlive it.
    std::unique_ptr<Subcommand> taken = std::move(subcommand_);
    return std::pair<std::string_view, Matches>(taken->name, std::move(taken->matches));
}

}  // namespace cmdline
