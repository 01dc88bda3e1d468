// SPDX-License-Identifier: MIT
#pragma once
// The one entry every todo in this comparison offers: parse the command line as the program
// would, print the JSON object (or help, or the error) and return the exit status. A tiny
// main calls it with the real streams; the checks and the benchmark call it in-process.

#include <iosfwd>

// Where a program reads its environment variables: std::getenv in the program itself. Parsers
// that read the environment themselves (CLI11, Boost) read the process's own, so the harness
// sets the process environment before each call and passes std::getenv.
using EnvLookup = char* (*)(const char* name);

int run_todo(int argc, const char* const* argv, EnvLookup env, std::ostream& out, std::ostream& err);
