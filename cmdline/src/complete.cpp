// The candidates for the word under the cursor. The words before it are walked the way the
// parser reads them (subcommands, options and their values, "--", trailing lists), but
// leniently: a word the parser would refuse is passed over, so that completion still helps
// on a line that is not finished or not yet right.

#include <cmdline/complete.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

namespace {

constexpr std::string_view help_about = "Print help";
constexpr std::string_view version_about = "Print version";
constexpr std::string_view help_command_about = "Print this message or the help of the given subcommand(s)";

// A lone "-" has size 1 and so counts as an ordinary word, which can be an option's value or a
// positional.
bool looks_like_option(std::string_view word) noexcept { return word.size() > 1 && word.front() == '-'; }

// A declared subcommand that answers to "help" replaces the built-in one, so the built-in is then
// neither recognised by walk nor offered.
bool has_help_command(const Command& command) noexcept {
    return command.has_subcommands() && command.find_subcommand("help") == nullptr;
}

// Where the words before the cursor have led.
struct Position {
    explicit Position(const Command& at) : command(&at) {}

    const Command* command;
    bool dead = false;           // nothing can follow (an unknown command, a finished help request)
    bool help_request = false;   // after the help subcommand: command names follow
    bool options_ended = false;  // after "--"
    bool trailing_open = false;  // a trailing list has its first value
    // The number of positional words read so far, which is also the index of the next positional
    // argument to fill.
    std::size_t positionals = 0;
    const Arg* value_of = nullptr;  // the word under the cursor is this option's value
    // Identifiers of the options already read for this command; offer_options leaves them out.
    std::vector<std::string_view> given;

    // Resets everything besides the command, so options given before a subcommand's name do not
    // count as given to the subcommand.
    void enter(const Command& child) { *this = Position(child); }
};

// Reads the option word words[i] (long, or a bundle of short ones) and the value it takes
// from the next word. Returns the index of the first word not taken.
std::size_t read_option(Position& at, std::span<const std::string_view> words, std::size_t i, std::size_t cursor) {
    const std::string_view word = words[i];
    const Arg* needs_value = nullptr;
    if (word.starts_with("--")) {
        std::string_view name = word.substr(2);
        const std::size_t eq = name.find('=');
        // For "--level=3" the name is cut to "level"; as the value is already in the word,
        // needs_value stays null and the next word is left alone.
        if (eq != std::string_view::npos) name = name.substr(0, eq);
        const Arg* arg = at.command->find_long(name);
        if (arg == nullptr) {
            // The built-in names are tried only after the declared ones. They end the line, while
            // any other unknown option is passed over as a single word.
            if (name == "help" || (name == "version" && !at.command->get_version().empty())) at.dead = true;
            return i + 1;
        }
        at.given.push_back(arg->id());
        if (!arg->is_flag() && eq == std::string_view::npos) needs_value = arg;
    } else {
        // With a flag v and an option o that takes a value, "-vofile" records both and reads
        // "file" as the value, while "-vo" leaves o waiting for the next word.
        for (std::size_t j = 1; j < word.size(); ++j) {
            const Arg* arg = at.command->find_short(word[j]);
            if (arg == nullptr) {
                if (word[j] == 'h' || (word[j] == 'V' && !at.command->get_version().empty())) at.dead = true;
                break;
            }
            at.given.push_back(arg->id());
            if (arg->is_flag()) continue;
            if (j + 1 == word.size()) needs_value = arg;
            break;  // the rest of the word is the value
        }
    }
    if (needs_value == nullptr) return i + 1;
    // The value is the next word, unless that word looks like an option.
    if (i + 1 == cursor) {
        // A cursor at the end of the words stands for a new, empty word, which does not look like
        // an option and so becomes the value.
        const std::string_view current = cursor < words.size() ? words[cursor] : std::string_view{};
        if (!looks_like_option(current)) at.value_of = needs_value;
        return i + 1;
    }
    // The bound on the cursor keeps the word being typed from being consumed. For "app -o file"
    // with the cursor at 3, i goes from 1 to 3; for "app -o -v" it goes to 2, and -v is read as an
    // option itself.
    return i + 1 < cursor && !looks_like_option(words[i + 1]) ? i + 2 : i + 1;
}

Position walk(const Command& root, std::span<const std::string_view> words, std::size_t cursor) {
    Position at(root);
    // words[0] is the program's name, so reading starts at 1. Each branch moves i forward or sets
    // `dead`, which is what ends the loop.
    for (std::size_t i = 1; i < cursor && !at.dead;) {
        const std::string_view word = words[i];
        if (at.help_request) {
            const Command* child = at.command->find_subcommand(word);
            if (child == nullptr)
                at.dead = true;
            else
                at.command = child;
            ++i;
            continue;
        }
        // From here on even a word that starts with '-' is a positional value, so this test has to
        // come before those for "--" and options.
        if (at.options_ended || at.trailing_open) {
            ++at.positionals;
            ++i;
            continue;
        }
        if (word == "--") {
            at.options_ended = true;
            ++i;
            continue;
        }
        if (looks_like_option(word)) {
            i = read_option(at, words, i, cursor);
            continue;
        }
        ++i;
        // Subcommands are recognised only until the first positional has been read; after that, a
        // word equal to a subcommand's name is just a value.
        if (at.command->has_subcommands() && at.positionals == 0) {
            if (word == "help" && has_help_command(*at.command)) {
                at.help_request = true;
                continue;
            }
            if (const Command* child = at.command->find_subcommand(word)) {
                at.enter(*child);
                continue;
            }
            if (!at.command->has_positionals()) {
                at.dead = true;
                continue;
            }
        }
        std::size_t seen = 0;
        for (const Arg& arg : at.command->args()) {
            // seen++ runs only for positional arguments because of the short circuit, so options
            // declared in between do not shift the index.
            if (!arg.is_positional() || seen++ != at.positionals) continue;
            if (arg.is_trailing()) at.trailing_open = true;
            break;
        }
        ++at.positionals;
    }
    return at;
}

const Arg* positional_at(const Command& command, const Position& at) {
    std::size_t seen = 0;
    const Arg* last = nullptr;
    for (const Arg& arg : command.args()) {
        if (!arg.is_positional()) continue;
        last = &arg;
        if (seen++ == at.positionals) return &arg;
    }
    // Beyond the last declared positional, a trailing list goes on taking words: with FILE and
    // REST..., the fifth word still belongs to REST.
    return last != nullptr && last->is_trailing() ? last : nullptr;
}

// A path gets the shell's file names; free text and numbers get nothing.
Completion value_completion(const Arg* arg, std::string_view typed, std::size_t prefix) {
    Completion out;
    if (arg != nullptr && arg->get_value_type() == ValueType::Path) {
        out.files = true;
        // The prefix is the part of the word that must stay in front of each file name: "--out=sr"
        // with prefix 6 splits into "--out=" and "sr".
        out.prefix = typed.substr(0, prefix);
        out.value = typed.substr(prefix);
    }
    return out;
}

void offer(Completion& out, std::string_view typed, std::string word, std::string_view description) {
    // An empty `typed` is a prefix of everything, so a new word gets all the candidates.
    if (word.starts_with(typed)) out.candidates.push_back({std::move(word), description});
}

void offer_options(Completion& out, const Command& command, const Position& at, std::string_view typed) {
    for (const Arg& arg : command.args()) {
        if (arg.is_positional() || std::find(at.given.begin(), at.given.end(), arg.id()) != at.given.end())
            continue;
        if (!arg.get_long_name().empty())
            offer(out, typed, "--" + std::string(arg.get_long_name()), arg.get_help());
        if (arg.get_short_name() != '\0')
            offer(out, typed, std::string{'-', arg.get_short_name()}, arg.get_help());
    }
    offer(out, typed, "--help", help_about);
    if (!command.get_version().empty()) offer(out, typed, "--version", version_about);
}

void offer_commands(Completion& out, const Command& command, std::string_view typed, bool with_help) {
    for (const Command& child : command.subcommands())
        if (!child.is_hidden()) offer(out, typed, std::string(child.name()), child.get_about());
    // After a help request the caller passes false, since walk would look up a further "help" only
    // among the declared subcommands.
    if (with_help && has_help_command(command)) offer(out, typed, "help", help_command_about);
}

}  // namespace

Completion complete(const Command& root, std::span<const std::string_view> words, std::size_t cursor) {
    if (words.empty()) return {};
    // Cursor 0 is moved to 1 and one past the end to words.size(). The empty case must be gone by
    // now, because clamp needs its lower bound not to exceed the upper.
    cursor = std::clamp<std::size_t>(cursor, 1, words.size());
    const std::string_view typed = cursor < words.size() ? words[cursor] : std::string_view{};
    const Position at = walk(root, words, cursor);
    const Command& command = *at.command;
    Completion out;
    if (at.dead) return out;
    if (at.help_request) {
        offer_commands(out, command, typed, false);
        return out;
    }
    // Must come before the test for '-': after an option that needs a value, a lone "-" is that
    // value and not the start of an option.
    if (at.value_of != nullptr) return value_completion(at.value_of, typed, 0);
    if (!at.options_ended && !at.trailing_open && typed.starts_with('-')) {
        if (typed.starts_with("--")) {
            const std::size_t eq = typed.find('=');
            if (eq == std::string_view::npos) {
                offer_options(out, command, at, typed);
                return out;
            }
            const Arg* arg = command.find_long(typed.substr(2, eq - 2));
            // For "--out=sr" eq is 5, so the name is the 3 characters from index 2, and the prefix
            // of 6 includes the '='.
            return arg != nullptr && !arg->is_flag() ? value_completion(arg, typed, eq + 1) : out;
        }
        if (typed.size() > 2) {  // -mVALUE or -m=VALUE
            const Arg* arg = command.find_short(typed[1]);
            if (arg == nullptr || arg->is_flag()) return out;
            return value_completion(arg, typed, typed[2] == '=' ? 3 : 2);
        }
        offer_options(out, command, at, typed);
        return out;
    }
    // Where a subcommand can still come, only command names are offered, even if the command takes
    // positionals too.
    if (!at.options_ended && command.has_subcommands() && at.positionals == 0) {
        offer_commands(out, command, typed, true);
        return out;
    }
    return value_completion(positional_at(command, at), typed, 0);
}

// "my-app2" gives "MY_APP2_COMPLETE". Works on bytes and without the locale, so a character of
// several UTF-8 bytes becomes that many underscores.
std::string completion_variable(std::string_view program) {
    std::string out;
    for (const char c : program) {
        if (c >= 'a' && c <= 'z')
            out += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += c;
        else
            out += '_';
    }
    return out + "_COMPLETE";
}

std::optional<Shell> shell_from_name(std::string_view name) noexcept {
    if (name == "bash") return Shell::Bash;
    if (name == "zsh") return Shell::Zsh;
    if (name == "fish") return Shell::Fish;
    if (name == "powershell") return Shell::PowerShell;
    return std::nullopt;
}

}  // namespace cmdline
