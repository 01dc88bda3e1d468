// SPDX-License-Identifier: MIT
// The takes of typed filling, one per value type, and the choice of a subcommand.

#include <cmdline/typed_fill.hpp>

#include "parse/matches_writer.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

// The typed front end's read side of Matches.
class MatchesSlots {
public:
    // The entry of the row at `slot` when the Matches were made by the row's own tree: there,
    // entry i is the command's argument i, whose identifier is the row's name itself (the same
    // storage, not only the same text). Null for Matches of any other tree.
    static Matches::Entry* own_entry(Matches& matches, detail::Slot slot) noexcept {
        if (slot.position >= matches.entries_.size()) return nullptr;
        Matches::Entry& entry = matches.entries_[slot.position];
        const bool own = entry.id.data() == slot.name.data() && entry.id.size() == slot.name.size();
        return own ? &entry : nullptr;
    }

    static detail::Chosen chosen_of(Matches& matches, std::span<const std::string_view> names) noexcept {
        Matches::Subcommand* chosen = matches.subcommand_;
        if (chosen == nullptr) return {std::nullopt, nullptr, {}};
        // The set's own tree lists its commands in the set's order, under the declarations' names.
        const std::size_t position = chosen->position;
        if (position < names.size() && names[position].data() == chosen->name.data()
            && names[position].size() == chosen->name.size())
            return {position, &chosen->matches, chosen->name};
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == chosen->name) return {i, &chosen->matches, chosen->name};
        return {std::nullopt, &chosen->matches, chosen->name};
    }
};

namespace detail {

bool fail(Filling& filling, Error error) {
    filling.failure.emplace(std::move(error));
    return false;
}

// The facts only: the output layer writes the sentences.
Error missing_value(std::string_view id) {
    ErrorContext context;
    context.rule = ErrorRule::NotProvided;
    context.others.emplace_back(id);
    return Error(ErrorKind::MissingRequiredArgument, std::move(context));
}

Error missing_subcommand() {
    ErrorContext context;
    context.rule = ErrorRule::SubcommandRequired;
    return Error(ErrorKind::MissingSubcommand, std::move(context));
}

Error unknown_subcommand(std::string_view name) {
    ErrorContext context;
    context.rule = ErrorRule::SubcommandNotInSet;
    context.word = std::string(name);
    return Error(ErrorKind::InvalidSubcommand, std::move(context));
}

Chosen chosen_of(Matches& matches, std::span<const std::string_view> names) noexcept {
    return MatchesSlots::chosen_of(matches, names);
}

template <MatchValue T> bool take(Filling& filling, Slot slot, T& field) {
    if (auto* entry = MatchesSlots::own_entry(filling.matches, slot)) {
        if (entry->count == 0) return fail(filling, missing_value(slot.name));
        entry->count = 0;
        field = value_as<T>(entry->first);
        return true;
    }
    std::optional<T> value = filling.matches.remove_one<T>(slot.name);
    if (!value) return fail(filling, missing_value(slot.name));
    field = std::move(*value);
    return true;
}

template <MatchValue T> bool take(Filling& filling, Slot slot, std::optional<T>& field) {
    if (auto* entry = MatchesSlots::own_entry(filling.matches, slot)) {
        if (entry->count == 0) {
            field.reset();
        } else {
            entry->count = 0;
            field = value_as<T>(entry->first);
        }
        return true;
    }
    field = filling.matches.remove_one<T>(slot.name);
    return true;
}

template <MatchValue T> bool take(Filling& filling, Slot slot, std::vector<T>& field) {
    if (auto* entry = MatchesSlots::own_entry(filling.matches, slot)) {
        if (entry->count == 0) return true;
        field.clear();
        field.reserve(entry->count);
        field.push_back(value_as<T>(entry->first));
        for (const MatchValueRecord& value : entry->more) field.push_back(value_as<T>(value));
        entry->count = 0;
        entry->more.clear();
        return true;
    }
    if (auto values = filling.matches.remove_many<T>(slot.name)) field = std::move(*values);
    return true;
}

std::optional<std::size_t> take_choice(Filling& filling, Slot slot, std::span<const PossibleValue> names) {
    if (auto* entry = MatchesSlots::own_entry(filling.matches, slot)) {
        if (entry->count == 0) return std::nullopt;
        entry->count = 0;
        return static_cast<std::size_t>(entry->first.number);  // the parse kept its place among the names
    }
    return filling.matches.remove_choice(slot.name, names);
}

void take_choices(Filling& filling, Slot slot, std::span<const PossibleValue> names, AddChoice add, void* list) {
    if (auto* entry = MatchesSlots::own_entry(filling.matches, slot)) {
        if (entry->count == 0) return;
        add(list, static_cast<std::size_t>(entry->first.number));
        for (const MatchValueRecord& value : entry->more) add(list, static_cast<std::size_t>(value.number));
        entry->count = 0;
        entry->more.clear();
        return;
    }
    if (auto words = filling.matches.remove_many<std::string>(slot.name))
        for (const std::string& word : *words)
            if (const std::optional<std::size_t> place = index_of(names, word)) add(list, *place);
}

#define CMDLINE_TYPED_TAKE(T)                                 \
    template bool take<T>(Filling&, Slot, T&);                \
    template bool take<T>(Filling&, Slot, std::optional<T>&); \
    template bool take<T>(Filling&, Slot, std::vector<T>&);
CMDLINE_DETAIL_TAKEN_OUT_TYPES(CMDLINE_TYPED_TAKE)
#undef CMDLINE_TYPED_TAKE

}  // namespace detail

}  // namespace cmdline
