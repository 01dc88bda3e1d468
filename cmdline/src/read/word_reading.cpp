// SPDX-License-Identifier: MIT
#include "read/word_reading.hpp"

#include "parse/values.hpp"
#include "tree/builtins.hpp"

namespace cmdline::parsing {

namespace {

// The exact name is tried first, so a declared "no-color" wins over the negation of "color". The
// empty name, as in "--=x", names nothing. `negated` is written only when the negated form
// matches.
const Arg* own_long(const Command& command, std::string_view name, bool& negated) noexcept {
    if (name.empty()) return nullptr;
    if (const Arg* arg = command.find_long(name)) return arg;
    if (name.starts_with("no-")) {
        const Arg* arg = command.find_long(name.substr(3));
        if (arg != nullptr && arg->is_negatable()) {
            negated = true;
            return arg;
        }
    }
    return nullptr;
}

}  // namespace

FoundArg find_long(const Frame& frame, std::string_view name) noexcept {
    FoundArg out;
    // The walk goes from the innermost command outwards, so a nearer declaration hides a global
    // one of the same name further up.
    for (const Frame* f = &frame; f != nullptr; f = f->parent) {
        out.arg = own_long(*f->command, name, out.negated);
        if (out.arg != nullptr && (f == &frame || out.arg->is_global())) {
            out.owner = f;
            return out;
        }
        // Drops a match that is not global, along with its `negated` mark, so that neither leaks
        // into the next frame or the built-in lookup.
        out = {};
    }
    // The built-in options come after every declared one in reach.
    out.arg = builtins::find_long(*frame.command, name);
    if (out.arg != nullptr) out.owner = &frame;
    return out;
}

FoundArg find_short(const Frame& frame, char letter) noexcept {
    for (const Frame* f = &frame; f != nullptr; f = f->parent) {
        const Arg* arg = f->command->find_short(letter);
        if (arg != nullptr && (f == &frame || arg->is_global())) return {arg, f, false};
    }
    if (const Arg* arg = builtins::find_short(*frame.command, letter)) return {arg, &frame, false};
    return {};
}

bool is_negative_value(const Frame& frame, ValueType type, std::string_view word) noexcept {
    if (!is_signed_number(type) || !detail::is_negative_number(word)) return false;
    // One digit option in reach rules out every negative number, not just those with that digit:
    // where "-1" is declared, "-5" is no value either.
    for (char digit = '0'; digit <= '9'; ++digit)
        if (find_short(frame, digit).arg != nullptr) return false;
    return true;
}

const Arg* positional_at(const Command& command, std::size_t index) noexcept {
    std::size_t seen = 0;
    for (const Arg& arg : command.args()) {
        if (!arg.is_positional()) continue;
        if (seen++ == index) return &arg;
    }
    return nullptr;
}

const Arg* free_positional(const Command& command, const Matches& matches) noexcept {
    // Declaration order decides. A positional that takes many is returned even when it already has
    // values, so those declared after it are not reached.
    for (const Arg& arg : command.args())
        if (arg.is_positional() && (arg.takes_many() || !matches.contains(arg.id()))) return &arg;
    return nullptr;
}

}  // namespace cmdline::parsing
