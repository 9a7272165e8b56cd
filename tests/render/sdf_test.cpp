// The sprite-file reader against files made by the writer: layout, scaling, substitutions, refusals.
#include "formats/SdfWriter.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using formats::SdfFile;
using formats::SdfFrame;
using formats::SdfModule;
using formats::SdfMotion;
using testing_support::TempDir;

namespace {

// Gives each test an empty directory as the only search path, so bare names such as "unit" resolve
// to files the test wrote. The shared sprite gets its defaults before a load and is released in
// TearDown. A test that loads into a sprite of its own has to call ReleaseSDFData itself.
class SdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::files::SetSearchPaths({dir.Path()});
        sprite.SetDefaults();
    }
    void TearDown() override {
        CXSprite::ReleaseSDFData(sprite);
        plat::files::Reset();
    }
    // The two forms differ in extension, so both can exist under one name.
    void Save(const std::string& name, const SdfFile& file, bool compressed = false) {
        dir.Write(name + (compressed ? ".sdf.ccz" : ".sdf"),
                  compressed ? formats::WriteSdfCompressed(file) : formats::WriteSdf(file));
    }
    TempDir dir;
    VXSPRITE sprite{};
};

// The smallest readable file with a chosen module in it. The align value is a percentage for the
// whole file: 100 keeps positions and sizes as they are.
SdfFile OneModule(int align, SdfModule module) {
    SdfFile file = formats::SingleModuleSdf(1, 1);
    file.align = align;
    file.motions[0].frames[0].modules[0] = module;
    return file;
}

TEST_F(SdfTest, OneMotionFrameModuleIs500BytesAndRoundTrips) {
    SdfFile file;
    SdfModule m;
    // Nearly all values differ from each other, so two fields read in the wrong order would show.
    m.srcX1 = 3, m.srcY1 = 4, m.srcX2 = 40, m.srcY2 = 30, m.dstX = -20, m.dstY = -50, m.rotate = 45, m.skew = 6;
    m.flipV = 1, m.flipH = 1, m.code = 7, m.scaleW = 50, m.scaleH = -25, m.pivotX = 2, m.pivotY = -3;
    m.tiltX = 30, m.tiltY = 60;
    SdfFrame f;
    f.skew = 10, f.mirror = 1, f.rotate = 90, f.pivotX = 5, f.pivotY = 6, f.scale = 20, f.extra = 77;
    // A box is given as left, top, right, bottom.
    f.boxes[0] = {-10, -40, 12, 0};
    f.boxes[3] = {5, 5, 5, 9}; // right <= left: empty
    // These three have no fields of their own after loading: the tilt comes back as left and right
    // of box 6 and the delay as left of box 7.
    f.tiltX = 15, f.tiltY = 25, f.delayPercent = 250;
    f.modules.push_back(m);
    file.motions.push_back({.delayPercent = 150, .frames = {f}});
    const auto bytes = formats::WriteSdf(file);
    ASSERT_EQ(bytes.size(), 500u);
    dir.Write("unit.sdf", bytes);

    // The third argument, 1, keeps the file name in the sprite; with 0 the pointer stays null, as
    // the next test checks.
    ASSERT_EQ(CXTextureLoader::SDF("unit", &sprite, 1, 0), &sprite);
    EXPECT_EQ(sprite.bLoaded, 1);
    EXPECT_STREQ(sprite.pFileName, "unit");
    ASSERT_EQ(sprite.nSprCount, 1);
    EXPECT_EQ(sprite.iAlignScale, 100);
    const VXSPRITEMOTION& motion = sprite.pMotion[0];
    // Stored as a percentage: 150 / 100 = 1.5.
    EXPECT_FLOAT_EQ(motion.fDelay, 1.5f);
    ASSERT_EQ(motion.nFrameCount, 1);
    const VXSPRITEFRAME& fr = motion.pFrame[0];
    EXPECT_EQ(fr.iSkew, 10);
    EXPECT_EQ(fr.iMirror, 1);
    EXPECT_EQ(fr.iRotate, 90);
    EXPECT_EQ(fr.iPivotX, 5);
    EXPECT_EQ(fr.iPivotY, 6);
    EXPECT_EQ(fr.iScale, 20);
    EXPECT_EQ(fr.iExtra, 77);
    // The module indices form a half-open range, so 0 to 1 is one module.
    EXPECT_EQ(fr.iModuleStart, 0);
    EXPECT_EQ(fr.iModuleEnd, 1);
    EXPECT_EQ(fr.rcBoxLeft[0], -10);
    EXPECT_EQ(fr.rcBoxTop[0], -40);
    EXPECT_EQ(fr.rcBoxRight[0], 12);
    EXPECT_EQ(fr.rcBoxBottom[0], 0);
    // An empty box is read as four zeros, its bottom of 9 included. The OR is 0 only if all four
    // are.
    EXPECT_EQ(fr.rcBoxLeft[3] | fr.rcBoxTop[3] | fr.rcBoxRight[3] | fr.rcBoxBottom[3], 0);
    EXPECT_EQ(fr.rcBoxLeft[6], 15);
    EXPECT_EQ(fr.rcBoxRight[6], 25);
    EXPECT_EQ(fr.rcBoxLeft[7], 250);
    ASSERT_EQ(fr.nModuleCount, 1);
    const VXSPRITEMODULE& md = fr.pModule[0];
    EXPECT_EQ(md.iSrcX1, 3);
    EXPECT_EQ(md.iSrcY1, 4);
    EXPECT_EQ(md.iSrcX2, 40);
    EXPECT_EQ(md.iSrcY2, 30);
    EXPECT_EQ(md.iDstX, -20);
    EXPECT_EQ(md.iDstY, -50);
    EXPECT_EQ(md.iRotate, 45);
    EXPECT_EQ(md.iSkew, 6);
    EXPECT_EQ(md.bFlipV, 1);
    EXPECT_EQ(md.bFlipH, 1);
    EXPECT_EQ(md.iCode, 7);
    EXPECT_EQ(md.iScaleW, 50);
    EXPECT_EQ(md.iScaleH, -25);
    EXPECT_EQ(md.iPivotX, 2);
    EXPECT_EQ(md.iPivotY, -3);
    EXPECT_EQ(md.iTiltX, 30);
    EXPECT_EQ(md.iTiltY, 60);
}

TEST_F(SdfTest, AlignFiftyHalvesPositionsAndSizesInSinglePrecision) {
    SdfModule m;
    // Odd numbers make the halves visible: 31 gives 15.5 and is read as 15, 41 gives 20.5 and is
    // read as 20.
    m.srcX1 = 10, m.srcY1 = 20, m.srcX2 = 31, m.srcY2 = 41, m.dstX = -7, m.skew = 3, m.pivotX = 9;
    m.rotate = 33, m.scaleW = 40; // not scaled
    SdfFile file = OneModule(50, m);
    file.motions[0].frames[0].pivotX = -5;
    file.motions[0].frames[0].boxes[1] = {-11, 0, 21, 3};
    Save("half", file);
    ASSERT_TRUE(CXTextureLoader::SDF("half", &sprite, 0, 0));
    EXPECT_EQ(sprite.pFileName, nullptr);
    EXPECT_EQ(sprite.iAlignScale, 50);
    const VXSPRITEFRAME& fr = sprite.pMotion[0].pFrame[0];
    const VXSPRITEMODULE& md = fr.pModule[0];
    EXPECT_EQ(md.iSrcX1, 5);
    EXPECT_EQ(md.iSrcY1, 10);
    EXPECT_EQ(md.iSrcX2, 15);
    EXPECT_EQ(md.iSrcY2, 20);
    EXPECT_EQ(md.iDstX, -3); // truncated towards zero
    EXPECT_EQ(md.iSkew, 1);
    EXPECT_EQ(md.iPivotX, 4);
    EXPECT_EQ(md.iRotate, 33);
    EXPECT_EQ(md.iScaleW, 40);
    // Frame pivots and boxes are cut the same way: -5 gives -2.5 and then -2, -11 gives -5, 21
    // gives 10 and 3 gives 1.
    EXPECT_EQ(fr.iPivotX, -2);
    EXPECT_EQ(fr.rcBoxLeft[1], -5);
    EXPECT_EQ(fr.rcBoxRight[1], 10);
    EXPECT_EQ(fr.rcBoxBottom[1], 1);
}

// A damaged align (found by fuzzing: 1929379890) scales values past the int range; they are held at
// the limits instead of converting out of range.
TEST_F(SdfTest, ValuesScaledPastTheIntRangeAreHeldAtTheLimits) {
    SdfModule m;
    m.srcX2 = 1000, m.dstX = -1000, m.pivotX = 0;
    // 1000 * 1929379890 / 100 is about 19.3 billion, while an int ends near 2.1 billion. Negative
    // values go to the lower limit, and 0 stays 0.
    SdfFile file = OneModule(1929379890, m);
    file.motions[0].frames[0].pivotY = 700;
    file.motions[0].frames[0].boxes[0] = {-500, -500, 500, 500};
    Save("huge", file);
    ASSERT_TRUE(CXTextureLoader::SDF("huge", &sprite, 0, 0));
    const VXSPRITEFRAME& fr = sprite.pMotion[0].pFrame[0];
    EXPECT_EQ(fr.pModule[0].iSrcX2, INT32_MAX);
    EXPECT_EQ(fr.pModule[0].iDstX, INT32_MIN);
    EXPECT_EQ(fr.pModule[0].iPivotX, 0);
    EXPECT_EQ(fr.iPivotY, INT32_MAX);
    EXPECT_EQ(fr.rcBoxLeft[0], INT32_MIN);
    EXPECT_EQ(fr.rcBoxBottom[0], INT32_MAX);
}

TEST_F(SdfTest, CodeRotationAndSkewSubstitutions) {
    // Codes from 100012 to 199999 lose 100000, so 150000 becomes 50000. The upper end is special:
    // 200000 becomes 0, not 100000. The neighbours 99999 and 200001 are kept as they are.
    struct Case {
        int code, expected;
    } codes[] = {{100012, 12}, {200000, 0}, {150000, 50000}, {99999, 99999}, {199999, 99999}, {200001, 200001}};
    for (const Case& c : codes) {
        SdfModule m;
        m.code = c.code;
        Save("code", OneModule(100, m));
        // A fresh sprite for each case, released at the end of the loop body because TearDown
        // frees only the fixture's own.
        VXSPRITE s{};
        s.SetDefaults();
        ASSERT_TRUE(CXTextureLoader::SDF("code", &s, 0, 0));
        EXPECT_EQ(s.pMotion[0].pFrame[0].pModule[0].iCode, c.expected) << c.code;
        CXSprite::ReleaseSDFData(s);
    }
    // Each row checks two independent rules. A rotation outside 0..9999 is read as 0, so 10000 and
    // -1 are dropped and 9999 stays. A skew below -1000 is read as 0, so -1000 is the last one
    // kept.
    struct FrameCase {
        int rotate, rotateRead, skew, skewRead;
    } frames[] = {{10000, 0, -1000, -1000}, {-1, 0, -1001, 0}, {9999, 9999, -5000, 0}, {0, 0, 1, 1}};
    for (const FrameCase& c : frames) {
        SdfFile file = OneModule(100, SdfModule{});
        file.motions[0].frames[0].rotate = c.rotate;
        file.motions[0].frames[0].skew = c.skew;
        Save("frame", file);
        VXSPRITE s{};
        s.SetDefaults();
        ASSERT_TRUE(CXTextureLoader::SDF("frame", &s, 0, 0));
        EXPECT_EQ(s.pMotion[0].pFrame[0].iRotate, c.rotateRead) << c.rotate;
        EXPECT_EQ(s.pMotion[0].pFrame[0].iSkew, c.skewRead) << c.skew;
        CXSprite::ReleaseSDFData(s);
    }
}

TEST_F(SdfTest, DelayPercentOnlyInRangeAndSourceOriginClampOnlyWithBitmap) {
    for (int delay : {99, 100, 9999, 10000}) {
        SdfFile file = OneModule(100, SdfModule{});
        // The right edge is below the left, so the box counts as empty and would be zeroed. The
        // delay in its left field must survive that, but only from 100 to 9999.
        file.motions[0].frames[0].boxes[7] = {delay, 0, delay - 1, 0}; // empty box, the delay alone
        Save("delay", file);
        VXSPRITE s{};
        s.SetDefaults();
        ASSERT_TRUE(CXTextureLoader::SDF("delay", &s, 0, 0));
        EXPECT_EQ(s.pMotion[0].pFrame[0].rcBoxLeft[7], (delay >= 100 && delay <= 9999) ? delay : 0) << delay;
        CXSprite::ReleaseSDFData(s);
    }
    SdfModule m;
    m.srcX1 = -3, m.srcY1 = -1, m.srcX2 = 10, m.srcY2 = 10;
    Save("neg", OneModule(100, m));
    ASSERT_TRUE(CXTextureLoader::SDF("neg", &sprite, 0, 0));
    // Without a bitmap the negative origin is kept as stored.
    EXPECT_EQ(sprite.pMotion[0].pFrame[0].pModule[0].iSrcX1, -3);
    _MyBitmap bitmap;
    VXSPRITE withBitmap{};
    withBitmap.SetDefaults();
    // Attaching a bitmap before the load is what turns the clamp on: -3 and -1 are then raised to
    // 0.
    withBitmap.pBitmap = &bitmap;
    ASSERT_TRUE(CXTextureLoader::SDF("neg", &withBitmap, 0, 0));
    EXPECT_EQ(withBitmap.pMotion[0].pFrame[0].pModule[0].iSrcX1, 0);
    EXPECT_EQ(withBitmap.pMotion[0].pFrame[0].pModule[0].iSrcY1, 0);
    CXSprite::ReleaseSDFData(withBitmap);
}

TEST_F(SdfTest, MaxMotionsSkipsTheRestAndStillReadsTheirDelays) {
    SdfFile file;
    for (int i = 0; i < 5; ++i) {
        SdfMotion motion;
        motion.delayPercent = 10 * (i + 1);
        // Motion i gets i + 1 frames, so the motions differ in length as well as in delay (10 to
        // 50 percent).
        for (int f = 0; f <= i; ++f)
            motion.frames.push_back(formats::SingleModuleSdf(4, 4).motions[0].frames[0]);
        file.motions.push_back(motion);
    }
    // The extra module makes the frames of motion 1 unequal, which shifts the module start of its
    // second frame.
    file.motions[1].frames[0].modules.push_back(SdfModule{.srcX2 = 9});
    Save("five", file);
    // The last argument limits the motions kept to 2; the other tests pass 0 and get all of them.
    ASSERT_TRUE(CXTextureLoader::SDF("five", &sprite, 0, 2));
    ASSERT_EQ(sprite.nSprCount, 2);
    EXPECT_FLOAT_EQ(sprite.pMotion[0].fDelay, 0.1f);
    EXPECT_FLOAT_EQ(sprite.pMotion[1].fDelay, 0.2f);
    EXPECT_EQ(sprite.pMotion[1].nFrameCount, 2);
    EXPECT_EQ(sprite.pMotion[1].pFrame[0].nModuleCount, 2);
    EXPECT_EQ(sprite.pMotion[1].pFrame[0].pModule[1].iSrcX2, 9);
    // Module indices run on across motions: motion 0 uses index 0, the first frame of motion 1
    // uses 1 and 2, so its second frame starts at 3.
    EXPECT_EQ(sprite.pMotion[1].pFrame[1].iModuleStart, 3);
}

TEST_F(SdfTest, CompressedFormIsReadAndPlainIsPreferred) {
    Save("packed", OneModule(100, SdfModule{.srcX2 = 21}), true);
    ASSERT_TRUE(CXTextureLoader::SDF("packed", &sprite, 0, 0));
    EXPECT_EQ(sprite.pMotion[0].pFrame[0].pModule[0].iSrcX2, 21);

    // The two forms hold different widths, 1 and 2, so the value read tells which file was opened.
    Save("both", OneModule(100, SdfModule{.srcX2 = 1}), true);
    Save("both", OneModule(100, SdfModule{.srcX2 = 2}), false);
    VXSPRITE s{};
    s.SetDefaults();
    ASSERT_TRUE(CXTextureLoader::SDF("both", &s, 0, 0));
    EXPECT_EQ(s.pMotion[0].pFrame[0].pModule[0].iSrcX2, 2);
    CXSprite::ReleaseSDFData(s);

    // A ".ccz" that does not inflate is parsed as it is.
    dir.Write("raw.sdf.ccz", formats::WriteSdf(OneModule(100, SdfModule{.srcX2 = 5})));
    VXSPRITE r{};
    r.SetDefaults();
    ASSERT_TRUE(CXTextureLoader::SDF("raw", &r, 0, 0));
    EXPECT_EQ(r.pMotion[0].pFrame[0].pModule[0].iSrcX2, 5);
    CXSprite::ReleaseSDFData(r);
}

TEST_F(SdfTest, MissingEmptyAndPassedFilesGiveNull) {
    // Created before the loads, because each refusal is told apart by its log line as well as by
    // the null result.
    plat::LogCapture log;
    EXPECT_EQ(CXTextureLoader::SDF("nothing", &sprite, 0, 0), nullptr);
    EXPECT_TRUE(log.Contains("2-2. SDF is null (nothing)"));
    EXPECT_EQ(CXTextureLoader::SDF("", &sprite, 0, 0), nullptr);
    EXPECT_EQ(CXTextureLoader::SDF("x", nullptr, 0, 0), nullptr);

    // A file that exists but has no bytes gets a different message from a missing one, with the
    // extension in the name.
    dir.Write("empty.sdf", std::string());
    EXPECT_EQ(CXTextureLoader::SDF("empty", &sprite, 0, 0), nullptr);
    EXPECT_TRUE(log.Contains("not find sdf, CXTextureLoader::SDF, (empty.sdf)"));

    // A well-formed header with no motions is refused too, and the sprite is left without a motion
    // array.
    Save("none", SdfFile{});
    EXPECT_EQ(CXTextureLoader::SDF("none", &sprite, 0, 0), nullptr);
    EXPECT_TRUE(log.Contains("SprFileHeader.nSprCount (0)"));
    EXPECT_EQ(sprite.nSprCount, 0);
    EXPECT_EQ(sprite.pMotion, nullptr);

    Save("ok", formats::SingleModuleSdf(2, 2));
    // The pass flag works once: the load that meets it returns null and clears it, so the same
    // file loads on the next call.
    CXTextureLoader::m_bPassSDF = 1;
    EXPECT_EQ(CXTextureLoader::SDF("ok", &sprite, 0, 0), nullptr);
    EXPECT_EQ(CXTextureLoader::m_bPassSDF, 0);
    EXPECT_EQ(CXTextureLoader::SDF("ok", &sprite, 0, 0), &sprite);
}

// Each motion keeps the widest |right edge| of its body boxes (2-4) over its frames, plus one; the attack
// boxes do not count, and a bound past the int range is left unknown (0).
TEST_F(SdfTest, MotionsKeepTheirBodyEdgeBound) {
    SdfFile file = formats::SingleModuleSdf(4, 4);
    // The copy is made before the boxes are set, so b has none of the boxes given to a.
    SdfFrame a = file.motions[0].frames[0], b = a;
    a.boxes[0] = {0, -10, 300, 0}; // attack box, wider than any body box
    a.boxes[2] = {-30, -80, -5, 0};
    a.boxes[3] = {0, -80, 40, 0};
    b.boxes[4] = {-70, -80, -55, 0};
    file.motions.push_back({.frames = {a, b}});
    Save("bounds", file);
    ASSERT_TRUE(CXTextureLoader::SDF("bounds", &sprite, 0, 0));
    // The added one keeps a known width of 0 apart from the 0 that means unknown.
    EXPECT_EQ(sprite.pMotion[0].iBodyEdgeBound, 1); // no body box: known, 0 wide
    // The right edges are -5, 40 and -55, so the widest is 55 and the bound 56. The left edge at
    // -70 does not count.
    EXPECT_EQ(sprite.pMotion[1].iBodyEdgeBound, 56);

    VXSPRITE huge{};
    huge.SetDefaults();
    SdfFile wide = OneModule(1929379890, SdfModule{});
    // Scaled by this align, 500 passes the int range, so the motion gets no bound even though the
    // box itself is held at the limits.
    wide.motions[0].frames[0].boxes[3] = {-500, -500, 500, 500};
    Save("huge", wide);
    ASSERT_TRUE(CXTextureLoader::SDF("huge", &huge, 0, 0));
    EXPECT_EQ(huge.pMotion[0].iBodyEdgeBound, 0);
    CXSprite::ReleaseSDFData(huge);
}

TEST_F(SdfTest, MotionWithoutFramesStaysEmptyAndTheReadGoesOn) {
    SdfFile file;
    // The first motion has no frames. Its header must still be stepped over correctly, or the
    // second motion would be read from the wrong place.
    file.motions.push_back(SdfMotion{});
    file.motions.push_back(formats::SingleModuleSdf(3, 3).motions[0]);
    Save("gap", file);
    plat::LogCapture log;
    ASSERT_TRUE(CXTextureLoader::SDF("gap", &sprite, 0, 0));
    // The leading (0) is the index of the motion, the last one its frame count.
    EXPECT_TRUE(log.Contains("(0) FrameInfoHeader.nFrameCount (0)"));
    EXPECT_EQ(sprite.pMotion[0].nFrameCount, 0);
    EXPECT_EQ(sprite.pMotion[0].pFrame, nullptr);
    EXPECT_EQ(sprite.pMotion[1].pFrame[0].pModule[0].iSrcX2, 3);
}

TEST_F(SdfTest, TruncatedOrInconsistentFilesAreRefused) {
    const auto good = formats::WriteSdf(formats::SingleModuleSdf(8, 8));
    ASSERT_EQ(good.size(), 500u);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    // The cuts fall in different records: 10 and 19 inside the 20-byte file header, 60 inside the
    // motion header that ends at 68, the others in the frame's data. The last one lacks a single
    // byte.
    for (size_t cut : {10u, 19u, 60u, 250u, 480u, 499u})
        cases.push_back({"truncated", {good.begin(), good.begin() + cut}});
    // Each patch changes one integer in a fresh copy of the valid file, so only that value can
    // cause the refusal. The copy goes through memcpy because an offset such as 1 is not aligned
    // for an int32_t.
    auto patch = [&](size_t offset, int32_t value) {
        auto b = good;
        std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    cases.push_back({"motion count past the end", patch(1, 3)});
    cases.push_back({"negative motion count", patch(1, -1)});
    // The motion header starts at byte 20 and holds its frame count 16 bytes in. A huge count must
    // be refused by comparing it with the file's size, before it is used to allocate.
    cases.push_back({"huge frame count", patch(20 + 16, 0x7fffffff)});
    cases.push_back({"negative frame count", patch(20 + 16, -2)});
    // The frame starts at byte 68 with its module end 28 bytes in. The start is 0, so -1 lies
    // below it, and 40 asks for modules that a 500-byte file cannot hold.
    cases.push_back({"module end below start", patch(68 + 28, -1)});
    cases.push_back({"module end past the end", patch(68 + 28, 40)});
    for (const Case& c : cases) {
        // Rewrites the same name for each case, so the expected log line stays the same.
        dir.Write("bad.sdf", c.bytes);
        VXSPRITE s{};
        s.SetDefaults();
        plat::LogCapture log;
        EXPECT_EQ(CXTextureLoader::SDF("bad", &s, 0, 0), nullptr) << c.what << " " << c.bytes.size();
        EXPECT_TRUE(log.Contains("damaged file (bad.sdf)")) << c.what;
        // A refused load leaves no motion array behind, which is why this loop needs no
        // ReleaseSDFData.
        EXPECT_EQ(s.pMotion, nullptr);
        EXPECT_EQ(s.bLoaded, 0);
    }
}

} // namespace
