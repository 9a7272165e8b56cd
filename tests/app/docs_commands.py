#!/usr/bin/env python3
"""Runs every `sh` block of README.md and docs/*.md as written, from a folder that looks like the top of
the tree (its build/ is the build folder under test; /tmp/ paths go to a private folder), and fails on a
block that exits non-zero, that names a screenshot folder left without a screenshot, or whose first-battle
play does not end "stage 1 won at frame N; K screenshots", or ends with a frame or a count that the
documents' own words for that play do not give.  docs_commands.py SOURCE_DIR BUILD_DIR"""
import glob
import os
import re
import subprocess
import sys
import tempfile


def blocks(path):
    found, lines, inside = [], [], False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not inside and line.strip() == "```sh":
                inside, lines, start = True, [], number
            elif inside and line.strip() == "```":
                inside = False
                found.append((start, "".join(lines)))
            elif inside:
                lines.append(line)
    return found


# What the documents say the seeded first battle plays: README's result line and the docs' "stage 1 is won
# at frame N". Numbers may carry thousands separators.
CLAIMS = [
    (re.compile(r"stage 1 won at frame ([\d,]+); (\d+) screenshots"), ("frame", "screenshots")),
    (re.compile(r"stage 1 is won at frame ([\d,]+)"), ("frame",)),
]
RESULT = re.compile(r"^stage 1 won at frame (\d+); (\d+) screenshots in ", re.M)


def documented_claims(documents, source):
    """(where, what, number) for each figure of the first battle's play that the documents' prose gives."""
    found = []
    for doc in documents:
        with open(doc, encoding="utf-8") as f:
            fenced = False
            for number, line in enumerate(f, 1):
                # The commands themselves are not claims.
                if line.strip().startswith("```"):
                    fenced = not fenced
                if fenced:
                    continue
                for pattern, names in CLAIMS:
                    for match in pattern.finditer(line):
                        for name, value in zip(names, match.groups()):
                            where = f"{os.path.relpath(doc, source)}:{number}"
                            found.append((where, name, int(value.replace(",", ""))))
    return found


def main():
    source, build = sys.argv[1], sys.argv[2]
    documents = [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md")))
    failures, ran = [], 0
    with tempfile.TemporaryDirectory() as top:
        for name in ("scripts", "tools", "docs"):
            os.symlink(os.path.join(source, name), os.path.join(top, name))
        os.symlink(build, os.path.join(top, "build"))
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        # The commands' /tmp folders go to a private one: two builds checked at once must not empty
        # each other's save folder.
        private_tmp = os.path.join(top, "tmp")
        os.mkdir(private_tmp)
        env["TMPDIR"] = private_tmp
        # No command reaches a server outside the machine: those without the loopback one
        # (scripts/with-server.sh sets its own) get an address that refuses at once.
        env.setdefault("GAME_SERVER_ROOT", "http://127.0.0.1:1/")
        for doc in documents:
            for line, text in blocks(doc):
                where = f"{os.path.relpath(doc, source)}:{line}"
                ran += 1
                command = re.sub(r"(?<![\w.])/tmp/", private_tmp + "/", text)
                run = subprocess.run(["bash", "-euo", "pipefail", "-c", command], cwd=top, env=env,
                                     stdin=subprocess.DEVNULL, capture_output=True, text=True)
                problems = []
                if run.returncode != 0:
                    problems.append(f"exit {run.returncode}: {run.stderr.strip()[-2000:]}")
                # Where the command wrote: its /tmp folders are the private one's, and relative
                # ones lie under the top.
                for folder in re.findall(r"--screenshot-dir\s+(\S+)", command):
                    shots = glob.glob(os.path.join(top, folder, "frame_*.png"))
                    if not shots:
                        problems.append(f"no screenshot in {folder}")
                if "play-first-battle.sh" in text:
                    result = RESULT.search(run.stdout)
                    if not result:
                        problems.append(f"no result line: {run.stdout.strip()}")
                    else:
                        played = {"frame": int(result.group(1)), "screenshots": int(result.group(2))}
                        claims = documented_claims(documents, source)
                        if not claims:
                            problems.append("no document gives the first battle's frame")
                        for claim_at, name, value in claims:
                            if value != played[name]:
                                problems.append(f"{claim_at} gives {name} {value:,}; the play gives "
                                                f"{played[name]:,}")
                print(f"{where}: {'ok' if not problems else 'FAILED'}")
                for p in problems:
                    failures.append(f"{where}: {p}")
    for f in failures:
        print(f)
    if ran == 0:
        print("no sh block found")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
