// SPDX-License-Identifier: MIT
#pragma once
// A value or a ParseError.

#include <cmdline/error.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace kiv {

// Taking the value of a failed result is a programming error; the message carries the
// rendering of the failure.
class BadResultAccess : public std::logic_error {
public:
    explicit BadResultAccess(const cmdline::Error& error)
        : std::logic_error("called `Result::value()` on an error value: " + error.render()) {}
};

template <class T> class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(cmdline::Error error) : state_(std::in_place_index<1>, std::move(error)) {}
    // Builds the value where it lives: no temporary T is moved from and destroyed, which for
    // a variant of many alternatives is code for each of them.
    template <class... Args> explicit Result(std::in_place_t, Args&&... args)
        : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}

    bool has_value() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    T& value() & {
        check();
        return *std::get_if<0>(&state_);
    }
    const T& value() const& {
        check();
        return *std::get_if<0>(&state_);
    }
    T&& value() && {
        check();
        return std::move(*std::get_if<0>(&state_));
    }

    // Precondition: !has_value().
    cmdline::Error& error() & { return std::get<1>(state_); }
    const cmdline::Error& error() const& { return std::get<1>(state_); }
    cmdline::Error&& error() && { return std::get<1>(std::move(state_)); }

private:
    void check() const {
        if (!has_value()) throw BadResultAccess(*std::get_if<1>(&state_));
    }

    std::variant<T, cmdline::Error> state_;
};

}  // namespace kiv
