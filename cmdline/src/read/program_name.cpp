// SPDX-License-Identifier: MIT
#include "read/program_name.hpp"

#include "output/display.hpp"

#include <cmdline/unicode/utf8.hpp>

namespace cmdline {

namespace {

#ifdef _WIN32
constexpr std::string_view separators = "/\\";
#else
constexpr std::string_view separators = "/";
#endif

}  // namespace

std::string program_name(const Command& root, std::span<const std::string_view> argv) {
    const std::string_view fallback = root.name();
    if (argv.empty()) return std::string(fallback);
    const std::string_view argv0 = argv.front();
    // "bin/tool/" ends at index 7, which leaves "bin/tool" and then "tool". An empty word or one
    // of separators alone gives npos.
    const std::size_t end = argv0.find_last_not_of(separators);
    if (end == std::string_view::npos) return std::string(fallback);
    std::string_view name = argv0.substr(0, end + 1);
    if (const std::size_t slash = name.find_last_of(separators); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
#ifdef _WIN32
    // The size test keeps a file named just ".exe" from becoming an empty name. Mixed case such as
    // ".Exe" is not dropped.
    if (name.size() > 4 && (name.ends_with(".exe") || name.ends_with(".EXE"))) name.remove_suffix(4);
#endif
    // Checked after the directories are cut off, so invalid bytes in them do not cost the program
    // its name.
    if (!unicode::is_valid_utf8(name)) return std::string(fallback);
    return display_word(name);
}

}  // namespace cmdline
