// The process environment. On Windows the narrow environment went through the ANSI code page
// and lost whatever that cannot show, so values are read in UTF-16 and converted, as the
// command line is.

#include <cmdline/environment.hpp>

#include <cstdlib>

#ifdef _WIN32
#include "windows_api.hpp"

#include <unicode/utf16.hpp>
#include <unicode/utf8.hpp>

#include <vector>
#endif

namespace cmdline {

namespace {

class ProcessEnvironment final : public Environment {
public:
    [[nodiscard]] std::optional<std::string> get(std::string_view name) const override {
#ifdef _WIN32
        std::wstring wide_name;
        for (const char c : name) wide_name += static_cast<wchar_t>(static_cast<unsigned char>(c));
        const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
        if (size == 0) return std::nullopt;
        std::vector<wchar_t> units(size);
        const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), units.data(), size);
        if (length >= size) return std::nullopt;  // changed between the two calls
        const std::wstring_view value(units.data(), length);
        // A lone surrogate keeps its 3-byte form, as on the command line: a path gets the same
        // unit back, a text refuses it.
        std::string out;
        for (std::size_t i = 0; i < value.size();) {
            const unicode::DecodedUnit decoded = unicode::decode_utf16(value, i);
            const char32_t c = decoded.code_point;
            i += decoded.length;
            if (c >= 0xD800 && c <= 0xDFFF) {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                unicode::append_utf8(out, c);
            }
        }
        return out;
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
