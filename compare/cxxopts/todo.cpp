// SPDX-License-Identifier: MIT
// todo on cxxopts, written the way cxxopts's users write a program with commands: cxxopts has
// no subcommands, so one Options holds every option, in a help group per command, and the
// command is the first positional word, followed by the command's own words.
//
// Code between "#if TODO_WORKAROUNDS" and its "#else" or "#endif" is what the contract needs
// beyond cxxopts's own features: scripts/compare.sh counts those lines and builds both ways.

#include "todo_peer.hpp"
#include "todo_result.hpp"

#include <cxxopts.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The about text of a command, which its help begins with.
std::string_view about(const std::string& command) {
    if (command == "add") return "Adds a task\n\n";
    if (command == "list") return "Lists the tasks\n\n";
    if (command == "done") return "Marks tasks done\n\n";
    if (command == "remove") return "Removes a task\n\n";
    return "";
}

// The help groups shown for each command: the options of every command, then its own.
std::vector<std::string> help_groups(const std::string& command) {
    if (command == "add") return {"", "add", "add and list"};
    if (command == "list") return {"", "list", "add and list"};
    if (command == "remove") return {"", "remove"};
    return {""};
}

}  // namespace

int run_todo(int argc, const char* const* argv, [[maybe_unused]] EnvLookup env, std::ostream& out,
             std::ostream& err) {
    TodoResult todo;
    cxxopts::Options options("todo", "Keeps a to-do list: prints what it understood of its command line as JSON");
    options.custom_help("[OPTIONS]").positional_help("<COMMAND> [ARGS]...");
    // The declarations stay one option to a line, as the library's users write them.
    // clang-format off
    options.add_options()
        ("v,verbose", "Say more; repeat to say more still")
        ("q,quiet", "Say nothing but errors", cxxopts::value(todo.quiet))
        ("color", "When to colour the output: auto, always, never", cxxopts::value(todo.color)->default_value("auto"))
        ("cache", "Keep a cache of the list")
        ("no-cache", "Keep no cache of the list")
        ("db", "The file the list is kept in", cxxopts::value(todo.db)->default_value("todo.db"))
        ("h,help", "Print help")
        ("V,version", "Print the version")
        ("command", "add, list, done or remove", cxxopts::value(todo.command))
        ("words", "The command's words", cxxopts::value<std::vector<std::string>>());
    options.add_options("add")
        ("p,priority", "How soon it should be done: low, normal, high", cxxopts::value(todo.priority)->default_value("normal"))
        ("due-in", "Due in this many days; negative when already overdue", cxxopts::value<std::int32_t>())
        ("estimate", "How long it will take", cxxopts::value<double>());
    options.add_options("list")
        ("limit", "List at most this many tasks", cxxopts::value(todo.limit)->default_value("20"))
        ("sort", "The order of the list: due, priority, created", cxxopts::value(todo.sort)->default_value("created"))
        ("all", "List done tasks too", cxxopts::value(todo.all))
        ("done", "List only done tasks", cxxopts::value(todo.done));
    options.add_options("add and list")
        ("t,tag", "A tag; repeat the option or separate tags with commas", cxxopts::value(todo.tags));
    options.add_options("remove")
        ("force", "Remove it even if it is not done", cxxopts::value(todo.force))
        ("purge", "Leave no trace of it in the file", cxxopts::value(todo.purge));
    // clang-format on
    options.parse_positional({"command", "words"});

#if TODO_WORKAROUNDS
    // A command line with no word at all shows the help, as an error.
    if (argc == 1 || (argc == 2 && std::string_view(argv[1]) == "--")) {
        err << options.help(help_groups(""));
        return 2;
    }
#endif
    try {
        const cxxopts::ParseResult result = options.parse(argc, argv);
        if (result.count("help")) {
            out << about(todo.command) << options.help(help_groups(todo.command));
            return 0;
        }
        if (result.count("version")) {
            out << "todo 1.0.0\n";
            return 0;
        }
        std::vector<std::string> words;
        if (result.count("words")) words = result["words"].as<std::vector<std::string>>();
#if TODO_WORKAROUNDS
        const auto fail = [](const std::string& message) { throw cxxopts::exceptions::exception(message); };
        // "help <COMMAND>" is the command's help.
        if (todo.command == "help") {
            const std::string topic = words.empty() ? "" : words.front();
            out << about(topic) << options.help(help_groups(topic));
            return 0;
        }
        // After "--" no word is a command.
        const auto* dashes = std::find(argv + 1, argv + argc, std::string_view("--"));
        const auto* command = std::find(argv + 1, argv + argc, std::string_view(todo.command));
        if (dashes < command) fail("unexpected argument '" + todo.command + "'");
        // A command's options belong to it; an option that neither counts nor appends is given once.
        static const std::map<std::string_view, std::string_view> owners = {
            {"priority", "add"}, {"due-in", "add"}, {"estimate", "add"}, {"tag", "add list"}, {"limit", "list"},
            {"sort", "list"},    {"all", "list"},   {"done", "list"},    {"force", "remove"}, {"purge", "remove"}};
        for (const cxxopts::KeyValue& given : result.arguments()) {
            const auto owner = owners.find(given.key());
            if (owner != owners.end() && owner->second.find(todo.command) == std::string_view::npos)
                fail("unexpected argument '--" + given.key() + "' for '" + todo.command + "'");
            if (given.key() != "verbose" && given.key() != "tag" && given.key() != "words"
                && given.key().find("cache") == std::string::npos && result.count(given.key()) > 1)
                fail("the argument '--" + given.key() + "' cannot be used multiple times");
            // Numbers are decimal: no base prefix, no nan or inf, nothing after the number.
            const bool number = given.key() == "limit" || given.key() == "due-in" || given.key() == "estimate";
            const char* digits = given.key() == "estimate" ? "0123456789.eE+-" : "0123456789+-";
            if (number && given.value().find_first_not_of(digits) != std::string::npos)
                fail("invalid value '" + given.value() + "' for '--" + given.key() + "'");
        }
        // An unsigned number may have a '+' sign.
        for (std::string& word : words)
            if (todo.command != "add" && word.size() > 1 && word[0] == '+' && word[1] != '-') word.erase(0, 1);
        if (result.count("quiet") && result.count("verbose")) fail("'--quiet' cannot be used with '--verbose'");
        if (result.count("all") && result.count("done")) fail("'--all' cannot be used with '--done'");
        if (result.count("purge") && !result.count("force")) fail("'--purge' requires '--force'");
        // The environment, when the command line does not give the value; empty counts as unset.
        const char* color = env("TODO_COLOR");
        if (!result.count("color") && color != nullptr && *color != '\0') todo.color = color;
        const char* db = env("TODO_DB");
        if (!result.count("db") && db != nullptr && *db != '\0') todo.db = db;
        // Possible values and ranges.
        const auto one_of = [&](const std::string& value, std::initializer_list<std::string_view> values,
                                const std::string& what) {
            if (std::find(values.begin(), values.end(), value) == values.end())
                fail("invalid value '" + value + "' for " + what);
        };
        one_of(todo.color, {"auto", "always", "never"}, result.count("color") ? "'--color'" : "TODO_COLOR");
        one_of(todo.priority, {"low", "normal", "high"}, "'--priority'");
        one_of(todo.sort, {"due", "priority", "created"}, "'--sort'");
        if (todo.limit < 1 || todo.limit > 1000) fail("invalid value for '--limit': not in 1..=1000");
        const auto due_in = result.count("due-in") ? result["due-in"].as<std::int32_t>() : 0;
        if (due_in < -365 || due_in > 365) fail("invalid value for '--due-in': not in -365..=365");
        if (result.count("estimate")
            && !(result["estimate"].as<double>() >= 0 && result["estimate"].as<double>() <= 1000))
            fail("invalid value for '--estimate': not in 0..=1000");
        // A count saturates; of --cache and --no-cache the last one wins.
        todo.verbose = static_cast<unsigned>(std::min<std::size_t>(result.count("verbose"), 255));
        for (const cxxopts::KeyValue& given : result.arguments())
            if (given.key() == "cache" || given.key() == "no-cache") todo.cache = given.key() == "cache";
        // Texts are UTF-8.
        for (const auto* texts : {&words, &todo.tags})
            for (const std::string& text : *texts)
                if (!is_valid_utf8(text)) fail("invalid UTF-8 in '" + text + "'");
        if (todo.db.empty()) fail("a path must not be empty");
#else
        todo.verbose = static_cast<unsigned>(result.count("verbose"));
        todo.cache = result.count("no-cache") == 0;
#endif
        if (result.count("due-in")) todo.due_in = result["due-in"].as<std::int32_t>();
        if (result.count("estimate")) todo.estimate = result["estimate"].as<double>();
        if (todo.command == "add") {
            todo.title = words;
        } else if (todo.command == "done") {
            for (const std::string& word : words) cxxopts::values::parse_value(word, todo.ids.emplace_back());
        } else if (todo.command == "remove") {
            if (!words.empty()) cxxopts::values::parse_value(words.front(), todo.id);
        } else if (todo.command != "list") {
            err << "error: unknown command '" << todo.command << "'\n";
            return 2;
        }
#if TODO_WORKAROUNDS
        // The command's words: required, and as many as it takes.
        if (todo.command != "list" && words.empty()) fail("'" + todo.command + "' requires its arguments");
        if (todo.command == "list" && !words.empty()) fail("unexpected argument '" + words.front() + "'");
        if (todo.command == "remove" && words.size() > 1) fail("unexpected argument '" + words[1] + "'");
#endif
    } catch (const cxxopts::exceptions::exception& error) {
        err << "error: " << error.what() << "\n";
        return 2;
    }
    write_json(out, todo);
    return 0;
}
