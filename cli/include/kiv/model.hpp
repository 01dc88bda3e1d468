#pragma once
// The parsed command line of kiv: Cli holds one of the top-level Commands; Commands::Live
// holds one of the LiveCommands. Plain data that owns all its texts and lists.
//
// Each variant lists its fields in declaration order and carries a table of them, which drives
// the generic rendering and extraction: fields(each) calls each(Field{name, member pointer})
// for every field in order and stops at the first call that returns false (it then returns
// false). A table in this form costs nothing until it is used, so every file that includes
// the model compiles faster than with a tuple per variant. The variant and command names are
// static members.

#include <kiv/field.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cmdline {
class Matches;
class Error;
}  // namespace cmdline

namespace kiv {

template <class T> class Result;

// Parser failures keep the parser's kinds and texts; extraction adds MissingRequiredArgument,
// MissingSubcommand and InvalidSubcommand with texts of its own.
using ParseError = cmdline::Error;

namespace live {
struct Start {
    std::string id;
    std::optional<std::uint64_t> period;

    static constexpr std::string_view variant_name = "Start";
    static constexpr std::string_view command_name = "start";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Start::id}) && each(Field{"period", &Start::period});
    }
    friend bool operator==(const Start&, const Start&) = default;
};

struct Stop {
    std::optional<std::string> id;
    bool all = false;

    static constexpr std::string_view variant_name = "Stop";
    static constexpr std::string_view command_name = "stop";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Stop::id}) && each(Field{"all", &Stop::all});
    }
    friend bool operator==(const Stop&, const Stop&) = default;
};

struct List {
    static constexpr std::string_view variant_name = "List";
    static constexpr std::string_view command_name = "list";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const List&, const List&) = default;
};

struct Commune {
    std::optional<std::string> self_id;

    static constexpr std::string_view variant_name = "Commune";
    static constexpr std::string_view command_name = "commune";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &Commune::self_id});
    }
    friend bool operator==(const Commune&, const Commune&) = default;
};

struct PulseWait {
    std::uint64_t seconds = 0;

    static constexpr std::string_view variant_name = "PulseWait";
    static constexpr std::string_view command_name = "pulse-wait";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"seconds", &PulseWait::seconds});
    }
    friend bool operator==(const PulseWait&, const PulseWait&) = default;
};

struct ListPsyches {
    static constexpr std::string_view variant_name = "ListPsyches";
    static constexpr std::string_view command_name = "list-psyches";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const ListPsyches&, const ListPsyches&) = default;
};

struct ContextSave {
    std::string self_id;
    std::vector<std::string> summary;

    static constexpr std::string_view variant_name = "ContextSave";
    static constexpr std::string_view command_name = "context-save";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &ContextSave::self_id}) && each(Field{"summary", &ContextSave::summary});
    }
    friend bool operator==(const ContextSave&, const ContextSave&) = default;
};

struct PsycheDownload {
    std::optional<std::string> self_id;

    static constexpr std::string_view variant_name = "PsycheDownload";
    static constexpr std::string_view command_name = "psyche-download";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &PsycheDownload::self_id});
    }
    friend bool operator==(const PsycheDownload&, const PsycheDownload&) = default;
};

struct ClearPsyche {
    std::optional<std::string> self_id;

    static constexpr std::string_view variant_name = "ClearPsyche";
    static constexpr std::string_view command_name = "clear-psyche";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &ClearPsyche::self_id});
    }
    friend bool operator==(const ClearPsyche&, const ClearPsyche&) = default;
};

struct Revive {
    std::string id;
    std::optional<std::uint64_t> period;

    static constexpr std::string_view variant_name = "Revive";
    static constexpr std::string_view command_name = "revive";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Revive::id}) && each(Field{"period", &Revive::period});
    }
    friend bool operator==(const Revive&, const Revive&) = default;
};

struct BootSpine {
    std::string id;

    static constexpr std::string_view variant_name = "BootSpine";
    static constexpr std::string_view command_name = "boot-spine";
    template <class Each> static constexpr bool fields(Each&& each) { return each(Field{"id", &BootSpine::id}); }
    friend bool operator==(const BootSpine&, const BootSpine&) = default;
};

struct Signoff {
    std::string id;
    std::optional<std::string> has_psyche;
    std::optional<std::string> message;

    static constexpr std::string_view variant_name = "Signoff";
    static constexpr std::string_view command_name = "signoff";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Signoff::id}) && each(Field{"has_psyche", &Signoff::has_psyche})
               && each(Field{"message", &Signoff::message});
    }
    friend bool operator==(const Signoff&, const Signoff&) = default;
};

struct AmendSignoff {
    std::string self_id;
    std::vector<std::string> message;

    static constexpr std::string_view variant_name = "AmendSignoff";
    static constexpr std::string_view command_name = "amend-signoff";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &AmendSignoff::self_id}) && each(Field{"message", &AmendSignoff::message});
    }
    friend bool operator==(const AmendSignoff&, const AmendSignoff&) = default;
};

}  // namespace live

// The 13 subcommands of "live", in declaration order.
struct LiveCommands : std::variant<live::Start, live::Stop, live::List, live::Commune, live::PulseWait,
                                   live::ListPsyches, live::ContextSave, live::PsycheDownload, live::ClearPsyche,
                                   live::Revive, live::BootSpine, live::Signoff, live::AmendSignoff> {
    using variant::variant;
    // Copying, moving, destroying and comparing visit every alternative: they are compiled
    // once, in the model's own source, not in every file that holds a command.
    LiveCommands() = default;
    LiveCommands(const LiveCommands& other);
    LiveCommands(LiveCommands&& other) noexcept;
    LiveCommands& operator=(const LiveCommands& other);
    LiveCommands& operator=(LiveCommands&& other) noexcept;
    ~LiveCommands();
    friend bool operator==(const LiveCommands& a, const LiveCommands& b);

    using Start = live::Start;
    using Stop = live::Stop;
    using List = live::List;
    using Commune = live::Commune;
    using PulseWait = live::PulseWait;
    using ListPsyches = live::ListPsyches;
    using ContextSave = live::ContextSave;
    using PsycheDownload = live::PsycheDownload;
    using ClearPsyche = live::ClearPsyche;
    using Revive = live::Revive;
    using BootSpine = live::BootSpine;
    using Signoff = live::Signoff;
    using AmendSignoff = live::AmendSignoff;

    // From the Matches of "live": its chosen subcommand selects the variant.
    static Result<LiveCommands> from_matches(cmdline::Matches& matches);
};

namespace commands {
struct Setup {
    std::string id;
    std::string mode;

    static constexpr std::string_view variant_name = "Setup";
    static constexpr std::string_view command_name = "setup";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Setup::id}) && each(Field{"mode", &Setup::mode});
    }
    friend bool operator==(const Setup&, const Setup&) = default;
};

struct Poll {
    std::string id;
    std::string mode;
    bool setup = false;
    bool live = false;
    bool psyche = false;
    std::uint64_t timeout = 0;
    std::optional<std::string> session_id;
    std::optional<std::uint64_t> pulse_interval;

    static constexpr std::string_view variant_name = "Poll";
    static constexpr std::string_view command_name = "poll";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Poll::id}) && each(Field{"mode", &Poll::mode})
               && each(Field{"setup", &Poll::setup}) && each(Field{"live", &Poll::live})
               && each(Field{"psyche", &Poll::psyche}) && each(Field{"timeout", &Poll::timeout})
               && each(Field{"session_id", &Poll::session_id})
               && each(Field{"pulse_interval", &Poll::pulse_interval});
    }
    friend bool operator==(const Poll&, const Poll&) = default;
};

struct Send {
    std::string target;
    std::optional<std::string> from;
    std::optional<std::string> reply_to;
    bool deferred = false;

    static constexpr std::string_view variant_name = "Send";
    static constexpr std::string_view command_name = "send";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"target", &Send::target}) && each(Field{"from", &Send::from})
               && each(Field{"reply_to", &Send::reply_to}) && each(Field{"deferred", &Send::deferred});
    }
    friend bool operator==(const Send&, const Send&) = default;
};

struct Ring {
    std::string target;
    std::optional<std::string> from;

    static constexpr std::string_view variant_name = "Ring";
    static constexpr std::string_view command_name = "ring";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"target", &Ring::target}) && each(Field{"from", &Ring::from});
    }
    friend bool operator==(const Ring&, const Ring&) = default;
};

struct List {
    bool online = false;

    static constexpr std::string_view variant_name = "List";
    static constexpr std::string_view command_name = "list";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"online", &List::online});
    }
    friend bool operator==(const List&, const List&) = default;
};

struct Whoami {
    static constexpr std::string_view variant_name = "Whoami";
    static constexpr std::string_view command_name = "whoami";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const Whoami&, const Whoami&) = default;
};

struct Stop {
    std::optional<std::string> id;
    bool all = false;

    static constexpr std::string_view variant_name = "Stop";
    static constexpr std::string_view command_name = "stop";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Stop::id}) && each(Field{"all", &Stop::all});
    }
    friend bool operator==(const Stop&, const Stop&) = default;
};

struct CleanupSession {
    std::optional<std::string> session_id;

    static constexpr std::string_view variant_name = "CleanupSession";
    static constexpr std::string_view command_name = "cleanup-session";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"session_id", &CleanupSession::session_id});
    }
    friend bool operator==(const CleanupSession&, const CleanupSession&) = default;
};

struct ZftSetup {
    static constexpr std::string_view variant_name = "ZftSetup";
    static constexpr std::string_view command_name = "zft-setup";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const ZftSetup&, const ZftSetup&) = default;
};

struct Reboot {
    std::optional<std::string> id;

    static constexpr std::string_view variant_name = "Reboot";
    static constexpr std::string_view command_name = "reboot";
    template <class Each> static constexpr bool fields(Each&& each) { return each(Field{"id", &Reboot::id}); }
    friend bool operator==(const Reboot&, const Reboot&) = default;
};

struct Signoff {
    std::string id;
    std::optional<std::string> has_psyche;

    static constexpr std::string_view variant_name = "Signoff";
    static constexpr std::string_view command_name = "signoff";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Signoff::id}) && each(Field{"has_psyche", &Signoff::has_psyche});
    }
    friend bool operator==(const Signoff&, const Signoff&) = default;
};

struct Stash {
    std::string id;
    std::optional<std::string> has_psyche;

    static constexpr std::string_view variant_name = "Stash";
    static constexpr std::string_view command_name = "stash";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"id", &Stash::id}) && each(Field{"has_psyche", &Stash::has_psyche});
    }
    friend bool operator==(const Stash&, const Stash&) = default;
};

struct Reply {
    std::string sender;
    std::optional<std::string> my_id;

    static constexpr std::string_view variant_name = "Reply";
    static constexpr std::string_view command_name = "reply";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"sender", &Reply::sender}) && each(Field{"my_id", &Reply::my_id});
    }
    friend bool operator==(const Reply&, const Reply&) = default;
};

struct SessionResume {
    static constexpr std::string_view variant_name = "SessionResume";
    static constexpr std::string_view command_name = "session-resume";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const SessionResume&, const SessionResume&) = default;
};

struct PluginSessionStart {
    static constexpr std::string_view variant_name = "PluginSessionStart";
    static constexpr std::string_view command_name = "plugin-session-start";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const PluginSessionStart&, const PluginSessionStart&) = default;
};

struct Live {
    LiveCommands command;

    static constexpr std::string_view variant_name = "Live";
    static constexpr std::string_view command_name = "live";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"command", &Live::command});
    }
    friend bool operator==(const Live&, const Live&) = default;
};

struct NewAlarm {
    std::string self_id;
    std::string time_spec;
    std::optional<std::filesystem::path> message_file;
    std::vector<std::string> message;

    static constexpr std::string_view variant_name = "NewAlarm";
    static constexpr std::string_view command_name = "new-alarm";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &NewAlarm::self_id}) && each(Field{"time_spec", &NewAlarm::time_spec})
               && each(Field{"message_file", &NewAlarm::message_file})
               && each(Field{"message", &NewAlarm::message});
    }
    friend bool operator==(const NewAlarm&, const NewAlarm&) = default;
};

struct HookSubagentStart {
    static constexpr std::string_view variant_name = "HookSubagentStart";
    static constexpr std::string_view command_name = "hook-subagent-start";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const HookSubagentStart&, const HookSubagentStart&) = default;
};

struct HookSubagentStop {
    static constexpr std::string_view variant_name = "HookSubagentStop";
    static constexpr std::string_view command_name = "hook-subagent-stop";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const HookSubagentStop&, const HookSubagentStop&) = default;
};

struct ListWorking {
    std::optional<std::string> self_id;

    static constexpr std::string_view variant_name = "ListWorking";
    static constexpr std::string_view command_name = "list-working";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &ListWorking::self_id});
    }
    friend bool operator==(const ListWorking&, const ListWorking&) = default;
};

struct PsycheWrapper {
    std::string self_id;
    std::uint64_t period = 0;
    std::uint32_t gen = 0;
    std::string session_name;

    static constexpr std::string_view variant_name = "PsycheWrapper";
    static constexpr std::string_view command_name = "_psyche-wrapper";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"self_id", &PsycheWrapper::self_id}) && each(Field{"period", &PsycheWrapper::period})
               && each(Field{"gen", &PsycheWrapper::gen})
               && each(Field{"session_name", &PsycheWrapper::session_name});
    }
    friend bool operator==(const PsycheWrapper&, const PsycheWrapper&) = default;
};

struct SpineWrapper {
    std::string spine_id;
    std::string touch_id;

    static constexpr std::string_view variant_name = "SpineWrapper";
    static constexpr std::string_view command_name = "_spine-wrapper";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"spine_id", &SpineWrapper::spine_id})
               && each(Field{"touch_id", &SpineWrapper::touch_id});
    }
    friend bool operator==(const SpineWrapper&, const SpineWrapper&) = default;
};

struct TouchWrapper {
    std::string spine_id;
    std::string touch_id;

    static constexpr std::string_view variant_name = "TouchWrapper";
    static constexpr std::string_view command_name = "_touch-wrapper";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"spine_id", &TouchWrapper::spine_id})
               && each(Field{"touch_id", &TouchWrapper::touch_id});
    }
    friend bool operator==(const TouchWrapper&, const TouchWrapper&) = default;
};

struct HookCheck {
    static constexpr std::string_view variant_name = "HookCheck";
    static constexpr std::string_view command_name = "hook-check";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const HookCheck&, const HookCheck&) = default;
};

struct HookIdle {
    static constexpr std::string_view variant_name = "HookIdle";
    static constexpr std::string_view command_name = "hook-idle";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const HookIdle&, const HookIdle&) = default;
};

struct HookPrompt {
    static constexpr std::string_view variant_name = "HookPrompt";
    static constexpr std::string_view command_name = "hook-prompt";
    template <class Each> static constexpr bool fields(Each&&) { return true; }
    friend bool operator==(const HookPrompt&, const HookPrompt&) = default;
};

struct Doctor {
    bool fix = false;

    static constexpr std::string_view variant_name = "Doctor";
    static constexpr std::string_view command_name = "doctor";
    template <class Each> static constexpr bool fields(Each&& each) { return each(Field{"fix", &Doctor::fix}); }
    friend bool operator==(const Doctor&, const Doctor&) = default;
};

struct EchoCommune {
    std::string session_uuid;
    std::string self_id;
    std::string psyche_id;

    static constexpr std::string_view variant_name = "EchoCommune";
    static constexpr std::string_view command_name = "_echo-commune";
    template <class Each> static constexpr bool fields(Each&& each) {
        return each(Field{"session_uuid", &EchoCommune::session_uuid})
               && each(Field{"self_id", &EchoCommune::self_id})
               && each(Field{"psyche_id", &EchoCommune::psyche_id});
    }
    friend bool operator==(const EchoCommune&, const EchoCommune&) = default;
};

}  // namespace commands

// The 28 top-level commands, in declaration order.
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
    // nothing with other calls, so any thread may call it. Any range of texts is accepted
    // through the overload in <kiv/cli.hpp>.
    static Result<Cli> try_parse_args(std::span<const std::string_view> args);
    static Result<Cli> try_parse_args(std::initializer_list<std::string_view> args);
    template <class Range> static Result<Cli> try_parse_args(const Range& args);

    // A root Matches without a subcommand, or with one that is no top-level command, gives an
    // empty `command`.
    static Result<Cli> from_matches(cmdline::Matches& matches);

    friend bool operator==(const Cli&, const Cli&) = default;
};

}  // namespace kiv
