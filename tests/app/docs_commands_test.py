#!/usr/bin/env python3
"""docs_commands.py over a README of one block a case, in a tree of its own: a block passes only when
it wrote a screenshot where it names one, whatever an earlier run left in the machine's /tmp, and its
/tmp is a private folder that starts empty."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "docs_commands.py")


class DocsCommandsCheck(unittest.TestCase):
    def setUp(self):
        # A folder of the machine's /tmp that holds a screenshot, as a run by hand leaves one.
        self.stale = tempfile.mkdtemp(prefix="docs-check-", dir="/tmp")
        with open(os.path.join(self.stale, "frame_000300.png"), "wb") as f:
            f.write(b"old")
        self.addCleanup(shutil.rmtree, self.stale, True)

    def run_block(self, block, words=""):
        with tempfile.TemporaryDirectory() as source, tempfile.TemporaryDirectory() as build:
            for name in ("scripts", "tools", "docs"):
                os.mkdir(os.path.join(source, name))
            with open(os.path.join(source, "README.md"), "w", encoding="utf-8") as f:
                f.write(f"{words}A command:\n\n```sh\n{block}\n```\n")
            return subprocess.run([sys.executable, CHECK, source, build], capture_output=True, text=True)

    def test_blocks(self):
        name = os.path.basename(self.stale)
        cases = [
            # (what, block, passes, text of the failure)
            ("a screenshot written under the block's /tmp folder",
             f"mkdir -p /tmp/{name} && echo png > /tmp/{name}/frame_000300.png; : --screenshot-dir /tmp/{name}",
             True, None),
            ("none written, though the machine's folder of that name holds one",
             f"mkdir -p /tmp/{name}; : --screenshot-dir /tmp/{name}", False, "no screenshot in"),
            ("none written into a folder under the top", "mkdir -p shots; : --screenshot-dir shots", False,
             "no screenshot in shots"),
            ("the block's /tmp starts empty", '[ -z "$(ls -A /tmp/)" ]', True, None),
            ("a block that fails", "false", False, "exit 1"),
        ]
        for what, block, passes, failure in cases:
            with self.subTest(what):
                run = self.run_block(block)
                self.assertEqual(run.returncode, 0 if passes else 1, run.stdout + run.stderr)
                if failure:
                    self.assertIn(failure, run.stdout)

    def test_first_battle_figures(self):
        # A stand-in for the play: it prints the result line the script prints.
        play = 'echo "stage 1 won at frame 5904; 20 screenshots in shots" # scripts/play-first-battle.sh'
        cases = [
            # (what, the document's words, passes, text of the failure)
            ("both figures as played", "Ends `stage 1 won at frame 5904; 20 screenshots in x`.\n", True, None),
            ("the frame with a thousands separator", "Here stage 1 is won at frame 5,904 (then).\n", True, None),
            ("a frame the play does not give", "Ends `stage 1 won at frame 6009; 20 screenshots in x`.\n",
             False, "README.md:1 gives frame 6,009; the play gives 5,904"),
            ("a screenshot count it does not give", "Ends `stage 1 won at frame 5904; 21 screenshots in x`.\n",
             False, "gives screenshots 21; the play gives 20"),
            ("a second mention left behind",
             "Ends `stage 1 won at frame 5904; 20 screenshots`.\nSo stage 1 is won at frame 6,009.\n", False,
             "README.md:2 gives frame 6,009"),
            ("no document gives the frame", "", False, "no document gives the first battle's frame"),
        ]
        for what, words, passes, failure in cases:
            with self.subTest(what):
                run = self.run_block(play, words)
                self.assertEqual(run.returncode, 0 if passes else 1, run.stdout + run.stderr)
                if failure:
                    self.assertIn(failure, run.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
