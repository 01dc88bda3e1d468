#pragma once
// The check that debug builds of parse run on every tree they are given.

#include <cmdline/command.hpp>

namespace cmdline {

// Throws DeclarationError when check_declarations finds any fault in `root`.
void require_sound_declarations(const Command& root);

}  // namespace cmdline
