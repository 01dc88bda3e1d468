// SPDX-License-Identifier: MIT
// Parsing on the engine's own small trees: token rules, values, subcommands, the program name,
// and the help, version and "help when given nothing" displays.

#include "cmdline_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::ErrorKind;

// One row: the words after the program name, and outcome() of their parse.
struct Case {
    // Holds only the words after element 0, which check() supplies. An empty list therefore means
    // the program was run with its name alone, as in the row that expects "quiet=false".
    std::vector<std::string_view> words;
    // The whole text must match exactly. A successful parse prints name=value pairs, then the
    // subcommand's name and its own pairs. An option without a default that was not given, such as
    // name or out, is left out, while a flag not given prints as false. A failed parse prints the
    // error kind, a colon and the message, then " | tip: " and the tip if there is one.
    std::string_view expected;
};

// Runs a table against one tree. The rows use EXPECT and not ASSERT, so a row that fails does not
// hide the results of those after it. The tree is taken by const reference and shared by the rows,
// so no row may rely on what an earlier one parsed.
void check(const Command& root, const std::vector<Case>& cases) {
    for (const Case& row : cases) {
        // The rows share a single EXPECT line, so its line number cannot tell which one failed.
        // The trace adds the row's words to the failure message.
        SCOPED_TRACE(joined(row.words));
        // The program name has to be put in front because the parser skips element 0. Without it
        // {"send", "bob"} would be read as a program called send given the word bob, which is the
        // case ProgramName checks on purpose.
        EXPECT_EQ(outcome(root, with_program(row.words)), row.expected);
    }
}

// A value may follow as the next word or be attached. Only the first '=' splits, so --name=a=b
// gives a=b, and -n=value drops the '=' just as the long form does. In a group the letters are
// read one by one until one takes a value: in -kmslow, k is a flag and m takes the rest, slow; in
// -km slow nothing is left in the group, so m takes the next word.
TEST(CmdlineParse, OptionValueForms) {
    // An empty attached value and a missing one are different results: --name= stores an empty
    // text, while --name as the last word is an error. Messages name an argument by its declared
    // long form whichever spelling was typed, so -qq complains about '--quiet'; -m has no long
    // form and is shown as '-m <MODE>'. The tip keeps the typed spelling, so -n -x suggests
    // '-n=-x'. Repeats are refused and the last one does not win: -t1 --timeout=2 is a conflict,
    // not 2.
    check(
        tool_tree(),
        {
            {{"send", "bob"}, "quiet=false send: target=bob from=me timeout=500 dry-run=false"},
            {{"send", "bob", "--name", "value"},
             "quiet=false send: target=bob from=me timeout=500 name=value dry-run=false"},
            {{"send", "bob", "--name=value"},
             "quiet=false send: target=bob from=me timeout=500 name=value dry-run=false"},
            {{"send", "bob", "-n", "value"},
             "quiet=false send: target=bob from=me timeout=500 name=value dry-run=false"},
            {{"send", "bob", "-nvalue"},
             "quiet=false send: target=bob from=me timeout=500 name=value dry-run=false"},
            {{"send", "bob", "-n=value"},
             "quiet=false send: target=bob from=me timeout=500 name=value dry-run=false"},
            {{"send", "bob", "--name=a=b"},
             "quiet=false send: target=bob from=me timeout=500 name=a=b dry-run=false"},
            {{"send", "bob", "--name", "-"},
             "quiet=false send: target=bob from=me timeout=500 name=- dry-run=false"},
            {{"send", "bob", "--name="}, "quiet=false send: target=bob from=me timeout=500 name= dry-run=false"},
            {{"send", "bob", "-n="}, "quiet=false send: target=bob from=me timeout=500 name= dry-run=false"},
            {{"send", "bob", "-t7"}, "quiet=false send: target=bob from=me timeout=7 dry-run=false"},
            {{"send", "bob", "--dry-run"}, "quiet=false send: target=bob from=me timeout=500 dry-run=true"},
            {{"-q", "send", "bob"}, "quiet=true send: target=bob from=me timeout=500 dry-run=false"},
            {{"exec", "-km", "slow", "3"}, "quiet=false exec: slot=3 keep=true mode=slow"},
            {{"exec", "-kmslow", "3"}, "quiet=false exec: slot=3 keep=true mode=slow"},
            {{"exec", "3", "-m=slow"}, "quiet=false exec: slot=3 keep=false mode=slow"},
            // A value that looks like an option is no value (a tip to attach it where it may be
            // meant as one); "-" alone is one.
            {{"send", "bob", "--name", "--dry-run"},
             "no value: a value is required for '--name <NAME>' but none was supplied"},
            {{"send", "bob", "--name", "-x"},
             "no value: a value is required for '--name <NAME>' but none was supplied | tip: to pass '-x' as the "
             "value, use '--name=-x'"},
            {{"send", "bob", "--name", "--"},
             "no value: a value is required for '--name <NAME>' but none was supplied"},
            {{"send", "bob", "-n", "-x"},
             "no value: a value is required for '--name <NAME>' but none was supplied | tip: to pass '-x' as the "
             "value, use '-n=-x'"},
            {{"send", "bob", "--name"}, "no value: a value is required for '--name <NAME>' but none was supplied"},
            {{"send", "bob", "-t"}, "no value: a value is required for '--timeout <MS>' but none was supplied"},
            {{"exec", "3", "-m"}, "no value: a value is required for '-m <MODE>' but none was supplied"},
            // Flags take no value.
            {{"send", "bob", "--dry-run=true"},
             "unexpected value: unexpected value 'true' for '--dry-run' found; no more were expected"},
            {{"send", "bob", "--dry-run="},
             "unexpected value: unexpected value '' for '--dry-run' found; no more were expected"},
            {{"-q=yes", "send", "bob"},
             "unexpected value: unexpected value 'yes' for '--quiet' found; no more were expected"},
            {{"--help=x"}, "unexpected value: unexpected value 'x' for '--help' found; no more were expected"},
            {{"send", "bob", "--help="},
             "unexpected value: unexpected value '' for '--help' found; no more were expected"},
            {{"--version=1"},
             "unexpected value: unexpected value '1' for '--version' found; no more were expected"},
            // Nothing may be given twice, whatever the spelling.
            {{"send", "bob", "--dry-run", "--dry-run"},
             "argument conflict: the argument '--dry-run' cannot be used multiple times"},
            {{"-qq"}, "argument conflict: the argument '--quiet' cannot be used multiple times"},
            {{"send", "bob", "--name", "a", "-n", "b"},
             "argument conflict: the argument '--name <NAME>' cannot be used multiple times"},
            {{"send", "bob", "-t1", "--timeout=2"},
             "argument conflict: the argument '--timeout <MS>' cannot be used multiple times"},
            {{"exec", "-m", "a", "-m", "b", "3"},
             "argument conflict: the argument '-m <MODE>' cannot be used multiple times"},
        });
}

// Positional values are filled from left to right, TARGET and then FROM, and options may stand
// before, between or after them without changing which word goes where. A lone "-" counts as an
// ordinary value. A third value has no place left and is reported as unexpected.
TEST(CmdlineParse, PositionalWordsAndDoubleDash) {
    // Only the first "--" is a separator, and it is dropped. In send --dry-run -- -- the flag is
    // still read as an option, the first "--" ends the options, and the second becomes the target.
    // A word after the separator does not select a subcommand either, so -- send on the root,
    // which takes no positional values, is an unexpected argument.
    check(
        tool_tree(),
        {
            {{"send", "--name", "x", "bob", "carol"},
             "quiet=false send: target=bob from=carol timeout=500 name=x dry-run=false"},
            {{"send", "bob", "--name", "x", "carol"},
             "quiet=false send: target=bob from=carol timeout=500 name=x dry-run=false"},
            {{"send", "bob", "carol", "--name", "x"},
             "quiet=false send: target=bob from=carol timeout=500 name=x dry-run=false"},
            {{"send", "-", "-"}, "quiet=false send: target=- from=- timeout=500 dry-run=false"},
            {{"send", "--", "-bob", "--help"},
             "quiet=false send: target=-bob from=--help timeout=500 dry-run=false"},
            {{"send", "bob", "--", "-x"}, "quiet=false send: target=bob from=-x timeout=500 dry-run=false"},
            {{"send", "--", "bob", "--dry-run"},
             "quiet=false send: target=bob from=--dry-run timeout=500 dry-run=false"},
            {{"send", "--dry-run", "--", "--"}, "quiet=false send: target=-- from=me timeout=500 dry-run=true"},
            // "help" names the help subcommand only on a command with subcommands.
            {{"send", "help"}, "quiet=false send: target=help from=me timeout=500 dry-run=false"},
            {{"send"}, "missing required argument: the following required argument was not provided: <TARGET>"},
            {{"send", "--", "--dry-run"}, "quiet=false send: target=--dry-run from=me timeout=500 dry-run=false"},
            {{"send", "bob", "carol", "dave"}, "unknown argument: unexpected argument 'dave' found"},
            {{"send", "--", "bob", "carol", "dave"}, "unknown argument: unexpected argument 'dave' found"},
            // After "--" a word is a value whatever its form: no tip to use "--" again.
            {{"send", "bob", "carol", "--", "-x"}, "unknown argument: unexpected argument '-x' found"},
            {{"--", "send"}, "unknown argument: unexpected argument 'send' found"},
        });
}

// The tip to put "--" in front is given where the command still has room for a positional value.
// After send bob, FROM is free, so -x gets the tip; the root takes no values, so -qz gets none.
// When a declared long option is close to the typed one, the tip names that option and does not
// mention "--".
TEST(CmdlineParse, UndeclaredOptions) {
    check(
        tool_tree(),
        {
            {{"send", "bob", "-x"},
             "unknown argument: unexpected argument '-x' found | tip: to pass '-x' as a value, use '-- -x'"},
            {{"send", "bob", "--xyz"},
             "unknown argument: unexpected argument '--xyz' found | tip: to pass '--xyz' as a value, use '-- "
             "--xyz'"},
            {{"send", "bob", "--=x"},
             "unknown argument: unexpected argument '--=x' found | tip: to pass '--=x' as a value, use '-- --=x'"},
            // The offending letter of a group is named, not the whole group.
            {{"-qz"}, "unknown argument: unexpected argument '-z' found"},
            {{"exec", "3", "-z", "ls"},
             "unknown argument: unexpected argument '-z' found | tip: to pass '-z' as a value, use '-- -z'"},
            // Bytes that are not UTF-8 never reach a message.
            {{"send", "bob", "--\xff"},
             "unknown argument: unexpected argument '--\xef\xbf\xbd' found | tip: to pass '--\xef\xbf\xbd' as a "
             "value, use '-- --\xef\xbf\xbd'"},
            // Nor do control characters: a word cannot move the terminal's cursor or colour it.
            {{"send", "bob", "--a\x1b[2J\n"},
             "unknown argument: unexpected argument '--a\\u{1b}[2J\\n' found | tip: to pass '--a\\u{1b}[2J\\n' as "
             "a value, use '-- --a\\u{1b}[2J\\n'"},
            // -V and --version belong to the root only.
            {{"send", "bob", "-V"},
             "unknown argument: unexpected argument '-V' found | tip: to pass '-V' as a value, use '-- -V'"},
            {{"send", "bob", "--version"},
             "unknown argument: unexpected argument '--version' found | tip: to pass '--version' as a value, use "
             "'-- --version'"},
            {{"send", "bob", "--version=1"},
             "unknown argument: unexpected argument '--version=1' found | tip: to pass '--version=1' as a value, "
             "use '-- --version=1'"},
            // A mistyped long option is pointed at the declared one.
            {{"send", "bob", "--nmae", "x"},
             "unknown argument: unexpected argument '--nmae' found | tip: a similar argument exists: '--name'"},
            {{"send", "bob", "--dryrun"},
             "unknown argument: unexpected argument '--dryrun' found | tip: a similar argument exists: "
             "'--dry-run'"},
            {{"send", "bob", "--timeuot=5"},
             "unknown argument: unexpected argument '--timeuot=5' found | tip: a similar argument exists: "
             "'--timeout'"},
            {{"send", "bob", "--hlep"},
             "unknown argument: unexpected argument '--hlep' found | tip: a similar argument exists: '--help'"},
            {{"--verison"},
             "unknown argument: unexpected argument '--verison' found | tip: a similar argument exists: "
             "'--version'"},
        });
}

// The first value after SLOT starts the list, and from then on each word is taken as it stands,
// even "--", --help and -h. This lets a command line be passed on without its options being read
// here. An empty list is left out of the outcome, so exec 3 prints no cmd at all.
TEST(CmdlineParse, TrailingList) {
    // The same word can play both parts. In exec 3 -k ls -k the first -k comes before the list and
    // sets keep, and the second is an element, so there is no complaint about a repeat. In exec --
    // 3 -k -- the first "--" ends the options, 3 fills SLOT, -k starts the list, and the later
    // "--" is kept as an element.
    check(
        tool_tree(),
        {
            {{"exec", "3"}, "quiet=false exec: slot=3 keep=false mode=fast"},
            {{"exec", "3", "ls", "-l", "--keep", "--", "--help", "-h"},
             "quiet=false exec: slot=3 cmd=[ls,-l,--keep,--,--help,-h] keep=false mode=fast"},
            {{"exec", "3", "ls", "help", "-"}, "quiet=false exec: slot=3 cmd=[ls,help,-] keep=false mode=fast"},
            // Before its first value, a hyphen word is still an option.
            {{"exec", "--keep", "3", "ls"}, "quiet=false exec: slot=3 cmd=[ls] keep=true mode=fast"},
            {{"exec", "3", "-k", "ls", "-k"}, "quiet=false exec: slot=3 cmd=[ls,-k] keep=true mode=fast"},
            {{"exec", "3", "-m", "slow", "ls", "-m", "x"},
             "quiet=false exec: slot=3 cmd=[ls,-m,x] keep=false mode=slow"},
            {{"exec", "--", "3", "-k", "--"}, "quiet=false exec: slot=3 cmd=[-k,--] keep=false mode=fast"},
            {{"exec", "3", "ls", "\xff"}, "invalid UTF-8: invalid UTF-8 was detected in the value of '[CMD]...'"},
            {{"exec"}, "missing required argument: the following required argument was not provided: <SLOT>"},
        });
}

// The limits are tested on both sides: 18446744073709551615 is 2^64 - 1 and fits, and one more is
// refused, not wrapped. SLOT is narrower, with 4294967295, or 2^32 - 1, as its largest value, and
// the message quotes the limit of the argument's own type. Leading zeros do not count towards the
// size, so +00018446744073709551615 is accepted although it has more digits than the largest
// number. Overflow must be judged by value and not by length.
TEST(CmdlineParse, UnsignedValues) {
    // The message for -1 depends on how it arrives. As a separate word after --timeout it is
    // recognised as a negative number and gets its own message; attached with '=', or given to
    // SLOT after "--", it fails the general digits rule. The bytes D9 A1 are a valid UTF-8 digit
    // from another script, refused because only ASCII digits count. An empty word for SLOT is a
    // value that was given, so it is invalid and not missing.
    check(
        tool_tree(),
        {
            {{"send", "bob", "--timeout=0"}, "quiet=false send: target=bob from=me timeout=0 dry-run=false"},
            {{"send", "bob", "--timeout=+7"}, "quiet=false send: target=bob from=me timeout=7 dry-run=false"},
            {{"send", "bob", "--timeout=007"}, "quiet=false send: target=bob from=me timeout=7 dry-run=false"},
            {{"send", "bob", "--timeout=18446744073709551615"},
             "quiet=false send: target=bob from=me timeout=18446744073709551615 dry-run=false"},
            {{"send", "bob", "--timeout=+00018446744073709551615"},
             "quiet=false send: target=bob from=me timeout=18446744073709551615 dry-run=false"},
            {{"send", "bob", "--timeout=18446744073709551616"},
             "invalid value: invalid value '18446744073709551616' for '--timeout <MS>': number too large: the "
             "largest allowed is 18446744073709551615"},
            {{"send", "bob", "--timeout=99999999999999999999"},
             "invalid value: invalid value '99999999999999999999' for '--timeout <MS>': number too large: the "
             "largest allowed is 18446744073709551615"},
            {{"send", "bob", "--timeout="},
             "invalid value: invalid value '' for '--timeout <MS>': expected an unsigned integer, found nothing"},
            {{"send", "bob", "--timeout=+"},
             "invalid value: invalid value '+' for '--timeout <MS>': expected an unsigned integer, found '+' "
             "without digits"},
            {{"send", "bob", "--timeout=-1"},
             "invalid value: invalid value '-1' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=++1"},
             "invalid value: invalid value '++1' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout= 1"},
             "invalid value: invalid value ' 1' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=1 "},
             "invalid value: invalid value '1 ' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=0x10"},
             "invalid value: invalid value '0x10' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=1.5"},
             "invalid value: invalid value '1.5' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=1e3"},
             "invalid value: invalid value '1e3' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=\xd9\xa1"},
             "invalid value: invalid value '\xd9\xa1' for '--timeout <MS>': expected an unsigned integer: decimal "
             "digits, optionally after one '+'"},
            {{"send", "bob", "--timeout=1\xff"},
             "invalid value: invalid value '1\xef\xbf\xbd' for '--timeout <MS>': expected an unsigned integer: "
             "decimal digits, optionally after one '+'"},
            // A negative number after the option is its value, and not one it takes.
            {{"send", "bob", "--timeout", "-1"},
             "invalid value: invalid value '-1' for '--timeout <MS>': the number must not be negative"},
            {{"exec", "4294967295"}, "quiet=false exec: slot=4294967295 keep=false mode=fast"},
            {{"exec", "+0004294967295"}, "quiet=false exec: slot=4294967295 keep=false mode=fast"},
            {{"exec", "4294967296"},
             "invalid value: invalid value '4294967296' for '<SLOT>': number too large: the largest allowed is "
             "4294967295"},
            {{"exec", "18446744073709551615"},
             "invalid value: invalid value '18446744073709551615' for '<SLOT>': number too large: the largest "
             "allowed is 4294967295"},
            {{"exec", "--", "-1"},
             "invalid value: invalid value '-1' for '<SLOT>': expected an unsigned integer: decimal digits, "
             "optionally after one '+'"},
            {{"exec", ""},
             "invalid value: invalid value '' for '<SLOT>': expected an unsigned integer, found nothing"},
        });
}

// In a C++ literal a hex escape takes in as many hex digits as follow it. "h\xc3\xa9llo" works
// because l is not a hex digit; a letter from a to f in that place would become part of the
// escape, and the literal would have to be split there.
TEST(CmdlineParse, TextAndPathValues) {
    // The refused texts break UTF-8 in different ways: C3 alone is a sequence cut short, ED A0 80
    // encodes a surrogate, C0 AF is an overlong form of '/', and F4 90 80 80 lies just above
    // U+10FFFF. A check that only looked at lead and continuation bytes would let some of these
    // through. Text and paths also differ on the empty value: --name= is accepted in
    // OptionValueForms, while --out= is refused here.
    check(tool_tree(),
          {
              {{"send", "h\xc3\xa9llo", "\xf0\x9f\x99\x82"},
               "quiet=false send: target=h\xc3\xa9llo from=\xf0\x9f\x99\x82 timeout=500 dry-run=false"},
              {{"send", "bob", "--name", "\xff"},
               "invalid UTF-8: invalid UTF-8 was detected in the value of '--name <NAME>'"},
              {{"send", "\xc3"}, "invalid UTF-8: invalid UTF-8 was detected in the value of '<TARGET>'"},
              {{"send", "\xed\xa0\x80"}, "invalid UTF-8: invalid UTF-8 was detected in the value of '<TARGET>'"},
              {{"send", "\xc0\xaf"}, "invalid UTF-8: invalid UTF-8 was detected in the value of '<TARGET>'"},
              {{"send", "bob", "\xf4\x90\x80\x80"},
               "invalid UTF-8: invalid UTF-8 was detected in the value of '[FROM]'"},
              // Paths take any word but the empty one (their bytes: CmdlineMatches.PathKeepsItsBytes).
              {{"send", "bob", "--out=-"}, "quiet=false send: target=bob from=me timeout=500 out=- dry-run=false"},
              {{"send", "bob", "--out="},
               "invalid value: invalid value '' for '--out <FILE>': a path must not be empty"},
              {{"send", "bob", "--out", ""},
               "invalid value: invalid value '' for '--out <FILE>': a path must not be empty"},
          });
}

// Each level reads its own options and then hands over to the subcommand, so queue -f purge sets
// force on queue, while send bob -q is refused because -q belongs to the root. The root may be
// used without a subcommand and queue may not. Words are looked up, and suggestions made, among
// the subcommands of the current level: queue lsit is pointed at list.
TEST(CmdlineParse, Subcommands) {
    // Hidden entries still work when typed exactly: secret, post and vacuum all parse. They are
    // only kept out of what is shown, which is why the tip for queue lists list and purge but not
    // vacuum. queue --force reports a missing subcommand, whereas queue with no words at all shows
    // its help, as the Displays test checks.
    check(tool_tree(),
          {
              {{}, "quiet=false"},
              {{"-q"}, "quiet=true"},
              {{"secret"}, "quiet=false secret:"},
              // A hidden alias is recorded under the command's name.
              {{"post", "bob"}, "quiet=false send: target=bob from=me timeout=500 dry-run=false"},
              {{"queue", "list"}, "quiet=false queue: force=false list:"},
              {{"queue", "-f", "purge"}, "quiet=false queue: force=true purge:"},
              {{"queue", "--force"},
               "missing subcommand: 'tool queue' requires a subcommand but one was not provided | tip: "
               "subcommands: list, purge"},
              {{"queue", "-f", "--"},
               "missing subcommand: 'tool queue' requires a subcommand but one was not provided | tip: "
               "subcommands: list, purge"},
              {{"queue", "--", "list"}, "unknown argument: unexpected argument 'list' found"},
              {{"nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
              {{"sned", "bob"},
               "invalid subcommand: unrecognized subcommand 'sned' | tip: a similar subcommand exists: 'send'"},
              {{"queue", "lsit"},
               "invalid subcommand: unrecognized subcommand 'lsit' | tip: a similar subcommand exists: 'list'"},
              // Hidden commands and aliases are never suggested.
              {{"secrte"}, "invalid subcommand: unrecognized subcommand 'secrte'"},
              {{"psot", "bob"}, "invalid subcommand: unrecognized subcommand 'psot'"},
              {{"queue", "vacuum"}, "quiet=false queue: force=false vacuum:"},
              {{"queue", "vacum"}, "invalid subcommand: unrecognized subcommand 'vacum'"},
              {{"help", "nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
              {{"help", "queue", "nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
              // Options of a parent are not options of its subcommand.
              {{"send", "bob", "-q"},
               "unknown argument: unexpected argument '-q' found | tip: to pass '-q' as a value, use '-- -q'"},
          });
}

// Element 0 names the program and is never parsed.
TEST(CmdlineParse, ProgramName) {
    // Unlike Case, a row here holds the complete argument list with element 0 included, because
    // that element is what is being tested.
    struct Row {
        std::vector<std::string_view> argv;
        std::string_view expected;
        std::string_view usage;
    };
    // The name shown is the last component of element 0, so ./build/kit gives kit, and a trailing
    // slash is ignored, so /usr/bin/ gives bin. If the component is empty or not valid UTF-8, the
    // name declared on the tree, tool, is used instead; valid text beyond ASCII is kept as it is.
    // The name also appears inside messages, as in 'kit queue'. In the row {"send", "bob"} the
    // first word is only a name, so bob is looked up as a subcommand.
    const std::vector<Row> rows = {
        {{"tool", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: tool send [OPTIONS] <TARGET> [FROM]"},
        {{"/usr/bin/tool", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: tool send [OPTIONS] <TARGET> [FROM]"},
        {{"./build/kit", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: kit send [OPTIONS] <TARGET> [FROM]"},
        {{"/opt/\xff", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: tool send [OPTIONS] <TARGET> [FROM]"},
        {{"/usr/bin/", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: bin send [OPTIONS] <TARGET> [FROM]"},
        {{"", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: tool send [OPTIONS] <TARGET> [FROM]"},
        {{"/usr/bin/t\xc3\xb6\xc3\xb6l", "send"},
         "missing required argument: the following required argument was not provided: <TARGET>",
         "Usage: t\xc3\xb6\xc3\xb6l send [OPTIONS] <TARGET> [FROM]"},
        {{"send", "bob"}, "invalid subcommand: unrecognized subcommand 'bob'", "Usage: send [OPTIONS] [COMMAND]"},
        {{"/bin/kit", "queue", "--force"},
         "missing subcommand: 'kit queue' requires a subcommand but one was not provided | tip: subcommands: "
         "list, purge",
         "Usage: kit queue [OPTIONS] <COMMAND>"},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.argv));
        EXPECT_EQ(outcome(root, row.argv), row.expected);
        // The words are parsed a second time because outcome() gives only text, and the usage line
        // has to be read from the error itself.
        const auto error = parse_error(root, row.argv);
        // ASSERT leaves the test function when it fails, which keeps the next line from reading an
        // empty optional. It also means the remaining rows and the two checks after the loop are
        // not run in that case.
        ASSERT_TRUE(error.has_value());
        // The expected text is wrapped in an optional so that an error without a usage line fails
        // the comparison.
        EXPECT_EQ(error->usage(), std::optional<std::string>(row.usage));
    }
    // Element 0 is skipped even when it spells a subcommand, and an argument list with no elements
    // parses like one that holds only the name. Neither is an error on this root.
    EXPECT_EQ(outcome(root, {"send"}), "quiet=false");
    EXPECT_EQ(outcome(root, {}), "quiet=false");
}

// -h/--help on every command, the help subcommand on every command with subcommands,
// -V/--version on the root, and the help shown when a command that wants words gets none.
TEST(CmdlineParse, Displays) {
    struct Row {
        std::vector<std::string_view> argv;
        // DisplayHelp means the user asked for help; the longer kind means help is shown because
        // nothing was given. The loop derives the expected exit code and output stream from this
        // field.
        ErrorKind kind;
        std::vector<std::string_view> shown;  // the path of the command whose help is shown
    };
    const std::vector<std::string_view> root_path{"tool"};
    const std::vector<std::string_view> send_path{"tool", "send"};
    const std::vector<std::string_view> exec_path{"tool", "exec"};
    const std::vector<std::string_view> queue_path{"tool", "queue"};
    const std::vector<std::string_view> list_path{"tool", "queue", "list"};
    // A request for help ends the parse at once. In -h nosuch the unknown word is not reported,
    // and send -h does not complain about the missing TARGET. exec 3 -h still shows help because
    // the trailing list has not started; after a first list value -h would be an element. An alias
    // leads to the real command, so post -h shows the path of send. queue -- counts as given
    // nothing, since "--" alone supplies no word.
    const std::vector<Row> rows = {
        {{"tool", "-h"}, ErrorKind::DisplayHelp, root_path},
        {{"tool", "--help"}, ErrorKind::DisplayHelp, root_path},
        {{"tool", "-qh"}, ErrorKind::DisplayHelp, root_path},
        {{"tool", "help"}, ErrorKind::DisplayHelp, root_path},
        {{"tool", "-h", "nosuch"}, ErrorKind::DisplayHelp, root_path},
        {{"tool", "send", "-h"}, ErrorKind::DisplayHelp, send_path},
        {{"tool", "send", "bob", "--name", "x", "--help"}, ErrorKind::DisplayHelp, send_path},
        {{"tool", "post", "-h"}, ErrorKind::DisplayHelp, send_path},
        {{"tool", "help", "send"}, ErrorKind::DisplayHelp, send_path},
        {{"tool", "help", "post"}, ErrorKind::DisplayHelp, send_path},
        {{"tool", "exec", "3", "-h"}, ErrorKind::DisplayHelp, exec_path},
        {{"tool", "queue", "-h"}, ErrorKind::DisplayHelp, queue_path},
        {{"tool", "queue", "help"}, ErrorKind::DisplayHelp, queue_path},
        {{"tool", "help", "queue"}, ErrorKind::DisplayHelp, queue_path},
        {{"tool", "queue", "list", "-h"}, ErrorKind::DisplayHelp, list_path},
        {{"tool", "queue", "help", "list"}, ErrorKind::DisplayHelp, list_path},
        {{"tool", "help", "queue", "list"}, ErrorKind::DisplayHelp, list_path},
        // Help about help is the help of where the path stands.
        {{"tool", "help", "help"}, ErrorKind::DisplayHelp, root_path},
        {{"tool", "help", "queue", "--help"}, ErrorKind::DisplayHelp, queue_path},
        {{"tool", "queue"}, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, queue_path},
        {{"tool", "queue", "--"}, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, queue_path},
        {{"/usr/local/bin/kit", "queue", "-h"}, ErrorKind::DisplayHelp, {"kit", "queue"}},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.argv));
        const auto error = parse_error(root, row.argv);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), row.kind);
        // Walks from the root down to the command whose help is expected. The loop starts at 1
        // because shown[0] is the displayed program name, which may be kit, and not a subcommand
        // to look up. The names after it must be subcommands declared in the tree, since the
        // returned pointer is used directly. The pointer refers into root, which outlives the
        // loop.
        const Command* command = &root;
        for (std::size_t i = 1; i < row.shown.size(); ++i) command = command->find_subcommand(row.shown[i]);
        // The expected help is rendered here from the same tree and path, so changing the help
        // layout does not break this test. It checks which command is shown and under which name,
        // not the wording.
        EXPECT_EQ(error->message(), cmdline::render_help(*command, row.shown));
        // For a display, render() adds nothing around the message, so the help comes out without
        // an error prefix or a usage line of its own.
        EXPECT_EQ(error->render(), error->message());
        // Help that was asked for is a success: exit code 0 on standard output. Help shown because
        // words were missing is a failure: exit code 2 on standard error, so a script that forgot
        // its arguments notices.
        const bool asked = row.kind == ErrorKind::DisplayHelp;
        EXPECT_EQ(error->exit_code(), asked ? 0 : 2);
        EXPECT_EQ(error->use_stderr(), !asked);
    }
}

TEST(CmdlineParse, Version) {
    // The first request wins: with -V before -h the version is shown, and with -V before send the
    // subcommand is not reached. In -qV the flag q is read first and the group goes on to V. The
    // last entry has a name that is not UTF-8, so the output falls back to tool.
    const std::vector<std::vector<std::string_view>> asks = {{"tool", "-V"},       {"tool", "--version"},
                                                             {"tool", "-qV"},      {"/opt/tool", "-V", "send"},
                                                             {"tool", "-V", "-h"}, {"/opt/\xff", "-V"}};
    const Command root = tool_tree();
    for (const auto& argv : asks) {
        SCOPED_TRACE(joined(argv));
        const auto error = parse_error(root, argv);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), ErrorKind::DisplayVersion);
        EXPECT_EQ(error->render(), "tool 1.2.3\n");
        EXPECT_EQ(error->exit_code(), 0);
        EXPECT_FALSE(error->use_stderr());
    }
    // The version line takes its name from element 0 and only the number from the tree, so the
    // same tree run as kit prints kit.
    const auto renamed = parse_error(root, {"/opt/kit", "--version"});
    ASSERT_TRUE(renamed.has_value());
    EXPECT_EQ(renamed->render(), "kit 1.2.3\n");
}

// The built-ins are flags of the help and version kinds: a flag of the program's declared with
// the same kind does what they do, under its own names, and is listed with the others.
TEST(CmdlineParse, OwnFlagsOfTheBuiltInKinds) {
    Command root("tool");
    root.version("1.0")
        .arg(Arg("assist").long_name("assist").short_name('?').flag().action(cmdline::ArgAction::Help).help("Ask"))
        .arg(Arg("release").long_name("release").flag().action(cmdline::ArgAction::Version));
    // The first element spells out its type so that the braced list has an element type to deduce;
    // the second, a bare braced list, is then converted to it.
    for (const std::vector<std::string_view>& argv :
         {std::vector<std::string_view>{"tool", "--assist"}, {"tool", "-?"}}) {
        const auto error = parse_error(root, argv);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), ErrorKind::DisplayHelp);
        EXPECT_EQ(error->message(), cmdline::render_help(root, std::vector<std::string_view>{"tool"}));
    }
    const auto version = parse_error(root, {"tool", "--release"});
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->render(), "tool 1.0\n");
    // A help flag given a value is refused like other flags, so the parse ends in UnexpectedValue
    // and no help is shown.
    const auto given = parse_error(root, {"tool", "--assist=yes"});
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(given->kind(), ErrorKind::UnexpectedValue);
}

// A root that wants words shows its help when it gets none, named after the root when
// there is no element 0 at all.
TEST(CmdlineParse, RootWithoutWords) {
    Command root("mini");
    // WORD is also required, so this tree has two possible answers to an empty command line. The
    // assertions below fix the order: help comes before the missing argument error.
    root.arg_required_else_help().arg(Arg("word").value_name("WORD").required());
    const std::vector<std::string_view> path{"mini"};
    // Three ways of giving nothing: no elements, the name alone, and the name with a bare "--".
    // The path expected is {"mini"} each time, from the declared name in the first case and from
    // element 0 in the others.
    const std::vector<std::vector<std::string_view>> asks = {{}, {"mini"}, {"/bin/mini", "--"}};
    for (const auto& argv : asks) {
        SCOPED_TRACE(joined(argv));
        const auto error = parse_error(root, argv);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
        EXPECT_EQ(error->render(), cmdline::render_help(root, path));
        EXPECT_EQ(error->exit_code(), 2);
        EXPECT_TRUE(error->use_stderr());
    }
    // The first "--" ends the options and the second is a real value, so the command did get a
    // word and help is not shown. In the next check WORD is already filled, so x is one too many.
    EXPECT_EQ(outcome(root, {"mini", "--", "--"}), "word=--");
    EXPECT_EQ(outcome(root, {"mini", "--", "--", "x"}), "unknown argument: unexpected argument 'x' found");
}

// Defaults are parsed like words from the command line, and only when the argument is absent.
// A default that does not convert is the programmer's fault in every build, never the user's
// invalid value: debug builds refuse the tree before parsing, every build when the default is
// used; the fault names the command and the argument.
TEST(CmdlineParse, Defaults) {
    struct Row {
        ValueType type;
        // Points at string literals in the rows, which last for the whole program, so the view
        // stays valid for any tree built from it.
        std::string_view default_text;
        std::vector<std::string_view> argv;
        std::string_view expected;  // the outcome, or the declaration fault thrown
    };
    // The default 0042 comes out as 42, which shows that it went through number parsing and was
    // not copied as text. Each of the four value types also has a default that cannot be
    // converted: ten for u64, 2^32 for u32, an empty path, and a text that is not UTF-8.
    const std::vector<Row> rows = {
        {ValueType::U64, "0042", {"d", "sub"}, "sub: n=42"},
        {ValueType::U32, "4294967295", {"d", "sub"}, "sub: n=4294967295"},
        {ValueType::Path, "/tmp", {"d", "sub"}, "sub: n=/tmp"},
        {ValueType::U64,
         "ten",
         {"d", "sub"},
         "d sub: the default 'ten' of 'n' is not a valid u64: expected an unsigned integer: decimal digits, "
         "optionally after one '+'"},
        {ValueType::U32,
         "4294967296",
         {"d", "sub"},
         "d sub: the default '4294967296' of 'n' is not a valid u32: number too large: the largest allowed is "
         "4294967295"},
        {ValueType::Path,
         "",
         {"d", "sub"},
         "d sub: the default '' of 'n' is not a valid path: a path must not be empty"},
        {ValueType::Text,
         "\xff",
         {"d", "sub"},
         "d sub: the default '\xff' of 'n' is not a valid text: invalid UTF-8"},
    };
    // Builds a new tree for each row, because the type and the default are part of the declaration
    // and cannot vary between parses of one tree.
    const auto tree = [](const Row& row) {
        Command root("d");
        root.subcommand(
            Command("sub").arg(Arg("n").long_name("n").value_name("N").value_type(row.type).default_value(
                cmdline::static_text(row.default_text))));
        return root;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.argv) + " with default [" + std::string(row.default_text) + "]");
        const Command root = tree(row);
        // The prefix tells the two kinds of row apart. A fault starts with the path of the
        // command, "d sub: ", while an outcome starts with the subcommand alone, as in "sub:
        // n=42". A new row that expects a fault must begin with this prefix, or it will be
        // compared as an outcome.
        if (!row.expected.starts_with("d sub: ")) {
            EXPECT_EQ(outcome(root, row.argv), row.expected);
            continue;
        }
        // The try block is used in place of EXPECT_THROW because the text of the exception is
        // checked too.
        try {
            (void)cmdline::parse(root, row.argv);
            // Reached only when parse() returns normally. Without it a tree that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "a default that does not convert was used";
        } catch (const cmdline::DeclarationError& error) {
            // The exception's text is a heading followed by the fault on its own line, indented by
            // two spaces. The exact match also proves that no second fault is reported.
            EXPECT_EQ(std::string(error.what()),
                      "the command tree has faulty declarations:\n  " + std::string(row.expected));
        }
    }
    // Given on the command line, the faulty default is not used: only the debug check finds it.
    const Command given = tree({ValueType::U64, "ten", {}, {}});
    const std::vector<std::string_view> argv{"d", "sub", "--n", "10"};
#ifdef NDEBUG
    // With --n 10 given, the default is not needed, so the parse succeeds. Which branch is
    // compiled depends on NDEBUG in this file, so the test expects the parser to be built with the
    // same setting.
    EXPECT_EQ(outcome(given, argv), "sub: n=10");
#else
    EXPECT_THROW((void)cmdline::parse(given, argv), cmdline::DeclarationError);
#endif
}

// A word selects a subcommand only before any positional value: after one, it is a value like
// any other, or one too many.
TEST(CmdlineParse, NoSubcommandAfterAPositional) {
    // Both trees have a subcommand called run and differ only in the number of positional values,
    // one here and two in the next.
    Command root("r");
    root.arg(Arg("first").value_name("FIRST")).subcommand(Command("run"));
    Command two("r");
    two.arg(Arg("first").value_name("FIRST")).arg(Arg("second").value_name("SECOND")).subcommand(Command("run"));
    // As the first word, run selects the subcommand even though FIRST could have taken it. After x
    // has filled FIRST there is no room left, so run is an unexpected argument and not an
    // unrecognized subcommand.
    check(root, {
                    {{"run"}, "run:"},
                    {{"x", "run"}, "unknown argument: unexpected argument 'run' found"},
                });
    // Here the second value is still free, so the same word is stored in it and the subcommand is
    // not entered.
    check(two, {{{"x", "run"}, "first=x second=run"}});
}

// Missing arguments are gathered into one error in the order they were declared, positional values
// and options alike, so the user need not fix them one run at a time.
TEST(CmdlineParse, SeveralMissingRequired) {
    Command root("pair");
    root.arg(Arg("a").value_name("A").required())
        .arg(Arg("b").value_name("B").required())
        .arg(Arg("c").long_name("c").value_name("C").required());
    // With x --c z the single positional word fills A, so only B is missing and the message
    // switches to the singular. The last row supplies the three and shows that the same tree then
    // parses.
    check(root,
          {
              {{},
               "missing required argument: the following required arguments were not provided: <A>, <B>, --c <C>"},
              {{"x", "--c", "z"},
               "missing required argument: the following required argument was not provided: <B>"},
              {{"x", "y", "--c", "z"}, "a=x b=y c=z"},
          });
}

// The short forms of the built-in flags refuse an attached value, like --help=x, --version=x
// and any declared flag.
TEST(CmdlineBuiltins, ShortHelpOrVersionGivenAValue) {
    // The '=' after a short flag introduces a value and is not read as another letter of the
    // group. The refusal comes before the display, so -h=1 is an error and shows no help. An empty
    // value, as in -h=, is still a value and is refused too. The messages use the long names,
    // although the short forms were typed.
    check(tool_tree(),
          {
              {{"-h=1"}, "unexpected value: unexpected value '1' for '--help' found; no more were expected"},
              {{"send", "bob", "-h="},
               "unexpected value: unexpected value '' for '--help' found; no more were expected"},
              {{"-V=1"}, "unexpected value: unexpected value '1' for '--version' found; no more were expected"},
          });
}

}  // namespace
}  // namespace cmdline_test
