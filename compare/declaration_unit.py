#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The declaration unit of a peer's todo program, from the build's compile_commands.json.

    declaration_unit.py COMPILE_COMMANDS PEER source    the unit's path
    declaration_unit.py COMPILE_COMMANDS PEER command   how the build compiles it, without -o
    declaration_unit.py COMPILE_COMMANDS PEER program   how it compiles each of the program's own
                                                        sources (its libraries' not counted), one a line

The unit is the first source of the peer's todo, as compare/CMakeLists.txt records it in
<build>/<peer>.declaration_unit.
"""
import json
import os
import shlex
import sys


def main():
    commands_path, peer, what = sys.argv[1:4]
    build = os.path.dirname(commands_path)
    with open(os.path.join(build, peer + ".declaration_unit")) as f:
        source = os.path.realpath(f.read().strip())
    if what == "source":
        print(source)
        return
    with open(commands_path) as f:
        entries = json.load(f)
    if what == "program":
        for entry in entries:
            words = shlex.split(entry["command"])
            i = words.index("-o")
            if f"/todo_{peer}.dir/" in "/" + words[i + 1]:
                del words[i:i + 2]
                print(shlex.join(words))
        return
    for entry in entries:
        words = shlex.split(entry["command"])
        i = words.index("-o")
        if os.path.realpath(entry["file"]) == source and f"/todo_{peer}.dir/" in "/" + words[i + 1]:
            del words[i:i + 2]
            print(shlex.join(words))
            return
    sys.exit(f"declaration_unit.py: no compile command for {source} in todo_{peer}")


if __name__ == "__main__":
    main()
