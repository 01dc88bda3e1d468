#pragma once
// Internal to the grammar: one function per top-level command, each returning the complete
// command, ready for build_command to append to the root in its fixed order. Every command
// draws its containers from the memory resource it is given.

#include <cmdline/arg.hpp>
#include <cmdline/arg_group.hpp>
#include <cmdline/command.hpp>

#include <initializer_list>
#include <memory_resource>
#include <string_view>

namespace kiv::grammar {

using cmdline::Arg;
using cmdline::ArgGroup;
using cmdline::Command;
using cmdline::ValueType;

// A command's group is named after its model variant and holds all its argument identifiers
// in declaration order. It only records the grouping: several members may be given together
// and none is required.
constexpr ArgGroup group_of(cmdline::StaticText variant_name, std::initializer_list<cmdline::StaticText> ids) {
    return ArgGroup(variant_name).args(ids).multiple(true).required(false);
}

// messaging.cpp
void setup(Command& parent);
void poll(Command& parent);
void send(Command& parent);
void ring(Command& parent);
void list(Command& parent);
void whoami(Command& parent);
void stop(Command& parent);
void reply(Command& parent);

// session.cpp
void cleanup_session(Command& parent);
void zft_setup(Command& parent);
void reboot(Command& parent);
void signoff(Command& parent);
void stash(Command& parent);
void session_resume(Command& parent);
void plugin_session_start(Command& parent);

// live.cpp: "live" with its subcommands (declare_live_subcommands, in <kiv/command_tree.hpp>).
void live(Command& parent);

// alarm_hook_internal.cpp
void new_alarm(Command& parent);
void hook_subagent_start(Command& parent);
void hook_subagent_stop(Command& parent);
void list_working(Command& parent);
void psyche_wrapper(Command& parent);
void spine_wrapper(Command& parent);
void touch_wrapper(Command& parent);
void hook_check(Command& parent);
void hook_idle(Command& parent);
void hook_prompt(Command& parent);
void doctor(Command& parent);
void echo_commune(Command& parent);

}  // namespace kiv::grammar
