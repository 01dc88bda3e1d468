// SPDX-License-Identifier: MIT
#include <test_vectors/command_lines.hpp>

namespace test_vectors {

// The vector is built on the first call and lives until the program ends, so the returned span
// stays valid. Each line fails for its own reason: no such command, no target, no number.
std::span<const NamedLine> failing_lines() {
    static const std::vector<NamedLine> lines = {
        {"unknown_command", {"kiv", "foobar"}},
        {"missing_required_argument", {"kiv", "send"}},
        {"invalid_number", {"kiv", "live", "pulse-wait", "abc"}},
    };
    return lines;
}

// Word 0 is the program name and may be a path, empty or invalid UTF-8. The two maxima rows hold
// 2^64 - 1 and 2^32 - 1, the largest values of their types; one carries a leading '+'.
std::span<const NamedLine> extra_lines() {
    static const std::vector<NamedLine> lines = {
        {"help", {"/usr/bin/kiv", "--help"}},
        {"help_short", {"kiv", "-h"}},
        {"version", {"kiv", "--version"}},
        {"version_short", {"kiv", "-V"}},
        {"help_of_live_start", {"kiv", "help", "live", "start"}},
        {"live_start_help", {"kiv", "live", "start", "-h"}},
        {"live_help_signoff", {"kiv", "live", "help", "signoff"}},
        {"u64_max", {"kiv", "poll", "myid", "--timeout", "18446744073709551615", "--pulse-interval=0"}},
        {"u32_max", {"kiv", "_psyche-wrapper", "me", "+18446744073709551615", "4294967295", "session"}},
        {"spine_wrapper", {"kiv", "_spine-wrapper", "spine", "touch"}},
        {"trailing_message", {"kiv", "new-alarm", "me", "5m", "--message-file", "/tmp/m", "ring", "the", "bell"}},
        {"empty_program", {"", "whoami"}},
        {"invalid_program", {"\xff", "list", "--online"}},
    };
    return lines;
}

}  // namespace test_vectors
