// SPDX-License-Identifier: MIT
// The one declaration fault that every build finds, when a parse would use it: a default that
// does not convert. Kept apart from the full declaration check, so that a program that parses
// links only this and not the checker it never runs in a release build.

#include <cmdline/check.hpp>

#include "output/error_text.hpp"
#include "parse/values.hpp"
#include "tree/declaration_check.hpp"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

namespace {

std::string listed(const std::vector<DeclarationFault>& faults) {
    std::string out = "the command tree has faulty declarations:";
    for (const DeclarationFault& fault : faults) out += "\n  " + to_string(fault);
    return out;
}

}  // namespace

std::string to_string(const DeclarationFault& fault) { return fault.command_path + ": " + fault.problem; }

DeclarationError::DeclarationError(std::vector<DeclarationFault> faults)
    : std::logic_error(listed(faults)), faults_(std::move(faults)) {}

namespace {

// The words of the output layer's, as the value's own failure would give them.
std::string reason_of(const ValueProblem& problem, std::string_view word, const ValueRange& range = {}) {
    std::string out;
    append_refusal(out, problem.why, problem.type, range, word, problem.message);
    return out;
}

}  // namespace

std::optional<std::string> default_fault(const Arg& arg) {
    if (!arg.has_default()) return std::nullopt;
    const std::string_view text = arg.default_value();
    const auto fault = [&](ValueType type, std::string_view reason) {
        return "the default '" + std::string(text) + "' of '" + std::string(arg.id()) + "' is not a valid "
               + std::string(to_string(type)) + ": " + std::string(reason);
    };
    ValueProblem problem;
    if (arg.is_flag()) {  // only a negatable flag's default is used: "true" or "false"
        if (!arg.is_negatable() || convert_value(ValueType::Bool, text, problem)) return std::nullopt;
        return fault(ValueType::Bool, reason_of(problem, text));
    }
    // Each piece, as the parser splits a value at the delimiter.
    std::optional<std::string> out;
    Matches scratch;
    for_each_piece(text, arg.value_delimiter(), [&](std::string_view piece) {
        if (read_value(arg, piece, scratch, problem)) return true;
        out = fault(arg.value_type(), problem.not_possible ? "not one of its possible values"
                                                           : reason_of(problem, piece, arg.range()));
        return false;
    });
    return out;
}

void throw_default_fault(std::span<const std::string_view> command_path, const Arg& arg) {
    std::string path;
    for (std::string_view name : command_path) path += (path.empty() ? "" : " ") + std::string(name);
    throw DeclarationError({DeclarationFault{std::move(path), default_fault(arg).value_or("")}});
}

}  // namespace cmdline
