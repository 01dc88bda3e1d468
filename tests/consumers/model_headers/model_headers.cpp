// SPDX-License-Identifier: MIT
// A program that parses with kiv's model headers alone, as a user of the installed headers
// writes it: every overload of Cli::try_parse_args must compile and link with nothing more.

#include <kiv/model.hpp>
#include <kiv/result.hpp>

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Whether the line was parsed as `poll x` with its default timeout.
bool polls_x(const kiv::Result<kiv::Cli>& parsed, const char* overload) {
    const kiv::Commands::Poll* poll =
        parsed && parsed.value().command ? std::get_if<kiv::Commands::Poll>(&*parsed.value().command) : nullptr;
    if (poll != nullptr && poll->id == "x" && poll->timeout == 500) return true;
    std::fprintf(stderr, "try_parse_args(%s) did not give 'poll x'\n", overload);
    return false;
}

}  // namespace

int main() {
    const std::array<std::string_view, 3> views{"kiv", "poll", "x"};
    const std::vector<std::string> strings{"kiv", "poll", "x"};
    const char* const pointers[] = {"kiv", "poll", "x"};
    bool ok = polls_x(kiv::Cli::try_parse_args(std::span<const std::string_view>(views)), "span");
    ok = polls_x(kiv::Cli::try_parse_args({"kiv", "poll", "x"}), "initializer_list") && ok;
    ok = polls_x(kiv::Cli::try_parse_args(strings), "std::vector<std::string>") && ok;
    ok = polls_x(kiv::Cli::try_parse_args(pointers), "const char* array") && ok;
    return ok ? 0 : 1;
}
