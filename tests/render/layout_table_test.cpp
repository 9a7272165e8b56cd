/*
 * Checks how CXStateGlobalLoader splits one flat list of 56 numbers into its six groups. The
 * values count up in file order, so a number found in a field tells which position it was read
 * from, and an added 100 tells a second set from the first. Tables reach the loader either as
 * files on a temporary search path, read by the constructor, or as text passed to LoadData.
 */
#include "render/CXStateGlobalLoader.h"

#include "PackageFixture.h"
#include "formats/LayoutTableWriter.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"

namespace {

// The values 1..56 in file order (value n is n, or n + 0.5 for the reals).
formats::LayoutSet CountingSet(float add = 0.0f) {
    // Positions: 1-10 the five clipping pairs, 11 the int, 12-39 seven controller areas of four,
    // 40-42 group 3, 43-46 group 4, 47 the fade and 48-56 group 6.
    formats::LayoutSet s;
    float n = 1.0f;
    auto next = [&n, add] { return (n++) + 0.5f + add; };
    for (XStateVec2* v : {&s.clipping.vMapSort, &s.clipping.vDeleteEnemy, &s.clipping.vCreateEnemy, &s.clipping.vRender,
                          &s.clipping.vCollide}) {
        v->x = next();
        v->y = next();
    }
    s.clipping.iClipDeleteEnemy = int(n++ + add);
    // Area 6 has no place in the file, so it is skipped here and is expected to be 0 after
    // loading.
    for (size_t r : {0, 1, 2, 3, 4, 5, 7}) {
        XJoyStickArea& a = s.joyStick.vArea[r];
        // Values in braces are evaluated from left to right, so the four calls number the members
        // in order.
        a = {next(), next(), next(), next()};
    }
    for (float& v : s.group03)
        v = next();
    for (float& v : s.group04)
        v = next();
    s.fadeFrames = next();
    for (float& v : s.group06)
        v = next();
    return s;
}

// The first count values of CountingSet(add) as plain numbers.
std::string CountingValues(int count, float add = 0.0f) {
    std::string text;
    for (int v = 1; v <= count; ++v)
        text += (v == 11 ? std::to_string(int(11 + add)) : formats::FormatStatNumber(float(v) + 0.5f + add)) + " ";
    return text;
}

class LayoutTableTest : public PackageFixture {};

void ExpectCountingSet(const CXStateGlobalLoader& g, float add) {
    ASSERT_TRUE(g.m_pXClipping && g.m_pXJoyStick && g.m_pXGroup03 && g.m_pXGroup04 && g.m_pFadeFrames && g.m_pXGroup06);
    EXPECT_EQ(g.m_pXClipping->vMapSort.x, 1.5f + add);
    EXPECT_EQ(g.m_pXClipping->vRender.y, 8.5f + add);
    EXPECT_EQ(g.m_pXClipping->iClipDeleteEnemy, int(11 + add));
    EXPECT_EQ(g.m_pXJoyStick->vArea[0].x, 12.5f + add);
    EXPECT_EQ(g.m_pXJoyStick->vArea[5].h, 35.5f + add);
    EXPECT_EQ(g.m_pXJoyStick->vArea[6].x, 0.0f);
    EXPECT_EQ(g.m_pXJoyStick->vArea[7].x, 36.5f + add);
    EXPECT_EQ(g.m_pXJoyStick->vArea[7].h, 39.5f + add);
    // The file holds three values for this group of four; the slot at index 2 is not read and
    // stays 0.
    const std::array<float, 4> group3 = {40.5f + add, 41.5f + add, 0.0f, 42.5f + add};
    EXPECT_EQ(*g.m_pXGroup03, group3);
    EXPECT_EQ((*g.m_pXGroup04)[3], 46.5f + add);
    EXPECT_EQ(*g.m_pFadeFrames, 47.5f + add);
    EXPECT_EQ((*g.m_pXGroup06)[0], 48.5f + add);
    EXPECT_EQ((*g.m_pXGroup06)[8], 56.5f + add);
}

} // namespace

TEST_F(LayoutTableTest, ConstructorReadsTheGroups) {
    WriteTable("state_global", formats::WriteLayoutTable({CountingSet()}));
    plat::LogCapture log;
    CXStateGlobalLoader g;
    ExpectCountingSet(g, 0.0f);
    EXPECT_TRUE(log.Contains("m_pXClipping->vMapSort: 1.50 2.50 "));
    EXPECT_TRUE(log.Contains("m_pXClipping->vCollide: 9.50 10.50 "));
    EXPECT_TRUE(log.Contains("m_pXClipping->iClipDeleteEnemy: 11 "));
    EXPECT_EQ(log.Count("#end "), 1);
    EXPECT_FALSE(log.Contains("CXStateGlobalLoader,"));
}

TEST_F(LayoutTableTest, HeadingsAndCompressedFormReadTheSame) {
    struct Case {
        const char* name;
        bool headings, ccz, gzip;
    };
    for (Case c : {Case{"plain numbers", false, false, false}, Case{"headings", true, false, false},
                   Case{"ccz", true, true, false}, Case{"gzip ccz", false, true, true}}) {
        // A new folder per case replaces the search path, so the compressed cases cannot pick up a
        // plain file written by an earlier one.
        testing_support::TempDir dir;
        plat::files::SetSearchPaths({dir.Path()});
        std::string text = formats::WriteLayoutTable({CountingSet()}, c.headings);
        if (c.ccz)
            dir.Write("state_global.txt.ccz", formats::WriteCcz(text, c.gzip));
        else
            dir.Write("state_global.txt", text);
        CXStateGlobalLoader g;
        SCOPED_TRACE(c.name);
        ExpectCountingSet(g, 0.0f);
    }
    // Headings of the kind a hand-written file carries.
    CXStateGlobalLoader g;
    std::string text = formats::WriteLayoutTable({CountingSet()}, false);
    // Only the first two numbers are dressed up, and the added bracket is not closed: words, the
    // equals sign, the bracket and the comma must all be passed over without shifting the values.
    g.LoadData("vMapSort = (" + text.substr(0, text.find(' ')) + ", " + text.substr(text.find(' ') + 1));
    ExpectCountingSet(g, 0.0f);
}

TEST_F(LayoutTableTest, FurtherSetReplacesTheGroupsAsItGoes) {
    CXStateGlobalLoader g;
    g.LoadData(formats::WriteLayoutTable({CountingSet(), CountingSet(100.0f)}));
    ExpectCountingSet(g, 100.0f);

    // A second set cut inside group 3: groups 1-3 are the second set's (group 3 partly read),
    // groups 4-6 are still the first set's.
    g.LoadData(CountingValues(56) + CountingValues(40, 100.0f));
    // Forty values are 11 + 28 + 1, so the second set ends after the first number of group 3. That
    // group was begun afresh, so its other slots are 0 and not the first set's 41.5 and 42.5.
    EXPECT_EQ(g.m_pXClipping->vMapSort.x, 101.5f);
    EXPECT_EQ(g.m_pXJoyStick->vArea[7].h, 139.5f);
    const std::array<float, 4> group3 = {140.5f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(*g.m_pXGroup03, group3);
    EXPECT_EQ((*g.m_pXGroup04)[3], 46.5f);
    EXPECT_EQ(*g.m_pFadeFrames, 47.5f);
}

TEST_F(LayoutTableTest, MissingOrShortTableGivesEveryGroupAndAFade) {
    struct Case {
        const char* name;
        int values; // how many of the 56 values the file holds; -1: no file
        float fade;
        int missingGroups;
    };
    // The fade is not among the missing groups because it has its own default, which leaves five.
    // A group counts as present once reading has begun in it: 20 values reach the controller and
    // leave groups 3, 4 and 6 missing, while 50 values end inside group 6 and leave none.
    const Case cases[] = {
        {"missing file", -1, 30.0f, 5},
        {"empty file", 0, 30.0f, 5},
        {"cut inside the controller", 20, 30.0f, 3},
        {"cut before the fade", 46, 30.0f, 1},
        {"cut after the fade", 50, 47.5f, 0},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        plat::files::SetSearchPaths({dir.Path()});
        // -1 leaves the folder without the file, while 0 writes an empty one; just the first is
        // logged as a null TXT.
        if (c.values >= 0) {
            dir.Write("state_global.txt", CountingValues(c.values));
        }
        plat::LogCapture log;
        CXStateGlobalLoader g;
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(g.m_pXClipping && g.m_pXJoyStick && g.m_pXGroup03 && g.m_pXGroup04 && g.m_pFadeFrames &&
                    g.m_pXGroup06);
        EXPECT_EQ(*g.m_pFadeFrames, c.fade);
        EXPECT_EQ(log.Contains("fade length missing or not positive, using 30 frames"), c.fade == 30.0f);
        EXPECT_EQ(log.Contains("2-2. TXT is null (state_global.txt.ccz)"), c.values < 0);
        if (c.missingGroups)
            EXPECT_TRUE(log.Contains(std::to_string(c.missingGroups) + " groups missing in the table"));
        else
            EXPECT_FALSE(log.Contains("groups missing"));
        // The listing of values is expected for a complete set, and none of these cases holds one.
        EXPECT_FALSE(log.Contains("m_pXClipping->"));
    }
}

TEST_F(LayoutTableTest, FadeThatIsNotPositiveBecomesTheDefault) {
    for (float fade : {0.0f, -5.0f}) {
        formats::LayoutSet s = CountingSet();
        s.fadeFrames = fade;
        WriteTable("state_global", formats::WriteLayoutTable({s}));
        CXStateGlobalLoader g;
        EXPECT_EQ(*g.m_pFadeFrames, CXStateGlobalLoader::c_fDefaultFadeFrames) << fade;
        // Replacing the fade must not shift the reading: the value after it still lands in group
        // 6.
        EXPECT_EQ((*g.m_pXGroup06)[0], 48.5f);
    }
    CXStateGlobalLoader g;
    g.Release();
    EXPECT_FALSE(g.m_pFadeFrames);
    EXPECT_FALSE(g.m_pXClipping);
}
