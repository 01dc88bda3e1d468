#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the comparison table from the measurements scripts/compare.sh left in a directory.

    report.py REPORT_DIR PEER...
"""
import json
import os
import platform
import statistics
import subprocess
import sys
import time

NAMES = {"cmdline": "cmdline", "cli11": "CLI11", "cxxopts": "cxxopts", "boost": "Boost", "floor": "by hand"}


def read(directory, peer, kind):
    with open(os.path.join(directory, f"{peer}.{kind}"), encoding="utf-8", errors="replace") as f:
        return f.read()


def passed(text):
    last = text.strip().splitlines()[-1].split()  # "passed N of M"
    return int(last[1]), int(last[3])


def bench(text):
    times = [float(line.split()[1]) for line in text.splitlines() if line.startswith("ns_per_call")]
    allocations = [float(line.split()[1]) for line in text.splitlines() if line.startswith("allocations_per_call")]
    return statistics.median(times), allocations[-1]


def hostile(text):
    rows = []
    for line in text.strip().splitlines():
        what, words, outcome = line.split("\t")
        rows.append((what, words, outcome))
    return rows


def machine():
    model = "?"
    try:
        for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
            if line.startswith("Model name"):
                model = line.split(":", 1)[1].strip()
    except OSError:
        pass
    compiler = subprocess.run(["g++", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    return f"{os.cpu_count()} CPUs, {model}; {platform.system()} {platform.release()}; {compiler}"


def main():
    directory, peers = sys.argv[1], sys.argv[2:]
    m = {}
    for peer in peers:
        total_lines, workaround_lines = map(int, read(directory, peer, "lines").split())
        exe, library = map(int, read(directory, peer, "size").split())
        m[peer] = {
            "with": passed(read(directory, peer, "check")),
            "plain": passed(read(directory, peer, "check_plain")),
            "lines": (total_lines, workaround_lines),
            "compile": float(read(directory, peer, "compile")),
            "compile_program": float(read(directory, peer, "compile_program")),
            "size": (exe, library),
            "bench": bench(read(directory, peer, "bench")),
            "hostile": hostile(read(directory, peer, "hostile_plain")),
            "hostile_with": hostile(read(directory, peer, "hostile")),
        }
    # Start-up, measured in rounds: every run of a program pooled. The median: on a shared
    # machine a few runs take many times longer than the rest. CPU time (user and system,
    # hyperfine's means, averaged over the rounds) scatters less than the time on the clock.
    rounds = []
    for name in sorted(os.listdir(directory)):
        if name.startswith("startup.") and name.endswith(".json"):
            with open(os.path.join(directory, name)) as f:
                rounds.append(json.load(f)["results"])
    pooled = [sorted(t for r in rounds for t in r[i]["times"]) for i in range(len(peers) + 1)]
    startup = [statistics.median(times) for times in pooled]
    # On a machine whose CPUs are all busy a run waits for the scheduler's next tick (4 ms here)
    # and the median measures that wait; the fastest tenth of the runs still measures the program.
    startup_p10 = [times[len(times) // 10] for times in pooled]
    startup_cpu = [statistics.mean(r[i]["user"] + r[i]["system"] for r in rounds) for i in range(len(peers) + 1)]
    true_median, true_cpu, true_p10 = startup[0], startup_cpu[0], startup_p10[0]
    for i, peer in enumerate(peers, start=1):
        m[peer]["startup"] = startup[i]
        m[peer]["startup_p10"] = startup_p10[i]
        m[peer]["startup_cpu"] = startup_cpu[i]

    # cmdline's figures as ratios to those of todo written by hand (the floor), in a last column.
    ratios = "cmdline" in m and "floor" in m

    print(f"Measured {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())} on {machine()}.\n")
    print("| | " + " | ".join(NAMES[p] for p in peers) + (" | cmdline ÷ by hand |" if ratios else " |"))
    print("|---|" + "---|" * (len(peers) + ratios))

    def row(title, cell, figure=None):
        last = ""
        if ratios:
            floor = figure("floor") if figure else 0
            last = f" {figure('cmdline') / floor:.2f} × |" if floor else " |"
        print(f"| {title} | " + " | ".join(cell(p) for p in peers) + " |" + last)

    row("contract lines right, with workarounds", lambda p: "{} of {}".format(*m[p]["with"]))
    row("contract lines right, without workarounds", lambda p: "{} of {}".format(*m[p]["plain"]))
    row("workaround lines (lines of the declaration unit)",
        lambda p: "{1} ({0})".format(*m[p]["lines"]))
    row("CPU time to compile the declaration unit, `-O2`", lambda p: f"{m[p]['compile']:.2f} s",
        lambda p: m[p]["compile"])
    row("CPU time to compile the program's own sources, `-O2`", lambda p: f"{m[p]['compile_program']:.2f} s",
        lambda p: m[p]["compile_program"])

    def size(p):
        exe, library = m[p]["size"]
        text = f"{exe / 1024:,.0f} KiB"
        return text + (f" + {library / 1024:,.0f} KiB library = {(exe + library) / 1024:,.0f} KiB" if library else "")

    row("stripped release program (and the parser's shared library)", size, lambda p: sum(m[p]["size"]))
    row("time per call: tree, parse, values out (median)", lambda p: f"{m[p]['bench'][0] / 1000:.3f} µs",
        lambda p: m[p]["bench"][0])
    row("heap allocations per call", lambda p: f"{m[p]['bench'][1]:.2f}", lambda p: m[p]["bench"][1])
    row("start-up of `todo list`: median (× `true`)",
        lambda p: f"{m[p]['startup'] * 1000:.2f} ms ({m[p]['startup'] / true_median:.2f} ×)",
        lambda p: m[p]["startup"])
    row("start-up of `todo list`: 10th percentile (× `true`)",
        lambda p: f"{m[p]['startup_p10'] * 1000:.2f} ms ({m[p]['startup_p10'] / true_p10:.2f} ×)",
        lambda p: m[p]["startup_p10"])
    row("start-up of `todo list`: CPU time (× `true`)",
        lambda p: f"{m[p]['startup_cpu'] * 1000:.2f} ms ({m[p]['startup_cpu'] / true_cpu:.2f} ×)",
        lambda p: m[p]["startup_cpu"])
    for i, (what, words, _) in enumerate(m[peers[0]]["hostile"]):
        def cell(p, i=i):
            plain = m[p]["hostile"][i][2]
            with_workaround = m[p]["hostile_with"][i][2]
            return plain if plain == with_workaround else f"{plain} (workaround: {with_workaround})"
        row(f"hostile: {what} (`{words}`)", cell)

    if "cmdline" not in m:
        return
    c = m["cmdline"]
    peers_only = [p for p in peers if p not in ("cmdline", "floor")]
    fastest = min(peers_only, key=lambda p: m[p]["bench"][0])
    goals = [
        ("time per call at most a tenth of the fastest peer's (" + NAMES[fastest] + ")",
         c["bench"][0] / m[fastest]["bench"][0], 0.1),
        ("compile time at most half of CLI11's", c["compile"] / m["cli11"]["compile"], 0.5),
        ("compile time below every peer's",
         c["compile"] / min(m[p]["compile"] for p in peers_only), 0.999),
        ("program no larger than any peer's (its shared library counted)",
         sum(c["size"]) / min(sum(m[p]["size"]) for p in peers_only), 1.0),
        ("program no larger than Boost's program alone (without its shared library)",
         sum(c["size"]) / m["boost"]["size"][0], 1.0),
        ("start-up no slower than any peer's (median)",
         c["startup"] / min(m[p]["startup"] for p in peers_only), 1.0),
        ("start-up no slower than any peer's (10th percentile)",
         c["startup_p10"] / min(m[p]["startup_p10"] for p in peers_only), 1.0),
        ("start-up no slower than any peer's (CPU time)",
         c["startup_cpu"] / min(m[p]["startup_cpu"] for p in peers_only), 1.0),
    ]
    if "floor" in m:
        f = m["floor"]
        # The floor's allocations are those of the result it fills: cmdline's beyond them are its own.
        goals += [
            ("time per call at most 3 × todo written by hand", c["bench"][0] / f["bench"][0], 3.0),
            ("heap allocations per call beyond the floor's at most 1 (the difference)",
             c["bench"][1] - f["bench"][1], 1.0),
            ("start-up at most 1.05 × todo written by hand (median)", c["startup"] / f["startup"], 1.05),
            ("start-up at most 1.05 × todo written by hand (10th percentile)", c["startup_p10"] / f["startup_p10"], 1.05),
            ("start-up at most 1.05 × todo written by hand (CPU time)", c["startup_cpu"] / f["startup_cpu"], 1.05),
        ]
    print("\n| goal | ratio | met |\n|---|---|---|")
    for title, ratio, limit in goals:
        print(f"| {title} | {ratio:.3f} | {'yes' if ratio <= limit else 'no'} |")


if __name__ == "__main__":
    main()
