// SPDX-License-Identifier: MIT
#include <cmdline/command.hpp>

#include <algorithm>
#include <utility>

namespace cmdline {

Command::Command(StaticText name, const allocator_type& memory)
    : name_(name), aliases_(memory), args_(memory), groups_(memory), subcommands_(memory) {}

Command::Command(const Command& other, const allocator_type& memory)
    : name_(other.name_),
      about_(other.about_),
      long_about_(other.long_about_),
      version_(other.version_),
      aliases_(other.aliases_, memory),
      args_(other.args_, memory),
      groups_(other.groups_, memory),
      subcommands_(other.subcommands_, memory),
      hidden_(other.hidden_),
      arg_required_else_help_(other.arg_required_else_help_),
      subcommand_required_(other.subcommand_required_) {}

// A container moved into other memory moves its elements one by one, each into that memory.
Command::Command(Command&& other, const allocator_type& memory)
    : name_(other.name_),
      about_(other.about_),
      long_about_(other.long_about_),
      version_(other.version_),
      aliases_(std::move(other.aliases_), memory),
      args_(std::move(other.args_), memory),
      groups_(std::move(other.groups_), memory),
      subcommands_(std::move(other.subcommands_), memory),
      hidden_(other.hidden_),
      arg_required_else_help_(other.arg_required_else_help_),
      subcommand_required_(other.subcommand_required_) {}

Command& Command::hidden_alias(StaticText alias) & {
    aliases_.push_back(alias);
    return *this;
}

Command& Command::arg(const Arg& arg) & {
    args_.push_back(arg);
    return *this;
}

Command& Command::args(std::initializer_list<Arg> declared) & {
    args_.append(std::span<const Arg>(declared.begin(), declared.size()));
    return *this;
}

Command& Command::args(std::span<const Arg> declared) & {
    args_.append(declared);
    return *this;
}

Command& Command::args(StaticArgs table) & {
    args_.refer_to(table.view());
    return *this;
}

ArgGroup& Command::add_group(StaticText id) & { return groups_.emplace_back(id); }

Command& Command::group(const ArgGroup& group) & {
    groups_.emplace_back(group);
    return *this;
}

Command& Command::subcommand(Command&& child) & {
    subcommands_.emplace_back(std::move(child));
    return *this;
}

Command& Command::add_subcommand(StaticText name) & { return subcommands_.emplace_back(name); }

Command& Command::reserve(std::size_t args, std::size_t subcommands) & {
    args_.reserve(args);
    subcommands_.reserve(subcommands);
    return *this;
}

const Command* Command::find_subcommand(std::string_view word) const noexcept {
    for (const Command& child : subcommands()) {
        if (child.name_ == word) return &child;
        for (const std::string_view alias : child.aliases_)
            if (alias == word) return &child;
    }
    return nullptr;
}

const Arg* Command::find_arg(std::string_view id) const noexcept {
    for (const Arg& arg : args())
        if (arg.id() == id) return &arg;
    return nullptr;
}

const Arg* Command::find_long(std::string_view long_name) const noexcept {
    for (const Arg& arg : args())
        if (!arg.long_name().empty() && arg.long_name() == long_name) return &arg;
    return nullptr;
}

const Arg* Command::find_short(char letter) const noexcept {
    for (const Arg& arg : args())
        if (arg.short_name() != '\0' && arg.short_name() == letter) return &arg;
    return nullptr;
}

bool Command::has_options() const noexcept {
    return std::ranges::any_of(args(), [](const Arg& a) { return !a.is_positional(); });
}

bool Command::has_positionals() const noexcept {
    return std::ranges::any_of(args(), [](const Arg& a) { return a.is_positional(); });
}

}  // namespace cmdline
