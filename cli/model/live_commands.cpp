// The special members and the equality of the live commands. Each visits every alternative,
// so it is compiled here once rather than inline wherever a command is held.

#include <kiv/model.hpp>

namespace kiv {

LiveCommands::LiveCommands(const LiveCommands& other) = default;
LiveCommands::LiveCommands(LiveCommands&& other) noexcept = default;
// A copy, then a move: the variant's own copy assignment would be one more visit of every
// alternative to compile, and this one leaves the target unchanged when the copy throws.
LiveCommands& LiveCommands::operator=(const LiveCommands& other) {
    if (this != &other) *this = LiveCommands(other);
    return *this;
}
LiveCommands& LiveCommands::operator=(LiveCommands&& other) noexcept = default;
LiveCommands::~LiveCommands() = default;

bool operator==(const LiveCommands& a, const LiveCommands& b) {
    return static_cast<const LiveCommands::variant&>(a) == static_cast<const LiveCommands::variant&>(b);
}

}  // namespace kiv
