// SPDX-License-Identifier: MIT
#pragma once
// "Did you mean" suggestions for mistyped command and option names.

#include <span>
#include <string_view>

namespace cmdline {

// Jaro similarity of two byte strings, from 0 (nothing alike) to 1 (equal).
double jaro_similarity(std::string_view a, std::string_view b) noexcept;

// The Jaro similarity of `word` to `candidate`, or 0 when they share fewer than two characters
// or less than a third of the candidate. Jaro's score gives a short word most of its value for
// nothing: one letter that happens to occur near the start of a name of up to nine letters
// scores above 0.7, so one- and two-letter words were pointed at unrelated names.
double suggestion_score(std::string_view word, std::string_view candidate) noexcept;

// The candidate most similar to `word`, if its score is above 0.7; empty otherwise.
// Among equally similar candidates the first wins.
template <class Candidates> std::string_view best_suggestion(std::string_view word, const Candidates& candidates) {
    std::string_view best;
    double best_score = 0.7;
    for (std::string_view candidate : candidates) {
        const double score = suggestion_score(word, candidate);
        if (score > best_score) {
            best_score = score;
            best = candidate;
        }
    }
    return best;
}

}  // namespace cmdline
