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
constexpr ArgGroup group_of(std::string_view variant_name, std::initializer_list<std::string_view> ids) {
    return ArgGroup(variant_name).args(ids).multiple(true).required(false);
}

// messaging.cpp
Command setup(std::pmr::memory_resource* memory);
Command poll(std::pmr::memory_resource* memory);
Command send(std::pmr::memory_resource* memory);
Command ring(std::pmr::memory_resource* memory);
Command list(std::pmr::memory_resource* memory);
Command whoami(std::pmr::memory_resource* memory);
Command stop(std::pmr::memory_resource* memory);
Command reply(std::pmr::memory_resource* memory);

// session.cpp
Command cleanup_session(std::pmr::memory_resource* memory);
Command zft_setup(std::pmr::memory_resource* memory);
Command reboot(std::pmr::memory_resource* memory);
Command signoff(std::pmr::memory_resource* memory);
Command stash(std::pmr::memory_resource* memory);
Command session_resume(std::pmr::memory_resource* memory);
Command plugin_session_start(std::pmr::memory_resource* memory);

// live.cpp: "live" with its subcommands (declare_live_subcommands, in <kiv/command_tree.hpp>).
Command live(std::pmr::memory_resource* memory);

// alarm_hook_internal.cpp
Command new_alarm(std::pmr::memory_resource* memory);
Command hook_subagent_start(std::pmr::memory_resource* memory);
Command hook_subagent_stop(std::pmr::memory_resource* memory);
Command list_working(std::pmr::memory_resource* memory);
Command psyche_wrapper(std::pmr::memory_resource* memory);
Command spine_wrapper(std::pmr::memory_resource* memory);
Command touch_wrapper(std::pmr::memory_resource* memory);
Command hook_check(std::pmr::memory_resource* memory);
Command hook_idle(std::pmr::memory_resource* memory);
Command hook_prompt(std::pmr::memory_resource* memory);
Command doctor(std::pmr::memory_resource* memory);
Command echo_commune(std::pmr::memory_resource* memory);

}  // namespace kiv::grammar
