// Moving and destroying the top-level commands. Each visits every alternative, so it is
// compiled here once rather than inline wherever a command is held.

#include <kiv/model.hpp>

namespace kiv {

Commands::Commands(Commands&& other) noexcept = default;
Commands& Commands::operator=(Commands&& other) noexcept = default;
Commands::~Commands() = default;

}  // namespace kiv
