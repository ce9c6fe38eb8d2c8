#!/usr/bin/env python3
"""Frame cost of every effect through vexil-render --time, as ratios to a memcpy of one
frame timed in the same process.

Each (effect, progress) runs in --runs separate processes and keeps the lowest ratio:
on a shared machine the least disturbed run is the closest to the real cost. Prints a
table per family (median and worst over its frames) for the composed frame (the display
component's path) and for restore followed by the effect, then the overall medians and
the worst effects.

    bench/transition/frame_ratios.py BUILD/tools/vexil-render/vexil-render \
        [--size 1920x1080] [--progress 25,50,75] [--times 30] [--runs 2] [--styles 1-150]
"""
import argparse
import statistics
import subprocess
import sys

FAMILIES = [  # (name, first, last) in number order; 123..127 belong to the regions
    ("1-17 horizontal copies", 1, 17),
    ("18-34 vertical copies", 18, 34),
    ("35-57 corner/centre copies", 35, 57),
    ("58-117,123-127 regions", 58, 117),
    ("118 fade", 118, 118),
    ("119-122 pivots", 119, 122),
    ("128-135 pushes", 128, 135),
    ("136-150 procedures", 136, 150),
]


def family_of(style):
    if 123 <= style <= 127:
        return FAMILIES[3][0]
    for name, first, last in FAMILIES:
        if first <= style <= last:
            return name
    return "?"


def parse_styles(text):
    styles = []
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        styles.extend(range(int(lo), int(hi or lo) + 1))
    return styles


def measure(tool, size, style, progress, times):
    out = subprocess.run(
        [tool, "--style", str(style), "--progress", str(progress), "--size", size,
         "--old", "#203040", "--new", "#C0B0A0", "--time", str(times)],
        check=True, capture_output=True, text=True).stdout.split()
    fields = dict(zip(out[::2], out[1::2]))
    return float(fields["ratio"]), float(fields["two_step_ratio"])


def report(title, ratios):
    print(f"\n{title}")
    print(f"{'family':30} {'frames':>6} {'median':>7} {'worst':>7}  worst effect")
    by_family = {}
    for (style, progress), r in ratios.items():
        by_family.setdefault(family_of(style), []).append((r, style, progress))
    for name, _, _ in FAMILIES:
        rows = by_family.get(name)
        if not rows:
            continue
        worst = max(rows)
        print(f"{name:30} {len(rows):6} {statistics.median(r for r, _, _ in rows):7.2f} "
              f"{worst[0]:7.2f}  {worst[1]} at {worst[2]}")
    per_effect = {}
    for (style, _), r in ratios.items():
        per_effect.setdefault(style, []).append(r)
    print(f"{'all frames':30} {len(ratios):6} {statistics.median(ratios.values()):7.2f} "
          f"{max(ratios.values()):7.2f}")
    print("median over effects of each effect's median frame: %.2f" %
          statistics.median(statistics.median(v) for v in per_effect.values()))
    worst = sorted(((max(v), s) for s, v in per_effect.items()), reverse=True)[:12]
    print("worst effects (their worst frame): " +
          ", ".join(f"{s} {r:.2f}" for r, s in worst))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tool")
    ap.add_argument("--size", default="1920x1080")
    ap.add_argument("--progress", default="25,50,75")
    ap.add_argument("--times", type=int, default=30)
    ap.add_argument("--runs", type=int, default=2)
    ap.add_argument("--styles", default="1-150")
    a = ap.parse_args()
    fused, two_step = {}, {}
    for style in parse_styles(a.styles):
        for progress in (int(p) for p in a.progress.split(",")):
            runs = [measure(a.tool, a.size, style, progress, a.times) for _ in range(a.runs)]
            fused[style, progress] = min(r[0] for r in runs)
            two_step[style, progress] = min(r[1] for r in runs)
        print(f"{style:4} " + " ".join(f"{fused[style, p]:5.2f}/{two_step[style, p]:5.2f}"
                                       for p in (int(p) for p in a.progress.split(","))),
              file=sys.stderr, flush=True)
    report("composed frame (composeFrame): ratio to memcpy", fused)
    report("restore + drawEffect: ratio to memcpy", two_step)


if __name__ == "__main__":
    main()
