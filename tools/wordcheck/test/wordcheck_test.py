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
    #include <vector>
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
    struct Stamp { int iUsed; int iSpare; };
    struct Vec { float x = 0, y = 0; };
    struct Ticker { int n = 0; int Next() { return ++n; } };
    class Counters {
    public:
        Counters() : m_iCtorStart(4) {}
        int Use();
        void Step(Counters& other);
        int m_iCleared = 0;
        int m_iSelf = 0;
        int m_iCopied = 0;
        int m_iBossItemCount = 0;
        int m_iCountDown = 0;
        float m_fTimer = 0;
        std::vector<int> m_vProtected;
        int m_iLives = 3;
        int m_iCtorStart;
        int m_iGrown = 0;
        std::vector<int> m_vFilled;
        std::vector<int> m_vSeen;
        int m_iBossItems = 0;
        Vec m_vType;
        Ticker m_ticker;
        std::vector<int> m_vPushed;
        int m_iTally = 0;
        int m_iFirst = 0, m_iSecond = 0;
    };
    struct XBattleWorld { int iKillCap = 0; };
    class CXGameUIParams { public: int m_iKillCapStage = 0; };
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
    #include <algorithm>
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
    int Counters::Use() {
        int n = static_cast<int>(m_vType.x) + m_iFirst + m_iSecond + m_iCleared + m_iSelf + m_iCopied + m_iBossItemCount + m_iCountDown + static_cast<int>(m_fTimer) +
                      m_iLives + m_iCtorStart + m_iGrown + static_cast<int>(m_vFilled.size());
        m_iCleared = 0;
        for (auto& v : m_vSeen) n += v;
        return n + (std::any_of(m_vProtected.begin(), m_vProtected.end(), [](int v) { return v == 1; }) ? 1 : 0);
    }
    void Counters::Step(Counters& other) {
        m_iSelf = m_iSelf;
        other.m_iCopied = m_iCopied;
        m_iBossItemCount = std::max(m_iBossItemCount - 1, 0);
        --m_iCountDown;
        m_fTimer -= 1.5f;
        auto& list = m_vProtected;
        list.erase(std::remove_if(list.begin(), list.end(), [](int v) { return v < 0; }), list.end());
        m_iLives = 0;
        m_iCtorStart = 0;
        m_iGrown = m_iGrown + 1;
        m_vFilled.push_back(1);
        m_iBossItems = 2;
        m_vType = Vec();
        m_iFirst = m_iSecond = 0;
        m_vPushed.push_back(m_ticker.Next());
        if (m_iLives) ++m_iTally;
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
        Stamp stamp;
        std::memcpy(&stamp, bytes, sizeof stamp);
        Counters c, d;
        c.Step(d);
        XBattleWorld world;
        CXGameUIParams params;
        params.m_iKillCapStage = 30;
        Game g;
        g.SetSpeed(2);
        g.Tick();
        return c.Use() + world.iKillCap + stamp.iUsed + q.m_iDaily[0] + q.m_iWeekly[2] + q.Shown()[1] + g.Total() + h.nAlign + h.nCount + held->m_pRecord->iGold +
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
# Read, and only cleared by the reader, copied from itself or another object's same word, counted down
# (clamped, --, -=), emptied through a local reference while read through iterators, a record put back to a
# fresh value, two words cleared in one chain.
BRING_NOTHING = ["Counters::m_vType", "Counters::m_iFirst", "Counters::m_iSecond", "Counters::m_iCleared", "Counters::m_iSelf", "Counters::m_iCopied", "Counters::m_iBossItemCount",
                 "Counters::m_iCountDown", "Counters::m_fTimer", "Counters::m_vProtected"]
ALLOWED = "Game::m_iDormant: nothing in the game opens it\n"
OPENED = "# other\n" + "\n".join(sorted(
    ["Game::m_iOnlyInTest", "Game::m_iReset", "Game::m_iTestOnly", "Holder::m_iHeld", "Peek::iPeek",
     "Quests::m_iShown", "Stored::iStored", "Counters::m_vSeen", "XBattleWorld::iKillCap", "Vec::x"] + BRING_NOTHING)) + "\n"
OPEN_DORMANT = "# other\nGame::m_iReadByNothing\n"
OPEN_UNREAD = ("# other\nCXGameUIParams::m_iKillCapStage\nCounters::m_iBossItems\nCounters::m_iTally\n"
               "Counters::m_vPushed\nGame::m_iLogged\n")


def make_tree(cls, files):
    """A source tree of files (the .cpp ones compiled) with its compile database, in a new folder."""
    cls.root = tempfile.mkdtemp(prefix="wordcheck_")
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
          for src in files if src.endswith(".cpp")]
    with open(os.path.join(cls.build, "compile_commands.json"), "w") as f:
        json.dump(db, f)
    cls.results = os.path.join(cls.root, "results.json")  # one parse for all the cases


class WordCheckFixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        make_tree(cls, {"src/Game.h": RECORD_H, "src/Game.cpp": GAME_CPP, "tests/Game_test.cpp": TEST_CPP})

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def run_check(self, allowed="", opened="", extra=(), allowed_unread="", opened_unread=OPEN_UNREAD,
                  allowed_dormant="", opened_dormant=OPEN_DORMANT):
        """Runs the check with the six lists given; returns (status, output, open lists as rewritten)."""
        paths = {}
        for name, text in (("allowed", allowed), ("open", opened), ("allowed-unread", allowed_unread),
                           ("open-unread", opened_unread), ("allowed-dormant", allowed_dormant),
                           ("open-dormant", opened_dormant)):
            paths[name] = os.path.join(self.root, name + ".txt")
            with open(paths[name], "w") as f:
                f.write(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            rc = wordcheck.main(["--root", self.root, "--build", self.build, "--jobs", "2",
                                 "--results", self.results] +
                                ["--%s=%s" % (name, path) for name, path in paths.items()] + list(extra))
        lists = []
        for name in ("open", "open-unread", "open-dormant"):
            with open(paths[name]) as f:
                lists.append(f.read())
        return rc, out.getvalue(), lists

    def finding_lines(self, out):
        return [line for line in out.splitlines() if "read here, written nowhere" in line]

    def found(self, out, what="read here, written nowhere"):
        return sorted(line.replace("open: ", "").split()[1].rstrip(":") for line in out.splitlines() if what in line)

    def test_members_written_only_by_tests_are_the_findings(self):
        rc, out, _ = self.run_check()
        self.assertEqual(rc, 1, out)
        # never written; written in the test file only; only put back to its default; written by a
        # setter only the test calls; a class template's member never written; an array handed out only as
        # a pointer to const elements; a record only looked at through a read-only view of its raw words; one
        # only copied in as stored bytes; a container only looked at through a writable loop reference; the
        # world's word its owner writes under another name; a field keeping its declared start; and the writes
        # that bring no value below
        self.assertEqual(self.found(out), sorted(
            ["Game::m_iDormant", "Game::m_iOnlyInTest", "Game::m_iReset", "Game::m_iTestOnly", "Holder::m_iHeld",
             "Peek::iPeek", "Quests::m_iShown", "Stored::iStored", "Counters::m_vSeen", "XBattleWorld::iKillCap", "Vec::x"] +
            BRING_NOTHING), out)
        self.assertIn(READ + " Game::m_iOnlyInTest: read here, written nowhere\n", out)
        self.assertIn("its writers run nowhere in the game: Game::SetTestOnly", out)

    def test_writes_that_bring_no_value_are_no_writes(self):
        _, out, _ = self.run_check()
        for member in BRING_NOTHING:
            self.assertIn(" %s: read here, written nowhere (only put back to its start, counted down or emptied, "
                          "by: Counters::" % member, out)
        # a clear from a start other than 0 (declared or given by the constructor), a growth computed from
        # itself and a container filled are writes
        for member in ("m_iLives", "m_iCtorStart", "m_iGrown", "m_vFilled"):
            self.assertNotIn("Counters::%s:" % member, out)

    def test_product_writes_are_not_findings(self):
        _, out, _ = self.run_check()
        # a header record filled by a byte copy through two calls; a table of constants; a class
        # template's member written through a pointer inside a function template; an array member
        # written from an offset into it; a member written through a member pointer of a designated table;
        # arrays handed out by an accessor as pointers to their elements; a record written through a writable
        # view of its raw words
        for member in ("Quests::m_iDaily", "Quests::m_iWeekly", "Words::iWord", "m_iViaTable", "Rows::iRow", "Holder::m_pRecord", "Header::nAlign", "Header::nCount", "m_iSpeed", "m_iByRef", "m_iTicks", "m_iSum", "Score::iGold", "Score::iGems",
                       "m_score", "m_designated", "c_iTable"):
            self.assertNotIn(member + ":", out)

    def test_listed_findings_pass_and_stale_entries_fail(self):
        rc, out, _ = self.run_check(ALLOWED, OPENED)
        self.assertEqual(rc, 0, out)
        self.assertIn("open: %s Game::m_iOnlyInTest: read here, written nowhere" % READ, out)
        self.assertNotIn("m_iDormant", out)
        self.assertNotIn("written here, read nowhere", out)
        cases = [
            # (what is changed, the line that must be printed)
            ("a new finding", dict(opened="Game::m_iOnlyInTest\n"), "Game::m_iReset: read here, written nowhere"),
            ("a stale allowed entry", dict(allowed=ALLOWED + "Game::m_iSpeed: stays\n"),
             "allowed.txt:2 Game::m_iSpeed: no longer a finding"),
            ("a written-only member on neither list", dict(opened_unread="Counters::m_iBossItems\n"),
             LOGGED + " Game::m_iLogged: written here, read nowhere"),
            ("a stale entry of the open written-only list", dict(opened_unread=OPEN_UNREAD + "Game::m_iSpeed\n"),
             "open-unread.txt:%d Game::m_iSpeed: no longer a finding" % (OPEN_UNREAD.count("\n") + 1)),
            ("a stale entry of the allowed written-only list",
             dict(allowed_unread="Header::nAlign: the stored layout\n"),
             "allowed-unread.txt:1 Header::nAlign: no longer a finding"),
            ("two allowed entries with one reason", dict(allowed=ALLOWED + "Game::m_iReset:  nothing in the game  opens it\n"),
             "allowed.txt:2 Game::m_iReset: the same reason as allowed.txt:1 Game::m_iDormant; give each its own"),
            ("one reason in two allowed lists",
             dict(allowed_unread="Game::m_iLogged: nothing in the game opens it\n",
                  opened_unread=OPEN_UNREAD.replace("Game::m_iLogged\n", "")),
             "allowed-unread.txt:1 Game::m_iLogged: the same reason as allowed.txt:1 Game::m_iDormant; give each "
             "its own"),
        ]
        for what, change, line in cases:
            with self.subTest(what):
                lists = dict(allowed=ALLOWED, opened=OPENED)
                lists.update(change)
                rc, out, _ = self.run_check(**lists)
                self.assertEqual(rc, 1, out)
                self.assertIn(line, out)
        # a written-only member with a reason passes
        rc, out, _ = self.run_check(ALLOWED, OPENED, allowed_unread="Game::m_iLogged: shown in the log only\n",
                                    opened_unread=OPEN_UNREAD.replace("Game::m_iLogged\n", ""))
        self.assertEqual(rc, 0, out)

    def test_update_open_rewrites_both_open_lists(self):
        rc, out, (opened, unread, dormant) = self.run_check(
            ALLOWED, "Game::m_iSpeed\n", ["--update-open"], allowed_unread="Game::m_iLogged: shown in the log only\n",
            opened_unread="Game::m_iSpeed\n", opened_dormant="")
        self.assertEqual(rc, 0, out)
        self.assertIn("# other\nCounters::m_fTimer src/Game.cpp:", opened)
        self.assertIn("\nGame::m_iOnlyInTest {0}\nGame::m_iReset {0}\nGame::m_iTestOnly {0}\n".format(READ), opened)
        self.assertNotIn("m_iDormant", opened)
        self.assertIn("# other\nCXGameUIParams::m_iKillCapStage src/Game.cpp:", unread)
        self.assertIn("\nCounters::m_iBossItems src/Game.cpp:", unread)
        self.assertNotIn("m_iLogged", unread)
        self.assertNotIn("m_iSpeed", opened + unread)
        self.assertEqual(dormant.split("\n\n", 1)[1], "# other\nGame::m_iReadByNothing src/Game.h:%d\n" %
                         line_of(RECORD_H, "int DeadRead()"))

    def test_write_only_members_are_listed(self):
        _, out, _ = self.run_check(ALLOWED, OPENED, ["--write-only"])
        self.assertIn("open: " + LOGGED + " Game::m_iLogged: written here, read nowhere", out)
        # a container only filled and a count only raised as a statement are written and never read; a
        # member whose own function is called, or whose raised value is returned, is used; fields only a
        # byte copy fills are the stored layout, not words anybody sets
        self.assertEqual(self.found(out, "written here, read nowhere"),
                         ["CXGameUIParams::m_iKillCapStage", "Counters::m_iBossItems", "Counters::m_iTally",
                          "Counters::m_vPushed", "Game::m_iLogged"], out)

    def test_twins_are_printed(self):
        twins = os.path.join(self.root, "twins.txt")
        _, out, _ = self.run_check(extra=["--twins", twins])
        # under a new finding: the written-only member of its record, and for the battle world the
        # parameter block's; a written-only member with an unlike name pairs with nothing
        self.assertRegex(out, r"Counters::m_iBossItemCount: read here, written nowhere .*\n"
                              r"    twin\? Counters::m_iBossItems \(written at src/Game.cpp:\d+; name 0.\d\d, same type\)")
        self.assertRegex(out, r"XBattleWorld::iKillCap: read here, written nowhere\n"
                              r"    twin\? CXGameUIParams::m_iKillCapStage ")
        self.assertEqual(out.count("twin?"), 2, out)
        with open(twins) as f:
            table = f.read()
        self.assertRegex(table, r"\nCounters::m_iBossItemCount \(read at src/Game.cpp:\d+; new\)\n"
                                r"    <- Counters::m_iBossItems ")
        # listed findings keep their twins in the table, not in the check's output
        _, out, _ = self.run_check(ALLOWED, OPENED, ["--twins", twins])
        self.assertNotIn("twin?", out)
        with open(twins) as f:
            self.assertIn("XBattleWorld::iKillCap (read at src/Game.cpp:", f.read())


# Reads and writes that go through member pointers, lists and tables of pointers, reference parameters and
# returns, swaps and lambdas; counters that only count themselves; constructors' constant starts; readers
# nothing calls; and words of one value in two battle object classes.
SHARP_H = """
    #pragma once
    #include <list>
    #include <vector>
    class Flags {
    public:
        int m_bOpenA = 0;
        int m_bOpenB = 0;
        int Open(int Flags::*flag) const { return this->*flag; }
    };
    class Lists {
    public:
        std::vector<int> m_vBack, m_vFront;
        std::vector<int> m_vTableA, m_vTableB;
        std::vector<int> m_vDeck;
        std::vector<int>& Deck() { return m_vDeck; }
        std::list<int> m_lQueue;
        std::vector<int> m_vPoll;
        float m_fShow = 0, m_fTarget = 0;
        int m_bClose = 0;
        int m_iPeeked = 0;
        int m_iShow = 0;
        int m_iShort[3] = {};
        int m_iStarted = 0;
        int Tick();
    };
    struct Row { int iCount = 0; int iZero = 0; int iLast = 0; };
    struct Shelf {
        Row m_row{.iCount = 4, .iZero = 0};
        Row m_rows[2] = {{0, 0, 7}, {}};
    };
    struct Gift {
        int bUsed = 0;
        int iKind = 0;
        Gift() = default;
        explicit Gift(int kind) : bUsed(1), iKind(kind) {}
    };
    class Saver {
    public:
        int m_bSaveLevel = 0;
        int m_bSaveLevelOn = 0;
        int m_iHelped = 0;
        void SaveLevel();
        int Helper() const { return m_iHelped; }
        void Arm() { m_bSaveLevelOn = 1; }
    };
    class CXObj { public: virtual ~CXObj() = default; };
    class CXPlayer : public CXObj { public: int m_bHitFirstEnd = 0; float m_fHitEndFirst = 0; };
    class CXShoot : public CXPlayer { public: int m_bHitEndFirst = 0; };
    class CXOther { public: int m_bHitEndFirstOther = 0; };
    struct Fade { float* pStart = nullptr; };
    class Faded { public: float m_fStart = 0; float Tick(); };
    template <typename T> struct Before {
        bool operator()(const T* a, const T* b) const { return a->Kills() > b->Kills(); }
    };
    struct Ranked { int m_iKills = 0; int Kills() const { return m_iKills; } };
"""

# A record of one folder whose words another folder sets and reads.
HOLD_H = """
    #pragma once
    class Hold {
    public:
        int m_bStageHold = 0;
        float m_fNear = 0;
        int m_bNoHitMotion = 0;
        int m_iHoldStage = 0;
        float m_fColourRelease = 0;
        float m_fTintColourRelease = 0;
        int Tick();
    };
"""

SHARP_CPP = """
    #include "Sharp.h"
    #include "battle/Hold.h"
    #include <algorithm>
    #include <utility>
    static bool IsCloseAsked(int& flag) {
        if (!flag) return false;
        flag = 0;
        return true;
    }
    static int Peek(int& value) { return value; }
    static void Step(int& c, int limit) {
        if (c != 0 && ++c >= limit) c = 0;
    }
    static int After(std::vector<int>& poll) {
        auto count = [&poll] { return static_cast<int>(poll.size()); };
        return count();
    }
    int Lists::Tick() {
        m_vBack.push_back(1);
        m_vFront.push_back(2);
        m_vTableA.push_back(3);
        m_vTableB.push_back(4);
        m_vDeck.push_back(5);
        m_lQueue.push_back(6);
        m_vPoll.push_back(7);
        m_bClose = 1;
        m_fTarget = 5;
        m_iStarted = 1;
        int n = 0;
        for (auto* list : {&m_vBack, &m_vFront}) n += static_cast<int>(list->size());
        std::vector<int>* table[2] = {&m_vTableA, &m_vTableB};
        n += static_cast<int>(table[1]->size());
        n += static_cast<int>(Deck().size());
        std::list<int> queue;
        queue.swap(m_lQueue);
        for (int v : queue) n += v;
        n += After(m_vPoll);
        auto roll = [](auto& shown, float target) { if (shown < target) shown += 1; };
        roll(m_fShow, m_fTarget);
        n += IsCloseAsked(m_bClose) ? 1 : 0;
        n += Peek(m_iPeeked);
        if (m_iShow != 0 && ++m_iShow > 89) m_iShow = 0;
        for (int i = 0; i < 3; ++i) Step(m_iShort[i], 5);
        Step(m_iStarted, 5);
        return n + m_iShort[0];
    }
    static void Begin(const Fade& fade, float v) { *fade.pStart = v; }
    float Faded::Tick() {
        const Fade fade{&m_fStart};
        Begin(fade, 2);
        return m_fStart;
    }
    void Saver::SaveLevel() {
        if (!m_bSaveLevel) return;
        m_iHelped = Helper() + 1;
    }
    int Hold::Tick() {
        m_fNear = 1;
        m_bNoHitMotion = 1;
        m_iHoldStage = 2;
        m_fColourRelease = 1;
        m_fTintColourRelease = 2;
        return m_bStageHold + m_bNoHitMotion + m_iHoldStage + static_cast<int>(m_fNear + m_fTintColourRelease);
    }
    int main() {
        Flags flags;
        flags.m_bOpenA = 1;
        Lists lists;
        Gift* gift = new Gift(2);
        Shelf shelf;
        Saver saver;
        saver.Arm();
        CXShoot shoot;
        shoot.m_bHitFirstEnd = 1;
        shoot.m_fHitEndFirst = 1;
        CXOther other;
        other.m_bHitEndFirstOther = 1;
        Faded faded;
        Ranked ranked[2];
        ranked[1].m_iKills = 1;
        Ranked* order[2] = {&ranked[0], &ranked[1]};
        std::sort(order, order + 2, Before<Ranked>());
        const int n = flags.Open(&Flags::m_bOpenA) + flags.Open(&Flags::m_bOpenB) + flags.m_bOpenB + lists.Tick() +
                      gift->bUsed + gift->iKind + shoot.m_bHitEndFirst + shelf.m_row.iCount + shelf.m_row.iZero +
                      shelf.m_rows[0].iLast + static_cast<int>(faded.Tick());
        delete gift;
        Hold hold;
        return n + hold.Tick();
    }
"""

# What the check makes of each member: "" (read and written), or the kind of finding.
UNWRITTEN, UNREAD, DORMANT = "read here, written nowhere", "written here, read nowhere", "read only where nothing calls"
SHARP_CASES = [
    # (member, what the check must find, how it comes about)
    ("Flags::m_bOpenA", "", "read through a member pointer handed to a function"),
    ("Flags::m_bOpenB", UNWRITTEN, "a member pointer taken only to read"),
    ("Lists::m_vBack", "", "read through a loop over a list of pointers"),
    ("Lists::m_vTableB", "", "read through a local table of pointers"),
    ("Lists::m_vTableA", "", "one table for both entries: the table is read by index"),
    ("Lists::m_vDeck", "", "read through a returned reference"),
    ("Lists::m_lQueue", "", "swapped into a local that is read"),
    ("Lists::m_vPoll", "", "read by a lambda capturing a reference parameter"),
    ("Lists::m_fShow", "", "read by a lambda's reference parameter"),
    ("Lists::m_bClose", "", "read through a reference parameter"),
    ("Lists::m_iPeeked", UNWRITTEN, "a reference parameter that only reads"),
    ("Lists::m_iShow", UNWRITTEN, "counted on only once it is non-zero"),
    ("Lists::m_iShort", UNWRITTEN, "counted on only once it is non-zero, through a reference parameter"),
    ("Lists::m_iStarted", "", "the same counter, started elsewhere"),
    ("Gift::bUsed", "", "a constructor starts it at a constant other than its declared start"),
    ("Row::iCount", "", "a default member initialiser starts it at another constant"),
    ("Row::iLast", "", "the same in a table's initialiser"),
    ("Row::iZero", UNWRITTEN, "a default member initialiser gives it its own start"),
    ("Saver::m_bSaveLevel", DORMANT, "read only in a function nothing calls"),
    ("Saver::m_iHelped", DORMANT, "read only in a function called by a function nothing calls"),
    ("Saver::m_bSaveLevelOn", UNREAD, "the dormant reader's twin"),
    ("CXShoot::m_bHitEndFirst", UNWRITTEN, "a shot's word whose twin is its unit's"),
    ("Faded::m_fStart", "", "written through a pointer that starts a field of a local record"),
    ("Ranked::m_iKills", "", "read by a function a template calls on an object of its argument's type"),
]
OPEN_SHARP = {
    "open": "CXShoot::m_bHitEndFirst\nFlags::m_bOpenB\nHold::m_bStageHold\nLists::m_iPeeked\nLists::m_iShort\nLists::m_iShow\nRow::iZero\n"
            "Shelf::m_row\nShelf::m_rows\n",
    "open-unread": "CXOther::m_bHitEndFirstOther\nHold::m_fColourRelease\nCXPlayer::m_bHitFirstEnd\nCXPlayer::m_fHitEndFirst\n"
                   "Saver::m_bSaveLevelOn\n",
    "open-dormant": "Saver::m_bSaveLevel\nSaver::m_iHelped\n",
}


class ListedRun:
    """Runs the check on the class's tree with the lists given by name, and reads a member's kind."""

    def run_check(self, lists, extra=()):
        args = ["--root", self.root, "--build", self.build, "--jobs", "1", "--results", self.results]
        for name in ("allowed", "open", "allowed-unread", "open-unread", "allowed-dormant", "open-dormant"):
            path = os.path.join(self.root, name + ".txt")
            with open(path, "w") as f:
                f.write(lists.get(name, ""))
            args.append("--%s=%s" % (name, path))
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            rc = wordcheck.main(args + list(extra))
        return rc, out.getvalue()

    def kind(self, out, member):
        for line in out.splitlines():
            words = line.replace("open: ", "").split(" ", 2)
            if len(words) == 3 and words[1] == member + ":":
                return next(k for k in (UNWRITTEN, UNREAD, DORMANT) if words[2].startswith(k))
        return ""


class WordCheckSharpFixture(ListedRun, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        make_tree(cls, {"src/Sharp.h": SHARP_H, "src/battle/Hold.h": HOLD_H, "src/Sharp.cpp": SHARP_CPP})

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_each_read_and_write_is_seen(self):
        rc, out = self.run_check({}, ["--write-only"])
        self.assertEqual(rc, 1, out)
        for member, want, how in SHARP_CASES:
            with self.subTest(member, how=how):
                self.assertEqual(self.kind(out, member), want, out)

    def test_a_dormant_reader_is_its_own_kind_with_its_twin(self):
        rc, out = self.run_check({})
        self.assertRegex(out, r"src/Sharp.cpp:\d+ Saver::m_bSaveLevel: read only where nothing calls "
                              r"\(in Saver::SaveLevel; written nowhere\)\n"
                              r"    twin\? Saver::m_bSaveLevelOn \(written at src/Sharp.h:\d+; name 1.00, same type\)")
        # listed as open (or allowed), the kind passes; an entry that is no longer a finding fails
        rc, out = self.run_check(OPEN_SHARP)
        self.assertEqual(rc, 0, out)
        self.assertIn("open: src/Sharp.h:%d Saver::m_iHelped: read only where nothing calls (in Saver::Helper; "
                      "written nowhere)" % line_of(SHARP_H, "return m_iHelped"), out)
        lists = dict(OPEN_SHARP, **{"allowed-dormant": "Saver::m_bSaveLevelOn: armed for a save nothing runs\n"})
        rc, out = self.run_check(lists)
        self.assertEqual(rc, 1, out)
        self.assertIn("allowed-dormant.txt:1 Saver::m_bSaveLevelOn: no longer a finding", out)

    def test_twins_across_the_battle_object_classes(self):
        _, out = self.run_check({})
        # the unit's word of the same type pairs with the shot's; one of another type, or of a class outside
        # the family, does not
        self.assertRegex(out, r"CXShoot::m_bHitEndFirst: read here, written nowhere\n"
                              r"    twin\? CXPlayer::m_bHitFirstEnd \(written at src/Sharp.cpp:\d+; name 1.00, same type\)\n"
                              r"(?!    twin)")

    def test_twins_whose_other_half_is_also_used(self):
        _, out = self.run_check({}, ["--write-only"])
        # a read-only word's twin that is also read: a close name of the same type, then the nearest written
        # word of its type declared beside it; a written-only word's twin that is also written; a word of
        # another type declared beside it, or read and written under an unlike name, is none
        self.assertRegex(out, r"Hold::m_bStageHold: read here, written nowhere\n"
                              r"    twin\? Hold::m_iHoldStage \(written at src/Sharp.cpp:\d+, also read at "
                              r"src/Sharp.cpp:\d+; name 1.00, same type\)\n"
                              r"    twin\? Hold::m_bNoHitMotion \(written at src/Sharp.cpp:\d+, also read at "
                              r"src/Sharp.cpp:\d+; name 0.\d\d, same type; declared 2 lines after\)\n(?!    twin)")
        self.assertRegex(out, r"Hold::m_fColourRelease: written here, read nowhere\n"
                              r"    twin\? Hold::m_fTintColourRelease \(read at src/Sharp.cpp:\d+, also written at "
                              r"src/Sharp.cpp:\d+; name 1.00, same type\)\n(?!    twin)")
        self.assertNotIn("twin? Hold::m_fNear", out)



# What C++ reads and writes where the syntax hides it: structured bindings, std::tie, the ranges a copy reads,
# unevaluated operands, a scan's targets, a dead branch, an exchange, and the classes nothing makes.
PATTERNS_H = """
    #pragma once
    #include <algorithm>
    #include <cstdio>
    #include <iterator>
    #include <memory>
    #include <numeric>
    #include <tuple>
    #include <utility>
    #include <vector>
    struct Pair { int iA = 0; int iB = 0; };
    struct Span { int iFrom = 0; int iTo = 0; };
    class Patterns {
    public:
        Pair m_bound;
        Span m_span;
        int m_iTieA = 0, m_iTieB = 0;
        int m_iCopied[4] = {};
        int m_iCopiedN[4] = {};
        std::vector<int> m_vTransformed;
        int m_iSummed[4] = {};
        int m_iDest[4] = {};
        int m_iSized = 0;
        int* m_pPeek = nullptr;
        int m_iTyped = 0;
        int m_iScanned = 0;
        int m_iNever = 0;
        int m_iOff = 0, m_iClassOff = 0, m_iSizeOff = 0, m_iLiveOn = 0, m_iLiveElse = 0, m_iRunTime = 0;
        int m_iTaken = 0;
        static constexpr bool c_bTrace = false;
        int Run(const char* text);
        void Set(int v);
    };
    class Base { public: virtual ~Base() = default; virtual int Value() { return 0; } };
    class Unmade : public Base {
    public:
        Unmade() { m_iMade = 1; }
        int Value() override { return m_iMade + m_iUnmadeRead; }
        int m_iMade = 0;
        int m_iUnmadeRead = 0;
    };
    class Made : public Base {
    public:
        int Value() override { return m_iMadeRead; }
        int m_iMadeRead = 0;
    };
    class Parent { public: Parent() { m_iParent = 2; } virtual ~Parent() = default; virtual int Get() { return m_iParent; } int m_iParent = 0; };
    class Child : public Parent { public: int Get() override { return m_iChild; } int m_iChild = 0; };
"""

PATTERNS_CPP = """
    #include "Pat.h"
    constexpr bool kOff = false;
    void Patterns::Set(int v) {
        m_bound = Pair{v, v};
        m_iTieA = v;
        m_iTieB = v;
        m_iCopied[0] = v;
        m_iCopiedN[0] = v;
        m_vTransformed.push_back(v);
        m_iSummed[0] = v;
        m_iSized = v;
        static int peek = 0;
        m_pPeek = &peek;
        m_iTyped = v;
    }
    int Patterns::Run(const char* text) {
        auto [a, b] = m_bound;
        auto& [from, to] = m_span;
        from = 6;
        int x = 0, y = 0;
        std::tie(x, y) = std::tie(m_iTieA, m_iTieB);
        int out[4] = {};
        std::copy(std::begin(m_iCopied), std::end(m_iCopied), out);
        std::copy_n(m_iCopiedN, 4, out);
        std::vector<int> t(4);
        std::transform(m_vTransformed.begin(), m_vTransformed.end(), t.begin(), [](int v) { return v + 1; });
        int sum = std::accumulate(std::begin(m_iSummed), std::end(m_iSummed), 0);
        std::copy(std::begin(out), std::end(out), std::begin(m_iDest));
        int size = static_cast<int>(sizeof(m_iSized) + sizeof m_iSized + sizeof(*m_pPeek));
        decltype(m_iTyped) typed = 3;
        std::sscanf(text, "%d", &m_iScanned);
        if (false) m_iNever = 2;
        if (kOff) m_iOff = 2;
        if (c_bTrace) m_iClassOff = 2;
        if (sizeof(int) == 0) m_iSizeOff = 2;
        if (!kOff && sizeof(int) >= 2) m_iLiveOn = 2; else m_iLiveElse = 2;
        const bool bAsked = text[0] == '1';
        if (bAsked) m_iRunTime = 2;
        int taken = std::exchange(m_iTaken, 0);
        return a + b + m_span.iFrom + m_span.iTo + x + y + out[0] + t[0] + sum + size + typed + m_iScanned + m_iNever + taken + m_iDest[1] +
               m_iOff + m_iClassOff + m_iSizeOff + m_iLiveOn + m_iLiveElse + m_iRunTime;
    }
    int main() {
        Patterns p;
        p.Set(2);
        std::unique_ptr<Base> made = std::make_unique<Made>();
        Child child;
        return p.Run("1") + made->Value() + child.Get();
    }
"""

PATTERN_CASES = [
    # (member, what the check must find, how it comes about)
    ("Pair::iA", "", "read by a structured binding's copy"),
    ("Patterns::m_span", "", "written through a structured binding of a reference"),
    ("Span::iFrom", "", "the binding names this field"),
    ("Span::iTo", UNWRITTEN, "a binding only read"),
    ("Patterns::m_iTieA", "", "a source of std::tie"),
    ("Patterns::m_iCopied", "", "the source range of std::copy"),
    ("Patterns::m_iCopiedN", "", "the source of std::copy_n"),
    ("Patterns::m_vTransformed", "", "the source range of std::transform"),
    ("Patterns::m_iSummed", "", "the range of std::accumulate through std::begin"),
    ("Patterns::m_iDest", "", "a copy's destination is written"),
    ("Patterns::m_iSized", UNREAD, "only in sizeof"),
    ("Patterns::m_pPeek", UNREAD, "only dereferenced in sizeof"),
    ("Patterns::m_iTyped", UNREAD, "only in decltype"),
    ("Patterns::m_iScanned", "", "a target of sscanf"),
    ("Patterns::m_iNever", UNWRITTEN, "written only under if (false)"),
    ("Patterns::m_iOff", UNWRITTEN, "written only under a constexpr flag that is false"),
    ("Patterns::m_iClassOff", UNWRITTEN, "written only under the class's static constexpr flag"),
    ("Patterns::m_iSizeOff", UNWRITTEN, "written only under a sizeof test that never holds"),
    ("Patterns::m_iLiveOn", "", "written under a constant condition that holds"),
    ("Patterns::m_iLiveElse", UNWRITTEN, "written only in the else of a constant condition that holds"),
    ("Patterns::m_iRunTime", "", "written under a const flag set at run time"),
    ("Patterns::m_iTaken", UNWRITTEN, "std::exchange gives its start back"),
    ("Unmade::m_iUnmadeRead", DORMANT, "read by an override of a class nothing makes"),
    ("Unmade::m_iMade", DORMANT, "written by the constructor of a class nothing makes"),
    ("Made::m_iMadeRead", UNWRITTEN, "read by an override of a class make_unique makes"),
    ("Child::m_iChild", UNWRITTEN, "read by an override of a class made as a local"),
    ("Parent::m_iParent", "", "written by the constructor of a base of a made class"),
]


class WordCheckPatternFixture(ListedRun, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        make_tree(cls, {"src/Pat.h": PATTERNS_H, "src/Pat.cpp": PATTERNS_CPP})

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_each_pattern_counts_as_it_runs(self):
        rc, out = self.run_check({}, ["--write-only"])
        self.assertEqual(rc, 1, out)
        for member, want, how in PATTERN_CASES:
            with self.subTest(member, how=how):
                self.assertEqual(self.kind(out, member), want, out)
        self.assertIn("Patterns::m_iTaken: read here, written nowhere (only put back to its start, counted down "
                      "or emptied, by: Patterns::Run)", out)


if __name__ == "__main__":
    unittest.main()
