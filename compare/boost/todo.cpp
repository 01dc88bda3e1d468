// SPDX-License-Identifier: MIT
// todo on Boost.Program_options, written the way its users write a program with commands: the
// root's options and a positional "command" are parsed first, the words it does not know are
// collected and parsed again with the command's own options_description, into one
// variables_map; the environment is stored after the command line, so the command line wins.
//
// Code between "#if TODO_WORKAROUNDS" and its "#else" or "#endif" is what the contract needs
// beyond Boost.Program_options's own features: scripts/compare.sh counts those lines and
// builds both ways.

#include "todo_peer.hpp"
#include "todo_result.hpp"

#include <boost/program_options.hpp>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace po = boost::program_options;

int run_todo(int argc, const char* const* argv, [[maybe_unused]] EnvLookup env, std::ostream& out,
             std::ostream& err) {
    TodoResult todo;
#if TODO_WORKAROUNDS
    // Hand-written checks, as the library's own examples write them.
    const auto fail = [](const std::string& message) { throw po::error(message); };
    const auto one_of = [&](std::vector<std::string_view> values, std::string what) {
        return [values, what, fail](const std::string& value) {
            if (std::find(values.begin(), values.end(), value) == values.end())
                fail("invalid value '" + value + "' for " + what);
        };
    };
    const auto in_range = [&](double low, double high, std::string what) {
        return [low, high, what, fail](auto value) {
            if (!(value >= low && value <= high)) fail("the value for " + what + " is out of range");
        };
    };
#endif
    // A prefix of an option is not taken for the option.
    const int style = po::command_line_style::default_style & ~po::command_line_style::allow_guessing;
    po::options_description global("Options");
    // The declarations stay one option to a line, as the library's users write them.
    // clang-format off
    global.add_options()
#if TODO_WORKAROUNDS
        ("verbose,v", po::value<std::vector<std::string>>()->zero_tokens()->composing(), "Say more; repeat to say more still")
#else
        ("verbose,v", po::bool_switch(), "Say more; repeat to say more still")
#endif
        ("quiet,q", po::bool_switch(&todo.quiet), "Say nothing but errors")
#if TODO_WORKAROUNDS
        ("color", po::value(&todo.color)->default_value("auto")->notifier(one_of({"auto", "always", "never"}, "'--color'")),
#else
        ("color", po::value(&todo.color)->default_value("auto"),
#endif
         "When to colour the output: auto, always, never")
#if TODO_WORKAROUNDS
        ("cache", po::value<std::vector<std::string>>()->zero_tokens()->composing(), "Keep a cache of the list")
        ("no-cache", po::value<std::vector<std::string>>()->zero_tokens()->composing(), "Keep no cache of the list")
#else
        ("cache", po::bool_switch(), "Keep a cache of the list")
        ("no-cache", po::bool_switch(), "Keep no cache of the list")
#endif
        ("db", po::value(&todo.db)->default_value("todo.db"), "The file the list is kept in")
        ("help,h", "Print help")
        ("version,V", "Print the version");
    po::options_description hidden;
    hidden.add_options()
        ("command", po::value(&todo.command))
        ("words", po::value<std::vector<std::string>>());
    po::positional_options_description command_positional;
    command_positional.add("command", 1).add("words", -1);

    po::options_description add("Adds a task");
    add.add_options()
        ("tag,t", po::value(&todo.tags)->composing(), "A tag; repeat the option or separate tags with commas")
#if TODO_WORKAROUNDS
        ("priority,p", po::value(&todo.priority)->default_value("normal")->notifier(one_of({"low", "normal", "high"}, "'--priority'")),
         "How soon it should be done: low, normal, high")
        ("due-in", po::value<std::int32_t>()->notifier(in_range(-365, 365, "'--due-in'")), "Due in this many days; negative when already overdue")
        ("estimate", po::value<double>()->notifier(in_range(0, 1000, "'--estimate'")), "How long it will take")
#else
        ("priority,p", po::value(&todo.priority)->default_value("normal"), "How soon it should be done: low, normal, high")
        ("due-in", po::value<std::int32_t>(), "Due in this many days; negative when already overdue")
        ("estimate", po::value<double>(), "How long it will take")
#endif
        ("title", po::value(&todo.title)->required(), "What to do, in one or more words");
    po::positional_options_description add_positional;
    add_positional.add("title", -1);

    po::options_description list("Lists the tasks");
    list.add_options()
#if TODO_WORKAROUNDS
        ("limit", po::value(&todo.limit)->default_value(20)->notifier(in_range(1, 1000, "'--limit'")), "List at most this many tasks")
        ("sort", po::value(&todo.sort)->default_value("created")->notifier(one_of({"due", "priority", "created"}, "'--sort'")),
         "The order of the list: due, priority, created")
#else
        ("limit", po::value(&todo.limit)->default_value(20), "List at most this many tasks")
        ("sort", po::value(&todo.sort)->default_value("created"), "The order of the list: due, priority, created")
#endif
        ("all", po::bool_switch(&todo.all), "List done tasks too")
        ("done", po::bool_switch(&todo.done), "List only done tasks")
        ("tag,t", po::value(&todo.tags)->composing(), "A tag; repeat the option or separate tags with commas");

    po::options_description done("Marks tasks done");
    done.add_options()("id", po::value(&todo.ids)->required(), "The tasks done");
    po::positional_options_description done_positional;
    done_positional.add("id", -1);

    po::options_description remove("Removes a task");
    remove.add_options()
        ("force", po::bool_switch(&todo.force), "Remove it even if it is not done")
        ("purge", po::bool_switch(&todo.purge), "Leave no trace of it in the file")
        ("id", po::value(&todo.id)->required(), "The task to remove");
    // clang-format on
    po::positional_options_description remove_positional;
    remove_positional.add("id", 1);

    const auto usage = [&](std::ostream& stream, const std::string& command) {
        stream << "Keeps a to-do list: prints what it understood of its command line as JSON\n\n"
               << "Usage: todo [OPTIONS] <COMMAND> [ARGS]...\n\nCommands: add, list, done, remove\n\n"
               << global;
        if (command == "add") stream << add;
        if (command == "list") stream << list;
        if (command == "done") stream << done;
        if (command == "remove") stream << remove;
    };

#if TODO_WORKAROUNDS
    // A command line with no word at all shows the help, as an error.
    if (argc == 1 || (argc == 2 && std::string_view(argv[1]) == "--")) {
        usage(err, "");
        return 2;
    }
#endif
    try {
        po::options_description root;
        root.add(global).add(hidden);
        po::variables_map values;
        const po::parsed_options parsed = po::command_line_parser(argc, argv)
                                              .options(root)
                                              .positional(command_positional)
                                              .style(style)
                                              .allow_unregistered()
                                              .run();
        po::store(parsed, values);
        if (values.count("command")) todo.command = values["command"].as<std::string>();
        std::vector<std::string> words = po::collect_unrecognized(parsed.options, po::include_positional);
        if (!words.empty()) words.erase(words.begin());  // the command itself
        if (values.count("help")) {
            usage(out, todo.command);
            return 0;
        }
        if (values.count("version")) {
            out << "todo 1.0.0\n";
            return 0;
        }
#if TODO_WORKAROUNDS
        // "help <COMMAND>" is the command's help; after "--" no word is a command.
        if (todo.command == "help") {
            usage(out, words.empty() ? "" : words.front());
            return 0;
        }
        const auto* dashes = std::find(argv + 1, argv + argc, std::string_view("--"));
        if (dashes < std::find(argv + 1, argv + argc, std::string_view(todo.command)))
            fail("unexpected argument '" + todo.command + "'");
#endif
        const auto parse_command = [&](const po::options_description& options,
                                       const po::positional_options_description& positional) {
            po::store(po::command_line_parser(words).options(options).positional(positional).style(style).run(),
                      values);
        };
        if (todo.command == "add")
            parse_command(add, add_positional);
        else if (todo.command == "list")
            parse_command(list, {});
        else if (todo.command == "done")
            parse_command(done, done_positional);
        else if (todo.command == "remove")
            parse_command(remove, remove_positional);
        else
            throw po::error(todo.command.empty() ? "a command is required"
                                                 : "unknown command '" + todo.command + "'");

        // The environment, stored after the command line: the command line wins.
        const auto variable_names = [&](const std::string& variable) -> std::string {
#if TODO_WORKAROUNDS
            // An empty variable counts as unset; a bad value names the variable.
            const char* value = env(variable.c_str());
            if (value == nullptr || *value == '\0') return "";
            if (variable == "TODO_COLOR" && values["color"].defaulted())
                one_of({"auto", "always", "never"}, "TODO_COLOR")(value);
#endif
            if (variable == "TODO_COLOR") return "color";
            if (variable == "TODO_DB") return "db";
            return "";
        };
        po::store(po::parse_environment(global, variable_names), values);
        po::notify(values);

#if TODO_WORKAROUNDS
        if (values.count("quiet") && todo.quiet && values.count("verbose"))
            fail("'--quiet' cannot be used with '--verbose'");
        if (todo.all && todo.done) fail("'--all' cannot be used with '--done'");
        if (todo.purge && !todo.force) fail("'--purge' requires '--force'");
        // A count saturates; of --cache and --no-cache the last one wins.
        for (const po::option& given : parsed.options) {
            if (given.string_key == "verbose") todo.verbose = std::min(todo.verbose + 1, 255u);
            if (given.string_key == "cache" || given.string_key == "no-cache")
                todo.cache = given.string_key == "cache";
        }
        // A tag value is split at commas, every piece kept; texts are UTF-8.
        std::vector<std::string> tags;
        for (const std::string& tag : todo.tags)
            for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1)
                tags.push_back(tag.substr(from, (to = tag.find(',', from)) - from));
        todo.tags = tags;
        for (const auto* texts : {&todo.title, &todo.tags})
            for (const std::string& text : *texts)
                if (!is_valid_utf8(text)) fail("invalid UTF-8 in '" + text + "'");
        if (todo.db.empty()) fail("a path must not be empty");
#else
        todo.verbose = values["verbose"].as<bool>() ? 1 : 0;
        todo.cache = !values["no-cache"].as<bool>();
#endif
        if (values.count("due-in")) todo.due_in = values["due-in"].as<std::int32_t>();
        if (values.count("estimate")) todo.estimate = values["estimate"].as<double>();
    } catch (const po::error& error) {
        err << "error: " << error.what() << "\n";
        return 2;
    }
    write_json(out, todo);
    return 0;
}
