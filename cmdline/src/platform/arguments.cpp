// SPDX-License-Identifier: MIT
#include <cmdline/arguments.hpp>

#ifdef _WIN32
#include "platform/utf16_text.hpp"
#include "platform/windows_api.hpp"

// shellapi.h needs the types windows.h declares first.
#include <shellapi.h>

#include <memory>
#include <string_view>
#endif

namespace cmdline {

std::vector<std::string> program_arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
    std::vector<std::string> out;
#ifdef _WIN32
    struct Free {
        void operator()(wchar_t** words) const { LocalFree(words); }
    };
    int count = 0;
    const std::unique_ptr<wchar_t*, Free> words(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!words) return out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(utf8_from_utf16(std::wstring_view(words.get()[i])));
#else
    out.assign(argv, argv + argc);
#endif
    return out;
}

std::vector<std::string_view> main_arguments(int argc, char** argv) {
#ifdef _WIN32
    // Read once: the views handed out must last as long as the program.
    static const std::vector<std::string> words = program_arguments(argc, argv);
    if (!words.empty()) return {words.begin(), words.end()};
#endif
    return {argv, argv + argc};
}

}  // namespace cmdline
