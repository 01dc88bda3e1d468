// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The typed front end in one step: the tree of a program's declarations, parsed and filled.
///
///     constexpr cmdline::Parser<Todo> parser;  // Todo: the root struct, with its declaration
///     const Todo todo = parser.parse_or_exit(argc, argv);  // or parser.parse(argc, argv), which never exits

#include <cmdline/arguments.hpp>
#include <cmdline/constant_tree.hpp>
#include <cmdline/declaration.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/parse.hpp>
#include <cmdline/process.hpp>
#include <cmdline/typed_fill.hpp>
#include <cmdline/typed_tree.hpp>

#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace cmdline {

/// The parser of the program whose root command is declared by Root. Its tree is a constant
/// the compiler builds from the declarations, so a parser costs nothing to make, holds no
/// memory and may be `constexpr` or `constinit`; one parser serves any number of threads at
/// once. A parse can only ever use the tree of its own declarations.
template <class Root> class Parser {
public:
    /// The parser; its tree is already made.
    constexpr Parser() noexcept = default;
    /// As Parser(): the tree needs no memory. Kept for programs that gave it an arena.
    constexpr explicit Parser(std::pmr::memory_resource& /*unused*/) noexcept {}
    /// @copydoc Parser(std::pmr::memory_resource&)
    constexpr explicit Parser(std::pmr::memory_resource* /*unused*/) noexcept {}

    /// The tree, for help, completion or manual pages.
    [[nodiscard]] constexpr const Command& command() const noexcept { return tree(); }

    /// Parses `argv` (element 0 is the program name) and fills a Root: the value, or the failure
    /// to show the user (a help or version request included). The value owns every text it holds.
    [[nodiscard]] std::variant<Root, Error> parse(std::span<const std::string_view> argv) const {
        return parse(argv, process_environment());
    }

    /// The same, with the variables of `environment` in place of the process's.
    [[nodiscard]] std::variant<Root, Error> parse(std::span<const std::string_view> argv,
                                                  const Environment& environment) const {
        // The Matches last only until the fields are filled, so they are kept in a buffer on
        // the stack rather than on the heap. Each field is taken from the Matches of the
        // command that declares it: a global value need not be copied to the commands below.
        alignas(std::max_align_t) std::array<std::byte, scratch_bytes> buffer;
        std::pmr::monotonic_buffer_resource scratch(buffer.data(), buffer.size());
        return filled(cmdline::parse(tree(), argv, environment, GlobalValues::WhereDeclared, &scratch), argv);
    }

    /// The same with the arguments of `main`, read as main_arguments reads them (on Windows
    /// the UTF-16 command line).
    [[nodiscard]] std::variant<Root, Error> parse(int argc, char** argv) const {
        return parse(main_arguments(argc, argv), process_environment());
    }

    /// Serves a completion request, or parses `argv` and fills a Root: the value, or, once
    /// help, version, the completion or the failure is shown through `process`, the status
    /// to end with (see cmdline::parse_or_report).
    [[nodiscard]] std::variant<Root, int> parse_or_report(std::span<const std::string_view> argv,
                                                          const Environment& environment, Process& process) const {
        std::variant<Root, int> out(std::in_place_index<1>, 0);
        if (const std::optional<int> status = serve_completion(tree(), argv, environment, process)) {
            out.template emplace<1>(*status);
            return out;
        }
        std::variant<Root, Error> parsed = parse(argv, environment);
        if (const Error* error = std::get_if<Error>(&parsed))
            out.template emplace<1>(report(*error, tree(), argv, process));
        else
            out.template emplace<0>(std::move(std::get<Root>(parsed)));
        return out;
    }

    /// As parse_or_report, but ends the program through `process` where that gives a status:
    /// the value comes back only from a command line that gives one.
    [[nodiscard]] Root parse_or_exit(std::span<const std::string_view> argv, const Environment& environment,
                                     Process& process) const {
        std::variant<Root, int> outcome = parse_or_report(argv, environment, process);
        if (const int* status = std::get_if<int>(&outcome)) process.exit(*status);
        return std::move(std::get<Root>(outcome));
    }

    /// The one line of `main`: parse_or_exit with its arguments, read as main_arguments reads
    /// them, the process environment and the process itself.
    [[nodiscard]] Root parse_or_exit(int argc, char** argv) const {
        Process process;
        return parse_or_exit(main_arguments(argc, argv), process_environment(), process);
    }

private:
    // Room for the Matches of a few commands of several arguments each; more goes to the heap.
    static constexpr std::size_t scratch_bytes = 2048;

    std::variant<Root, Error> filled(std::variant<Matches, Error> parsed,
                                     std::span<const std::string_view> argv) const {
        if (auto* error = std::get_if<Error>(&parsed)) return std::move(*error);
        return filled(std::get<Matches>(parsed), argv);
    }

    // The value is filled where the caller receives it: every path returns the one object.
    std::variant<Root, Error> filled(Matches& matches, std::span<const std::string_view> argv) const {
        std::variant<Root, Error> out(std::in_place_index<0>);
        if (std::optional<Error> failure = fill(matches, std::get<0>(out)))
            out.template emplace<1>(std::move(failure->with_root_usage(tree(), argv)));
        return out;
    }

    static constexpr const Command& tree() noexcept { return constant_tree<Root>(); }
};

}  // namespace cmdline
