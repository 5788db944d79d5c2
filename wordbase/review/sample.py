#!/usr/bin/env python3
"""Draws the second reader's sample from the built tables.

    python3 sample.py OLD_TABLES NEW_TABLES [SEED] > reader-sample.tsv

OLD_TABLES and NEW_TABLES are the `tables` folders of two builds (the third edition's and
today's). Each side (EA: English headwords, AE: Armenian headwords, derived and hand-written
alike) gets 75 entries whose line changed or is new since the old build and 75 untouched,
drawn with random.Random(SEED). Output: side, changed/untouched, headword, meanings.
"""
import random
import sys
from pathlib import Path

# ArmSCII-8 0xA0..0xFF, as the program reads it; 0xA1 and 0xFF are unassigned.
HIGH = [0x00A0, 0xFFFD, 0x0587, 0x0589, 0x0029, 0x0028, 0x00BB, 0x00AB,
        0x2014, 0x002E, 0x055D, 0x002C, 0x002D, 0x058A, 0x2026, 0x055C,
        0x055B, 0x055E]
for cp in range(0x0531, 0x0557):
    HIGH += [cp, cp + 0x30]
HIGH += [0x055A, 0xFFFD]
assert len(HIGH) == 96


def decode(data):
    return "".join(chr(b) if b < 0xA0 else chr(HIGH[b - 0xA0]) for b in data)


def read_side(tables, side):
    heads = decode((tables / side / "101").read_bytes()).split("\r\n")
    means = decode((tables / side / "102").read_bytes()).split("\r\n")
    assert len(heads) == len(means)
    return {h: m for h, m in zip(heads, means) if h}


def main():
    old, new = Path(sys.argv[1]), Path(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 2028
    rng = random.Random(seed)
    print("side\tstate\theadword\tmeanings")
    for side in ("EA", "AE"):
        before, now = read_side(old, side), read_side(new, side)
        changed = sorted(h for h in now if before.get(h) != now[h])
        untouched = sorted(h for h in now if before.get(h) == now[h])
        print(f"# {side}: {len(changed)} changed, {len(untouched)} untouched", file=sys.stderr)
        for state, pool in (("changed", changed), ("untouched", untouched)):
            for h in sorted(rng.sample(pool, 75)):
                print(f"{side}\t{state}\t{h}\t{now[h]}")


if __name__ == "__main__":
    main()
