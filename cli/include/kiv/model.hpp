// SPDX-License-Identifier: MIT
#pragma once
// The parsed command line of kiv: Cli holds one of the top-level Commands; Commands::Live
// holds one of the LiveCommands. Plain data that owns all its texts and lists.
//
// Each variant is declared once, in the header of its command group: its fields, then the
// declaration of the command it comes from and one row per field (<kiv/declaration.hpp>). The
// grammar, the extraction and the rendering all read that declaration.

#include <kiv/command_set.hpp>
#include <kiv/model/alarms.hpp>
#include <kiv/model/diagnostics.hpp>
#include <kiv/model/hook_handlers.hpp>
#include <kiv/model/internal_loops.hpp>
#include <kiv/model/live.hpp>
#include <kiv/model/messaging.hpp>
#include <kiv/model/session.hpp>
#include <kiv/version.hpp>

#include <cmdline/static_text.hpp>

#include <kiv/result.hpp>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace cmdline {
class Matches;
class Error;
}  // namespace cmdline

namespace kiv {

// Parser failures keep the parser's kinds and texts; extraction adds MissingRequiredArgument,
// MissingSubcommand and InvalidSubcommand with texts of its own.
using ParseError = cmdline::Error;

// The top-level commands, in declaration order: the order help lists them in. A new command
// is its struct, in the struct of its kind, and one entry in this list.
struct Commands
    : MessagingCommands,
      SessionCommands,
      LiveGroup,
      AlarmCommands,
      HookHandlerCommands,
      DiagnosticCommands,
      InternalLoopCommands,
      CommandSet<
          Commands,
          SetOf<MessagingCommands::Setup, MessagingCommands::Poll, MessagingCommands::Send,
                MessagingCommands::Ring, MessagingCommands::List, MessagingCommands::Whoami,
                MessagingCommands::Stop, SessionCommands::CleanupSession, SessionCommands::ZftSetup,
                SessionCommands::Reboot, SessionCommands::Signoff, SessionCommands::Stash,
                MessagingCommands::Reply, SessionCommands::SessionResume, SessionCommands::PluginSessionStart,
                LiveGroup::Live, AlarmCommands::NewAlarm, HookHandlerCommands::HookSubagentStart,
                HookHandlerCommands::HookSubagentStop, DiagnosticCommands::ListWorking,
                InternalLoopCommands::PsycheWrapper, InternalLoopCommands::SpineWrapper,
                InternalLoopCommands::TouchWrapper, HookHandlerCommands::HookCheck, HookHandlerCommands::HookIdle,
                HookHandlerCommands::HookPrompt, DiagnosticCommands::Doctor, InternalLoopCommands::EchoCommune>> {
    using CommandSet::CommandSet;
};

// A parsed command line; `command` is empty when the line names no top-level command.
struct Cli {
    std::optional<Commands> command;

    // Element 0 is the program name. Every call builds its own command tree and shares
    // nothing with other calls, so any thread may call it.
    static Result<Cli> try_parse_args(std::span<const std::string_view> args);
    static Result<Cli> try_parse_args(std::initializer_list<std::string_view> args);
    // Any range whose elements convert to std::string_view: std::vector<std::string>, an
    // array of const char*, ...
    template <class Range> static Result<Cli> try_parse_args(const Range& args);

    // A root Matches without a subcommand, or with one that is no top-level command, gives an
    // empty `command`.
    static Result<Cli> from_matches(cmdline::Matches& matches);

    // The root of the tree.
    static constexpr Declaration declaration{.name = "kiv",
                                             .about = "Carrier kiv messaging for Claude Code",
                                             .version = cmdline::static_text(version),
                                             .variant_name = "Cli"};
    static constexpr bool fields(auto&& each) { return table(each, subcommands<"command">(&Cli::command)); }

    friend bool operator==(const Cli&, const Cli&) = default;
};

// Defined where it is declared, so that every overload a program can call links with this
// header alone.
template <class Range> Result<Cli> Cli::try_parse_args(const Range& args) {
    std::vector<std::string_view> words;
    if constexpr (requires { std::size(args); }) words.reserve(std::size(args));
    for (const auto& word : args) words.emplace_back(word);
    return try_parse_args(std::span<const std::string_view>(words));
}

}  // namespace kiv
