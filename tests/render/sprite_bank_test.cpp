// The sprite bank: adding entries, the id index and its clamp, stable entries, the load-job queue.
#include "formats/SdfWriter.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXTextureLoader.h"
#include "support/TestSupport.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

using testing_support::TempDir;

namespace {

// Every test gets the files a.sdf to d.sdf, each with one module whose code is the file's letter,
// so a test can tell which file an entry was read from. The loader's flags are static and would
// outlive a test, so TearDown resets the loader as well as the file paths.
class SpriteBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::files::SetSearchPaths({dir.Path()});
        for (const char* name : {"a", "b", "c", "d"}) {
            formats::SdfFile file = formats::SingleModuleSdf(4, 4);
            file.motions[0].frames[0].modules[0].code = name[0]; // tells the files apart
            dir.Write(std::string(name) + ".sdf", formats::WriteSdf(file));
        }
    }
    void TearDown() override {
        CXTextureLoader::Reset();
        plat::files::Reset();
    }
    // No texture: entries carry only their sprite files.
    void Add(const std::string& name, int id) { bank.Load(name, id, nullptr, "", 1, 0); }
    // Gives the letter of the file behind an entry, or -1 for a null entry. It reads motion, frame
    // and module 0 unchecked, so pass it just entries whose sprite file was loaded.
    static int Code(const VXSPRITE* s) { return s ? s->pMotion[0].pFrame[0].pModule[0].iCode : -1; }

    TempDir dir;
    CXSprite bank;
};

TEST_F(SpriteBankTest, LoadOncePerIdAndReadTheSpriteFile) {
    Add("a", 0);
    // The flags are set ahead of a load that is turned down because id 0 is taken. That load must
    // clear them all the same, or they would apply to whichever load comes next.
    CXTextureLoader::m_bPassSDF = 1;
    CXTextureLoader::m_bSetName = 1;
    EXPECT_EQ(bank.Load("b", 0, nullptr, "", 1, 0), nullptr);
    EXPECT_EQ(CXTextureLoader::m_bPassSDF, 0);
    EXPECT_EQ(CXTextureLoader::m_bSetName, 0);
    ASSERT_EQ(bank.m_iXSpriteCount, 1);
    EXPECT_EQ(bank.m_pXSprite[0].bLoaded, 1);
    EXPECT_EQ(Code(&bank.m_pXSprite[0]), 'a');

    // A separate sprite-file name.
    bank.Load("tex", 1, nullptr, "c", 1, 0);
    // There is no tex.sdf, so reading 'c' shows that the fourth argument, when not empty, replaces
    // the name for the sprite file.
    EXPECT_EQ(Code(&bank.m_pXSprite[1]), 'c');
}

TEST_F(SpriteBankTest, PassPngReservesAnEmptyEntry) {
    // With this flag the load returns null and still adds an entry that holds its id, so a null
    // result alone does not mean that the bank is unchanged.
    CXTextureLoader::m_bPassPNG = 1;
    EXPECT_EQ(bank.Load("a", 5, nullptr, "", 0, 0), nullptr);
    EXPECT_EQ(CXTextureLoader::m_bPassPNG, 0);
    ASSERT_EQ(bank.m_iXSpriteCount, 1);
    EXPECT_EQ(bank.m_pXSprite[0].iID, 5);
    EXPECT_EQ(bank.m_pXSprite[0].nSprCount, 0);
    EXPECT_EQ(bank.m_pXSprite[0].pBitmap, nullptr);
}

TEST_F(SpriteBankTest, MissingPictureOrSpriteFileAddsNothing) {
    plat::LogCapture log;
    // The fifth argument decides how far each load gets: with 0 it stops at the missing picture,
    // with 1 it needs no texture and stops at the missing sprite file.
    EXPECT_EQ(bank.Load("nopicture", 1, nullptr, "", 0, 0), nullptr);
    EXPECT_TRUE(log.Contains("not found: CXTextureLoader::Load nopicture.png"));
    bank.Load("nofile", 2, nullptr, "", 1, 0);
    EXPECT_TRUE(log.Contains("2-1. SDF is null (nofile) ()"));
    EXPECT_EQ(bank.m_iXSpriteCount, 0);
    // bNullBmp: an entry without a bitmap or a sprite file.
    bank.Load("nofile", 3, nullptr, "", 0, 1);
    EXPECT_TRUE(log.Contains("bNullBmp: nofile, 3"));
    ASSERT_EQ(bank.m_iXSpriteCount, 1);
    EXPECT_EQ(bank.m_pXSprite[0].bLoaded, 0);
}

TEST_F(SpriteBankTest, IndexFallsBackToTheLastEntryAndClampsIds) {
    Add("a", 0);
    Add("b", 1);
    Add("d", 3);
    bank.MakeAppendSdf(4);
    ASSERT_EQ(bank.m_pvXSpriteIndex.size(), 4u);
    EXPECT_EQ(Code(bank.GetAppendSDF(0)), 'a');
    EXPECT_EQ(Code(bank.GetAppendSDF(2)), 'd'); // no id 2: the last added entry
    plat::LogCapture log;
    // Four slots hold indices 0 to 3. An index of 4 or 1000 clamps to slot 3, and so does -1,
    // which does not go to slot 0.
    EXPECT_EQ(bank.GetAppendSDF(4), bank.GetAppendSDF(3));
    EXPECT_EQ(bank.GetAppendSDF(-1), bank.GetAppendSDF(3));
    EXPECT_EQ(bank.GetAppendSDF(1000), bank.m_pvXSpriteIndex[3]);
    // The clamp's message goes to the debug hook, which shows nothing: no log line per lookup.
    EXPECT_TRUE(log.Lines().empty());
}

// An empty bank has no last entry to fall back on, so a lookup gives null both before the index is
// built and from its slots afterwards.
TEST_F(SpriteBankTest, EmptyBankIndexHoldsNullSlots) {
    EXPECT_EQ(bank.GetAppendSDF(0), nullptr);
    bank.MakeAppendSdf(3);
    EXPECT_EQ(bank.m_pvXSpriteIndex.size(), 3u);
    EXPECT_EQ(bank.GetAppendSDF(1), nullptr);
}

TEST_F(SpriteBankTest, EntriesAddedAfterTheIndexKeepOldIdsAndEnterNewOnes) {
    Add("a", 0);
    Add("b", 1);
    bank.MakeAppendSdf(4);
    // Both pointers are taken before 191 further loads and compared after them, since callers may
    // hold an entry while the bank grows. The letters are checked too, because an equal address
    // would not show that the contents had been overwritten.
    VXSPRITE* a = bank.GetAppendSDF(0);
    VXSPRITE* b = bank.GetAppendSDF(1);
    // Many additions: a reallocating array would move every entry under the index.
    for (int id = 10; id < 200; ++id)
        bank.Load("c", id, nullptr, "", 1, 0);
    Add("d", 3);
    EXPECT_EQ(bank.GetAppendSDF(0), a);
    EXPECT_EQ(bank.GetAppendSDF(1), b);
    EXPECT_EQ(Code(bank.GetAppendSDF(0)), 'a');
    EXPECT_EQ(Code(bank.GetAppendSDF(1)), 'b');
    EXPECT_EQ(Code(bank.GetAppendSDF(3)), 'd'); // entered into its own slot
    EXPECT_EQ(bank.GetAppendSDF(3)->iID, 3);
    EXPECT_EQ(bank.GetAppendSDF(2), b); // still the fallback of the first build
}

TEST_F(SpriteBankTest, LoadingQueuesOneJobPerIdWithTheCapturedFlags) {
    // Loading copies the flags into the job and clears the static ones, so the job keeps its
    // settings whatever is set before it runs.
    CXTextureLoader::m_bPassSDF = 1;
    CXTextureLoader::m_bPassProgress = 1;
    CXSpriteLoading* job = bank.Loading("a", 7, nullptr, "sdf", 1, 0);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->strName, "a");
    EXPECT_EQ(job->strSDFName, "sdf");
    EXPECT_EQ(job->iID, 7);
    EXPECT_EQ(job->bNoTexture, 1);
    EXPECT_EQ(job->bPassSDF, 1);
    EXPECT_EQ(job->bPassPNG, 0);
    EXPECT_EQ(job->bPassProgress, 1);
    EXPECT_EQ(job->iKind, 0);
    EXPECT_EQ(job->iCount, 1);
    EXPECT_EQ(CXTextureLoader::m_bPassSDF, 0);
    EXPECT_EQ(CXTextureLoader::m_bPassProgress, 0);
    CXTextureLoader::m_bPassPNG = 1;
    // Id 7 is already queued, so a different name does not help: no job is added, yet the flag is
    // used up.
    EXPECT_EQ(bank.Loading("b", 7, nullptr, "", 0, 0), nullptr);
    EXPECT_EQ(CXTextureLoader::m_bPassPNG, 0);
    EXPECT_EQ(bank.m_pvXSpriteLoading.size(), 1u);
    // Moves the index off 0 by hand, so that the check below shows ReleaseLoading setting it back.
    bank.m_iLoadingIndex = 1;
    bank.ReleaseLoading();
    EXPECT_TRUE(bank.m_pvXSpriteLoading.empty());
    EXPECT_EQ(bank.m_iLoadingIndex, 0);
    bank.Loading("b", 8, nullptr, "", 0, 0); // left queued: the destructor deletes it
}

TEST(SpriteRecordTest, FreeStandingRecordsAndSortOrder) {
    TempDir dir;
    plat::files::SetSearchPaths({dir.Path()});
    dir.Write("s.sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    auto* sprite = new VXSPRITE{};
    sprite->iAlignScale = 77;
    sprite->Set(nullptr, 42);
    EXPECT_EQ(sprite->iID, -1);
    EXPECT_EQ(sprite->iKey, 42);
    EXPECT_EQ(sprite->iAlignScale, 77);
    ASSERT_TRUE(CXTextureLoader::SDF("s", sprite, 1, 0));
    // Frees the motion data but keeps the record, which is why the same record can be loaded again
    // below.
    CXSprite::ReleaseSDFAni(sprite);
    EXPECT_EQ(sprite->pMotion, nullptr);
    ASSERT_TRUE(CXTextureLoader::SDF("s", sprite, 0, 0));
    CXSprite::ReleaseSDF(sprite); // modules, frames, motions, name and record

    auto* entries = new VXSPRITE[2]{};
    ASSERT_TRUE(CXTextureLoader::SDF("s", &entries[0], 1, 0));
    ASSERT_TRUE(CXTextureLoader::SDF("s", &entries[1], 0, 0));
    CXSprite::ReleaseSDF(entries, 2);

    VXSPRITE a{}, b{};
    a.iID = 1, b.iID = 2;
    // The order is ascending by id with two exceptions: an id of -1 does not sort before 2, and a
    // null on the left gives false.
    EXPECT_TRUE(CXSprite::OnSpriteSortList(&a, &b));
    EXPECT_FALSE(CXSprite::OnSpriteSortList(&b, &a));
    a.iID = -1;
    EXPECT_FALSE(CXSprite::OnSpriteSortList(&a, &b));
    EXPECT_FALSE(CXSprite::OnSpriteSortList(nullptr, &b));
    // This test has no fixture, so it restores the search paths itself.
    plat::files::Reset();
}

} // namespace
