#!/usr/bin/env python3
"""Every line that the code reads by number from an always-loaded text table has words in the demo package.

Usage: literal_lines.py SOURCE_DIR PACKAGE_DIR

The reads are found in the sources as calls with two literal numbers (Text(t, n), GetGameUIFileTXT(t, n),
minishop::Text(t, n) and the like); table t is the file context<t + 1> (tables 0 to 21) or context_wave01
(table 23), which the game keeps loaded. A line the package maker names nowhere is written as
"text <t + 1> line <n>", and that is what a player would see.
"""
import os
import re
import sys
import zlib

READ = re.compile(r'(?:GetGameUIFileTXT|\bText|TextLine)\(\s*(\d+)\s*,\s*(\d+)\s*\)')
PLACEHOLDER = re.compile(r' line \d+$')


def table_file(table):
    if 0 <= table <= 21:
        return 'context%02d' % (table + 1)
    return 'context_wave01' if table == 23 else None


def english_lines(package_dir, name):
    # A table is stored plain (.txt) or compressed (.txt.ccz).
    path = os.path.join(package_dir, name + '.txt')
    if os.path.exists(path + '.ccz'):
        raw = zlib.decompress(open(path + '.ccz', 'rb').read())
    elif os.path.exists(path):
        raw = open(path, 'rb').read()
    else:
        return None
    text = raw.decode('utf-8', 'replace')
    # The first block is the English one.
    return text.split('{', 1)[1].split('}', 1)[0].strip('\n').split('\n')


def main(source_dir, package_dir):
    reads = {}
    for root, _, files in os.walk(os.path.join(source_dir, 'src')):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(root, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    for m in READ.finditer(line):
                        where = '%s:%d' % (os.path.relpath(path, source_dir), number)
                        reads.setdefault((int(m.group(1)), int(m.group(2))), []).append(where)
    tables, missing = {}, []
    for (table, line), where in sorted(reads.items()):
        name = table_file(table)
        if not name:
            continue
        if name not in tables:
            tables[name] = english_lines(package_dir, name)
        lines = tables[name]
        if lines is None:
            missing.append('table %d: no %s in the package (read at %s)' % (table, name, where[0]))
        elif line >= len(lines) or PLACEHOLDER.search(lines[line]):
            shown = lines[line] if line < len(lines) else '(no such line)'
            missing.append('table %d line %d shows "%s" (read at %s)' % (table, line, shown, ', '.join(where[:3])))
    if not reads:
        print('no reads found under', os.path.join(source_dir, 'src'))
        return 1
    for m in missing:
        print(m)
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
