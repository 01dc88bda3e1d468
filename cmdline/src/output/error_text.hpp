// SPDX-License-Identifier: MIT
#pragma once
// The text of a failure, written from its facts: the message and the tips, escaped and styled
// from the structure; and the end of a parse, where a failure gets the usage of its command and
// a help or version request its text, from the tree.

#include <cmdline/command.hpp>
#include <cmdline/error.hpp>

#include <string>
#include <string_view>

namespace cmdline {

// The message (the text after "error: "), its outside words escaped; the word at fault styled
// when `styled`.
void append_message(std::string& out, const Error& error, bool styled);
// Why a value `word` of `type` was refused, in words, as given (not escaped).
void append_refusal(std::string& out, ValueRefusal why, ValueType type, const ValueRange& range,
                    std::string_view word, std::string_view stated);
// Why a value `word` of `type` was refused, in words, as given (not escaped).
void append_refusal(std::string& out, ValueRefusal why, ValueType type, const ValueRange& range,
                    std::string_view word, std::string_view stated);
// A tip's text, the word it suggests styled when `styled`.
void append_tip(std::string& out, const ErrorContext& context, const Tip& tip, bool styled);

namespace detail {

struct ErrorWriter {
    // Gives a failure of a parse against `root` the usage of the command its context names, or
    // a help or version request its text.
    static void finish(Error& error, const Command& root);
    static const std::string& display(const Error& error) noexcept { return error.state_->display; }
};

}  // namespace detail

}  // namespace cmdline
