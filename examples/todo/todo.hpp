#pragma once
// todo: the command line of a small to-do list. It stores nothing: it prints on standard
// output one JSON object of what it understood, so that its command line is its contract.

#include <cmdline/command.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/error.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace todo {

// The command tree: the root's options on every command, and add, list, done and remove.
cmdline::Command command();

// What a command line asks for: the root's values and those of the chosen subcommand (the
// others keep their initial values).
struct Request {
    std::string command;  // add, list, done or remove
    std::uint8_t verbose = 0;
    bool quiet = false;
    std::string color;
    bool cache = true;
    std::filesystem::path db;
    // add
    std::vector<std::string> title;
    std::vector<std::string> tags;  // list too
    std::string priority;
    std::optional<std::int32_t> due_in;
    std::optional<double> estimate;
    // list
    std::uint32_t limit = 0;
    std::string sort;
    bool all = false;
    bool done = false;
    // done
    std::vector<std::uint64_t> ids;
    // remove
    std::uint64_t id = 0;
    bool force = false;
    bool purge = false;
};

// The request of `argv` (the program name first), or the failure (help and version included).
std::variant<Request, cmdline::Error> parse(std::span<const std::string_view> argv,
                                            const cmdline::Environment& environment);

// The request as todo prints it: one JSON object on one line.
std::string to_json(const Request& request);

// Runs todo on `argv` (the program name first) with the variables of `environment`: prints
// the JSON object, help, version or a completion script on `out` and returns 0, or prints
// the failure on `err` and returns 2 (0 when help or version was asked for).
int run(std::span<const std::string_view> argv, const cmdline::Environment& environment, std::ostream& out,
        std::ostream& err);

}  // namespace todo
