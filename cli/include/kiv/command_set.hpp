// SPDX-License-Identifier: MIT
#pragma once
// What every set of kiv's commands (Commands, LiveCommands) is: a variant of its command
// structs whose copying, moving, destroying, comparing and rendering are compiled once, in
// cli/src/command_sets.cpp, not in every file that holds a command.

#include <string>
#include <variant>

namespace kiv {

// The command structs of a set, in the order help lists them in.
template <class... Commands> struct SetOf {};

template <class Self, class List> class CommandSet;

// Self derives from it (and from the structs that name its commands, so that `Commands::Send`
// is spelled without an alias).
template <class Self, class... Members> class CommandSet<Self, SetOf<Members...>>
    : public std::variant<Members...> {
public:
    // Lower case, so that it never clashes with the name of a command.
    using members = SetOf<Members...>;
    using std::variant<Members...>::variant;

    CommandSet() = default;
    CommandSet(const CommandSet& other);
    CommandSet(CommandSet&& other) noexcept;
    CommandSet& operator=(const CommandSet& other);
    CommandSet& operator=(CommandSet&& other) noexcept;
    ~CommandSet();
    bool operator==(const CommandSet& other) const;

    // The one-line rendering of the chosen command, with its fields.
    void render_into(std::string& out) const;
};

}  // namespace kiv
