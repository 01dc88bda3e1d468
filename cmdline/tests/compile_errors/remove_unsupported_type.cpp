// Must not compile: int is no type a value is taken out as.
#include <cmdline/matches.hpp>

int taken(cmdline::Matches& matches) { return matches.remove_one<int>("n").value_or(0); }
