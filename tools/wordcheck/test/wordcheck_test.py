"""The word check on a small source tree with its own compile database."""

import contextlib
import io
import json
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))
import wordcheck  # noqa: E402

RECORD_H = """
    #pragma once
    struct Score { int iGold; int iGems; };
    struct Header { int nAlign; int nCount; };
    template <class T> struct Holder { T* m_pRecord = nullptr; int m_iHeld = 0; };
    struct Rows { int iRow[8]; };
    struct Words { long long iWord[2]; };
    struct Peek { int iPeek[2]; };
    struct Stored { int iStored; };
    class Game {
    public:
        void SetSpeed(int v) { m_iSpeed = v; }
        void SetTestOnly(int v) { m_iTestOnly = v; }
        int Total() const;
        int DeadRead() const { return m_iReadByNothing; }
        void Tick();
        int m_iSpeed = 1;
        int m_iTestOnly = 0;
        int m_iByRef = 0;
        int m_iTicks = 0;
        int m_iSum = 0;
        int m_iOnlyInTest = 0;
        int m_iDormant = 0;
        int m_iLogged = 0;
        int m_iReset = 0;
        int m_iReadByNothing = 0;
        Score m_score{};
        Score m_designated{};
        int m_iViaTable = 0;
        static const int c_iTable[2];
    };
    struct Slot { int Game::*word; };
    struct Quests {
        int m_iDaily[4] = {};
        int m_iWeekly[4] = {};
        int m_iShown[4] = {};
        int* Slots(int k) { return k == 0 ? m_iDaily : m_iWeekly; }
        const int* Shown() const { return m_iShown; }
    };
"""

GAME_CPP = """
    #include "Game.h"
    #include <cstring>
    template <class T> void Copy(const unsigned char* data, T& record) { std::memcpy(&record, data, sizeof(T)); }
    static void LoadHeader(const unsigned char* data, Header& h) { Copy(data, h); }
    static void Bump(int& word) { word = 7; }
    static void Fill(int* to, int n) { for (int k = 0; k < n; ++k) to[k] = k; }
    template <class T> void Make(Holder<T>*& h) { h = new Holder<T>(); h->m_pRecord = new T(); }
    const int Game::c_iTable[2] = {4, 5};
    static const Slot c_slot{.word = &Game::m_iViaTable};
    int Game::Total() const {
        return m_iSpeed + m_iTestOnly + m_iByRef + m_iTicks + m_iSum + m_iOnlyInTest + m_iDormant + m_iReset +
               m_score.iGold + m_score.iGems + m_designated.iGems + c_iTable[1] + m_iViaTable;
    }
    void Game::Tick() {
        ++m_iTicks;
        m_iSum += 3;
        int& r = m_iByRef;
        Bump(r);
        m_score = Score{1, 2};
        m_designated = Score{.iGems = 3};
        m_iLogged = 1;
        m_iReset = 0;
        this->*c_slot.word = 2;
    }
    int main() {
        const unsigned char bytes[8] = {};
        Header h;
        LoadHeader(bytes, h);
        Holder<Score>* held = nullptr;
        Make(held);
        Rows rows;
        Fill(rows.iRow + 4, 4);
        Quests q;
        q.Slots(1)[2] = 3;
        Words words{};
        reinterpret_cast<int*>(&words)[1] = 3;
        Peek peek{};
        const int* seen = reinterpret_cast<const int*>(&peek);
        Stored stored{};
        reinterpret_cast<unsigned char*>(&stored)[0] = bytes[0];
        Game g;
        g.SetSpeed(2);
        g.Tick();
        return q.m_iDaily[0] + q.m_iWeekly[2] + q.Shown()[1] + g.Total() + h.nAlign + h.nCount + held->m_pRecord->iGold +
               held->m_iHeld + rows.iRow[5] + static_cast<int>(words.iWord[0]) + peek.iPeek[1] + seen[0] +
               stored.iStored;
    }
"""

TEST_CPP = """
    #include "Game.h"
    int RunTest() {
        Game g;
        g.m_iOnlyInTest = 4;
        g.SetTestOnly(5);
        return g.Total();
    }
"""


def line_of(text, needle):
    lines = textwrap.dedent(text).splitlines()
    return next(n for n, line in enumerate(lines, 1) if needle in line)


READ = "src/Game.cpp:%d" % line_of(GAME_CPP, "return m_iSpeed")
LOGGED = "src/Game.cpp:%d" % line_of(GAME_CPP, "m_iLogged = 1")


class WordCheckFixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="wordcheck_")
        files = {"src/Game.h": RECORD_H, "src/Game.cpp": GAME_CPP, "tests/Game_test.cpp": TEST_CPP}
        for rel, text in files.items():
            path = os.path.join(cls.root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(textwrap.dedent(text))
        cls.build = os.path.join(cls.root, "build")
        os.makedirs(cls.build)
        db = [{"directory": cls.build, "file": os.path.join(cls.root, src),
               "command": "/usr/bin/c++ -std=c++20 -Wall -Werror -I%s/src -c %s -o x.o" % (
                   cls.root, os.path.join(cls.root, src))}
              for src in ("src/Game.cpp", "tests/Game_test.cpp")]
        with open(os.path.join(cls.build, "compile_commands.json"), "w") as f:
            json.dump(db, f)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def run_check(self, allowed="", opened="", extra=()):
        allowed_path = os.path.join(self.root, "allowed.txt")
        open_path = os.path.join(self.root, "open.txt")
        with open(allowed_path, "w") as f:
            f.write(allowed)
        with open(open_path, "w") as f:
            f.write(opened)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            rc = wordcheck.main(["--root", self.root, "--build", self.build, "--allowed", allowed_path,
                                 "--open", open_path, "--jobs", "2"] + list(extra))
        with open(open_path) as f:
            return rc, out.getvalue(), f.read()

    def finding_lines(self, out):
        return [line for line in out.splitlines() if "read here, written nowhere" in line]

    def test_members_written_only_by_tests_are_the_findings(self):
        rc, out, _ = self.run_check()
        self.assertEqual(rc, 1, out)
        found = sorted(line.split()[1].rstrip(":") for line in self.finding_lines(out))
        # never written; written in the test file only; only put back to its default; written by a
        # setter only the test calls; a class template's member never written; an array handed out only as
        # a pointer to const elements; a record only looked at through a read-only view of its raw words; one
        # only copied in as stored bytes
        self.assertEqual(found, ["Game::m_iDormant", "Game::m_iOnlyInTest", "Game::m_iReset", "Game::m_iTestOnly",
                                 "Holder::m_iHeld", "Peek::iPeek", "Quests::m_iShown", "Stored::iStored"], out)
        self.assertIn(READ + " Game::m_iOnlyInTest: read here, written nowhere", out)
        self.assertIn("its writers run nowhere in the game: Game::SetTestOnly", out)

    def test_product_writes_are_not_findings(self):
        _, out, _ = self.run_check()
        # m_iReadByNothing is read only in a function nothing in the game calls
        # a header record filled by a byte copy through two calls; a table of constants; a class
        # template's member written through a pointer inside a function template; an array member
        # written from an offset into it; a member written through a member pointer of a designated table;
        # arrays handed out by an accessor as pointers to their elements; a record written through a writable
        # view of its raw words
        for member in ("Quests::m_iDaily", "Quests::m_iWeekly", "Words::iWord", "m_iViaTable", "Rows::iRow", "Holder::m_pRecord", "m_iReadByNothing", "Header::nAlign", "Header::nCount", "m_iSpeed", "m_iByRef", "m_iTicks", "m_iSum", "Score::iGold", "Score::iGems",
                       "m_score", "m_designated", "c_iTable"):
            self.assertNotIn(member + ":", out)

    def test_listed_findings_pass_and_stale_entries_fail(self):
        allowed = "Game::m_iDormant: nothing in the game opens it\n"
        opened = "# other\nGame::m_iOnlyInTest\nGame::m_iReset\nGame::m_iTestOnly\nHolder::m_iHeld\nPeek::iPeek\nQuests::m_iShown\nStored::iStored\n"
        rc, out, _ = self.run_check(allowed, opened)
        self.assertEqual(rc, 0, out)
        self.assertIn("open: %s Game::m_iOnlyInTest: read here, written nowhere" % READ, out)
        self.assertNotIn("m_iDormant", out.replace("1 allowed", ""))
        # a new finding fails
        rc, out, _ = self.run_check(allowed, "Game::m_iOnlyInTest\n")
        self.assertEqual(rc, 1, out)
        self.assertEqual(len(self.finding_lines(out)), 7, out)
        # an entry that is no longer a finding fails
        rc, out, _ = self.run_check(allowed + "Game::m_iSpeed: stays\n", opened)
        self.assertEqual(rc, 1, out)
        self.assertIn("Game::m_iSpeed: no longer a finding", out)

    def test_update_open_rewrites_the_open_list(self):
        allowed = "Game::m_iDormant: nothing in the game opens it\n"
        rc, out, opened = self.run_check(allowed, "Game::m_iSpeed\n", ["--update-open"])
        self.assertEqual(rc, 0, out)
        self.assertIn("# other\nGame::m_iOnlyInTest {0}\nGame::m_iReset {0}\nGame::m_iTestOnly {0}\n".format(READ),
                      opened)
        self.assertNotIn("m_iDormant", opened)

    def test_write_only_members_are_listed(self):
        rc, out, _ = self.run_check(extra=["--write-only"])
        self.assertIn(LOGGED + " Game::m_iLogged: written here, read nowhere", out)


if __name__ == "__main__":
    unittest.main()
