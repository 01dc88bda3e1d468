#include "todo.hpp"

#include "json_text.hpp"

#include <cmdline/complete.hpp>
#include <cmdline/parse.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace todo {

namespace {

using cmdline::Arg;
using cmdline::PossibleValue;
using cmdline::ValueType;

constexpr PossibleValue colors[] = {
    {"auto", "Colour when writing to a terminal"},
    {"always", "Always colour"},
    {"never", "Never colour"},
};
constexpr PossibleValue priorities[] = {{"low", "Whenever there is time"}, {"normal", "In turn"}, {"high", "First"}};
constexpr PossibleValue sort_keys[] = {
    {"due", "Soonest due first"},
    {"priority", "Highest priority first"},
    {"created", "Oldest first"},
};

// Declared once on the root and accepted on every command.
constexpr Arg root_args[] = {
    Arg("verbose").short_name('v').long_name("verbose").count().global().help("Say more; repeat to say more still"),
    Arg("quiet").short_name('q').long_name("quiet").flag().global().conflicts_with("verbose").help("Say nothing but errors"),
    Arg("color")
        .long_name("color")
        .value_name("WHEN")
        .possible_values(colors)
        .default_value("auto")
        .env("TODO_COLOR")
        .global()
        .help("When to colour the output"),
    Arg("cache").long_name("cache").flag().negatable().default_value("true").global().help("Keep a cache of the list"),
    Arg("db")
        .long_name("db")
        .value_name("PATH")
        .value_type(ValueType::Path)
        .default_value("todo.db")
        .env("TODO_DB")
        .global()
        .help("The file the list is kept in"),
};

constexpr Arg tag_arg =
    Arg("tags").short_name('t').long_name("tag").value_name("TAG").append().value_delimiter(',').help(
        "A tag; repeat the option or separate tags with commas");

constexpr Arg add_args[] = {
    Arg("title").value_name("TITLE").required().multiple_values().help("What to do, in one or more words"),
    tag_arg,
    Arg("priority")
        .short_name('p')
        .long_name("priority")
        .value_name("PRIORITY")
        .possible_values(priorities)
        .default_value("normal")
        .help("How soon it should be done"),
    Arg("due_in")
        .long_name("due-in")
        .value_name("DAYS")
        .value_type(ValueType::I32)
        .range(-365, 365)
        .help("Due in this many days; negative when already overdue"),
    Arg("estimate")
        .long_name("estimate")
        .value_name("HOURS")
        .value_type(ValueType::F64)
        .range(0, 1000)
        .help("How long it will take"),
};

constexpr Arg list_args[] = {
    Arg("limit")
        .long_name("limit")
        .value_name("N")
        .value_type(ValueType::U32)
        .range(1, 1000)
        .default_value("20")
        .help("List at most this many tasks"),
    Arg("sort").long_name("sort").value_name("KEY").possible_values(sort_keys).default_value("created").help(
        "The order of the list"),
    Arg("all").long_name("all").flag().conflicts_with("done").help("List done tasks too"),
    Arg("done").long_name("done").flag().help("List only done tasks"),
    tag_arg,
};

constexpr Arg done_args[] = {
    Arg("ids").value_name("ID").value_type(ValueType::U64).required().multiple_values().help("The tasks done"),
};

constexpr Arg remove_args[] = {
    Arg("id").value_name("ID").value_type(ValueType::U64).required().help("The task to remove"),
    Arg("force").long_name("force").flag().help("Remove it even if it is not done"),
    Arg("purge").long_name("purge").flag().requires_arg("force").help("Leave no trace of it in the file"),
};

// The path's bytes as the file system has them (UTF-8 on Windows); a path that cannot be
// converted shows as U+FFFD.
std::string path_bytes(const std::filesystem::path& path) {
    try {
        const std::u8string bytes = path.u8string();
        return {bytes.begin(), bytes.end()};
    } catch (const std::exception&) {
        return "\xEF\xBF\xBD";
    }
}

std::vector<std::string> texts_or_none(std::optional<std::vector<std::string>> values) {
    return values ? std::move(*values) : std::vector<std::string>{};
}

// The root's options are taken from the subcommand's Matches, which see the global values
// wherever they were given.
Request understood(cmdline::Matches& matches) {
    auto [name, sub] = matches.remove_subcommand().value();  // a subcommand is required
    Request request;
    request.command = name;
    request.verbose = sub.remove_one<std::uint8_t>("verbose").value();
    request.quiet = sub.remove_one<bool>("quiet").value();
    request.color = sub.remove_one<std::string>("color").value();
    request.cache = sub.remove_one<bool>("cache").value();
    request.db = sub.remove_one<std::filesystem::path>("db").value();
    if (name == "add") {
        request.title = sub.remove_many<std::string>("title").value();
        request.tags = texts_or_none(sub.remove_many<std::string>("tags"));
        request.priority = sub.remove_one<std::string>("priority").value();
        request.due_in = sub.remove_one<std::int32_t>("due_in");
        request.estimate = sub.remove_one<double>("estimate");
    } else if (name == "list") {
        request.limit = sub.remove_one<std::uint32_t>("limit").value();
        request.sort = sub.remove_one<std::string>("sort").value();
        request.all = sub.remove_one<bool>("all").value();
        request.done = sub.remove_one<bool>("done").value();
        request.tags = texts_or_none(sub.remove_many<std::string>("tags"));
    } else if (name == "done") {
        request.ids = sub.remove_many<std::uint64_t>("ids").value();
    } else {
        request.id = sub.remove_one<std::uint64_t>("id").value();
        request.force = sub.remove_one<bool>("force").value();
        request.purge = sub.remove_one<bool>("purge").value();
    }
    return request;
}

}  // namespace

cmdline::Command command() {
    cmdline::Command root("todo");
    root.about("Keeps a to-do list: prints what it understood of its command line as JSON")
        .version("1.0.0")
        .arg_required_else_help()
        .subcommand_required()
        .args(cmdline::static_args(root_args))
        .reserve(0, 4);
    root.add_subcommand("add").about("Adds a task").args(cmdline::static_args(add_args));
    root.add_subcommand("list").about("Lists the tasks").args(cmdline::static_args(list_args));
    root.add_subcommand("done").about("Marks tasks done").args(cmdline::static_args(done_args));
    root.add_subcommand("remove").about("Removes a task").args(cmdline::static_args(remove_args));
    return root;
}

std::variant<Request, cmdline::Error> parse(std::span<const std::string_view> argv,
                                            const cmdline::Environment& environment) {
    const cmdline::Command root = command();
    std::variant<cmdline::Matches, cmdline::Error> parsed = cmdline::parse(root, argv, environment);
    if (auto* error = std::get_if<cmdline::Error>(&parsed)) return std::move(*error);
    return understood(std::get<cmdline::Matches>(parsed));
}

std::string to_json(const Request& request) {
    JsonObject json;
    json.text("command", request.command);
    json.number("verbose", std::uint64_t{request.verbose});
    json.boolean("quiet", request.quiet);
    json.text("color", request.color);
    json.boolean("cache", request.cache);
    json.text("db", path_bytes(request.db));
    if (request.command == "add") {
        json.texts("title", request.title);
        json.texts("tags", request.tags);
        json.text("priority", request.priority);
        json.number("due_in", request.due_in ? std::optional<std::int64_t>(*request.due_in) : std::nullopt);
        json.number("estimate", request.estimate);
    } else if (request.command == "list") {
        json.number("limit", std::uint64_t{request.limit});
        json.text("sort", request.sort);
        json.boolean("all", request.all);
        json.boolean("done", request.done);
        json.texts("tags", request.tags);
    } else if (request.command == "done") {
        json.numbers("ids", request.ids);
    } else {
        json.number("id", request.id);
        json.boolean("force", request.force);
        json.boolean("purge", request.purge);
    }
    return json.finished();
}

int run(std::span<const std::string_view> argv, const cmdline::Environment& environment, std::ostream& out,
        std::ostream& err) {
    const std::string variable = cmdline::completion_variable("todo");
    if (const std::optional<std::string> mode = environment.get(variable); mode && !mode->empty()) {
        const std::optional<std::string> script = cmdline::completion_output(command(), *mode, argv);
        if (!script) {
            err << "todo: " << variable << " must be bash, zsh, fish or powershell (or complete, for a script's request)\n";
            return 2;
        }
        out << *script;
        return 0;
    }
    std::variant<Request, cmdline::Error> parsed = parse(argv, environment);
    if (const auto* error = std::get_if<cmdline::Error>(&parsed)) {
        (error->use_stderr() ? err : out) << error->render();
        return error->exit_code();
    }
    out << to_json(std::get<Request>(parsed));
    return 0;
}

}  // namespace todo
