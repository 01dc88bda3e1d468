// SPDX-License-Identifier: MIT
// greet: greets someone, a few times over. A complete program on the cmdline engine: the
// declaration, the parse, typed take-out, and errors that read like the parser's own.

#include <cmdline/arguments.hpp>
#include <cmdline/parse.hpp>
#include <cmdline/process.hpp>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

cmdline::Command greet_command() {
    using cmdline::Arg;
    return cmdline::Command("greet")
        .about("Greets someone, a few times over")
        .version("1.0.0")
        .arg(Arg("name").value_name("NAME").required().help("Who to greet"))
        .arg(Arg("greeting").long_name("greeting").short_name('g').value_name("WORD").default_value("Hello"))
        .arg(Arg("times")
                 .long_name("times")
                 .short_name('n')
                 .value_name("N")
                 .value_type(cmdline::ValueType::U32)
                 .default_value("1")
                 .help("How many times to greet"))
        .arg(Arg("shout").long_name("shout").flag().help("Greet in capitals"));
}

}  // namespace

int main(int argc, char** argv) {
    const cmdline::Command command = greet_command();
    // Help, --version and every failure are shown here and end the program.
    cmdline::Matches matches = cmdline::parse_or_exit(command, argc, argv);

    // Every argument with a default or a flag has a value; "name" is required.
    const std::string name = matches.remove_one<std::string>("name").value();
    std::string greeting = matches.remove_one<std::string>("greeting").value();
    const std::uint32_t times = matches.remove_one<std::uint32_t>("times").value();
    if (matches.remove_one<bool>("shout").value())
        for (char& c : greeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // A check of the program's own, reported like a parse failure: same usage, same status.
    cmdline::Process process;
    if (times == 0) {
        const std::vector<std::string_view> words = cmdline::main_arguments(argc, argv);
        cmdline::Error error(cmdline::ErrorKind::InvalidValue,
                             "invalid value '0' for '--times <N>': greet at least once");
        return cmdline::report(error.with_root_usage(command, words), command, words, process);
    }
    std::string text;
    for (std::uint32_t i = 0; i < times; ++i) text += greeting + ", " + name + "!\n";
    return process.print(cmdline::Stream::Out, text, "greet") ? 0 : 1;
}
