#!/usr/bin/env python3
"""Writes a made-up class into a folder: 30 pupils, one school term of games in the three
programs (math.txt, tovax.txt, fendo.txt), for looking at the class view.

    bench/classview/make-class.py FOLDER [--seed N]
"""
import argparse, datetime, os, random

FIRST = ["Ava", "Ben", "Chloe", "Dev", "Ella", "Finn", "Grace", "Hugo", "Isla", "Jack", "Kai", "Lena", "Milo",
         "Nora", "Oscar", "Pia", "Quinn", "Ruby", "Sam", "Tara", "Umar", "Vera", "Will", "Xena", "Yusuf", "Zoe",
         "Amir", "Bea", "Carl", "Dina"]
LAST = "ABCDEFGHJKLMNPRSTW"

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--seed", type=int, default=7)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    start = datetime.date(2026, 1, 5)
    days = [start + datetime.timedelta(d) for d in range(0, 84) if (start + datetime.timedelta(d)).weekday() < 5]
    logs = {"math.txt": [], "tovax.txt": [], "fendo.txt": []}
    for i, first in enumerate(FIRST):
        name = f"{first} {LAST[i % len(LAST)]}."
        skill = rng.uniform(0.6, 1.1)
        skipped = 0
        for log, levels, fields in (("math.txt", range(-5, 13), 6), ("tovax.txt", range(-1, 8), 5),
                                    ("fendo.txt", range(1, 21), 6)):
            if rng.random() < 0.2 and skipped < 2:
                skipped += 1
                continue  # this pupil never played this program
            level = rng.choice(list(levels)[: max(1, len(levels) // 3)])
            for day in sorted(rng.sample(days, rng.randint(8, 40))):
                trial = rng.random() < 0.15
                base = (500 if trial else 850) * skill + 6 * days.index(day) * skill
                score = max(0, min(1400, int(rng.gauss(base, 90))))
                if rng.random() < 0.12 and level < levels[-1]:
                    level += 1
                fields_out = f'"{name}","{day:%m-%d-%Y}",{level},{"#TRUE#" if trial else "#FALSE#"},{score}'
                if fields == 6:
                    fields_out += ",15"
                logs[log].append((day, fields_out))
    os.makedirs(a.folder, exist_ok=True)
    for log, lines in logs.items():
        lines.sort(key=lambda t: t[0])
        with open(os.path.join(a.folder, log), "w", newline="") as f:
            f.write("".join(l + "\r\n" for _, l in lines))
    # One damaged line, as a copy over a network share might leave.
    with open(os.path.join(a.folder, "math.txt"), "a", newline="") as f:
        f.write('"Ava A.","02-1\r\n')

if __name__ == "__main__":
    main()
