/*
 * Scores how alike two words are, from 0.0 to 1.0, by Jaro similarity. Equal bytes that lie close
 * enough are paired first; then the pairs are compared in order, and both counts enter the final
 * average.
 */
#include "suggest.hpp"

#include <algorithm>
#include <cstddef>

namespace cmdline {

double jaro_similarity(std::string_view a, std::string_view b) noexcept {
    if (a.empty() && b.empty()) return 1.0;
    if (a.empty() || b.empty()) return 0.0;
    // Names are short; very long words are never similar to one and are not worth the work.
    if (a.size() > 256 || b.size() > 256) return 0.0;

    // Two words of 6 bytes get a window of 2. The inner max keeps the unsigned subtraction from
    // wrapping for one-byte words.
    const std::size_t window = std::max<std::size_t>(std::max(a.size(), b.size()) / 2, 1) - 1;
    bool a_hit[256] = {};
    bool b_hit[256] = {};
    std::size_t matches = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t lo = i > window ? i - window : 0;
        const std::size_t hi = std::min(i + window + 1, b.size());
        for (std::size_t j = lo; j < hi; ++j) {
            if (b_hit[j] || a[i] != b[j]) continue;
            a_hit[i] = b_hit[j] = true;
            ++matches;
            break;
        }
    }
    if (matches == 0) return 0.0;

    std::size_t half_transpositions = 0;
    // Both words have the same number of hits, so the search for the next hit in `b` cannot run
    // past its end.
    std::size_t j = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a_hit[i]) continue;
        while (!b_hit[j]) ++j;
        if (a[i] != b[j]) ++half_transpositions;
        ++j;
    }
    const double m = static_cast<double>(matches);
    // "martha" and "marhta" have 6 matches and 2 places that differ, so t is 1 and the score (1 +
    // 1 + 5/6) / 3, about 0.944.
    const double t = static_cast<double>(half_transpositions / 2);
    return (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) + (m - t) / m) / 3.0;
}

}  // namespace cmdline
