// SPDX-License-Identifier: MIT
// Parsing the arguments of main as they are handed over.

#include <cmdline/arguments.hpp>
#include <cmdline/parse.hpp>

#include <string_view>
#include <vector>

namespace cmdline {

std::variant<Matches, Error> parse(const Command& root, int argc, char** argv) {
    const std::vector<std::string_view> words = main_arguments(argc, argv);
    return parse(root, words);
}

}  // namespace cmdline
