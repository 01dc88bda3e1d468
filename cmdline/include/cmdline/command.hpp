#pragma once
// A command: its arguments, argument groups and subcommands, configured by chained setters.
// All containers draw from one memory resource, so a whole tree can live in a single arena.
// A subcommand built elsewhere is copied into its parent's memory when added, so a tree never
// holds memory of two resources: an arena-built tree may be released with its arena, unrun.

#include <cmdline/arg.hpp>
#include <cmdline/arg_group.hpp>

#include <initializer_list>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

namespace cmdline {

class Command {
public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    explicit Command(std::string_view name, const allocator_type& memory = {});
    // The whole subtree, held in `memory`: moved as it is when it already lives there.
    Command(const Command& other, const allocator_type& memory);
    Command(Command&& other, const allocator_type& memory);
    Command(const Command&) = default;
    Command(Command&&) noexcept = default;
    Command& operator=(const Command&) = default;
    Command& operator=(Command&&) = default;
    ~Command() = default;

    Command& about(std::string_view text) noexcept {
        about_ = text;
        return *this;
    }
    // Long help falls back to the about text when no long description is declared.
    Command& long_about(std::string_view text) noexcept {
        long_about_ = text;
        return *this;
    }
    Command& no_long_about() noexcept {
        long_about_ = {};
        return *this;
    }
    Command& version(std::string_view text) noexcept {
        version_ = text;
        return *this;
    }
    Command& hidden(bool on = true) noexcept {
        hidden_ = on;
        return *this;
    }
    Command& hidden_alias(std::string_view alias);
    // With no word at all after the command (a lone "--" counts as none), show its help as an error.
    Command& arg_required_else_help(bool on = true) noexcept {
        arg_required_else_help_ = on;
        return *this;
    }
    Command& subcommand_required(bool on = true) noexcept {
        subcommand_required_ = on;
        return *this;
    }

    Command& arg(const Arg& arg);
    Command& args(std::initializer_list<Arg> declared);
    Command& args(std::span<const Arg> declared);
    Command& group(const ArgGroup& group);
    // A new, empty group held where it lives in this command, ready for its members.
    ArgGroup& add_group(std::string_view id);
    // Appended after the subcommands already added; help lists them in this order.
    Command& subcommand(Command&& child);
    Command& add_subcommand(std::string_view name);
    // Sizes the containers once when the counts are known up front.
    Command& reserve(std::size_t args, std::size_t subcommands);

    std::string_view name() const noexcept { return name_; }
    std::string_view get_about() const noexcept { return about_; }
    std::string_view get_long_about() const noexcept { return long_about_.empty() ? about_ : long_about_; }
    std::string_view get_version() const noexcept { return version_; }
    bool is_hidden() const noexcept { return hidden_; }
    bool is_arg_required_else_help() const noexcept { return arg_required_else_help_; }
    bool is_subcommand_required() const noexcept { return subcommand_required_; }
    std::span<const std::string_view> aliases() const noexcept { return aliases_; }
    std::span<const Arg> args() const noexcept { return args_; }
    std::span<const ArgGroup> groups() const noexcept { return groups_; }
    std::span<const Command> subcommands() const noexcept { return subcommands_; }
    bool has_subcommands() const noexcept { return !subcommands_.empty(); }

    // By name or alias; nullptr when none matches.
    const Command* find_subcommand(std::string_view word) const noexcept;
    const Arg* find_arg(std::string_view id) const noexcept;
    const Arg* find_long(std::string_view long_name) const noexcept;
    const Arg* find_short(char letter) const noexcept;
    bool has_options() const noexcept;
    bool has_positionals() const noexcept;

    std::pmr::memory_resource* memory() const noexcept { return args_.get_allocator().resource(); }

private:
    std::string_view name_;
    std::string_view about_;
    std::string_view long_about_;
    std::string_view version_;
    std::pmr::vector<std::string_view> aliases_;
    std::pmr::vector<Arg> args_;
    std::pmr::vector<ArgGroup> groups_;
    std::pmr::vector<Command> subcommands_;
    bool hidden_ = false;
    bool arg_required_else_help_ = false;
    bool subcommand_required_ = false;
};

}  // namespace cmdline
