// SPDX-License-Identifier: MIT
#pragma once
// todo's help, one literal per command, in the layout examples/todo prints.

#include <string_view>

namespace floor_todo {

// Holds the fixed help text of the root and of each command, as constants that need no work at
// start-up. Parse looks them up through the helps array, indexed by Command, and writes the chosen
// one whole for '--help' or after the word "help". run also writes the root's text to err, with
// status 2, when there are no words or only "--". Nothing derives them from the options table, so
// a changed option, default or set of choices has to be edited here too.
inline constexpr std::string_view root_help =
    R"(Keeps a to-do list: prints what it understood of its command line as JSON

Usage: todo [OPTIONS] <COMMAND>

Commands:
  add     Adds a task
  list    Lists the tasks
  done    Marks tasks done
  remove  Removes a task
  help    Print this message or the help of the given subcommand(s)

Options:
  -v, --verbose...         Say more; repeat to say more still
  -q, --quiet              Say nothing but errors
      --color <WHEN>       When to colour the output [env: TODO_COLOR] [default: auto]
                           [possible values: auto, always, never]
      --cache, --no-cache  Keep a cache of the list
      --db <PATH>          The file the list is kept in [env: TODO_DB] [default: todo.db]
  -h, --help               Print help
  -V, --version            Print version
)";

// The descriptions start two columns further right than in the other texts, because '--priority
// <PRIORITY>' is the longest entry. The default "normal" is index 1 of priorities, which Said
// starts with. --version is not listed, since only the root accepts it.
inline constexpr std::string_view add_help = R"(Adds a task

Usage: todo add [OPTIONS] <TITLE>...

Arguments:
  <TITLE>...  What to do, in one or more words

Options:
  -t, --tag <TAG>            A tag; repeat the option or separate tags with commas
  -p, --priority <PRIORITY>  How soon it should be done [default: normal]
                             [possible values: low, normal, high]
      --due-in <DAYS>        Due in this many days; negative when already overdue
      --estimate <HOURS>     How long it will take
  -v, --verbose...           Say more; repeat to say more still
  -q, --quiet                Say nothing but errors
      --color <WHEN>         When to colour the output [env: TODO_COLOR] [default: auto]
                             [possible values: auto, always, never]
      --cache, --no-cache    Keep a cache of the list
      --db <PATH>            The file the list is kept in [env: TODO_DB] [default: todo.db]
  -h, --help                 Print help
)";

// The default "created" is index 2 of sort_keys, the start value of Said::sort. Parse::finish
// rejects --all together with --done, and --limit takes 1 to 1000; both rules show only in the
// errors.
inline constexpr std::string_view list_help = R"(Lists the tasks

Usage: todo list [OPTIONS]

Options:
      --limit <N>          List at most this many tasks [default: 20]
      --sort <KEY>         The order of the list [default: created]
                           [possible values: due, priority, created]
      --all                List done tasks too
      --done               List only done tasks
  -t, --tag <TAG>          A tag; repeat the option or separate tags with commas
  -v, --verbose...         Say more; repeat to say more still
  -q, --quiet              Say nothing but errors
      --color <WHEN>       When to colour the output [env: TODO_COLOR] [default: auto]
                           [possible values: auto, always, never]
      --cache, --no-cache  Keep a cache of the list
      --db <PATH>          The file the list is kept in [env: TODO_DB] [default: todo.db]
  -h, --help               Print help
)";

inline constexpr std::string_view done_help = R"(Marks tasks done

Usage: todo done [OPTIONS] <ID>...

Arguments:
  <ID>...  The tasks done

Options:
  -v, --verbose...         Say more; repeat to say more still
  -q, --quiet              Say nothing but errors
      --color <WHEN>       When to colour the output [env: TODO_COLOR] [default: auto]
                           [possible values: auto, always, never]
      --cache, --no-cache  Keep a cache of the list
      --db <PATH>          The file the list is kept in [env: TODO_DB] [default: todo.db]
  -h, --help               Print help
)";

// --purge needs --force, in either order, as finish checks once all words are read: 'remove
// --purge 7' exits with 2. A second <ID> is an unexpected argument.
inline constexpr std::string_view remove_help = R"(Removes a task

Usage: todo remove [OPTIONS] <ID>

Arguments:
  <ID>  The task to remove

Options:
      --force              Remove it even if it is not done
      --purge              Leave no trace of it in the file
  -v, --verbose...         Say more; repeat to say more still
  -q, --quiet              Say nothing but errors
      --color <WHEN>       When to colour the output [env: TODO_COLOR] [default: auto]
                           [possible values: auto, always, never]
      --cache, --no-cache  Keep a cache of the list
      --db <PATH>          The file the list is kept in [env: TODO_DB] [default: todo.db]
  -h, --help               Print help
)";

}  // namespace floor_todo
