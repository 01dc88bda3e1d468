#include "argument_vectors.hpp"

#include "suite.hpp"

namespace bench {

std::span<const ArgumentVector> suite_vectors() {
    static const std::vector<ArgumentVector> vectors = [] {
        std::vector<ArgumentVector> made;
        for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite())
            made.push_back(
                {descriptor.name, {descriptor.argv.begin(), descriptor.argv.end()}, true, descriptor.run});
        return made;
    }();
    return vectors;
}

// One per failure class a user meets most: a mistyped command, a forgotten argument and a
// value of the wrong form.
std::span<const ArgumentVector> failing_vectors() {
    static const std::vector<ArgumentVector> vectors = {
        {"unknown_command", {"kiv", "foobar"}, false},
        {"missing_required_argument", {"kiv", "send"}, false},
        {"invalid_number", {"kiv", "live", "pulse-wait", "abc"}, false},
    };
    return vectors;
}

}  // namespace bench
