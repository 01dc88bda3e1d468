// SPDX-License-Identifier: MIT
// The process environment. On Windows the narrow environment went through the ANSI code page
// and lost whatever that cannot show, so values are read in UTF-16 and converted, as the
// command line is.

#include <cmdline/environment.hpp>

#include <cstdlib>

#ifdef _WIN32
#include "platform/utf16_text.hpp"
#include "platform/windows_api.hpp"

#include <vector>
#endif

namespace cmdline {

namespace {

class ProcessEnvironment final : public Environment {
public:
    [[nodiscard]] std::optional<std::string> get(std::string_view name) const override {
#ifdef _WIN32
        std::wstring wide_name;
        for (std::size_t i = 0; i < name.size();) {
            const unicode::Decoded decoded = unicode::decode_utf8(name, i);
            unicode::append_utf16(wide_name, decoded.valid ? decoded.code_point : char32_t{0xFFFD});
            i += decoded.length;
        }
        const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
        if (size == 0) return std::nullopt;
        std::vector<wchar_t> units(size);
        const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), units.data(), size);
        if (length >= size) return std::nullopt;  // changed between the two calls
        const std::wstring_view value(units.data(), length);
        return utf8_from_utf16(value);
#else
        const std::string variable(name);
        const char* value = std::getenv(variable.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
#endif
    }
};

constexpr ProcessEnvironment process;

}  // namespace

const Environment& process_environment() noexcept { return process; }

}  // namespace cmdline
