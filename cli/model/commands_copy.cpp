// Copying and comparing the top-level commands. Each visits every alternative, so it is
// compiled here once rather than inline wherever a command is held; moving and destroying
// are in commands_move.cpp, a file of their own to keep each file quick to compile.

#include <kiv/model.hpp>

namespace kiv {

Commands::Commands(const Commands& other) = default;

// A copy, then a move: the variant's own copy assignment would be one more visit of every
// alternative to compile, and this one leaves the target unchanged when the copy throws.
Commands& Commands::operator=(const Commands& other) {
    if (this != &other) *this = Commands(other);
    return *this;
}

bool operator==(const Commands& a, const Commands& b) {
    return static_cast<const Commands::variant&>(a) == static_cast<const Commands::variant&>(b);
}

}  // namespace kiv
