#!/usr/bin/env python3
"""docs_commands.py over a README of one block a case (and docs/playing.md where a case gives one), in a
tree of its own: a block passes only when it wrote a screenshot where it names one, whatever an earlier
run left in the machine's /tmp, and its /tmp is a private folder that starts empty; the first battle's
figures are checked in every document that gives them."""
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

    def run_block(self, block, words="", guide=None):
        """guide: the words of a docs/playing.md beside the README, when given."""
        with tempfile.TemporaryDirectory() as source, tempfile.TemporaryDirectory() as build:
            for name in ("scripts", "tools", "docs"):
                os.mkdir(os.path.join(source, name))
            with open(os.path.join(source, "README.md"), "w", encoding="utf-8") as f:
                f.write(f"{words}A command:\n\n```sh\n{block}\n```\n")
            if guide is not None:
                with open(os.path.join(source, "docs", "playing.md"), "w", encoding="utf-8") as f:
                    f.write(guide)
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
        readme = "Ends `stage 1 won at frame 5904; 20 screenshots in x`.\n"
        cases = [
            # (what, the README's words, the guide's words (None: no guide), passes, text of the failure)
            ("both figures as played", readme, None, True, None),
            ("the frame with a thousands separator", "Here stage 1 is won at frame 5,904 (then).\n", None, True,
             None),
            ("a frame the play does not give", "Ends `stage 1 won at frame 6009; 20 screenshots in x`.\n", None,
             False, "README.md:1 gives frame 6,009; the play gives 5,904"),
            ("a screenshot count it does not give", "Ends `stage 1 won at frame 5904; 21 screenshots in x`.\n",
             None, False, "gives screenshots 21; the play gives 20"),
            ("a second mention left behind",
             "Ends `stage 1 won at frame 5904; 20 screenshots`.\nSo stage 1 is won at frame 6,009.\n", None, False,
             "README.md:2 gives frame 6,009"),
            ("no document gives the frame", "", None, False, "no document gives the first battle's frame"),
            # The play guide gives the frame too: its figure is read as the README's is.
            ("the guide's frame left behind while the README's is new", readme,
             "Then\nstage 1 is won at frame 6,009 (the result screen follows).\n", False,
             "docs/playing.md:2 gives frame 6,009; the play gives 5,904"),
            ("the frame given by the guide alone", "", "Here stage 1 is won at frame 5,904.\n", True, None),
        ]
        for what, words, guide, passes, failure in cases:
            with self.subTest(what):
                run = self.run_block(play, words, guide)
                self.assertEqual(run.returncode, 0 if passes else 1, run.stdout + run.stderr)
                if failure:
                    self.assertIn(failure, run.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
