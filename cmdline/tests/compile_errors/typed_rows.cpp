// Rows that must not compile, one per MISFIT_* definition (the table in CMakeLists.txt); with
// none defined, every row fits and the file compiles. Deriving the tree is what checks the
// rows, as a program's own tree does.
#include <cmdline/typed_tree.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace cmdline::rows;

struct Leaf {
    static constexpr cmdline::Declaration declaration{.name = "leaf"};
};

struct Probe {
    std::string text;
    bool on = false;
    std::uint32_t small = 0;
    std::optional<std::string> maybe;
    std::vector<std::string> words;
    std::variant<Leaf> command;

    static constexpr cmdline::Declaration declaration{.name = "probe"};
    static constexpr bool fields(auto&& each) {
        return table(each,
                     positional<"text">(&Probe::text).required(),
                     positional<"maybe">(&Probe::maybe),
                     trailing<"words">(&Probe::words),
                     flag<"on">(&Probe::on),
                     option<"small">(&Probe::small).default_value(7),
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
#elif defined(MISFIT_name_empty)
                         ,
                     option<"">(&Probe::maybe)
#endif
        );
    }
};

cmdline::Command probe_tree() { return cmdline::command_tree<Probe>(); }
