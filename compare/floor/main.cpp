// SPDX-License-Identifier: MIT
// The todo by hand as a program: its output through stdio, so that nothing sets up iostreams.

#include "output.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    const TextSink to_file = [](void* file, std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), static_cast<std::FILE*>(file));
    };
    int status = 0;
    {
        floor_todo::Output out(to_file, stdout), err(to_file, stderr);
        status = floor_todo::run(argc, argv, std::getenv, out, err);
    }
    // Output that could not be written fails the run.
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    return written || status != 0 ? status : 1;
}
