// SPDX-License-Identifier: MIT
// todo written by hand with no parsing library, for speed and size, as the floor the
// libraries are measured against: a constant table of options, one pass over argv, values
// kept as views of argv until the result is filled, numbers read by std::from_chars, help as
// literals, output gathered in a buffer (output.hpp) so that the program needs no iostreams.
// Errors are written as examples/todo writes them, without its suggestions of a similar name.

#include "help_texts.hpp"
#include "output.hpp"
#include "todo_peer.hpp"
#include "todo_result.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string_view>
#include <system_error>

namespace {

using floor_todo::Output;

enum class Command : std::uint8_t { Root, Add, List, Done, Remove };
constexpr std::uint8_t bit(Command command) { return std::uint8_t(1u << static_cast<unsigned>(command)); }
constexpr std::uint8_t everywhere = 0x1F;

constexpr std::string_view command_names[] = {"todo", "add", "list", "done", "remove"};
constexpr std::string_view usages[] = {
    "Usage: todo [OPTIONS] <COMMAND>",    "Usage: todo add [OPTIONS] <TITLE>...", "Usage: todo list [OPTIONS]",
    "Usage: todo done [OPTIONS] <ID>...", "Usage: todo remove [OPTIONS] <ID>",
};
constexpr std::string_view helps[] = {floor_todo::root_help, floor_todo::add_help, floor_todo::list_help,
                                      floor_todo::done_help, floor_todo::remove_help};

enum class Id : std::uint8_t {
    Verbose,
    Quiet,
    Color,
    Cache,
    NoCache,
    Db,
    Help,
    Version,
    Tag,
    Priority,
    DueIn,
    Estimate,
    Limit,
    Sort,
    All,
    Done,
    Force,
    Purge,
};

struct Option {
    Id id;
    char short_name;         // 0 for none
    std::string_view name;   // the long name, without "--"
    std::string_view shown;  // how messages name it
    bool takes_value;
    std::uint8_t commands;  // where it is accepted: a bit per Command
};

constexpr Option options[] = {
    {Id::Verbose, 'v', "verbose", "--verbose...", false, everywhere},
    {Id::Quiet, 'q', "quiet", "--quiet", false, everywhere},
    {Id::Color, 0, "color", "--color <WHEN>", true, everywhere},
    {Id::Cache, 0, "cache", "--cache", false, everywhere},
    {Id::NoCache, 0, "no-cache", "--no-cache", false, everywhere},
    {Id::Db, 0, "db", "--db <PATH>", true, everywhere},
    {Id::Help, 'h', "help", "--help", false, everywhere},
    {Id::Version, 'V', "version", "--version", false, bit(Command::Root)},
    {Id::Tag, 't', "tag", "--tag <TAG>", true, std::uint8_t(bit(Command::Add) | bit(Command::List))},
    {Id::Priority, 'p', "priority", "--priority <PRIORITY>", true, bit(Command::Add)},
    {Id::DueIn, 0, "due-in", "--due-in <DAYS>", true, bit(Command::Add)},
    {Id::Estimate, 0, "estimate", "--estimate <HOURS>", true, bit(Command::Add)},
    {Id::Limit, 0, "limit", "--limit <N>", true, bit(Command::List)},
    {Id::Sort, 0, "sort", "--sort <KEY>", true, bit(Command::List)},
    {Id::All, 0, "all", "--all", false, bit(Command::List)},
    {Id::Done, 0, "done", "--done", false, bit(Command::List)},
    {Id::Force, 0, "force", "--force", false, bit(Command::Remove)},
    {Id::Purge, 0, "purge", "--purge", false, bit(Command::Remove)},
};

const Option* find_long(std::string_view name, Command command) {
    for (const Option& option : options)
        if ((option.commands & bit(command)) && option.name == name) return &option;
    return nullptr;
}

const Option* find_short(char letter, Command command) {
    for (const Option& option : options)
        if ((option.commands & bit(command)) && option.short_name == letter) return &option;
    return nullptr;
}

struct Choices {
    std::string_view names[3];
    std::string_view shown;  // the line of possible values in an error
};
constexpr Choices colors{{"auto", "always", "never"}, "  [possible values: auto, always, never]"};
constexpr Choices priorities{{"low", "normal", "high"}, "  [possible values: low, normal, high]"};
constexpr Choices sort_keys{{"due", "priority", "created"}, "  [possible values: due, priority, created]"};

// The length of the valid UTF-8 sequence at text[at], or 0 when none starts there.
std::size_t utf8_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 4;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

bool is_utf8(std::string_view text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        if ((length = utf8_sequence(text, at)) == 0) return false;
    return true;
}

// A word in a message: each byte that starts no valid UTF-8 sequence shows as U+FFFD.
struct Shown {
    std::string_view text;
};
Output& operator<<(Output& out, Shown word) {
    for (std::size_t at = 0; at < word.text.size();) {
        const std::size_t length = utf8_sequence(word.text, at);
        if (length == 0) {
            out << "\xEF\xBF\xBD";
            ++at;
        } else {
            out.write(word.text.data() + at, length);
            at += length;
        }
    }
    return out;
}

// The end of every error: the usage of the command it happened in and where to read more.
int failed(Output& err, Command command) {
    err << "\n\n" << usages[static_cast<int>(command)] << "\n\nFor more information, try '--help'.\n";
    return 2;
}

int invalid_value(Output& err, Command command, std::string_view word, std::string_view shown,
                  std::string_view why) {
    err << "error: invalid value '" << Shown{word} << "' for '" << shown << "': " << why;
    return failed(err, command);
}

int out_of_range(Output& err, Command command, std::string_view word, std::string_view shown,
                 std::string_view range) {
    err << "error: invalid value '" << Shown{word} << "' for '" << shown << "': " << Shown{word} << " is not in "
        << range;
    return failed(err, command);
}

// The index of word among the choices, or -1 after reporting it (as a variable's value when
// variable is given).
int choose(Output& err, Command command, std::string_view word, std::string_view shown, const Choices& choices,
           std::string_view variable = {}) {
    for (int i = 0; i < 3; ++i)
        if (choices.names[i] == word) return i;
    err << "error: invalid value '" << Shown{word} << "'";
    if (!variable.empty()) err << " from the environment variable " << variable;
    err << " for '" << shown << "'\n" << choices.shown;
    failed(err, command);
    return -1;
}

template <class Integer> void write_number(Output& out, Integer value) {
    char digits[24];
    out.write(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

// A decimal integer of Integer, with one optional '+' (or '-' when signed), in [low, high];
// false after reporting why not.
template <class Integer> bool read_integer(Output& err, Command command, std::string_view word,
                                           std::string_view shown, Integer low, Integer high, Integer& value) {
    constexpr bool is_signed = std::numeric_limits<Integer>::is_signed;
    const bool plus = !word.empty() && word[0] == '+';
    const bool sign = plus || (is_signed && !word.empty() && word[0] == '-');
    const std::string_view digits = word.substr(sign);
    if (digits.empty()) {
        invalid_value(err, command, word, shown,
                      is_signed ? "expected a signed integer, found no digits"
                      : plus    ? "expected an unsigned integer, found '+' without digits"
                                : "expected an unsigned integer, found nothing");
        return false;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            invalid_value(err, command, word, shown,
                          is_signed ? "expected a signed integer: decimal digits, optionally after one '+' or '-'"
                                    : "expected an unsigned integer: decimal digits, optionally after one '+'");
            return false;
        }
    }
    if (std::from_chars(word.data() + plus, word.data() + word.size(), value).ec != std::errc()) {
        const bool negative = word[0] == '-';
        err << "error: invalid value '" << word << "' for '" << shown << "': number too "
            << (negative ? "small: the smallest allowed is " : "large: the largest allowed is ");
        write_number(err, negative ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max());
        failed(err, command);
        return false;
    }
    if (value >= low && value <= high) return true;
    err << "error: invalid value '" << word << "' for '" << shown << "': " << word << " is not in ";
    write_number(err, low);
    err << "..=";
    write_number(err, high);
    failed(err, command);
    return false;
}

// A decimal number: an optional sign, digits with an optional fraction, an optional exponent.
bool is_decimal(std::string_view word) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
        return at - from;
    };
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    std::size_t mantissa = digits();
    if (at < word.size() && word[at] == '.') ++at, mantissa += digits();
    if (mantissa == 0) return false;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == word.size();
}

// Whether a word that starts with '-' is a negative number, which a signed option takes as its value.
bool is_negative_number(std::string_view word) {
    return word.size() > 1 && word[0] == '-'
           && ((word[1] >= '0' && word[1] <= '9') || (word[1] == '.' && word.size() > 2));
}

// What the words said: the values that need no storage of their own, as views of the words.
struct Said {
    Command command = Command::Root;
    bool help_topic = false;  // "help" was the command: the words after it name one
    unsigned verbose = 0;
    bool cache = true;
    bool has_id = false;      // remove's one id
    std::uint32_t given = 0;  // a bit per Id met
    std::string_view color, db;
    int priority = 1, sort = 2;
};

constexpr std::uint32_t bit(Id id) { return 1u << static_cast<unsigned>(id); }
// Options that may be given more than once.
constexpr std::uint32_t repeatable =
    bit(Id::Verbose) | bit(Id::Cache) | bit(Id::NoCache) | bit(Id::Tag) | bit(Id::Help) | bit(Id::Version);

// One pass over the words into the result; each step returns the status that ends the run
// (help, version, an error) or -1 to go on.
class Parse {
public:
    Parse(Output& out, Output& err, TodoResult& result) : out_(out), err_(err), result_(result) {}

    int words(int argc, const char* const* argv);
    int finish(EnvLookup env);

private:
    int long_option(std::string_view word, const char* next, int& taken);
    int short_options(std::string_view word, const char* next, int& taken);
    int option(const Option& option, std::string_view attached, bool has_attached, const char* next, int& taken);
    int value(const Option& option, std::string_view text);
    int positional(std::string_view word, int remaining);
    int topic(std::string_view word);
    int error(Command command) { return failed(err_, command); }
    int error() { return failed(err_, said_.command); }

    Output& out_;
    Output& err_;
    TodoResult& result_;
    Said said_;
    Command topic_ = Command::Root;
    bool topic_named_ = false;
};

int Parse::words(int argc, const char* const* argv) {
    bool only_positionals = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        int status = -1, taken = 0;
        if (said_.help_topic)
            status = topic(word);
        else if (only_positionals || word.size() < 2 || word[0] != '-')
            status = only_positionals && said_.command == Command::Root
                         ? (err_ << "error: unexpected argument '" << Shown{word} << "' found", error())
                         : positional(word, argc - i);
        else if (word == "--")
            only_positionals = true;
        else if (word[1] == '-')
            status = long_option(word, next, taken);
        else
            status = short_options(word, next, taken);
        if (status >= 0) return status;
        i += taken;
    }
    return -1;
}

int Parse::long_option(std::string_view word, const char* next, int& taken) {
    const std::size_t equals = word.find('=');
    const Option* found = find_long(word.substr(2, equals - 2), said_.command);
    if (!found) {
        err_ << "error: unexpected argument '" << Shown{word} << "' found";
        return error();
    }
    const bool has_value = equals != std::string_view::npos;
    return option(*found, has_value ? word.substr(equals + 1) : std::string_view(), has_value, next, taken);
}

// A cluster of short options: flags go on with the next letter; an option takes the rest of
// the word (after an '=', if one follows it) or the next word.
int Parse::short_options(std::string_view word, const char* next, int& taken) {
    for (std::size_t letter = 1; letter < word.size(); ++letter) {
        const Option* found = find_short(word[letter], said_.command);
        if (!found) {
            err_ << "error: unexpected argument '-" << Shown{word.substr(letter, 1)} << "' found";
            return error();
        }
        std::string_view rest = word.substr(letter + 1);
        const bool has_equals = !rest.empty() && rest[0] == '=';
        if (has_equals) rest.remove_prefix(1);
        const bool ends = found->takes_value || has_equals;
        if (const int status = option(*found, rest, ends && (has_equals || !rest.empty()), next, taken);
            status >= 0 || ends)
            return status;
    }
    return -1;
}

int Parse::option(const Option& option, std::string_view attached, bool has_attached, const char* next,
                  int& taken) {
    if (!option.takes_value) {
        if (!has_attached) return value(option, {});
        err_ << "error: unexpected value '" << Shown{attached} << "' for '" << option.shown
             << "' found; no more were expected";
        return error();
    }
    if (has_attached) return value(option, attached);
    // The next word is the value unless it looks like an option; a signed number's value may
    // be negative.
    if (next) {
        const std::string_view word = next;
        const bool signed_number = option.id == Id::DueIn || option.id == Id::Estimate;
        if (word.size() < 2 || word[0] != '-' || (signed_number && is_negative_number(word))) {
            taken = 1;
            return value(option, word);
        }
    }
    err_ << "error: a value is required for '" << option.shown << "' but none was supplied";
    return error();
}

int Parse::value(const Option& option, std::string_view text) {
    const Command at = said_.command;
    if (said_.given & bit(option.id) & ~repeatable) {
        err_ << "error: the argument '" << option.shown << "' cannot be used multiple times";
        return error();
    }
    said_.given |= bit(option.id);
    switch (option.id) {
        case Id::Verbose:
            if (said_.verbose < 255) ++said_.verbose;
            return -1;
        case Id::Cache: said_.cache = true; return -1;
        case Id::NoCache: said_.cache = false; return -1;
        case Id::Help: out_ << helps[static_cast<int>(at)]; return 0;
        case Id::Version: out_ << "todo 1.0.0\n"; return 0;
        case Id::Color: said_.color = text; return choose(err_, at, text, option.shown, colors) < 0 ? 2 : -1;
        case Id::Db:
            said_.db = text;
            return text.empty() ? invalid_value(err_, at, text, option.shown, "a path must not be empty") : -1;
        case Id::Tag:
            if (!is_utf8(text)) {
                err_ << "error: invalid UTF-8 was detected in the value of '" << option.shown << "'";
                return error();
            }
            for (std::size_t from = 0;;) {  // every piece between commas, empty ones too
                const std::size_t comma = text.find(',', from);
                result_.tags.emplace_back(text.substr(from, comma - from));
                if (comma == std::string_view::npos) return -1;
                from = comma + 1;
            }
        case Id::Priority: return (said_.priority = choose(err_, at, text, option.shown, priorities)) < 0 ? 2 : -1;
        case Id::Sort: return (said_.sort = choose(err_, at, text, option.shown, sort_keys)) < 0 ? 2 : -1;
        case Id::DueIn: {
            std::int32_t days = 0;
            if (!read_integer<std::int32_t>(err_, at, text, option.shown, -365, 365, days)) return 2;
            result_.due_in = days;
            return -1;
        }
        case Id::Estimate: {
            double hours = 0;
            if (!is_decimal(text))
                return invalid_value(err_, at, text, option.shown,
                                     "expected a decimal number: an optional sign, digits with an optional "
                                     "fraction, an optional exponent");
            if (std::from_chars(text.data() + (text[0] == '+'), text.data() + text.size(), hours).ec
                != std::errc()) {
                // Out of range: too large is refused, too small reads as the nearest double, zero.
                // A value is always the end of its word, so the text ends where the word does.
                hours = std::strtod(text.data(), nullptr);
                if (std::isinf(hours))
                    return invalid_value(err_, at, text, option.shown, "number out of the range of a double");
            }
            if (!(hours >= 0 && hours <= 1000)) return out_of_range(err_, at, text, option.shown, "0..=1000");
            result_.estimate = hours;
            return -1;
        }
        case Id::Limit:
            return read_integer<std::uint32_t>(err_, at, text, option.shown, 1, 1000, result_.limit) ? -1 : 2;
        case Id::Quiet:
        case Id::All:
        case Id::Done:
        case Id::Force:
        case Id::Purge: return -1;
    }
    return -1;
}

// A word that is no option: the command at the root, else a positional value of the command.
int Parse::positional(std::string_view word, int remaining) {
    const auto count = static_cast<std::size_t>(remaining);  // at most this many values are left
    switch (said_.command) {
        case Command::Root:
            if (word == "help") {
                said_.help_topic = true;
                return -1;
            }
            for (int i = 1; i < 5; ++i) {
                if (command_names[i] == word) {
                    said_.command = static_cast<Command>(i);
                    result_.command = word;
                    return -1;
                }
            }
            err_ << "error: unrecognized subcommand '" << Shown{word} << "'";
            return error();
        case Command::Add:
            if (!is_utf8(word)) {
                err_ << "error: invalid UTF-8 was detected in the value of '<TITLE>...'";
                return error();
            }
            if (result_.title.empty()) result_.title.reserve(count);
            result_.title.emplace_back(word);
            return -1;
        case Command::Done: {
            std::uint64_t id = 0;
            if (!read_integer<std::uint64_t>(err_, Command::Done, word, "<ID>...", 0,
                                             std::numeric_limits<std::uint64_t>::max(), id))
                return 2;
            if (result_.ids.empty()) result_.ids.reserve(count);
            result_.ids.push_back(id);
            return -1;
        }
        case Command::Remove:
            if (!said_.has_id) {
                said_.has_id = true;
                return read_integer<std::uint64_t>(err_, Command::Remove, word, "<ID>", 0,
                                                   std::numeric_limits<std::uint64_t>::max(), result_.id)
                           ? -1
                           : 2;
            }
            [[fallthrough]];
        case Command::List: break;
    }
    err_ << "error: unexpected argument '" << Shown{word} << "' found";
    return error();
}

// A word after "help": the command whose help to show.
int Parse::topic(std::string_view word) {
    int found = 0;  // "help help" is the root's help
    if (!topic_named_ && word != "help")
        for (found = 1; found < 5 && command_names[found] != word; ++found) {}
    if (topic_named_ || found == 5) {
        err_ << "error: unrecognized subcommand '" << Shown{word} << "'";
        return error(topic_);
    }
    topic_ = static_cast<Command>(found);
    topic_named_ = true;
    return -1;
}

// After the last word: help asked for by "help", the required values and the relations of the
// command, then of the root, then the environment for what the words did not set.
int Parse::finish(EnvLookup env) {
    if (said_.help_topic) {
        out_ << helps[static_cast<int>(topic_)];
        return 0;
    }
    const Command command = said_.command;
    const auto missing = [&](std::string_view what) {
        err_ << "error: the following required argument was not provided: " << what;
        return error();
    };
    if (command == Command::Add && result_.title.empty()) return missing("<TITLE>...");
    if (command == Command::Done && result_.ids.empty()) return missing("<ID>...");
    if (command == Command::Remove && !said_.has_id) return missing("<ID>");
    if ((said_.given & bit(Id::All)) && (said_.given & bit(Id::Done))) {
        err_ << "error: the argument '--all' cannot be used with '--done'";
        return error();
    }
    if ((said_.given & bit(Id::Purge)) && !(said_.given & bit(Id::Force))) {
        err_ << "error: the argument '--purge' requires '--force'";
        return error();
    }
    if ((said_.given & bit(Id::Quiet)) && said_.verbose > 0) {
        err_ << "error: the argument '--quiet' cannot be used with '--verbose...'";
        return error();
    }
    if (command == Command::Root) {
        err_ << "error: 'todo' requires a subcommand but one was not provided\n\n"
                "  tip: subcommands: add, list, done, remove";
        return error();
    }
    // An empty variable counts as unset.
    if (!(said_.given & bit(Id::Color))) {
        const char* variable = env("TODO_COLOR");
        if (variable && *variable) {
            said_.color = variable;
            if (choose(err_, command, said_.color, "--color <WHEN>", colors, "TODO_COLOR") < 0) return 2;
        }
    }
    if (!(said_.given & bit(Id::Db))) {
        const char* variable = env("TODO_DB");
        if (variable && *variable) said_.db = variable;
    }
    result_.verbose = said_.verbose;
    result_.quiet = said_.given & bit(Id::Quiet);
    if (!said_.color.empty()) result_.color = said_.color;
    result_.cache = said_.cache;
    if (!said_.db.empty()) result_.db = said_.db;
    result_.priority = priorities.names[said_.priority];
    result_.sort = sort_keys.names[said_.sort];
    result_.all = said_.given & bit(Id::All);
    result_.done = said_.given & bit(Id::Done);
    result_.force = said_.given & bit(Id::Force);
    result_.purge = said_.given & bit(Id::Purge);
    return -1;
}

}  // namespace

int floor_todo::run(int argc, const char* const* argv, EnvLookup env, Output& out, Output& err) {
    if (argc < 2 || (argc == 2 && std::string_view(argv[1]) == "--")) {
        err << floor_todo::root_help;
        return 2;
    }
    TodoResult result;
    Parse parse(out, err, result);
    if (const int status = parse.words(argc, argv); status >= 0) return status;
    if (const int status = parse.finish(env); status >= 0) return status;
    write_json(Output::into, &out, result);
    return 0;
}

// The entry the harness calls: the same, written to its streams.
int run_todo(int argc, const char* const* argv, EnvLookup env, std::ostream& out, std::ostream& err) {
    const TextSink to_stream = [](void* stream, std::string_view text) {
        static_cast<std::ostream*>(stream)->write(text.data(), static_cast<std::streamsize>(text.size()));
    };
    Output to_out(to_stream, &out), to_err(to_stream, &err);
    return floor_todo::run(argc, argv, env, to_out, to_err);
}
