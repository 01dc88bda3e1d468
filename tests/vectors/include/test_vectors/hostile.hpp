// SPDX-License-Identifier: MIT
#pragma once
// Hostile argument vectors, shared by the reliability tests and the fuzz seeds, each with the
// result it must give: what a shell or a hook may hand over (invalid UTF-8, empty words, NUL
// bytes, "--" and "-" anywhere, "=" in option words).

#include <test_vectors/expected.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace test_vectors {

struct HostileRow {
    std::vector<std::string_view> words;  // after the program name; a word may hold a NUL
    Expected expected;
};

std::span<const HostileRow> hostile_rows();

}  // namespace test_vectors
