#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs two builds' kiv and todo over one corpus of command lines and lists every case whose
standard output, standard error or exit status differs between them.

    python3 scripts/output-diff.py [options] OLD_BUILD NEW_BUILD

A build is a build directory holding tools/kiv/kiv and examples/todo/todo (and, for the
generated files, tools/kiv/kiv_shell_files). The corpus:
  - every braced list of string literals in the test sources (--source, default this
    repository's tests/ and examples/todo/): kiv's grammar tables, suite lines and hostile rows,
    todo's contract; a list in a file whose path under its folder holds "todo" is a todo line;
  - the seeds kiv_fuzz_prep --write-seeds writes (--seeds DIR: NUL-separated program name and
    words; a todo_ seed is a todo line), which hold the lines made from each command of the tree;
  - the help of every command (-h, --help, `help ...`; kiv's hidden commands found from the
    golden files' names), completion scripts and requests in both protocols (KIV_COMPLETE,
    TODO_COMPLETE) and bad values of the variables, todo's environment variables, styling forced
    with CLICOLOR_FORCE, and writes to a full disk;
  - the files kiv_shell_files writes (manual pages, completion scripts), compared file by file.
Exit status: 0 when nothing differs, 1 when something does, 2 on a usage error.
"""

import argparse
import concurrent.futures
import difflib
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
SHELLS = ["bash", "zsh", "fish", "powershell"]
VARIABLE = {"kiv": "KIV_COMPLETE", "todo": "TODO_COMPLETE"}
BINARY = {"kiv": "tools/kiv/kiv", "todo": "examples/todo/todo"}

# --- the corpus ------------------------------------------------------------------------------

LITERAL = r'(?:u8)?"(?:[^"\\\n]|\\.)*"'
ADJACENT = rf"{LITERAL}(?:\s*{LITERAL})*"
BRACED_LIST = re.compile(rf"\{{\s*({ADJACENT}(?:\s*,\s*{ADJACENT})*)\s*,?\s*\}}")
ESCAPE = re.compile(r'\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)', re.S)
SIMPLE = {"n": b"\n", "t": b"\t", "r": b"\r", "a": b"\a", "b": b"\b", "f": b"\f", "v": b"\v",
          "\\": b"\\", '"': b'"', "'": b"'", "?": b"?"}


def c_literal_bytes(text):
    """The bytes of adjacent C++ string literals, as the compiler makes them (UTF-8 source)."""
    out = b""
    for literal in re.findall(LITERAL, text):
        body = literal[literal.index('"') + 1:-1]
        pos = 0
        for m in ESCAPE.finditer(body):
            out += body[pos:m.start()].encode()
            e = m.group(1)
            if e[0] == "x":
                out += bytes([int(e[1:], 16) & 0xFF])
            elif e[0] in "uU":
                out += chr(int(e[1:], 16)).encode("utf-8", "surrogatepass")
            elif e[0] in "01234567":
                out += bytes([int(e, 8) & 0xFF])
            else:
                out += SIMPLE.get(e, e.encode())
            pos = m.end()
        out += body[pos:].encode()
    return out


def source_lines(roots):
    """(program, words) for every braced list of string literals under roots."""
    found = []
    for root in roots:
        for path in sorted(Path(root).rglob("*")):
            if path.suffix not in (".cpp", ".hpp") or not path.is_file():
                continue
            program = "todo" if "todo" in f"{Path(root).resolve().name}/{path.relative_to(root)}" else "kiv"
            text = path.read_text(errors="replace")
            text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
            for m in BRACED_LIST.finditer(text):
                words = [c_literal_bytes(w) for w in re.findall(ADJACENT, m.group(1))]
                if words and words[0] in (b"kiv", b"todo", b"/usr/bin/kiv"):
                    found.append((program, words[0], words[1:]))
                else:
                    found.append((program, program.encode(), words))
    return found


def seed_lines(directories):
    found = []
    for directory in directories:
        for path in sorted(Path(directory).iterdir()):
            fields = path.read_bytes().split(b"\0")
            program = "todo" if path.name.startswith("todo_") else "kiv"
            found.append((program, fields[0], fields[1:]))
    return found


class Case:
    def __init__(self, program, words, env=None, argv0=None, full_stdout=False, what=""):
        self.program = program
        self.argv0 = program.encode() if argv0 is None else argv0
        self.words = [w if isinstance(w, bytes) else w.encode() for w in words]
        self.env = env or {}
        self.full_stdout = full_stdout
        self.what = what

    def key(self):
        return (self.program, self.argv0, tuple(self.words), tuple(sorted(self.env.items())), self.full_stdout)

    def shown(self):
        env = " ".join(f"{k}={quote(v.encode())}" for k, v in sorted(self.env.items()))
        argv0 = "" if self.argv0 == self.program.encode() else f"(argv[0]={quote(self.argv0)}) "
        line = " ".join([self.program] + [quote(w) for w in self.words])
        full = " >/dev/full" if self.full_stdout else ""
        return f"{env + ' ' if env else ''}{argv0}{line}{full}"


def quote(word):
    """A word as a shell would take it back: plain, '...' or $'...' with escapes."""
    if re.fullmatch(rb"[A-Za-z0-9_./:=,+@%^-]+", word):
        return word.decode()
    try:
        text = word.decode("utf-8")
    except UnicodeDecodeError:
        text = None
    if text is not None and all(c.isprintable() and c not in "'\\" for c in text):
        return f"'{text}'"
    return "$'" + visible(word, layout=False).replace("'", "\\'") + "'"


def visible(data, layout=True):
    """Bytes as one line of readable text. With layout (an output stream), newlines and tabs stay
    and what a terminal would act on or hide is shown as <ESC>, <U+202E> or <xff> (a byte that is
    not UTF-8), so that a program's own escapes (\\u{202e}) read as printed; without it (a word of
    a command line), in the escapes of bash's $'...'."""
    text = data.decode("utf-8", "surrogateescape")
    out = []
    for c in text:
        code = ord(c)
        if 0xDC80 <= code <= 0xDCFF:  # a byte that is not UTF-8
            out.append(f"<x{code - 0xDC00:02x}>" if layout else f"\\x{code - 0xDC00:02x}")
        elif layout and (c in "\n\t" or c.isprintable()):
            out.append(c)
        elif layout:
            out.append("<ESC>" if c == "\x1b" else f"<U+{code:04X}>")
        elif c == "\\":
            out.append("\\\\")
        elif c == "\x1b":
            out.append("\\e")
        elif not c.isprintable():
            out.append(f"\\x{code:02x}" if code < 0x100 else f"\\u{code:04x}" if code < 0x10000 else f"\\U{code:08x}")
        else:
            out.append(c)
    return "".join(out)


def run(build, case):
    stdout = open("/dev/full", "wb") if case.full_stdout else subprocess.PIPE
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8"}
    env.update(case.env)
    try:
        p = subprocess.run([case.argv0] + case.words, executable=str(Path(build) / BINARY[case.program]),
                           env=env, stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.PIPE,
                           timeout=30)
        return (p.returncode, p.stdout or b"", p.stderr)
    except subprocess.TimeoutExpired:
        return ("timeout", b"", b"")
    finally:
        if case.full_stdout:
            stdout.close()


def help_output(build, program, words):
    return run(build, Case(program, list(words) + ["--help"]))


def command_paths(build, program, golden_names):
    """Every command reachable through the help texts' command lists, and for kiv the hidden ones
    the golden files name (kiv-live-start.txt: the fewest words whose help is that command's)."""
    paths, todo = [], [[]]
    while todo:
        path = todo.pop(0)
        paths.append(path)
        status, out, _ = help_output(build, program, path)
        if status != 0:
            continue
        listing = out.decode(errors="replace").split("\nCommands:\n", 1)
        if len(listing) < 2:
            continue
        for line in listing[1].split("\n\n", 1)[0].splitlines():
            m = re.match(r"  (\S+)  ", line + "  ")
            if m and m.group(1) != "help":
                todo.append(path + [m.group(1)])
    known = {tuple(p) for p in paths}
    for name in golden_names:
        parts = name.split("-")
        candidates = []
        for cuts in range(1 << (len(parts) - 1)):
            words, word = [], parts[0]
            for i, part in enumerate(parts[1:]):
                if cuts >> i & 1:
                    words.append(word)
                    word = part
                else:
                    word += "-" + part
            candidates.append(words + [word])
        for words in sorted(candidates, key=len):
            if tuple(words) in known:
                break
            status, out, _ = help_output(build, program, words)
            if status == 0 and f"Usage: {program} {' '.join(words)}".encode() in out:
                paths.append(words)
                known.add(tuple(words))
                break
    return paths


def corpus(args):
    lines = source_lines(args.source) + seed_lines(args.seeds)
    cases = []
    for program, argv0, words in lines:
        cases.append(Case(program, words, argv0=argv0, what="line"))
        cases.append(Case(program, words, argv0=argv0, env={"CLICOLOR_FORCE": "1"}, what="styled"))
    goldens = [p.stem[len("kiv-"):] for p in Path(args.goldens).glob("kiv-*.txt")] if args.goldens else []
    paths = {"kiv": command_paths(args.old, "kiv", goldens), "todo": command_paths(args.old, "todo", [])}
    for program, program_paths in paths.items():
        var = VARIABLE[program]
        for path in program_paths:
            cases += [Case(program, path, what="help"), Case(program, path + ["--help"], what="help"),
                      Case(program, path + ["-h"], what="help"), Case(program, ["help"] + path, what="help"),
                      Case(program, path + ["--help"], env={"COLUMNS": "40"}, what="help")]
            for shell in SHELLS:
                for last in ["", "-", "--", "x"]:
                    words = [program] + path + [last]
                    cases.append(Case(program, [shell, str(len(words) - 1), "--"] + words, env={var: "complete"},
                                      what="complete"))
        for shell in SHELLS + ["tcsh", "sh", "BASH", "complete", " bash"]:
            cases.append(Case(program, [], env={var: shell}, what="complete"))
            cases.append(Case(program, ["list"], env={var: shell}, what="complete"))
        for request in [["bash"], ["bash", "x", "--", program], ["bash", "9", "--", program, "live"],
                        ["tcsh", "1", "--", program, ""], ["bash", "1", program], ["bash", "-1", "--", program],
                        ["bash", "1", "--"], ["", "1", "--", program, ""],
                        ["bash", "2", "--", program, "help", ""], ["bash", "3", "--", program, "help", "-h", ""],
                        ["bash", "3", "--", program, "help", "--help", ""],
                        ["bash", "2", "--", program, "-h", ""], ["bash", "3", "--", program, "help", "live", ""]]:
            cases.append(Case(program, request, env={var: "complete"}, what="complete"))
        for program_, argv0, words in lines:
            if program_ != program:
                continue
            for tail in ([], [b""]):
                full = [program.encode()] + words + tail
                if len(full) > 1:
                    cases.append(Case(program, [b"bash", str(len(full) - 1).encode(), b"--"] + full,
                                      env={var: "complete"}, what="complete"))
        for words in [["--help"], ["--version"], ["whoami"], ["pol"], ["list"], []]:
            cases.append(Case(program, words, full_stdout=True, what="full"))
        cases.append(Case(program, [], env={var: "bash"}, full_stdout=True, what="full"))
        for words in [["pol"], ["list", "--bogus"], ["--help"]]:
            cases.append(Case(program, words, env={"NO_COLOR": "1", "CLICOLOR_FORCE": "1"}, what="styled"))
    todo_words = [[], ["list"], ["add", "x"], ["add", "x", "--help"], ["list", "--color", "never"],
                  ["done", "1"], ["remove", "1"], ["help", "list"], ["list", "--limit", "-1"]]
    todo_env = [{"TODO_COLOR": v} for v in ["bogus", "purple", "never", "", "\x1b[31m", "a\u202eb", "al\u200bways"]]
    todo_env += [{"TODO_DB": v} for v in ["/tmp/my todo.db", "", "a\u2028b"]]
    todo_env += [{"TODO_COLOR": "bogus", "CLICOLOR_FORCE": "1"}]
    for env in todo_env:
        for words in todo_words:
            cases.append(Case("todo", words, env=env, what="env"))
    # Words holding what a terminal would act on or hide, in each place a message quotes a word.
    for c in ["\x1b[31m", "\x9b", "\u202e", "\u200b", "\ufeff", "\u2028", "\n", "\x7f", "\t"]:
        for program, words in [("kiv", [f"po{c}ll"]), ("kiv", ["poll", "x", "--timeout", f"5{c}"]),
                               ("kiv", ["live", f"st{c}art"]), ("kiv", ["send", "a", "b", f"--bo{c}gus"]),
                               ("kiv", ["send", f"ta{c}rget", "from"]), ("todo", ["add", f"bu{c}y"]),
                               ("todo", [f"li{c}st"]), ("todo", ["add", "x", "--due-in", f"5{c}"]),
                               ("todo", ["add", "x", "-p", f"hi{c}gh"]), ("todo", ["list", f"--li{c}mit"])]:
            cases.append(Case(program, words, what="hostile"))
        cases.append(Case("kiv", ["pol"], argv0=f"/bin/k{c}iv".encode(), what="hostile"))
        cases.append(Case("todo", ["lst"], argv0=f"to{c}do".encode(), what="hostile"))
        cases.append(Case("todo", ["list"], env={"TODO_COLOR": f"ne{c}ver"}, what="hostile"))
    # Negative numbers after options that take one and options that cannot.
    for program, words in [("kiv", ["poll", "x", "--timeout", "-5"]), ("kiv", ["poll", "x", "--timeout=-5"]),
                           ("kiv", ["poll", "x", "--timeout", "-.5"]), ("kiv", ["live", "start", "w", "--period", "-5"]),
                           ("kiv", ["live", "pulse-wait", "-5"]), ("todo", ["list", "--limit", "-1"]),
                           ("todo", ["add", "x", "--due-in", "-3"]), ("todo", ["add", "x", "--estimate", "-.5"]),
                           ("todo", ["done", "-1"]), ("todo", ["add", "x", "--estimate", "2.4e-324"])]:
        cases.append(Case(program, words, what="negative"))
    unique = {}
    for case in cases:
        unique.setdefault(case.key(), case)
    return list(unique.values())


# --- comparing -------------------------------------------------------------------------------

def stream_diff(name, old, new):
    a = visible(old).splitlines(keepends=True)
    b = visible(new).splitlines(keepends=True)
    lines = list(difflib.unified_diff(a, b, f"old {name}", f"new {name}", n=1))
    return "".join(line if line.endswith("\n") else line + "\n" for line in lines)


def shell_files_diff(args):
    tool = "tools/kiv/kiv_shell_files"
    if not ((Path(args.old) / tool).exists() and (Path(args.new) / tool).exists()):
        return []
    found = []
    with tempfile.TemporaryDirectory() as tmp:
        dirs = []
        for side, build in (("old", args.old), ("new", args.new)):
            out = Path(tmp) / side
            subprocess.run([str(Path(build) / tool), str(out)], check=True, stdout=subprocess.DEVNULL)
            dirs.append(out)
        names = sorted({p.relative_to(d) for d in dirs for p in d.rglob("*") if p.is_file()})
        for name in names:
            old, new = (d / name for d in dirs)
            a = old.read_bytes() if old.exists() else b""
            b = new.read_bytes() if new.exists() else b""
            if a != b:
                found.append((f"kiv_shell_files: {name}", stream_diff(str(name), a, b)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old", help="the build directory of the old programs")
    parser.add_argument("new", help="the build directory of the new programs")
    parser.add_argument("--seeds", action="append", default=[], help="a directory kiv_fuzz_prep wrote")
    parser.add_argument("--source", action="append", help="a folder of test sources to read lines from")
    parser.add_argument("--goldens", default=str(REPO / "tests/shell/golden/help"),
                        help="the folder of kiv's help goldens (its file names give the hidden commands)")
    parser.add_argument("-j", "--jobs", type=int, default=6)
    args = parser.parse_args()
    if args.source is None:
        args.source = [str(REPO / "tests"), str(REPO / "examples/todo")]
    for build in (args.old, args.new):
        for binary in BINARY.values():
            if not (Path(build) / binary).exists():
                print(f"output-diff: {build}/{binary} is missing", file=sys.stderr)
                return 2

    cases = corpus(args)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        olds = list(pool.map(lambda c: run(args.old, c), cases))
        news = list(pool.map(lambda c: run(args.new, c), cases))

    differing = 0
    by_kind = {}
    for case, old, new in zip(cases, olds, news):
        if old == new:
            continue
        differing += 1
        by_kind[case.what] = by_kind.get(case.what, 0) + 1
        print(f"=== [{case.what}] {case.shown()}")
        if old[0] != new[0]:
            print(f"status: {old[0]} -> {new[0]}")
        for name, a, b in (("stdout", old[1], new[1]), ("stderr", old[2], new[2])):
            if a != b:
                print(stream_diff(name, a, b), end="")
    files = shell_files_diff(args)
    for name, diff in files:
        print(f"=== {name}")
        print(diff, end="")
    totals = {}
    for case in cases:
        totals[case.what] = totals.get(case.what, 0) + 1
    kinds = ", ".join(f"{k} {by_kind.get(k, 0)}/{v}" for k, v in sorted(totals.items()))
    print(f"output-diff: {len(cases)} cases, {differing} differ (by kind: {kinds}); "
          f"{len(files)} generated files differ")
    return 1 if differing or files else 0


if __name__ == "__main__":
    sys.exit(main())
