// SPDX-License-Identifier: MIT
#include "output/suggest.hpp"

#include <algorithm>
#include <cstddef>

namespace cmdline {

namespace {

// Scores how alike two names are, so that a suggestion can be picked. One pass pairs equal
// characters that stand near each other, a second counts the pairs that are out of order, and a
// formula turns both counts into a score from 0 to 1. The lengths are checked before any counting,
// because the counting keeps its marks in fixed arrays of `longest_compared` flags.
struct JaroCounts {
    std::size_t matches = 0;
    std::size_t transpositions = 0;  // half the matched characters that are out of order
};

// Names are short; very long words are never similar to one and are not worth the work.
constexpr std::size_t longest_compared = 256;

JaroCounts jaro_counts(std::string_view a, std::string_view b) noexcept {
    // Equal characters pair only within this distance: lengths 5 and 6 give 6 / 2 - 1 = 2. The
    // inner max keeps the subtraction from wrapping below zero for one-letter words.
    const std::size_t window = std::max<std::size_t>(std::max(a.size(), b.size()) / 2, 1) - 1;
    bool a_hit[longest_compared] = {};
    bool b_hit[longest_compared] = {};
    JaroCounts counts;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t lo = i > window ? i - window : 0;
        const std::size_t hi = std::min(i + window + 1, b.size());
        for (std::size_t j = lo; j < hi; ++j) {
            if (b_hit[j] || a[i] != b[j]) continue;
            a_hit[i] = b_hit[j] = true;
            ++counts.matches;
            break;
        }
    }
    std::size_t half_transpositions = 0;
    std::size_t j = 0;
    for (std::size_t i = 0; i < a.size() && counts.matches > 0; ++i) {
        if (!a_hit[i]) continue;
        while (!b_hit[j]) ++j;
        // Compares the k-th paired character of each side; two swapped characters differ at two
        // places, hence the halving below.
        if (a[i] != b[j]) ++half_transpositions;
        ++j;
    }
    counts.transpositions = half_transpositions / 2;
    return counts;
}

double jaro_score(const JaroCounts& counts, std::size_t a_size, std::size_t b_size) noexcept {
    if (counts.matches == 0) return 0.0;
    const double m = static_cast<double>(counts.matches);
    const double t = static_cast<double>(counts.transpositions);
    return (m / static_cast<double>(a_size) + m / static_cast<double>(b_size) + (m - t) / m) / 3.0;
}

bool comparable(std::string_view a, std::string_view b) noexcept {
    return !a.empty() && !b.empty() && a.size() <= longest_compared && b.size() <= longest_compared;
}

}  // namespace

double jaro_similarity(std::string_view a, std::string_view b) noexcept {
    if (a.empty() && b.empty()) return 1.0;
    if (!comparable(a, b)) return 0.0;
    return jaro_score(jaro_counts(a, b), a.size(), b.size());
}

double suggestion_score(std::string_view word, std::string_view candidate) noexcept {
    if (!comparable(word, candidate)) return 0.0;
    const JaroCounts counts = jaro_counts(word, candidate);
    // Multiplied rather than divided, so that the third is not rounded down: a ten-letter
    // candidate needs four matches, as 3 * 3 = 9 is below 10.
    if (counts.matches < 2 || 3 * counts.matches < candidate.size()) return 0.0;
    return jaro_score(counts, word.size(), candidate.size());
}

}  // namespace cmdline
