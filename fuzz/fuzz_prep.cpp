// SPDX-License-Identifier: MIT
// What the parse fuzzer starts from: kiv_fuzz_prep --write-seeds DIR writes one seed per
// shared command line (the suite's vectors, the hostile rows, the extra lines), per line made
// from each command of the tree and per line of todo's contract into DIR. A seed is the program
// name and the words, separated by NUL bytes, as the fuzzer reads it.

#include "suite.hpp"

#include <test_vectors/command_lines.hpp>
#include <test_vectors/grammar_walk.hpp>
#include <test_vectors/hostile.hpp>

#include <contract_cases.hpp>

#include <kiv/command_tree.hpp>

#include <cmdline/command.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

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
    for (const test_vectors::HostileRow& row : test_vectors::hostile_rows()) {
        // Named by content, so that a row added to the table adds one file and renames none.
        const std::string seed = seed_text("kiv", row.words);
        ok = write_file(dir / ("hostile_" + content_name(seed)), seed) && ok;
        ++count;
    }
    const std::span<const test_vectors::NamedLine> extra = test_vectors::extra_lines();
    for (std::size_t i = 0; i < extra.size(); ++i) {
        const std::vector<std::string_view>& argv = extra[i].argv;
        ok = write_file(dir / ("extra_" + std::to_string(i)),
                        seed_text(argv.front(), std::vector<std::string_view>(argv.begin() + 1, argv.end())))
             && ok;
        ++count;
    }
    // Lines made from the tree: a command added to it is seeded with no list to edit.
    const cmdline::Command tree = kiv::build_command();
    for (const test_vectors::CommandLines& lines : test_vectors::lines_of_every_command(tree)) {
        std::vector<const test_vectors::MadeLine*> made{&lines.base};
        for (const test_vectors::MadeLine& line : lines.variations) made.push_back(&line);
        for (const test_vectors::MadeLine* line : made) {
            const std::vector<std::string_view> argv = line->argv();
            const std::string seed =
                seed_text(argv.front(), std::vector<std::string_view>(argv.begin() + 1, argv.end()));
            ok = write_file(dir / ("command_" + content_name(seed)), seed) && ok;
            ++count;
        }
    }
    for (const todo::ContractCase& contract : todo::contract_cases()) {
        const std::string seed = seed_text("todo", contract.words);
        ok = write_file(dir / ("todo_" + content_name(seed)), seed) && ok;
        ++count;
    }
    std::cout << "kiv_fuzz_prep: " << count << " seeds in " << dir.string() << '\n';
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv, argv + argc);
    if (args.size() == 3 && args[1] == "--write-seeds") return write_seeds(std::filesystem::path(args[2]));
    std::cerr << "usage: kiv_fuzz_prep --write-seeds DIR\n";
    return 2;
}
