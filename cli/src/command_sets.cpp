// SPDX-License-Identifier: MIT
// Every set of commands, compiled here once: copying, moving, destroying and comparing visit
// every alternative, the rendering has code for each, and none of it is compiled again in the
// files that hold a command. One generic definition serves every set.

#include <kiv/model.hpp>
#include <kiv/render.hpp>

#include <cmdline/declaration.hpp>

#include <string>
#include <variant>

namespace kiv {

namespace {

// Foo { field: value, ... }, or Foo alone for a command without fields.
template <class Command> void render_command(std::string& out, const Command& value) {
    out += variant_name<Command>();
    bool first = true;
    cmdline::visit_fields<Command>([&](const auto& row) {
        out += first ? " { " : ", ";
        first = false;
        out += row.name;
        out += ": ";
        render_into(out, value.*(row.member));
        return true;
    });
    if (!first) out += " }";
}

}  // namespace

template <class Self, class... Members>
CommandSet<Self, SetOf<Members...>>::CommandSet(const CommandSet& other) = default;

template <class Self, class... Members>
CommandSet<Self, SetOf<Members...>>::CommandSet(CommandSet&& other) noexcept = default;

// A copy, then a move: the variant's own copy assignment would be one more visit of every
// alternative to compile, and this one leaves the target unchanged when the copy throws.
template <class Self, class... Members>
CommandSet<Self, SetOf<Members...>>& CommandSet<Self, SetOf<Members...>>::operator=(const CommandSet& other) {
    if (this != &other) *this = CommandSet(other);
    return *this;
}

template <class Self, class... Members>
CommandSet<Self, SetOf<Members...>>& CommandSet<Self, SetOf<Members...>>::operator=(CommandSet&& other) noexcept =
    default;

template <class Self, class... Members> CommandSet<Self, SetOf<Members...>>::~CommandSet() = default;

template <class Self, class... Members>
bool CommandSet<Self, SetOf<Members...>>::operator==(const CommandSet& other) const {
    return static_cast<const std::variant<Members...>&>(*this)
           == static_cast<const std::variant<Members...>&>(other);
}

template <class Self, class... Members>
void CommandSet<Self, SetOf<Members...>>::render_into(std::string& out) const {
    std::visit([&](const auto& command) { render_command(out, command); },
               static_cast<const std::variant<Members...>&>(*this));
}

template class CommandSet<Commands, Commands::members>;
template class CommandSet<LiveCommands, LiveCommands::members>;

}  // namespace kiv
