#include <cmdline/matches.hpp>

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

Matches::~Matches() = default;

Matches::Entry* Matches::find(std::string_view id) noexcept {
    for (Entry& entry : entries_)
        if (entry.id == id) return &entry;
    return nullptr;
}

const Matches::Entry* Matches::find(std::string_view id) const noexcept {
    for (const Entry& entry : entries_)
        if (entry.id == id) return &entry;
    return nullptr;
}

bool Matches::contains(std::string_view id) const noexcept {
    const Entry* entry = find(id);
    return entry != nullptr && entry->count > 0;
}

void Matches::record(std::string_view id, ValueType type, Value value) {
    if (Entry* entry = find(id)) {
        if (entry->count == 0)
            entry->first = value;
        else
            entry->more.push_back(value);
        ++entry->count;
        return;
    }
    entries_.push_back(Entry{id, type, value, {}, 1});
}

void Matches::set_subcommand(std::string_view name, Matches&& matches) {
    subcommand_ = std::make_unique<SubcommandMatches>(SubcommandMatches{name, std::move(matches)});
}

std::optional<std::string_view> Matches::subcommand_name() const noexcept {
    if (!subcommand_) return std::nullopt;
    return subcommand_->name;
}

const Matches::Value* Matches::take_single(std::string_view id, ValueType requested) {
    Entry* entry = find(id);
    if (entry == nullptr || entry->count == 0) return nullptr;
    if (entry->type != requested) throw TypeMismatch(id, entry->type, requested);
    entry->count = 0;  // taken out: a second take finds nothing
    return &entry->first;
}

template <> std::optional<std::string> Matches::remove_one<std::string>(std::string_view id) {
    const Value* value = take_single(id, ValueType::Text);
    if (value == nullptr) return std::nullopt;
    return std::string(value->text);
}

template <> std::optional<bool> Matches::remove_one<bool>(std::string_view id) {
    const Value* value = take_single(id, ValueType::Bool);
    if (value == nullptr) return std::nullopt;
    return value->number != 0;
}

template <> std::optional<std::uint64_t> Matches::remove_one<std::uint64_t>(std::string_view id) {
    const Value* value = take_single(id, ValueType::U64);
    if (value == nullptr) return std::nullopt;
    return value->number;
}

template <> std::optional<std::uint32_t> Matches::remove_one<std::uint32_t>(std::string_view id) {
    const Value* value = take_single(id, ValueType::U32);
    if (value == nullptr) return std::nullopt;
    return static_cast<std::uint32_t>(value->number);
}

template <> std::optional<std::filesystem::path> Matches::remove_one<std::filesystem::path>(std::string_view id) {
    const Value* value = take_single(id, ValueType::Path);
    if (value == nullptr) return std::nullopt;
    return path_from_bytes(value->text);
}

std::optional<std::vector<std::string>> Matches::remove_many(std::string_view id) {
    Entry* entry = find(id);
    if (entry == nullptr || entry->count == 0) return std::nullopt;
    if (entry->type != ValueType::Text) throw TypeMismatch(id, entry->type, ValueType::Text);
    std::vector<std::string> values;
    values.reserve(entry->count);
    values.emplace_back(entry->first.text);
    for (const Value& value : entry->more) values.emplace_back(value.text);
    entry->count = 0;
    entry->more.clear();
    return values;
}

std::optional<std::pair<std::string_view, Matches>> Matches::remove_subcommand() {
    if (!subcommand_) return std::nullopt;
    std::unique_ptr<SubcommandMatches> taken = std::move(subcommand_);
    return std::pair<std::string_view, Matches>(taken->name, std::move(taken->matches));
}

}  // namespace cmdline
