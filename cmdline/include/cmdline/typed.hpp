// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The typed front end in one step: the tree of a program's declarations, parsed and filled.
///
///     static const cmdline::Parser<Todo> parser;  // Todo: the root struct, with its declaration
///     std::variant<Todo, cmdline::Error> parsed = parser.parse(argv);

#include <cmdline/declaration.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/parse.hpp>
#include <cmdline/typed_fill.hpp>
#include <cmdline/typed_tree.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace cmdline {

/// The parser of the program whose root command is declared by Root: the tree is derived once,
/// when the parser is made, and each parse fills a Root from it. A parse can only ever use the
/// tree of its own declarations.
template <class Root> class Parser {
public:
    /// Derives the tree; its containers draw from `memory`, and go back to it with the parser.
    explicit Parser(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : tree_(derived_tree(memory), Release{true}) {}

    /// Derives the tree in `arena`, which must outlive the parser: the tree is never taken
    /// apart, its memory goes with the arena's. The way to build a tree for each parse at the
    /// cost of one buffer.
    explicit Parser(std::pmr::monotonic_buffer_resource& arena) : tree_(derived_tree(&arena), Release{false}) {}

    /// A parser is its tree, where it was made.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() = default;

    /// The tree, for help, completion or manual pages.
    [[nodiscard]] const Command& command() const noexcept { return *tree_; }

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
        return filled(cmdline::parse(*tree_, argv, environment, GlobalValues::WhereDeclared, &scratch), argv);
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
            out.template emplace<1>(std::move(failure->with_root_usage(*tree_, argv)));
        return out;
    }

    // Gives the tree back to its memory, unless that is an arena, which releases it at once.
    struct Release {
        bool takes_apart;
        void operator()(Command* tree) const noexcept {
            if (takes_apart) std::pmr::polymorphic_allocator<>(tree->memory()).delete_object(tree);
        }
    };

    static Command* derived_tree(std::pmr::memory_resource* memory) {
        return std::pmr::polymorphic_allocator<>(memory).new_object<Command>(command_tree<Root>(memory));
    }

    std::unique_ptr<Command, Release> tree_;
};

}  // namespace cmdline
