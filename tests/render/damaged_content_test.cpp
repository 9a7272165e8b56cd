// Damaged content files read through the product's loaders: one warning line each, and the fallback.
#include "DrawFixture.h"

#include "formats/SdfWriter.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXStateGlobalLoader.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include "platform/Log.h"
#include "platform/Screenshot.h"

#include <climits>
#include <functional>
#include <string>

using namespace draw_test;

namespace {

// Textures loaded through CXTextureLoader outlive the object that asked for them, so they are
// released here, before the fixture's own teardown, even for a test that never calls Release
// itself.
class DamagedContentTest : public DrawTest {
protected:
    void TearDown() override {
        CXTextureLoader::Release();
        DrawTest::TearDown();
    }
};

// The 56 values of the layout table, the clipping group's int (the 11th) written as given.
std::string LayoutTable(const std::string& clipInt) {
    // Ten reals, the int and 45 more values make 10 + 1 + 45 = 56, one whole set. The int stands
    // before the first line break, which is why the warnings name row 1, and the fade length is
    // among the 2s.
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "1.5 ";
    text += clipInt + "\n";
    for (int i = 0; i < 45; ++i)
        text += "2 ";
    return text + "\n#\n";
}

TEST_F(DamagedContentTest, EachDamagedFileGivesOneLineAndTheFallback) {
    // A case runs in two steps: write puts the damaged file into m_dir, then loadAndCheck reads it
    // while the log is captured. A failed ASSERT inside either function leaves just that function,
    // so the comparison of the log still runs.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string line; // the one warning expected, in full
        std::function<void()> loadAndCheck;
    };
    const Case cases[] = {
        {"layout table int past the top of the range",
         [&] { m_dir.Write("state_global.txt", LayoutTable("99999999999")); },
         "CXStateGlobalLoader: state_global: row 1, word \"99999999999\": past the int range, read as 2147483647",
         [] {
             CXStateGlobalLoader g;
             ASSERT_TRUE(g.m_pXClipping && g.m_pFadeFrames);
             EXPECT_EQ(g.m_pXClipping->iClipDeleteEnemy, INT_MAX);
             EXPECT_EQ(*g.m_pFadeFrames, 2.0f); // the rest of the table is read as written
         }},
        {"layout table int past the bottom of the range",
         [&] { m_dir.Write("state_global.txt", LayoutTable("-99999999999999999999999")); },
         "CXStateGlobalLoader: state_global: row 1, word \"-99999999999999999999999\": past the int range, read as "
         "-2147483648",
         [] {
             // This number does not fit 64 bits either, so the clamp to INT_MIN must also hold
             // where a wider integer would overflow.
             CXStateGlobalLoader g;
             ASSERT_TRUE(g.m_pXClipping);
             EXPECT_EQ(g.m_pXClipping->iClipDeleteEnemy, INT_MIN);
         }},
        {"empty text table", [&] { m_dir.Write("damaged_text.txt", ""); },
         "CXSystemFiles: damaged_text: the table holds no lines; its texts stay empty",
         [] {
             CXSystemFiles files;
             files.LoadFileTXT("damaged_text", 5);
             EXPECT_FALSE(files.IsLoadedTXT(5));
             // Asking a table that did not load for a text is allowed and gives an empty string.
             EXPECT_EQ(files.GetGameUIFileTXT(5, 0), "");
         }},
        {"text table of notes only", [&] { m_dir.Write("damaged_text.txt", "{\n // a note\n}\n{\n // another\n}\n"); },
         "CXSystemFiles: damaged_text: the table holds no lines; its texts stay empty",
         [] {
             CXSystemFiles files;
             files.LoadFileTXT("damaged_text", 5);
             EXPECT_FALSE(files.IsLoadedTXT(5));
         }},
        {"text table whose first block is a note",
         [&] { m_dir.Write("damaged_text.txt", "{\n // a note\n}\n{\nsecond\n}\n"); },
         "CXSystemFiles: damaged_text: the first block holds no lines; the table counts as not loaded",
         [] {
             CXSystemFiles files;
             files.LoadFileTXT("damaged_text", 5);
             EXPECT_FALSE(files.IsLoadedTXT(5));
             // The note in block 0 makes the table count as not loaded, yet block 1 was still read
             // and keeps its one line, so IsLoadedTXT does not tell whether later blocks hold
             // texts.
             EXPECT_EQ(files.GetGameUIFileTXTCount(5, 1), 1);
         }},
        {"1 x 1 picture for a 64 x 32 sheet",
         [&] {
             const auto rgba = Solid(1, 1, 255, 255, 255);
             ASSERT_TRUE(plat::WritePNG(m_dir.File("sheet.png"), rgba.data(), 1, 1));
             m_dir.Write("sheet.sdf", formats::WriteSdf(formats::SingleModuleSdf(64, 32)));
         },
         "CXTextureLoader::SDF: sheet.sdf: the modules cut up to 64 x 32 from sheet.png of 1 x 1; drawn clamped to "
         "the texture",
         [&] {
             CXSprite bank;
             ASSERT_NE(bank.Load("sheet", 0, nullptr, "", 0, 0), nullptr);
             ASSERT_EQ(bank.m_iXSpriteCount, 1);
             // The sheet stays loaded and draws, cut down to the one texel there is.
             CXRender2D::m_pSpriteBank = &bank;
             Clear(0, 0, 0);
             CXRender2D::DrawSprite(0, 100, 100, 10, 10, 0, 0, nullptr);
             // Cleared before bank goes out of scope, or the static pointer would dangle in later
             // drawing. The ASSERTs stand before it is set, so an early return cannot leave it
             // behind.
             CXRender2D::m_pSpriteBank = nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        {
            // Capturing starts after the file is written and ends before the release below, so the
            // list holds what loading and checking logged. The whole list is compared: a missing
            // line, a second line or a changed word fails.
            plat::LogCapture log(plat::LogLevel::Warning);
            c.loadAndCheck();
            EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
        }
        CXTextureLoader::Release();
    }
}

// The sound counterparts stay quiet: a sheet inside its picture, a table with lines, a layout table in range.
TEST_F(DamagedContentTest, SoundFilesLogNothing) {
    const auto rgba = Solid(64, 32, 255, 255, 255);
    ASSERT_TRUE(plat::WritePNG(m_dir.File("sheet.png"), rgba.data(), 64, 32));
    m_dir.Write("sheet.sdf", formats::WriteSdf(formats::SingleModuleSdf(64, 32)));
    m_dir.Write("damaged_text.txt", "{\nfirst\n}\n");
    // 2147483647 is the last value that fits, so it gives INT_MAX without a warning; in the
    // damaged case the same result comes from clamping.
    m_dir.Write("state_global.txt", LayoutTable("2147483647"));
    plat::LogCapture log(plat::LogLevel::Warning);
    {
        CXSprite bank;
        ASSERT_NE(bank.Load("sheet", 0, nullptr, "", 0, 0), nullptr);
    }
    CXSystemFiles files;
    files.LoadFileTXT("damaged_text", 5);
    EXPECT_TRUE(files.IsLoadedTXT(5));
    CXStateGlobalLoader g;
    ASSERT_TRUE(g.m_pXClipping);
    EXPECT_EQ(g.m_pXClipping->iClipDeleteEnemy, INT_MAX);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

} // namespace
