// SPDX-License-Identifier: MIT
#pragma once
// todo: the command line of a small to-do list. It stores nothing: it prints on standard
// output one JSON object of what it understood, so that its command line is its contract.
// Each command is a struct with a row per field; cmdline derives the tree from them and fills
// them, so no value is taken out by name.

#include <cmdline/declaration.hpp>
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

enum class Color : std::uint8_t { Auto, Always, Never };
inline constexpr auto colors = cmdline::choices<Color>({
    {Color::Auto, "auto", "Colour when writing to a terminal"},
    {Color::Always, "always", "Always colour"},
    {Color::Never, "never", "Never colour"},
});

enum class Priority : std::uint8_t { Low, Normal, High };
inline constexpr auto priorities = cmdline::choices<Priority>({
    {Priority::Low, "low", "Whenever there is time"},
    {Priority::Normal, "normal", "In turn"},
    {Priority::High, "high", "First"},
});

enum class SortKey : std::uint8_t { Due, Priority, Created };
inline constexpr auto sort_keys = cmdline::choices<SortKey>({
    {SortKey::Due, "due", "Soonest due first"},
    {SortKey::Priority, "priority", "Highest priority first"},
    {SortKey::Created, "created", "Oldest first"},
});

inline constexpr cmdline::StaticText tag_help = "A tag; repeat the option or separate tags with commas";

struct Add {
    std::vector<std::string> title;
    std::vector<std::string> tags;
    Priority priority = Priority::Normal;
    std::optional<std::int32_t> due_in;
    std::optional<double> estimate;

    static constexpr cmdline::Declaration declaration{.name = "add", .about = "Adds a task"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(
            each, positionals<"title">(&Add::title).required().help("What to do, in one or more words"),
            append<"tags">(&Add::tags)
                .short_name('t')
                .long_name("tag")
                .value_name("TAG")
                .delimiter_char(',')
                .help(tag_help),
            option<"priority">(&Add::priority)
                .short_name('p')
                .possible_values<priorities>()
                .default_value(Priority::Normal)
                .help("How soon it should be done"),
            option<"due_in">(&Add::due_in)
                .value_name("DAYS")
                .range(-365, 365)
                .help("Due in this many days; negative when already overdue"),
            option<"estimate">(&Add::estimate).value_name("HOURS").range(0, 1000).help("How long it will take"));
    }
};

struct List {
    std::uint32_t limit = 20;
    SortKey sort = SortKey::Created;
    bool all = false;
    bool done = false;
    std::vector<std::string> tags;

    static constexpr cmdline::Declaration declaration{.name = "list", .about = "Lists the tasks"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(each,
                     option<"limit">(&List::limit)
                         .value_name("N")
                         .range(1, 1000)
                         .default_value(20)
                         .help("List at most this many tasks"),
                     option<"sort">(&List::sort)
                         .value_name("KEY")
                         .possible_values<sort_keys>()
                         .default_value(SortKey::Created)
                         .help("The order of the list"),
                     flag<"all">(&List::all).conflicts_with<"done">().help("List done tasks too"),
                     flag<"done">(&List::done).help("List only done tasks"),
                     append<"tags">(&List::tags)
                         .short_name('t')
                         .long_name("tag")
                         .value_name("TAG")
                         .delimiter_char(',')
                         .help(tag_help));
    }
};

struct Done {
    std::vector<std::uint64_t> ids;

    static constexpr cmdline::Declaration declaration{.name = "done", .about = "Marks tasks done"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(each, positionals<"ids">(&Done::ids).value_name("ID").required().help("The tasks done"));
    }
};

struct Remove {
    std::uint64_t id = 0;
    bool force = false;
    bool purge = false;

    static constexpr cmdline::Declaration declaration{.name = "remove", .about = "Removes a task"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(
            each, positional<"id">(&Remove::id).required().help("The task to remove"),
            flag<"force">(&Remove::force).help("Remove it even if it is not done"),
            flag<"purge">(&Remove::purge).requires_row<"force">().help("Leave no trace of it in the file"));
    }
};

// What a command line asks for: the root's values, given on any command, and the subcommand.
struct Request {
    std::uint8_t verbose = 0;
    bool quiet = false;
    Color color = Color::Auto;
    bool cache = true;
    std::filesystem::path db;
    std::variant<Add, List, Done, Remove> command;

    static constexpr cmdline::Declaration declaration{
        .name = "todo",
        .about = "Keeps a to-do list: prints what it understood of its command line as JSON",
        .version = "1.0.0"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(
            each,
            count<"verbose">(&Request::verbose)
                .short_name('v')
                .global()
                .help("Say more; repeat to say more still"),
            flag<"quiet">(&Request::quiet)
                .short_name('q')
                .global()
                .conflicts_with<"verbose">()
                .help("Say nothing but errors"),
            option<"color">(&Request::color)
                .value_name("WHEN")
                .possible_values<colors>()
                .default_value(Color::Auto)
                .env("TODO_COLOR")
                .global()
                .help("When to colour the output"),
            negatable<"cache">(&Request::cache).default_value(true).global().help("Keep a cache of the list"),
            option<"db">(&Request::db)
                .value_name("PATH")
                .default_value("todo.db")
                .env("TODO_DB")
                .global()
                .help("The file the list is kept in"),
            subcommands<"command">(&Request::command));
    }
};

// The command tree: the root's options on every command, and add, list, done and remove.
cmdline::Command command();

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
