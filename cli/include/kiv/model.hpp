#pragma once
// The parsed command line of kiv: Cli holds one of the top-level Commands; Commands::Live
// holds one of the LiveCommands. Plain data that owns all its texts and lists.
//
// Each variant is declared once, in the header of its command group: its fields, then the
// declaration of the command it comes from and one row per field (<kiv/declaration.hpp>). The
// grammar, the extraction and the rendering all read that declaration.

#include <kiv/model/alarm_hook_internal.hpp>
#include <kiv/model/live.hpp>
#include <kiv/model/messaging.hpp>
#include <kiv/model/session.hpp>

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

// The top-level commands, in declaration order: the order help lists them in.
struct Commands
    : std::variant<commands::Setup, commands::Poll, commands::Send, commands::Ring, commands::List,
                   commands::Whoami, commands::Stop, commands::CleanupSession, commands::ZftSetup,
                   commands::Reboot, commands::Signoff, commands::Stash, commands::Reply, commands::SessionResume,
                   commands::PluginSessionStart, commands::Live, commands::NewAlarm, commands::HookSubagentStart,
                   commands::HookSubagentStop, commands::ListWorking, commands::PsycheWrapper,
                   commands::SpineWrapper, commands::TouchWrapper, commands::HookCheck, commands::HookIdle,
                   commands::HookPrompt, commands::Doctor, commands::EchoCommune> {
    using variant::variant;
    // Copying, moving, destroying and comparing visit every alternative: they are compiled
    // once, in the model's own source, not in every file that holds a command.
    Commands() = default;
    Commands(const Commands& other);
    Commands(Commands&& other) noexcept;
    Commands& operator=(const Commands& other);
    Commands& operator=(Commands&& other) noexcept;
    ~Commands();
    friend bool operator==(const Commands& a, const Commands& b);

    using Setup = commands::Setup;
    using Poll = commands::Poll;
    using Send = commands::Send;
    using Ring = commands::Ring;
    using List = commands::List;
    using Whoami = commands::Whoami;
    using Stop = commands::Stop;
    using CleanupSession = commands::CleanupSession;
    using ZftSetup = commands::ZftSetup;
    using Reboot = commands::Reboot;
    using Signoff = commands::Signoff;
    using Stash = commands::Stash;
    using Reply = commands::Reply;
    using SessionResume = commands::SessionResume;
    using PluginSessionStart = commands::PluginSessionStart;
    using Live = commands::Live;
    using NewAlarm = commands::NewAlarm;
    using HookSubagentStart = commands::HookSubagentStart;
    using HookSubagentStop = commands::HookSubagentStop;
    using ListWorking = commands::ListWorking;
    using PsycheWrapper = commands::PsycheWrapper;
    using SpineWrapper = commands::SpineWrapper;
    using TouchWrapper = commands::TouchWrapper;
    using HookCheck = commands::HookCheck;
    using HookIdle = commands::HookIdle;
    using HookPrompt = commands::HookPrompt;
    using Doctor = commands::Doctor;
    using EchoCommune = commands::EchoCommune;

    // From the Matches of the root: its chosen subcommand selects the variant.
    static Result<Commands> from_matches(cmdline::Matches& matches);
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
