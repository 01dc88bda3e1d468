// SPDX-License-Identifier: MIT
#include <cmdline/matches.hpp>

#include "parse/matches_writer.hpp"

#include <bit>
#include <forward_list>
#include <functional>
#include <memory_resource>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace cmdline {

// Keeps the values recorded for a command's arguments and hands each out by identifier and type.
// Recording fills entries, found by place when the argument belongs to the span given to `open`
// and by identifier otherwise. Taking a value sets the entry's count to 0 but leaves the entry
// where it is, so places stay valid and the count alone tells whether a value is there. Recorded
// texts are views; those that need storage of their own live in `owned_`, and a chosen subcommand
// hangs below as a nested Matches allocated from the same memory resource as its parent's entries.
TypeMismatch::TypeMismatch(std::string_view id, ValueType recorded, ValueType requested)
    : std::logic_error("argument '" + std::string(id) + "' was recorded as " + std::string(to_string(recorded))
                       + " but taken as " + std::string(to_string(requested))),
      id_(id) {}

Matches::Matches() noexcept : Matches(std::pmr::get_default_resource()) {}

Matches::Matches(std::pmr::memory_resource* memory) noexcept : entries_(memory), owned_(memory) {}

// The containers hand over their storage, so views into owned texts stay good in the new object.
// `opened_` is emptied in `other` because its entries are gone and a lookup by place would index
// an empty vector; the null `subcommand_` keeps two destructors from freeing one object.
Matches::Matches(Matches&& other) noexcept
    : entries_(std::move(other.entries_)),
      opened_(std::exchange(other.opened_, {})),
      subcommand_(std::exchange(other.subcommand_, nullptr)),
      owned_(std::move(other.owned_)) {}

// Made anew from `other`, so that it takes other's memory resource too: the containers' own
// assignment would copy element by element between two resources, and could throw.
Matches& Matches::operator=(Matches&& other) noexcept {
    // Without this test a self-assignment would destroy the object and then build it from its own
    // remains.
    if (this != &other) {
        this->~Matches();
        ::new (static_cast<void*>(this)) Matches(std::move(other));
    }
    return *this;
}

Matches::~Matches() { drop_subcommand(); }

// Frees the subcommand through the resource that `set_subcommand` allocated it from. Its own
// Matches is destroyed with it, so a whole chain of nested subcommands goes, and the null
// afterwards lets the destructor run again over an already dropped one.
void Matches::drop_subcommand() noexcept {
    if (subcommand_ != nullptr) std::pmr::polymorphic_allocator<Subcommand>(memory()).delete_object(subcommand_);
    subcommand_ = nullptr;
}

namespace {

// Identifiers are mostly the very views the tree declared, so equal ones usually share their
// storage, and others mostly differ in size or first letter: the bytes are compared last.
bool same_id(std::string_view recorded, std::string_view id) noexcept {
    if (recorded.size() != id.size()) return false;
    // The emptiness test also guards the calls of front() below, which need at least one
    // character.
    if (recorded.data() == id.data() || recorded.empty()) return true;
    return recorded.front() == id.front() && recorded == id;
}

// A linear search in which the first entry under the identifier wins. The return type follows the
// constness of `entries`, so one template serves both readers and writers.
template <class Entries> auto* find_in(Entries& entries, std::string_view id) noexcept {
    for (auto& entry : entries)
        if (same_id(entry.id, id)) return &entry;
    return static_cast<decltype(&entries.front())>(nullptr);
}

// The entry's single value as `requested`, taken out; nothing when none is recorded. A value
// of another type throws, or is reported in `mismatch` when that is given.
template <class Entry> const MatchValueRecord* take_single(Entry* entry, std::string_view id, ValueType requested,
                                                           ValueType* mismatch, bool& type_matches) {
    type_matches = true;
    if (entry == nullptr || entry->count == 0) return nullptr;
    // Checked before the count is touched, so a value asked for as the wrong type stays recorded
    // and can still be taken as the right one.
    if (entry->type != requested) {
        if (mismatch == nullptr) throw TypeMismatch(id, entry->type, requested);
        *mismatch = entry->type;
        type_matches = false;
        return nullptr;
    }
    entry->count = 0;  // taken out: a second take finds nothing
    // The record itself is not erased, so the pointer can be read until the entry is written again
    // or moved.
    return &entry->first;
}

}  // namespace

bool Matches::contains(std::string_view id) const noexcept {
    const Entry* entry = find_in(entries_, id);
    // An entry alone proves nothing: `open` makes one with count 0 for each argument, and a taken
    // value leaves one behind.
    return entry != nullptr && entry->count > 0;
}

std::optional<ValueOrigin> Matches::origin(std::string_view id, std::size_t index) const noexcept {
    const Entry* entry = find_in(entries_, id);
    if (entry == nullptr || index >= entry->count) return std::nullopt;
    // The first value is stored apart from the rest, so index 2 reads more[1].
    const MatchValueRecord& value = index == 0 ? entry->first : entry->more[index - 1];
    return ValueOrigin{value.source, value.position};
}

std::optional<ValueType> Matches::value_type(std::string_view id) const noexcept {
    const Entry* entry = find_in(entries_, id);
    if (entry == nullptr || entry->count == 0) return std::nullopt;
    return entry->type;
}

void MatchesWriter::open(Matches& matches, std::span<const Arg> args) {
    matches.entries_.reserve(matches.entries_.size() + args.size());
    // Only a span whose first argument lands in entry 0 can be addressed by place. Arguments
    // opened on top of existing entries are appended and found by identifier.
    if (matches.entries_.empty()) matches.opened_ = args;
    for (const Arg& arg : args)
        matches.entries_.emplace_back(arg.id(), arg.value_type(), MatchValueRecord{}, 0, matches.memory());
}

template <class M> auto* MatchesWriter::entry_in(M& matches, const Arg& arg) noexcept {
    const std::span<const Arg> opened = matches.opened_;
    // std::less_equal and std::less order pointers even into unrelated arrays, where the built-in
    // operators promise no result. An argument inside the span has its entry at the same offset,
    // so the third one maps to entry 2; any other falls back to the search by identifier.
    if (std::less_equal<>{}(opened.data(), &arg) && std::less<>{}(&arg, opened.data() + opened.size()))
        return &matches.entries_[static_cast<std::size_t>(&arg - opened.data())];
    return find_in(matches.entries_, arg.id());
}

Matches::Entry* MatchesWriter::entry_of(Matches& matches, const Arg& arg) noexcept {
    return entry_in(matches, arg);
}

bool MatchesWriter::contains(const Matches& matches, const Arg& arg) noexcept {
    const Matches::Entry* entry = entry_in(matches, arg);
    return entry != nullptr && entry->count > 0;
}

namespace {

// A further value in `entry`; a new entry when there is none under the identifier.
void add_value(MatchesWriter::Entry* entry, std::pmr::vector<MatchesWriter::Entry>& entries, std::string_view id,
               ValueType type, MatchValueRecord value) {
    if (entry == nullptr) {
        // Growing the vector may move the entries, so an Entry pointer obtained earlier must not
        // be used after this.
        entries.emplace_back(id, type, value, 1, entries.get_allocator().resource());
        return;
    }
    // An opened or emptied entry takes its type from this value; while a value is present, the
    // type of a further one is ignored.
    if (entry->count == 0) {
        entry->type = type;
        entry->first = value;
    } else {
        entry->more.push_back(value);
    }
    ++entry->count;
}

// The one value of `entry`, in place of any it had.
void set_value(MatchesWriter::Entry* entry, std::pmr::vector<MatchesWriter::Entry>& entries, std::string_view id,
               ValueType type, MatchValueRecord value) {
    if (entry == nullptr) {
        entries.emplace_back(id, type, value, 1, entries.get_allocator().resource());
        return;
    }
    entry->type = type;
    entry->first = value;
    // Dropped along with the old first value, as the count of 1 below covers `first` only.
    entry->more.clear();
    entry->count = 1;
}

void count_one(MatchesWriter::Entry* entry, std::pmr::vector<MatchesWriter::Entry>& entries, std::string_view id,
               ValueType type, std::uint64_t max, MatchValueRecord origin) {
    if (entry == nullptr || entry->count == 0) {
        // The tally lives in the record's number, while the entry's count stays 1 to say that a
        // value is present. With a max of 0 the argument is thus recorded, with the number 0.
        origin.number = max == 0 ? 0U : 1U;
        set_value(entry, entries, id, type, origin);
        return;
    }
    // Stops at the limit rather than wrapping: with a max of 3, four calls leave 1, 2, 3, 3.
    // Source and position remain those of the first call.
    if (entry->first.number < max) ++entry->first.number;
}

}  // namespace

void MatchesWriter::record(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value) {
    add_value(find_in(matches.entries_, id), matches.entries_, id, type, value);
}

void MatchesWriter::record(Matches& matches, const Arg& arg, ValueType type, MatchValueRecord value) {
    add_value(entry_of(matches, arg), matches.entries_, arg.id(), type, value);
}

void MatchesWriter::replace(Matches& matches, std::string_view id, ValueType type, MatchValueRecord value) {
    set_value(find_in(matches.entries_, id), matches.entries_, id, type, value);
}

void MatchesWriter::replace(Matches& matches, const Arg& arg, ValueType type, MatchValueRecord value) {
    set_value(entry_of(matches, arg), matches.entries_, arg.id(), type, value);
}

void MatchesWriter::add_one(Matches& matches, std::string_view id, ValueType type, std::uint64_t max,
                            MatchValueRecord origin) {
    count_one(find_in(matches.entries_, id), matches.entries_, id, type, max, origin);
}

void MatchesWriter::add_one(Matches& matches, const Arg& arg, ValueType type, std::uint64_t max,
                            MatchValueRecord origin) {
    count_one(entry_of(matches, arg), matches.entries_, arg.id(), type, max, origin);
}

Matches* MatchesWriter::subcommand_matches(Matches& matches) noexcept {
    // Points into the parent's subcommand, so it goes stale once that is replaced or removed.
    return matches.subcommand_ != nullptr ? &matches.subcommand_->matches : nullptr;
}

namespace {

// Whether `text` lies in a text that `matches` holds itself (not in the argument vector nor
// in the tree's declarations).
bool held_by(const std::pmr::forward_list<std::pmr::string>& owned, std::string_view text) noexcept {
    // Tests where the text starts, by address and not by content; the end of a held string counts
    // too, so an empty view there is found.
    for (const std::pmr::string& held : owned)
        if (std::less_equal<>{}(held.data(), text.data())
            && std::less_equal<>{}(text.data(), held.data() + held.size()))
            return true;
    return false;
}

}  // namespace

void MatchesWriter::copy(const Matches& from, Matches& to, std::string_view id) {
    const Matches::Entry* entry = find_in(from.entries_, id);
    if (entry == nullptr || entry->count == 0) return;
    Matches::Entry* existing = find_in(to.entries_, id);
    // Values already in `to` win, whereas an entry that is merely open is filled below.
    if (existing != nullptr && existing->count > 0) return;
    Matches::Entry copied = *entry;
    // A text held by `from` (a value from the environment) is copied for `to`, so that it
    // outlives `from`; the others are views of words and declarations, which outlive both.
    if ((copied.type == ValueType::Text || copied.type == ValueType::Path) && !from.owned_.empty()) {
        if (held_by(from.owned_, copied.first.text)) copied.first.text = own(to, copied.first.text);
        for (MatchValueRecord& value : copied.more)
            if (held_by(from.owned_, value.text)) value.text = own(to, value.text);
    }
    // An open entry is filled where it stands. A second entry under the same identifier would be
    // hidden behind the empty one, since the search returns the first.
    if (existing != nullptr)
        *existing = std::move(copied);
    else
        to.entries_.push_back(std::move(copied));
}

std::string_view MatchesWriter::own(Matches& matches, std::string_view text) {
    // List nodes never move, so views returned earlier hold as more texts are added. In a vector,
    // growth would relocate short strings that keep their characters inside the string object.
    return matches.owned_.emplace_front(text);
}

void MatchesWriter::set_subcommand(Matches& matches, std::string_view name, std::size_t position,
                                   Matches&& chosen) {
    // The former subcommand is destroyed first, so `chosen` must not be the Matches it holds.
    matches.drop_subcommand();
    std::pmr::polymorphic_allocator<Matches::Subcommand> memory(matches.memory());
    Matches::Subcommand* place = memory.allocate(1);
    matches.subcommand_ = ::new (static_cast<void*>(place)) Matches::Subcommand{name, position, std::move(chosen)};
}

std::optional<std::string_view> Matches::subcommand_name() const noexcept {
    if (subcommand_ == nullptr) return std::nullopt;
    return subcommand_->name;
}

// Returns false only for a mismatch reported through `mismatch`; an absent value gives true and
// leaves `out` as it was.
template <class T> bool Matches::take(std::string_view id, std::optional<T>& out, ValueType* mismatch) {
    bool type_matches = true;
    if (const MatchValueRecord* value =
            take_single(find_in(entries_, id), id, value_type_of<T>(), mismatch, type_matches))
        out = value_as<T>(*value);
    return type_matches;
}

template <class T> void Matches::take_many(std::string_view id, std::optional<std::vector<T>>& out) {
    Entry* entry = find_in(entries_, id);
    if (entry == nullptr || entry->count == 0) return;
    // Thrown before `out` or the entry changes, so the values remain available after a failed
    // call.
    if (entry->type != value_type_of<T>()) throw TypeMismatch(id, entry->type, value_type_of<T>());
    std::vector<T>& values = out.emplace();
    values.reserve(entry->count);
    // `first` goes ahead of `more`, which keeps the values in the order they were recorded.
    values.push_back(value_as<T>(entry->first));
    for (const MatchValueRecord& value : entry->more) values.push_back(value_as<T>(value));
    entry->count = 0;
    entry->more.clear();
}

#define CMDLINE_MATCHES_TAKE(T)                                                      \
    template bool Matches::take<T>(std::string_view, std::optional<T>&, ValueType*); \
    template void Matches::take_many<T>(std::string_view, std::optional<std::vector<T>>&);
// The two templates are defined in this source file, so each type in the list is instantiated here
// for callers elsewhere to link against.
CMDLINE_DETAIL_TAKEN_OUT_TYPES(CMDLINE_MATCHES_TAKE)
#undef CMDLINE_MATCHES_TAKE

std::optional<std::vector<std::string>> Matches::remove_many(std::string_view id) {
    Entry* entry = find_in(entries_, id);
    if (entry == nullptr || entry->count == 0) return std::nullopt;
    // Only Text is accepted: values recorded as Path throw here too.
    if (entry->type != ValueType::Text) throw TypeMismatch(id, entry->type, ValueType::Text);
    std::vector<std::string> values;
    values.reserve(entry->count);
    // Copied into strings, so the result does not depend on the storage the recorded views point
    // to.
    values.emplace_back(entry->first.text);
    for (const MatchValueRecord& value : entry->more) values.emplace_back(value.text);
    entry->count = 0;
    entry->more.clear();
    return values;
}

std::optional<std::size_t> Matches::remove_choice(std::string_view id, std::span<const PossibleValue> names) {
    bool type_matches = true;
    // With a null mismatch pointer a value of another type throws. The value counts as taken from
    // here on, whatever the lookup in `names` then answers.
    const MatchValueRecord* value = take_single(find_in(entries_, id), id, ValueType::Text, nullptr, type_matches);
    if (value == nullptr) return std::nullopt;
    return index_of(names, value->text);
}

std::optional<std::pair<std::string_view, Matches>> Matches::remove_subcommand() {
    if (subcommand_ == nullptr) return std::nullopt;
    // The nested Matches is moved out before its holder is freed, and takes along the texts it
    // owns. Afterwards `subcommand_name` finds nothing.
    std::pair<std::string_view, Matches> taken(subcommand_->name, std::move(subcommand_->matches));
    drop_subcommand();
    return taken;
}

}  // namespace cmdline
