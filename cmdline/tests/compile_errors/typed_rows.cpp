// SPDX-License-Identifier: MIT
// Rows that must not compile, one per MISFIT_* definition (the table in CMakeLists.txt); with
// none defined, every row fits and the file compiles. Deriving the tree is what checks the
// rows, as a program's own tree does.
#include <cmdline/typed_tree.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace cmdline::rows;

// A scoped enum has no text form of its own, so a row bound to it gets its words from a table such
// as `levels`. MISFIT_enum_without_possible_values is the row that leaves the table out.
enum class Level : std::uint8_t { Low, High };
// `possible_values<levels>` takes this table as a template argument, so it has to be a
// compile-time constant.
inline constexpr auto levels = cmdline::choices<Level>({{Level::Low, "low"}, {Level::High, "high", "First"}});

// A value parser that either gives the value or refuses with a reason: "ab" has size 2 and is
// kept, "abc" has 3 and is refused as odd. An empty word has size 0 and is kept.
cmdline::ParsedAs<std::string> even(std::string_view word) {
    if (word.size() % 2 == 0) return std::string(word);
    return cmdline::ParsedAs<std::string>::refused("odd");
}

// Its return type is what matters, not the constant it gives: MISFIT_value_parser_of_another_type
// puts this 64-bit parser on `small`, which holds 32 bits.
cmdline::ParsedAs<std::uint64_t> wide(std::string_view) { return std::uint64_t{1}; }

// The signature does not say which type comes out, unlike `ParsedAs<T>`.
// MISFIT_value_parser_of_any_type puts it on `maybe`, where the text it returns would match; the
// undeclared type alone makes the row a misfit.
cmdline::Parsed of_any_type(std::string_view word) { return std::string(word); }

// The one alternative of `Probe::command`. It has a declaration but no `fields`, so it is a
// command without rows.
struct Leaf {
    static constexpr cmdline::Declaration declaration{.name = "leaf"};
};

// The rows in `fields` bind these members by pointer to member, so a member's type decides which
// kinds of row and which settings fit it. The misfit rows reuse the same members; changing a type
// here can change why a misfit row is refused.
struct Probe {
    // A plain string cannot say that no value was given, so its row needs `required()` or a
    // default. `maybe` is optional and takes neither.
    std::string text;
    bool on = false;
    // The upper limit for 32 bits is 4,294,967,295, which puts the 5'000'000'000 of
    // MISFIT_default_outside_type out of range.
    std::uint32_t small = 0;
    std::optional<std::string> maybe;
    std::vector<std::string> words;
    std::uint8_t loud = 0;
    bool cache = true;
    std::vector<std::int32_t> deltas;
    Level level = Level::Low;
    std::optional<double> ratio;
    double scale = 0.5;
    // The lower limit for 16 bits is -32,768, which puts the -40'000 of MISFIT_range_outside_type
    // out of range.
    std::int16_t offset = 0;
    std::optional<std::string> paired;
    std::variant<Leaf> command;

    static constexpr cmdline::Declaration declaration{.name = "probe"};
    // The whole row list is one call to `table`, and the conditional chain sits inside its
    // arguments. Each branch opens with the comma that joins its row to the one before, so the
    // list stays well formed when nothing is defined. Being an #elif chain, it adds at most one
    // wrong row per build.
    static constexpr bool fields(auto&& each) {
        return table(
            each, positional<"text">(&Probe::text).required(), positional<"maybe">(&Probe::maybe),
            trailing<"words">(&Probe::words), flag<"on">(&Probe::on),
            option<"small">(&Probe::small).default_value(7), count<"loud">(&Probe::loud).short_name('l').global(),
            negatable<"cache">(&Probe::cache).default_value(true),
            append<"deltas">(&Probe::deltas).delimiter_char(','),
            option<"level">(&Probe::level).possible_values<levels>().default_value(Level::High).env("PROBE_LEVEL"),
            option<"ratio">(&Probe::ratio).range(0.0, 1.5), option<"scale">(&Probe::scale).default_value("0.5"),
            option<"offset">(&Probe::offset).range(-10, 10).default_value(-3),
            group<"either", "ratio", "offset">(),
            option<"paired">(&Probe::paired).value_parser(&even).conflicts_with<"ratio">().requires_row<"level">(),
            subcommands<"command">(&Probe::command)
#if defined(MISFIT_flag_on_text)
                ,
            flag<"wrong">(&Probe::text)
#elif defined(MISFIT_required_on_optional)
                ,
            option<"wrong">(&Probe::maybe).required()
#elif defined(MISFIT_default_on_optional)
                ,
            option<"wrong">(&Probe::maybe).default_value("x")
#elif defined(MISFIT_text_default_on_number)
                ,
            option<"wrong">(&Probe::small).default_value("abc")
#elif defined(MISFIT_text_default_on_double_not_decimal)
                ,
            option<"wrong">(&Probe::scale).default_value("0.5x")
#elif defined(MISFIT_text_default_on_double_beyond_range)
                ,
            option<"wrong">(&Probe::scale).default_value("1.8e308")
#elif defined(MISFIT_number_default_on_text)
                ,
            option<"wrong">(&Probe::text).default_value(5)
#elif defined(MISFIT_default_outside_type)
                ,
            option<"wrong">(&Probe::small).default_value(5'000'000'000)
#elif defined(MISFIT_never_empty_neither_required_nor_default)
                ,
            option<"wrong">(&Probe::text)
#elif defined(MISFIT_short_name_on_positional)
                ,
            positional<"wrong">(&Probe::maybe).short_name('w')
#elif defined(MISFIT_trailing_of_optional)
                ,
            trailing<"wrong">(&Probe::maybe)
#elif defined(MISFIT_subcommands_of_text)
                ,
            subcommands<"wrong">(&Probe::text)
#elif defined(MISFIT_name_upper_case)
                ,
            option<"Sender">(&Probe::maybe)
#elif defined(MISFIT_name_hyphenated)
                ,
            option<"my-id">(&Probe::maybe)
#elif defined(MISFIT_value_parser_of_another_type)
                ,
            option<"wrong">(&Probe::small).default_value(7).value_parser(&wide)
#elif defined(MISFIT_value_parser_of_any_type)
                ,
            option<"wrong">(&Probe::maybe).value_parser(&of_any_type)
#elif defined(MISFIT_name_empty)
                ,
            option<"">(&Probe::maybe)
#elif defined(MISFIT_count_on_bool)
                ,
            count<"wrong">(&Probe::on)
#elif defined(MISFIT_possible_values_on_integer)
                ,
            option<"wrong">(&Probe::small).possible_values<levels>().default_value(1)
#elif defined(MISFIT_enum_without_possible_values)
                ,
            option<"wrong">(&Probe::level).default_value(Level::Low)
#elif defined(MISFIT_range_outside_type)
                ,
            option<"wrong">(&Probe::offset).range(-40'000, 10).default_value(0)
#elif defined(MISFIT_range_on_text)
                ,
            option<"wrong">(&Probe::maybe).range(0, 1)
#elif defined(MISFIT_fraction_range_on_integer)
                ,
            option<"wrong">(&Probe::offset).range(0.5, 1.5).default_value(1)
#elif defined(MISFIT_text_default_on_enum)
                ,
            option<"wrong">(&Probe::level).possible_values<levels>().default_value("low")
#elif defined(MISFIT_bool_default_on_number)
                ,
            option<"wrong">(&Probe::offset).default_value(true)
#elif defined(MISFIT_required_on_optional_number)
                ,
            option<"wrong">(&Probe::ratio).required()
#elif defined(MISFIT_append_of_one_value)
                ,
            append<"wrong">(&Probe::text)
#elif defined(MISFIT_conflicts_with_no_row)
                ,
            flag<"wrong">(&Probe::on).conflicts_with<"nowhere">()
#elif defined(MISFIT_requires_no_row)
                ,
            flag<"wrong">(&Probe::on).requires_row<"nowhere">()
#elif defined(MISFIT_group_of_no_row)
                ,
            group<"wrong", "on", "nowhere">()
#endif
        );
    }
};

// `fields` takes `auto&&` and so is a template whose body is not instantiated until something
// calls it. This call is what makes the compiler work through the rows.
cmdline::Command probe_tree() { return cmdline::command_tree<Probe>(); }
