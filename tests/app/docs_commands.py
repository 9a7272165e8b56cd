#!/usr/bin/env python3
"""Runs every `sh` block of README.md and docs/*.md as written, from a folder that looks like the top of
the tree (its build/ is the build folder under test; /tmp/ paths go to a private folder), and fails on a
block that exits non-zero, that names a screenshot folder left without a screenshot, or whose first-battle
play does not end "stage 1 won at frame N".  docs_commands.py SOURCE_DIR BUILD_DIR"""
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
                if "play-first-battle.sh" in text and not re.search(
                        r"^stage 1 won at frame \d+; \d+ screenshots in ", run.stdout, re.M):
                    problems.append(f"no result line: {run.stdout.strip()}")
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
