#!/usr/bin/env python3
"""Applies the reviews to en-hy/: fix-*.tsv word corrections, entries-*.tsv whole
entries; and allow-*.txt to the allowlist.

fix lines: english headword<TAB>wrong word<TAB>replacement ("-" drops the alternative).
entries lines: english headword<TAB>meaning,meaning (replaces the entry's meanings).
"""
import glob
import os
import re
import sys

base = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
review = os.path.join(base, 'review')
ARM = '\u0531-\u0587\u055b\u055c\u055e'

fixes = []
for f in sorted(glob.glob(os.path.join(review, 'fix-*.tsv'))):
    for n, line in enumerate(open(f, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line:
            continue
        parts = line.split('\t')
        if len(parts) != 3:
            sys.exit(f'{f}:{n}: expected three fields')
        fixes.append(parts)

entries = {}  # headword -> (file, index)
files = {}
for f in sorted(glob.glob(os.path.join(base, 'en-hy', '*.tsv'))):
    lines = open(f, encoding='utf-8').read().split('\n')
    files[f] = lines
    for i, line in enumerate(lines):
        if '\t' in line:
            entries[line.split('\t')[0]] = (f, i)

missing = 0
for head, wrong, right in fixes:
    if head not in entries:
        print(f'no entry for {head!r}', file=sys.stderr)
        missing += 1
        continue
    f, i = entries[head]
    h, meaning = files[f][i].split('\t')
    word = re.compile(f'(?<![{ARM}]){re.escape(wrong)}(?![{ARM}])')
    alts = []
    for alt in meaning.split(','):
        if word.search(alt):
            if right == '-':
                continue
            alt = word.sub(right, alt)
        if alt not in alts:
            alts.append(alt)
    if not alts:
        print(f'{head!r}: every meaning removed; kept as it was', file=sys.stderr)
        continue
    files[f][i] = h + '\t' + ','.join(alts)

replaced = 0
for f in sorted(glob.glob(os.path.join(review, 'entries-*.tsv'))):
    for n, line in enumerate(open(f, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line:
            continue
        head, _, meaning = line.partition('\t')
        if head not in entries or not meaning:
            print(f'{f}:{n}: no entry for {head!r}', file=sys.stderr)
            continue
        ef, i = entries[head]
        files[ef][i] = head + '\t' + meaning
        replaced += 1

for f, lines in files.items():
    open(f, 'w', encoding='utf-8').write('\n'.join(lines))

allow = set()
path = os.path.join(base, 'allowlist-hy.txt')
header = []
for line in open(path, encoding='utf-8'):
    line = line.rstrip('\n')
    if line.startswith('#'):
        header.append(line)
    elif line:
        allow.add(line)
for f in glob.glob(os.path.join(review, 'allow-*.txt')):
    allow.update(w.strip() for w in open(f, encoding='utf-8') if w.strip())
open(path, 'w', encoding='utf-8').write('\n'.join(header + sorted(allow)) + '\n')
print(f'{len(fixes)} fixes ({missing} without entry), {replaced} entries replaced, '
      f'{len(allow)} allowed words')
