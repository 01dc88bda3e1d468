// SPDX-License-Identifier: MIT
// Every command's help, whole, against its golden file golden/help/<kiv-command-path>.txt; the
// commands come from the tree, so a new one only needs its golden written. With
// KIV_UPDATE_GOLDENS=1 (scripts/update-goldens.sh) the test writes the goldens instead, and
// removes those of commands that are gone.

#include <test_vectors/grammar_walk.hpp>

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>

#include <cmdline/command.hpp>
#include <cmdline/error.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// KIV_GOLDEN_DIR is a macro that must expand to a path when this file is compiled. Reading,
// writing and the sweep for leftovers all go through this one directory.
const std::filesystem::path golden_dir = std::filesystem::path(KIV_GOLDEN_DIR) / "help";

// Only the exact value "1" switches to writing; "0", "true" or an empty value still compare.
// getenv gives null for an unset variable, so that test has to come before the string_view is
// built.
bool updating() {
    const char* mode = std::getenv("KIV_UPDATE_GOLDENS");
    return mode != nullptr && std::string_view(mode) == "1";
}

// The root command has no words and gives kiv.txt; the words live and start give
// kiv-live-start.txt.
std::string file_name(const std::vector<std::string_view>& words) {
    std::string name = "kiv";
    for (std::string_view word : words) name += "-" + std::string(word);
    return name + ".txt";
}

// Binary mode keeps line endings as they are on disk, so the comparison is byte for byte. A file
// that cannot be opened reads as an empty string.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line where two texts part, numbered from 1, with both versions of it.
std::string first_difference(const std::string& actual, const std::string& golden) {
    std::istringstream a(actual);
    std::istringstream g(golden);
    std::string line_a;
    std::string line_g;
    for (int number = 1;; ++number) {
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_g = static_cast<bool>(std::getline(g, line_g));
        // getline drops the line feed, so "a" and "a\n" yield the same lines. Both texts ending
        // here without a differing line leaves only that last byte.
        if (!more_a && !more_g) return "they differ only in the final line feed";
        if (!more_a || !more_g || line_a != line_g)
            return "line " + std::to_string(number) + ":\n  actual: " + (more_a ? line_a : "(end)")
                   + "\n  golden: " + (more_g ? line_g : "(end)");
    }
}

TEST(HelpGolden, EveryCommandsHelpIsItsGolden) {
    const cmdline::Command root = kiv::build_command();
    std::set<std::string> expected_files;
    for (const test_vectors::CommandPath& at : test_vectors::command_paths(root)) {
        std::vector<std::string_view> argv{"kiv"};
        argv.insert(argv.end(), at.words.begin(), at.words.end());
        argv.push_back("--help");
        const kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(argv);
        // Help comes back on the error side of the result. A value here ends the whole test, so
        // the sweep below never runs, and never deletes, with a half-filled expected_files.
        ASSERT_FALSE(result.has_value());
        const std::string help = result.error().render();
        const std::string name = file_name(at.words);
        expected_files.insert(name);
        const std::filesystem::path golden = golden_dir / name;
        if (updating()) {
            std::filesystem::create_directories(golden_dir);
            // The stream is a temporary, so it is flushed and closed by the end of this statement.
            std::ofstream(golden, std::ios::binary | std::ios::trunc) << help;
            continue;
        }
        if (!std::filesystem::exists(golden)) {
            ADD_FAILURE() << golden.string() << " is missing: scripts/update-goldens.sh writes it";
            continue;
        }
        const std::string text = read_file(golden);
        // Comparing to a bool keeps the harness from printing both texts whole; first_difference
        // runs only when the check fails.
        EXPECT_TRUE(help == text) << name << " differs from the help of kiv " << first_difference(help, text)
                                  << "\n(scripts/update-goldens.sh rewrites the goldens from this build)";
    }
    // directory_iterator throws on a directory that does not exist. When comparing, each absent
    // golden has already been reported above.
    if (!std::filesystem::exists(golden_dir)) return;
    for (const auto& entry : std::filesystem::directory_iterator(golden_dir)) {
        const std::string name = entry.path().filename().string();
        if (expected_files.contains(name)) continue;
        if (updating())
            std::filesystem::remove(entry.path());
        else
            ADD_FAILURE() << name << " is the golden of no command: scripts/update-goldens.sh removes it";
    }
}

}  // namespace
