// SPDX-License-Identifier: MIT
// The todo program of every peer: its run_todo on the real streams and environment.

#include "todo_peer.hpp"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) { return run_todo(argc, argv, std::getenv, std::cout, std::cerr); }
