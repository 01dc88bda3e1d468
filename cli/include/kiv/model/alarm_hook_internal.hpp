/*
 * Describes commands as plain structs in kiv::commands, each pairing its data with a constexpr
 * declaration of its name, help text and visibility. Where a command takes arguments, a static
 * fields function hands one row per member to a caller-supplied visitor, binding an argument name
 * to a member pointer, so one list can serve several passes over the same struct. The structs are
 * distinct types from those of the same names nested in AlarmCommands, DiagnosticCommands,
 * HookHandlerCommands and InternalLoopCommands, and values of the two do not mix.
 */
#pragma once
// Alarms, diagnostics, Claude Code hook handlers and the internal loops kiv spawns.
// Hook handlers read their input from stdin and internal commands are spawned by kiv
// itself; both are hidden, and their about texts begin "Hidden: ".

#include <kiv/declaration.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kiv::commands {

// The message is the rest of the line, word by word, so it needs no quoting.
struct NewAlarm {
    std::string self_id;
    // Kept as the text that was typed; nothing in this struct interprets or checks it as a time.
    std::string time_spec;
    // An empty optional means no path was given, which stays distinct from an empty path. The
    // struct can hold a path and message words together; the precedence in the help text has to be
    // applied by whoever uses the alarm.
    std::optional<std::filesystem::path> message_file;
    std::vector<std::string> message;

    static constexpr Declaration declaration{
        .name = "new-alarm",
        .about = "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
                 "relocated under $KIV because the Self listener owns firing. See Phase 18.7)"};
    // The && chain visits the rows from top to bottom and stops at the first one for which the
    // visitor returns false, so later rows are then not visited. The order also fixes the meaning
    // of bare words: "new-alarm a b call the office" gives self_id "a", time_spec "b" and a
    // message of three elements. The trailing row has to stay last because it takes the words that
    // remain.
    static constexpr bool fields(auto&& each) {
        return each(positional("self_id", &NewAlarm::self_id).required())
            && each(positional("time_spec", &NewAlarm::time_spec).required())
            && each(option("message_file", &NewAlarm::message_file)
                        .help("Optional path to a file whose contents are used as the alarm body. Takes "
                              "precedence over stdin when set. Positional message args still win over both "
                              "(MSYS-safe transports, D-14)"))
            && each(trailing("message", &NewAlarm::message));
    }
    friend bool operator==(const NewAlarm&, const NewAlarm&) = default;
};

// With no data members, any two values compare equal, and there is no fields function because
// there is nothing to fill.
struct HookSubagentStart {
    static constexpr Declaration declaration{
        .name = "hook-subagent-start", .about = "Hidden: SubagentStart hook handler (reads stdin JSON)", .hidden = true};
    friend bool operator==(const HookSubagentStart&, const HookSubagentStart&) = default;
};

struct HookSubagentStop {
    static constexpr Declaration declaration{
        .name = "hook-subagent-stop", .about = "Hidden: SubagentStop hook handler (reads stdin JSON)", .hidden = true};
    friend bool operator==(const HookSubagentStop&, const HookSubagentStop&) = default;
};

struct ListWorking {
    // Optional and without required() in its row, so leaving the word out is valid and differs
    // from passing an empty string.
    std::optional<std::string> self_id;

    static constexpr Declaration declaration{.name = "list-working", .about = "List active working perches"};
    static constexpr bool fields(auto&& each) { return each(positional("self_id", &ListWorking::self_id)); }
    friend bool operator==(const ListWorking&, const ListWorking&) = default;
};

struct PsycheWrapper {
    // The zeros give a default-constructed value a defined state; they are not fallbacks for the
    // command line, since the rows mark both numbers as required.
    std::string self_id;
    std::uint64_t period = 0;
    std::uint32_t gen = 0;
    std::string session_name;

    static constexpr Declaration declaration{
        .name = "_psyche-wrapper", .about = "Hidden: Psyche wrapper loop (spawned by live start)", .hidden = true};
    // A spawning caller must pass the four words in this order: "_psyche-wrapper a 30 2 s" gives
    // period 30, gen 2 and session_name "s".
    static constexpr bool fields(auto&& each) {
        return each(positional("self_id", &PsycheWrapper::self_id).required())
            && each(positional("period", &PsycheWrapper::period).required())
            && each(positional("gen", &PsycheWrapper::gen).required())
            && each(positional("session_name", &PsycheWrapper::session_name).required());
    }
    friend bool operator==(const PsycheWrapper&, const PsycheWrapper&) = default;
};

struct SpineWrapper {
    std::string spine_id;
    std::string touch_id;

    static constexpr Declaration declaration{
        .name = "_spine-wrapper", .about = "Hidden: Spine wrapper loop (spawned by boot-spine)", .hidden = true};
    // Both members are strings, so swapped words would still fit their types and just exchange the
    // two ids.
    static constexpr bool fields(auto&& each) {
        return each(positional("spine_id", &SpineWrapper::spine_id).required())
            && each(positional("touch_id", &SpineWrapper::touch_id).required());
    }
    friend bool operator==(const SpineWrapper&, const SpineWrapper&) = default;
};

struct TouchWrapper {
    std::string spine_id;
    std::string touch_id;

    static constexpr Declaration declaration{.name = "_touch-wrapper",
                                             .about = "Hidden: Touch health-check loop (spawned by Spine wrapper)",
                                             .hidden = true};
    static constexpr bool fields(auto&& each) {
        return each(positional("spine_id", &TouchWrapper::spine_id).required())
            && each(positional("touch_id", &TouchWrapper::touch_id).required());
    }
    friend bool operator==(const TouchWrapper&, const TouchWrapper&) = default;
};

struct HookCheck {
    static constexpr Declaration declaration{
        .name = "hook-check", .about = "Hidden: PreToolUse hook handler (reads stdin JSON)", .hidden = true};
    friend bool operator==(const HookCheck&, const HookCheck&) = default;
};

struct HookIdle {
    static constexpr Declaration declaration{
        .name = "hook-idle", .about = "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)", .hidden = true};
    friend bool operator==(const HookIdle&, const HookIdle&) = default;
};

struct HookPrompt {
    static constexpr Declaration declaration{
        .name = "hook-prompt", .about = "Hidden: UserPromptSubmit hook handler (reads stdin JSON)", .hidden = true};
    friend bool operator==(const HookPrompt&, const HookPrompt&) = default;
};

struct Doctor {
    // Stays false unless the flag is given, so repairs have to be asked for.
    bool fix = false;

    static constexpr Declaration declaration{.name = "doctor", .about = "Run diagnostic checks on kiv/qor health"};
    static constexpr bool fields(auto&& each) {
        return each(flag("fix", &Doctor::fix).help("Auto-fix issues (clean stale perches, registry entries)"));
    }
    friend bool operator==(const Doctor&, const Doctor&) = default;
};

struct EchoCommune {
    std::string session_uuid;
    std::string self_id;
    std::string psyche_id;

    static constexpr Declaration declaration{
        .name = "_echo-commune", .about = "Hidden: Echo commune handler (spawned by Stop hook)", .hidden = true};
    // The three values are all required texts, told apart by position alone; session_uuid is not
    // checked for UUID form here.
    static constexpr bool fields(auto&& each) {
        return each(positional("session_uuid", &EchoCommune::session_uuid).required())
            && each(positional("self_id", &EchoCommune::self_id).required())
            && each(positional("psyche_id", &EchoCommune::psyche_id).required());
    }
    friend bool operator==(const EchoCommune&, const EchoCommune&) = default;
};

}  // namespace kiv::commands
