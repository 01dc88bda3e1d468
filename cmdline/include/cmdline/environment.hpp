// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// Where the environment fallbacks of arguments (Arg::env) are read.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace cmdline {

/// A set of environment variables, as a parse reads them. Only arguments that declare a
/// variable make a parse read one.
class Environment {
public:
    /// The value of the variable `name` in UTF-8 (or as the bytes the system holds); nothing
    /// when it is not set.
    [[nodiscard]] virtual std::optional<std::string> get(std::string_view name) const = 0;

protected:
    /// Made only as part of an implementation.
    Environment() = default;
    /// Copied only as part of an implementation.
    Environment(const Environment&) = default;
    /// @copydoc Environment(const Environment&)
    Environment& operator=(const Environment&) = default;
    /// Never destroyed through a pointer to this base.
    ~Environment() = default;
};

/// The process's environment. On Windows a value is read as UTF-16 and converted to UTF-8,
/// as the command line is, so that a value outside the code page arrives intact.
[[nodiscard]] const Environment& process_environment() noexcept;

/// A fixed list of variables, e.g. for a test or a program that runs a command line
/// in-process; it views the list, which must outlive it.
class VariableList final : public Environment {
public:
    /// The variables, as name and value; the first of a name counts.
    explicit VariableList(std::span<const std::pair<std::string_view, std::string_view>> variables) noexcept
        : variables_(variables) {}

    [[nodiscard]] std::optional<std::string> get(std::string_view name) const override {
        for (const auto& [variable, value] : variables_)
            if (variable == name) return std::string(value);
        return std::nullopt;
    }

private:
    std::span<const std::pair<std::string_view, std::string_view>> variables_;
};

}  // namespace cmdline
