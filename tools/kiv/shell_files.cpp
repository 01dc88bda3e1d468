// SPDX-License-Identifier: MIT
// Writes kiv's manual pages and shell completion scripts, generated from its command tree,
// into a directory: man/<page>.1, bash/kiv, zsh/_kiv, fish/kiv.fish, powershell/kiv.ps1.
// The build runs it; `cmake --install` copies the files where man and each shell look.

#include <kiv/command_tree.hpp>

#include <cmdline/complete.hpp>
#include <cmdline/manpage.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

bool write_file(const std::filesystem::path& path, std::string_view text) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (file) return true;
    std::fprintf(stderr, "kiv_shell_files: cannot write %s\n", path.string().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kiv_shell_files <output directory>\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const cmdline::Command root = kiv::build_command();
    const std::string program(root.name());
    bool written = true;
    for (const cmdline::ManPage& page : cmdline::render_manpages(root))
        written = write_file(out / "man" / page.file_name, page.text) && written;
    written =
        write_file(out / "bash" / program, cmdline::completion_script(cmdline::Shell::Bash, program)) && written;
    written = write_file(out / "zsh" / ("_" + program), cmdline::completion_script(cmdline::Shell::Zsh, program))
              && written;
    written =
        write_file(out / "fish" / (program + ".fish"), cmdline::completion_script(cmdline::Shell::Fish, program))
        && written;
    written = write_file(out / "powershell" / (program + ".ps1"),
                         cmdline::completion_script(cmdline::Shell::PowerShell, program))
              && written;
    return written ? 0 : 1;
}
