// SPDX-License-Identifier: MIT
// todo on CLI11, written the way CLI11's users write a program with subcommands: one App with
// its options bound to variables, fallthrough so that the root's options are accepted after
// a subcommand, checks (IsMember, Range) and relations (excludes, needs) on the options.
//
// Code between "#if TODO_WORKAROUNDS" and its "#else" or "#endif" is what the contract needs
// beyond CLI11's own features: scripts/compare.sh counts those lines and builds both ways.

#include "todo_peer.hpp"
#include "todo_result.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>

namespace {

#if TODO_WORKAROUNDS
// Integers are decimal (CLI11 reads 010 as octal and 0x10 as hex) and must fit their type
// (CLI11 wraps -1 for an unsigned value and saturates an overflow).
template <class Integer> CLI::Validator decimal() {
    return CLI::Validator(
        [](std::string& word) {
            const bool plus = word.size() > 1 && word[0] == '+' && word[1] != '-';
            Integer value{};
            const auto [end, fault] = std::from_chars(word.data() + plus, word.data() + word.size(), value);
            if (fault != std::errc() || end != word.data() + word.size())
                return std::string("not a decimal integer that fits");
            word = std::to_string(value);
            return std::string();
        },
        "DECIMAL");
}
#endif

}  // namespace

int run_todo(int argc, const char* const* argv, EnvLookup, std::ostream& out, std::ostream& err) {
    TodoResult todo;
    CLI::App app{"Keeps a to-do list: prints what it understood of its command line as JSON", "todo"};
    app.set_version_flag("-V,--version", "todo 1.0.0");
    app.require_subcommand(1);
    app.fallthrough();
    app.option_defaults()->disable_flag_override();  // a flag given a value is an error

    auto* verbose = app.add_flag("-v,--verbose", todo.verbose, "Say more; repeat to say more still");
    app.add_flag("-q,--quiet", todo.quiet, "Say nothing but errors")->excludes(verbose);
    app.add_option("--color", todo.color, "When to colour the output")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->envname("TODO_COLOR")
        ->capture_default_str();
    app.add_flag("--cache,!--no-cache", todo.cache, "Keep a cache of the list");
    [[maybe_unused]] auto* db =
        app.add_option("--db", todo.db, "The file the list is kept in")->envname("TODO_DB")->capture_default_str();

    auto* add = app.add_subcommand("add", "Adds a task");
    [[maybe_unused]] auto* title =
        add->add_option("title", todo.title, "What to do, in one or more words")->required();
    [[maybe_unused]] auto* add_tag =
        add->add_option("-t,--tag", todo.tags, "A tag; repeat the option or separate tags with commas")
            ->allow_extra_args(false);
    add->add_option("-p,--priority", todo.priority, "How soon it should be done")
        ->check(CLI::IsMember({"low", "normal", "high"}))
        ->capture_default_str();
    auto* due_in =
        add->add_option("--due-in", todo.due_in, "Due in this many days; negative when already overdue");
    auto* estimate = add->add_option("--estimate", todo.estimate, "How long it will take");
#if TODO_WORKAROUNDS
    due_in->transform(decimal<std::int32_t>());
    // A number is decimal digits: no nan, inf or hexadecimal.
    estimate->check(CLI::Validator(
        [](std::string& word) {
            return word.find_first_not_of("0123456789.eE+-") == std::string::npos ? "" : "not a decimal number";
        },
        "DECIMAL"));
#endif
    due_in->check(CLI::Range(-365, 365));
    estimate->check(CLI::Range(0.0, 1000.0));

    auto* list = app.add_subcommand("list", "Lists the tasks");
    auto* limit = list->add_option("--limit", todo.limit, "List at most this many tasks")->capture_default_str();
    list->add_option("--sort", todo.sort, "The order of the list")
        ->check(CLI::IsMember({"due", "priority", "created"}))
        ->capture_default_str();
    auto* all = list->add_flag("--all", todo.all, "List done tasks too");
    list->add_flag("--done", todo.done, "List only done tasks")->excludes(all);
    [[maybe_unused]] auto* list_tag =
        list->add_option("-t,--tag", todo.tags, "A tag; repeat the option or separate tags with commas")
            ->allow_extra_args(false);
#if TODO_WORKAROUNDS
    limit->transform(decimal<std::uint32_t>());
#endif
    limit->check(CLI::Range(1, 1000));

    auto* done = app.add_subcommand("done", "Marks tasks done");
    [[maybe_unused]] auto* ids = done->add_option("id", todo.ids, "The tasks done")->required();

    auto* remove = app.add_subcommand("remove", "Removes a task");
    [[maybe_unused]] auto* id = remove->add_option("id", todo.id, "The task to remove")->required();
    auto* force = remove->add_flag("--force", todo.force, "Remove it even if it is not done");
    remove->add_flag("--purge", todo.purge, "Leave no trace of it in the file")->needs(force);

#if TODO_WORKAROUNDS
    ids->transform(decimal<std::uint64_t>());
    id->transform(decimal<std::uint64_t>());
    // Texts are UTF-8.
    const CLI::Validator utf8([](std::string& word) { return is_valid_utf8(word) ? "" : "invalid UTF-8"; },
                              "UTF-8");
    for (auto* text : {title, add_tag, list_tag}) text->check(utf8);
    db->check(
        CLI::Validator([](std::string& path) { return path.empty() ? "a path must not be empty" : ""; }, "PATH"));
    // "help <COMMAND>" shows the command's help.
    std::string help_topic;
    auto* help = app.add_subcommand("help", "Print the help of a command");
    help->add_option("command", help_topic, "The command");
    // Every error is reported as "error: ..." with status 2; no word at all is help, as an error.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "error: " + std::string(error.what()) + "\n"; });
    if (argc == 1 || (argc == 2 && std::string_view(argv[1]) == "--")) {
        err << app.help();
        return 2;
    }
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
#if TODO_WORKAROUNDS
        return app.exit(error, out, err) == 0 ? 0 : 2;
#else
        return app.exit(error, out, err);
#endif
    }
#if TODO_WORKAROUNDS
    if (help->parsed()) {
        out << (help_topic.empty() ? app.help() : app.get_subcommand(help_topic)->help());
        return 0;
    }
    // A count saturates; a tag value is split at commas, every piece kept.
    todo.verbose = std::min(todo.verbose, 255u);
    std::vector<std::string> tags;
    for (const std::string& tag : todo.tags)
        for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1)
            tags.push_back(tag.substr(from, (to = tag.find(',', from)) - from));
    todo.tags = tags;
#else
    for (auto* tag : {add_tag, list_tag}) tag->delimiter(',');
#endif
    todo.command = app.get_subcommands().front()->get_name();
    write_json(out, todo);
    return 0;
}
