// What the parse fuzzer starts from:
//   kiv_fuzz_prep --write-seeds DIR   writes one seed per vector of vectors.hpp (the suite's
//                                     vectors, the hostile table and a few more) and per line
//                                     of todo's contract into DIR;
//   kiv_fuzz_prep --check-dict FILE   fails, naming what is missing, unless the dictionary
//                                     holds every command name, alias and option of the tree.
// A seed is the program name and the words, separated by NUL bytes, as the fuzzer reads it.

#include "suite.hpp"
#include "vectors.hpp"

#include <contract_cases.hpp>

#include <kiv/command_tree.hpp>

#include <cmdline/command.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Help, version, integer bounds and program names: forms the two tables leave out.
const std::vector<std::vector<std::string_view>> extra_vectors = {
    {"/usr/bin/kiv", "--help"},
    {"kiv", "-h"},
    {"kiv", "--version"},
    {"kiv", "-V"},
    {"kiv", "help", "live", "start"},
    {"kiv", "live", "start", "-h"},
    {"kiv", "live", "help", "signoff"},
    {"kiv", "poll", "myid", "--timeout", "18446744073709551615", "--pulse-interval=0"},
    {"kiv", "_psyche-wrapper", "me", "+18446744073709551615", "4294967295", "session"},
    {"kiv", "_spine-wrapper", "spine", "touch"},
    {"kiv", "new-alarm", "me", "5m", "--message-file", "/tmp/m", "ring", "the", "bell"},
    {"", "whoami"},
    {"\xff", "list", "--online"},
};

std::string seed_text(std::string_view program, const std::vector<std::string_view>& words) {
    std::string text(program);
    for (std::string_view word : words) {
        text += '\0';
        text += word;
    }
    return text;
}

// 16 hexadecimal digits of the FNV-1a hash of `bytes`.
std::string content_name(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::cerr << "kiv_fuzz_prep: cannot write " << path << '\n';
    return static_cast<bool>(out);
}

int write_seeds(const std::filesystem::path& dir) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        std::cerr << "kiv_fuzz_prep: cannot create " << dir << ": " << code.message() << '\n';
        return 1;
    }
    bool ok = true;
    int count = 0;
    for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite()) {
        const std::vector<std::string_view> words(descriptor.argv.begin() + 1, descriptor.argv.end());
        ok = write_file(dir / ("suite_" + std::string(descriptor.name)), seed_text(descriptor.argv.front(), words))
             && ok;
        ++count;
    }
    for (const kiv_vectors::HostileRow& row : kiv_vectors::hostile_rows) {
        // Named by content, so that a row added to the table adds one file and renames none.
        const std::string seed = seed_text("kiv", row.words);
        ok = write_file(dir / ("hostile_" + content_name(seed)), seed) && ok;
        ++count;
    }
    for (std::size_t i = 0; i < extra_vectors.size(); ++i) {
        const std::vector<std::string_view>& vector = extra_vectors[i];
        ok = write_file(dir / ("extra_" + std::to_string(i)),
                        seed_text(vector.front(), std::vector<std::string_view>(vector.begin() + 1, vector.end())))
             && ok;
        ++count;
    }
    for (const todo::ContractCase& contract : todo::contract_cases()) {
        const std::string seed = seed_text("todo", contract.words);
        ok = write_file(dir / ("todo_" + content_name(seed)), seed) && ok;
        ++count;
    }
    std::cout << "kiv_fuzz_prep: " << count << " seeds in " << dir.string() << '\n';
    return ok ? 0 : 1;
}

// The value of one dictionary line, `name="value"` or `"value"`, with \\, \" and \xHH decoded;
// nothing for comments, blank lines and lines that hold no quoted value.
std::optional<std::string> dictionary_entry(std::string_view line) {
    const std::size_t open = line.find('"');
    if (line.empty() || line.front() == '#' || open == std::string_view::npos) return std::nullopt;
    std::string value;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') return value;
        if (c != '\\' || i + 1 >= line.size()) {
            value += c;
            continue;
        }
        const char escaped = line[++i];
        unsigned byte = 0;
        if (escaped == 'x' && i + 2 < line.size()
            && std::from_chars(line.data() + i + 1, line.data() + i + 3, byte, 16).ptr == line.data() + i + 3) {
            value += static_cast<char>(byte);
            i += 2;
        } else {
            value += escaped;
        }
    }
    return std::nullopt;  // no closing quote
}

void collect_words(const cmdline::Command& command, std::set<std::string>& words) {
    for (const cmdline::Arg& arg : command.args()) {
        if (!arg.get_long_name().empty()) words.insert("--" + std::string(arg.get_long_name()));
        if (arg.get_short_name() != '\0') words.insert(std::string("-") + arg.get_short_name());
    }
    for (const cmdline::Command& child : command.subcommands()) {
        words.insert(std::string(child.name()));
        for (std::string_view alias : child.aliases()) words.insert(std::string(alias));
        collect_words(child, words);
    }
}

int check_dictionary(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "kiv_fuzz_prep: cannot read " << file << '\n';
        return 1;
    }
    std::set<std::string> entries;
    for (std::string line; std::getline(in, line);)
        if (std::optional<std::string> entry = dictionary_entry(line)) entries.insert(*entry);

    std::set<std::string> grammar = {"help", "--help", "-h", "--version", "-V", "--", std::string(1, '\0')};
    collect_words(kiv::build_command(), grammar);
    std::vector<std::string> missing;
    std::ranges::set_difference(grammar, entries, std::back_inserter(missing));
    for (const std::string& word : missing) {
        const std::string shown = word == std::string(1, '\0') ? "\\x00" : word;
        std::cerr << "kiv_fuzz_prep: " << file.string() << " lacks \"" << shown << "\"\n";
    }
    if (!missing.empty()) return 1;
    std::cout << "kiv_fuzz_prep: " << file.string() << " names all " << grammar.size()
              << " words of the grammar\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv, argv + argc);
    if (args.size() == 3 && args[1] == "--write-seeds") return write_seeds(std::filesystem::path(args[2]));
    if (args.size() == 3 && args[1] == "--check-dict") return check_dictionary(std::filesystem::path(args[2]));
    std::cerr << "usage: kiv_fuzz_prep --write-seeds DIR | --check-dict FILE\n";
    return 2;
}
