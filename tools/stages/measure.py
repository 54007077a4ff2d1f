#!/usr/bin/env python3
"""Plays every stage with each deck and player, and whole campaigns; prints the figures of docs/balance.md and draws
its plot. The pilot's lines are kept in FOLDER, and what is already there is not played again."""

import argparse
import json
import statistics
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from plot import Panel, Series, write_svg

LAST_STAGE = 250
BAND = 25
ALL_STAGES = ["stages", f"1-{LAST_STAGE}"]
FIRST_CHAPTER = 5
NEWCOMER_SEEDS = 20
RUNS = {
    # The first chapter with the starter deck at a shape every five seconds, over all its seeds at once.
    "newcomer": ["newcomer", "--seeds", str(NEWCOMER_SEEDS)],
    "fair": ALL_STAGES,
    "starter": ALL_STAGES + ["--deck", "starter"],
    "random": ALL_STAGES + ["--player", "random"],
    "campaign": ["campaign"],
}
BLUE, ORANGE, GREY = "#2a6fdb", "#e07b00", "#777777"


def measure(pilot, folder, name, seed):
    file = folder / f"{name}_{seed}.jsonl"
    if not file.exists():
        run = subprocess.run([pilot, *RUNS[name], "--seed", str(seed)], stdout=subprocess.PIPE, text=True)
        file.write_text(run.stdout)
    return [json.loads(line) for line in file.read_text().splitlines()]


def between(plays, first, last=LAST_STAGE):
    return [play for play in plays if first <= play.get("stage", 0) <= last]


def cleared(plays):
    return [play for play in plays if play["result"] == "clear"]


def percent_cleared(plays):
    return 100 * len(cleared(plays)) / len(plays)


def median_minutes(plays):
    return statistics.median(play["gameSeconds"] for play in cleared(plays)) / 60


def longest_minutes(plays):
    return max(play["gameSeconds"] for play in plays) / 60


def mean_of(field):
    return lambda plays: statistics.mean(play[field] for play in plays)


def curve(plays, figure, width=BAND):
    """The figure of each stretch of stages, at its middle."""
    starts = range(1, LAST_STAGE + 1, width)
    return [(first + (width - 1) / 2, figure(between(plays, first, first + width - 1))) for first in starts]


def print_figures(lines):
    fair, starter, random = (between(lines[name], 1) for name in ("fair", "starter", "random"))
    lost = [play for play in fair if play["result"] == "over"]
    newcomer = lines["newcomer"]
    print(f"newcomer over {NEWCOMER_SEEDS} seeds:",
          *(f"{percent_cleared(between(newcomer, stage, stage)):.0f}%" for stage in range(1, FIRST_CHAPTER + 1)),
          f"of stages 1 to {FIRST_CHAPTER}")
    never = set(range(1, LAST_STAGE + 1)) - {play["stage"] for play in cleared(fair)}
    print(f"starter deck: {percent_cleared(between(starter, 1, FIRST_CHAPTER)):.0f}% of stages 1 to {FIRST_CHAPTER},",
          f"{percent_cleared(between(starter, 60)):.1f}% from 60 on")
    print("fair deck by band:", *(f"{percent:.0f}%" for _, percent in curve(fair, percent_cleared)))
    print("never cleared:", sorted(never))
    print(f"random player: {percent_cleared(between(random, 20)):.1f}% from 20 on")
    print(f"minutes: median clear {median_minutes(fair):.1f}, longest play {longest_minutes(fair):.1f}")
    print("defeats:", sum(play["health"] == 0 for play in lost), "by hit points,",
          sum(play["health"] > 0 for play in lost), "with no move")
    print("faults:", sum(line["faults"] for run in lines.values() for line in run if "stage" not in line))
    for line in lines["campaign"]:
        if "highestStage" in line:
            print("campaign:", json.dumps(line))


def panels(lines):
    fair, campaign = lines["fair"], lines["campaign"]
    return [
        Panel("Stages cleared, percent of plays", 100, [
            Series("good player, fair deck", BLUE, curve(fair, percent_cleared)),
            Series("good player, starter deck", ORANGE, curve(lines["starter"], percent_cleared, 10)),
            Series("random player, fair deck", GREY, curve(lines["random"], percent_cleared, 10)),
        ]),
        Panel("Minutes a stage", 10, [
            Series("median clear", BLUE, curve(fair, median_minutes)),
            Series("longest play", GREY, curve(fair, longest_minutes)),
        ]),
        Panel("Level of the blocks", 200, [
            Series("fair deck", BLUE, curve(campaign, mean_of("fairLevel"), 2)),
            Series("campaigns", ORANGE, curve(campaign, mean_of("blockLevel"), 2)),
        ]),
        Panel("Grade of the blocks, from C (0) to SSS (5)", 5, [
            Series("fair deck", BLUE, curve(campaign, mean_of("fairGrade"), 1)),
            Series("campaigns", ORANGE, curve(campaign, mean_of("blockGrade"), 1)),
        ]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot", help="an optimised gridhold-pilot")
    parser.add_argument("folder", type=Path)
    parser.add_argument("--seeds", type=int, default=5)
    args = parser.parse_args()
    args.folder.mkdir(parents=True, exist_ok=True)

    lines = {}
    for name in RUNS:
        # `stages` and `newcomer` fill all cores by themselves; a campaign takes one.
        seeds = 1 if name == "newcomer" else args.seeds
        with ThreadPoolExecutor(seeds if name == "campaign" else 1) as pool:
            runs = pool.map(lambda seed: measure(args.pilot, args.folder, name, seed), range(1, seeds + 1))
            lines[name] = [line for run in runs for line in run]
    print_figures(lines)
    write_svg(Path(__file__).resolve().parents[2] / "docs/balance.svg", panels(lines), LAST_STAGE)


if __name__ == "__main__":
    main()
