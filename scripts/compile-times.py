#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compiles each file of a build on its own, as the build does, and prints its CPU time
(user + system, best of N runs), slowest first.

    python3 scripts/compile-times.py [--build build/release] [--runs 5] [--all]

By default only the product's units are timed (not tests/, bench/ or precompiled headers);
--all times every unit. The build must have been configured and built once. The release
preset compiles each target's files in batches (a unity build), so there a unit is a batch;
configure with -DCMAKE_UNITY_BUILD=OFF to time each file on its own.
"""
import argparse
import json
import resource
import shlex
import subprocess
import sys


def cpu_seconds(command, cwd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"compile failed: {shlex.join(command)}\n{done.stderr}")
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--all", action="store_true")
    args = parser.parse_args()

    with open(f"{args.build}/compile_commands.json") as database:
        entries = json.load(database)
    times = []
    for entry in entries:
        source = entry["file"]
        if not args.all and any(part in source for part in ("/tests/", "/bench/", "cmake_pch")):
            continue
        # The object goes to /dev/null and no dependency file is written: the build is untouched.
        command, skip = [], False
        for word in shlex.split(entry["command"]):
            if skip:
                skip = False
            elif word in ("-o", "-MT", "-MF"):
                skip = True
            elif word != "-MD":
                command.append(word)
        command += ["-o", "/dev/null"]
        best = min(cpu_seconds(command, entry["directory"]) for _ in range(args.runs))
        times.append((best, source))
    for seconds, source in sorted(times, reverse=True):
        print(f"{seconds:6.2f} s  {source}")


if __name__ == "__main__":
    main()
