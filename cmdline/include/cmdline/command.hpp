// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A command: its arguments, argument groups and subcommands, configured by chained setters.

#include <cmdline/arg.hpp>
#include <cmdline/arg_group.hpp>
#include <cmdline/node_view.hpp>
#include <cmdline/static_text.hpp>

#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

/// A table of arguments in storage that lasts as long as the program (a `static constexpr`
/// array): Command::args(StaticArgs) refers to it instead of copying it. Made with static_args().
class StaticArgs {
public:
    /// The table.
    [[nodiscard]] constexpr std::span<const Arg> view() const noexcept { return table_; }

private:
    friend constexpr StaticArgs static_args(std::span<const Arg> table) noexcept;
    constexpr explicit StaticArgs(std::span<const Arg> table) noexcept : table_(table) {}

    std::span<const Arg> table_;
};

/// Declares that `table` lives as long as the program, so that a command may refer to it
/// rather than copy it. Passing anything shorter-lived leaves the tree with a dangling view:
/// the caller answers for that promise, as with static_text().
[[nodiscard]] constexpr StaticArgs static_args(std::span<const Arg> table) noexcept { return StaticArgs(table); }

class Command;

/// What a command of a constant tree is made of: texts and tables that live as long as the
/// program, so that the command is a constant the compiler builds (see the typed front end).
struct ConstantCommand {
    StaticText name{};                            ///< See Command::name().
    StaticText about{};                           ///< See Command::about().
    StaticText version{};                         ///< See Command::version().
    std::span<const std::string_view> aliases{};  ///< Views of static texts.
    std::span<const Arg> args{};                  ///< A static table.
    std::span<const ArgGroup> groups{};           ///< A static table.
    std::span<const Command> subcommands{};       ///< A static table.
    bool hidden = false;                          ///< See Command::hidden().
    bool arg_required_else_help = false;          ///< See Command::arg_required_else_help().
    bool subcommand_required = false;             ///< See Command::subcommand_required().
};

/// One command of a tree: the root (the program) or a subcommand. Every container of a
/// command draws from one memory resource, so that a whole tree can live in a single arena;
/// texts are views over static storage (StaticText), so building a tree copies no text. A
/// command made from a ConstantCommand is a constant: it holds no memory, and is read the
/// same way as one a builder made.
/// Every setter works on a named command and on a temporary alike:
/// `root.subcommand(Command("list").about("List them"))`.
class Command {
public:
    /// The memory its containers draw from.
    using allocator_type = std::pmr::polymorphic_allocator<>;

    /// A command named `name`, whose containers draw from `memory`.
    explicit Command(StaticText name, const allocator_type& memory = {});
    /// A command of a constant tree, which refers to the tables of `parts`.
    constexpr explicit Command(const ConstantCommand& parts) noexcept
        : name_(parts.name),
          about_(parts.about),
          version_(parts.version),
          aliases_(parts.aliases),
          args_(parts.args),
          groups_(parts.groups),
          subcommands_(parts.subcommands),
          hidden_(parts.hidden),
          arg_required_else_help_(parts.arg_required_else_help),
          subcommand_required_(parts.subcommand_required) {}
    /// A copy of the whole subtree of `other`, held in `memory`.
    Command(const Command& other, const allocator_type& memory);
    /// The whole subtree of `other`, moved as it is when it already lives in `memory`, else
    /// copied into it: a tree never holds memory of two resources, so an arena-built tree may
    /// be released with its arena without being destroyed.
    Command(Command&& other, const allocator_type& memory);
    /// A copy of the whole subtree, held in the default memory resource.
    Command(const Command& other) : Command(other, allocator_type{}) {}
    /// Takes the whole subtree of the other command, and the memory it lives in.
    Command(Command&& other) noexcept;
    /// Copies the whole subtree of the other command into this command's memory.
    Command& operator=(const Command& other);
    /// Takes the whole subtree of the other command, which stays in this command's memory (it
    /// is copied when the other's lives in other memory).
    Command& operator=(Command&& other);
    constexpr ~Command() {
        if (held_ != nullptr) release();
    }

    /// The one-line description: first line of its help, its line in its parent's help.
    Command& about(StaticText text) & noexcept {
        about_ = text;
        return *this;
    }
    /// @copydoc about(StaticText)&
    Command&& about(StaticText text) && noexcept { return std::move(about(text)); }

    /// The description at the top of its own help, when it is longer than the about text.
    Command& long_about(StaticText text) & noexcept {
        long_about_ = text;
        return *this;
    }
    /// @copydoc long_about(StaticText)&
    Command&& long_about(StaticText text) && noexcept { return std::move(long_about(text)); }

    /// Drops a long description: its help starts with the about text.
    Command& no_long_about() & noexcept {
        long_about_ = {};
        return *this;
    }
    /// @copydoc no_long_about()&
    Command&& no_long_about() && noexcept { return std::move(no_long_about()); }

    /// The version `-V`/`--version` shows; a command without one has no such option.
    Command& version(StaticText text) & noexcept {
        version_ = text;
        return *this;
    }
    /// @copydoc version(StaticText)&
    Command&& version(StaticText text) && noexcept { return std::move(version(text)); }

    /// A hidden command parses as usual but is left out of help and suggestions.
    Command& hidden(bool on = true) & noexcept {
        hidden_ = on;
        return *this;
    }
    /// @copydoc hidden(bool)&
    Command&& hidden(bool on = true) && noexcept { return std::move(hidden(on)); }

    /// A further name that selects this command; never shown nor suggested.
    Command& hidden_alias(StaticText alias) &;
    /// @copydoc hidden_alias(StaticText)&
    Command&& hidden_alias(StaticText alias) && { return std::move(hidden_alias(alias)); }

    /// With no word at all after the command (a lone "--" counts as none), shows its help as
    /// an error (ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand).
    Command& arg_required_else_help(bool on = true) & noexcept {
        arg_required_else_help_ = on;
        return *this;
    }
    /// @copydoc arg_required_else_help(bool)&
    Command&& arg_required_else_help(bool on = true) && noexcept { return std::move(arg_required_else_help(on)); }

    /// A parse that chooses none of its subcommands fails.
    Command& subcommand_required(bool on = true) & noexcept {
        subcommand_required_ = on;
        return *this;
    }
    /// @copydoc subcommand_required(bool)&
    Command&& subcommand_required(bool on = true) && noexcept { return std::move(subcommand_required(on)); }

    /// Appends one argument; help and positional order follow the order of declaration.
    Command& arg(const Arg& arg) &;
    /// @copydoc arg(const Arg&)&
    Command&& arg(const Arg& arg) && { return std::move(this->arg(arg)); }

    /// Appends several arguments in one step.
    Command& args(std::initializer_list<Arg> declared) &;
    /// @copydoc args(std::initializer_list<Arg>)&
    Command&& args(std::initializer_list<Arg> declared) && { return std::move(args(declared)); }
    /// Appends a table of arguments in one step.
    Command& args(std::span<const Arg> declared) &;
    /// @copydoc args(std::span<const Arg>)&
    Command&& args(std::span<const Arg> declared) && { return std::move(args(declared)); }
    /// Declares the arguments of a static table: a command that has none yet refers to the
    /// table, copying nothing; otherwise (or once another argument follows) they are copied.
    Command& args(StaticArgs table) &;
    /// @copydoc args(StaticArgs)&
    Command&& args(StaticArgs table) && { return std::move(args(table)); }

    /// Appends an argument group.
    Command& group(const ArgGroup& group) &;
    /// @copydoc group(const ArgGroup&)&
    Command&& group(const ArgGroup& group) && { return std::move(this->group(group)); }

    /// Appends a new, empty group named `id`, held where it lives in this command, and returns
    /// it to be given its members. The reference stays valid for the life of this command,
    /// however many groups are added after it.
    ArgGroup& add_group(StaticText id) &;

    /// Appends `child` after the subcommands already added; help lists them in this order.
    Command& subcommand(Command&& child) &;
    /// @copydoc subcommand(Command&&)&
    Command&& subcommand(Command&& child) && { return std::move(subcommand(std::move(child))); }

    /// Appends a new subcommand named `name`, built in place, and returns it to be declared.
    /// The reference stays valid for the life of this command, however many subcommands are
    /// added after it (and so does every pointer find_subcommand() gives).
    Command& add_subcommand(StaticText name) &;

    /// Sizes the containers once when the counts are known up front.
    Command& reserve(std::size_t args, std::size_t subcommands) &;
    /// @copydoc reserve(std::size_t, std::size_t)&
    Command&& reserve(std::size_t args, std::size_t subcommands) && {
        return std::move(reserve(args, subcommands));
    }

    /// The name that selects it (the program's name for the root).
    [[nodiscard]] constexpr std::string_view name() const noexcept { return name_; }
    /// The one-line description.
    [[nodiscard]] constexpr std::string_view about() const noexcept { return about_; }
    /// The long description, else the about text.
    [[nodiscard]] constexpr std::string_view long_about() const noexcept {
        return long_about_.empty() ? about_ : long_about_;
    }
    /// The version text; empty when there is none.
    [[nodiscard]] constexpr std::string_view version() const noexcept { return version_; }
    /// Whether help and suggestions leave it out.
    [[nodiscard]] constexpr bool is_hidden() const noexcept { return hidden_; }
    /// See arg_required_else_help().
    [[nodiscard]] constexpr bool is_arg_required_else_help() const noexcept { return arg_required_else_help_; }
    /// See subcommand_required().
    [[nodiscard]] constexpr bool is_subcommand_required() const noexcept { return subcommand_required_; }
    /// Its hidden aliases, in declaration order.
    [[nodiscard]] constexpr std::span<const std::string_view> aliases() const noexcept { return aliases_; }
    /// Its arguments, in declaration order.
    [[nodiscard]] constexpr std::span<const Arg> args() const noexcept { return args_; }
    /// Its argument groups, in declaration order.
    [[nodiscard]] constexpr NodeView<ArgGroup> groups() const noexcept { return groups_; }
    /// Its subcommands, in declaration order.
    [[nodiscard]] constexpr NodeView<Command> subcommands() const noexcept { return subcommands_; }
    /// Whether it has any subcommand.
    [[nodiscard]] constexpr bool has_subcommands() const noexcept { return !subcommands_.empty(); }

    /// The subcommand with this name or alias; nullptr when none matches.
    [[nodiscard]] const Command* find_subcommand(std::string_view word) const noexcept;
    /// The argument with this identifier; nullptr when none has it.
    [[nodiscard]] const Arg* find_arg(std::string_view id) const noexcept;
    /// The option with this long name (without "--"); nullptr when none has it.
    [[nodiscard]] const Arg* find_long(std::string_view long_name) const noexcept;
    /// The option with this short letter; nullptr when none has it.
    [[nodiscard]] const Arg* find_short(char letter) const noexcept;
    /// Whether any argument is an option or a flag.
    [[nodiscard]] bool has_options() const noexcept;
    /// Whether any argument is positional.
    [[nodiscard]] bool has_positionals() const noexcept;

    /// The memory resource its containers draw from.
    [[nodiscard]] std::pmr::memory_resource* memory() const noexcept {
        return memory_ != nullptr ? memory_ : std::pmr::get_default_resource();
    }

private:
    // What a builder's command holds: made on its first addition, in its memory. The views
    // below point into it, or at the tables of a constant command.
    struct Held;
    Held& held();
    void release() noexcept;
    void copy_from(const Command& other);
    void steal(Command& other) noexcept;
    void refresh(Held& held) noexcept;

    std::string_view name_;
    std::string_view about_;
    std::string_view long_about_;
    std::string_view version_;
    std::span<const std::string_view> aliases_;
    std::span<const Arg> args_;
    NodeView<ArgGroup> groups_;
    NodeView<Command> subcommands_;
    Held* held_ = nullptr;
    std::pmr::memory_resource* memory_ = nullptr;  // where held_ lives; null in a constant tree
    bool hidden_ = false;
    bool arg_required_else_help_ = false;
    bool subcommand_required_ = false;
};

}  // namespace cmdline
