// Sprite frames through the headless GL: placement with mirror and scale, draw codes, blend modes, boxes.
#include "DrawFixture.h"

#include "render/CXDraw2D.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/XRenderDESC.h"

#include "platform/Log.h"

using namespace draw_test;
using formats::SdfFile;
using formats::SdfModule;

namespace {

// 4 x 2 texture: left 2 x 2 red, right 2 x 2 blue.
std::vector<unsigned char> RedBlue() {
    std::vector<unsigned char> rgba(4 * 2 * 4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = &rgba[size_t(y * 4 + x) * 4];
            p[0] = x < 2 ? 255 : 0, p[1] = 0, p[2] = x < 2 ? 0 : 255, p[3] = 255;
        }
    return rgba;
}

// A frame of two modules: red at (0, 0), blue at (2, 0), each 2 x 2 texels.
SdfFile TwoModules() {
    SdfFile file = formats::SingleModuleSdf(2, 2);
    SdfModule blue;
    blue.srcX1 = 2, blue.srcX2 = 4, blue.srcY2 = 2, blue.dstX = 2;
    file.motions[0].frames[0].modules.push_back(blue);
    return file;
}

const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(DrawTest, TwoModulesLandWithScaleAndMirror) {
    VXSPRITE* sprite = MakeSprite(TwoModules(), MakeBitmap(RedBlue(), 4, 2));
    XRenderDESC desc;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 200, 0}, {}, {10, 10, 1}, &desc);
    // Red covers x 100..119, blue 120..139, y 200..219.
    EXPECT_EQ(At(101, 201), kRed);
    EXPECT_EQ(At(118, 218), kRed);
    EXPECT_EQ(At(121, 201), kBlue);
    EXPECT_EQ(At(138, 218), kBlue);
    EXPECT_EQ(At(141, 210), kBlack);
    EXPECT_EQ(At(110, 221), kBlack);
    EXPECT_EQ(At(110, 198), kBlack);

    Clear(0, 0, 0);
    desc.bFlip = 1;
    CXRender2D::DrawSpriteSDF(sprite, {300, 200, 0}, {}, {10, 10, 1}, &desc);
    // Mirrored about x 300: red 280..299, blue 260..279, each picture flipped too.
    EXPECT_EQ(At(298, 210), kRed);
    EXPECT_EQ(At(281, 210), kRed);
    EXPECT_EQ(At(278, 210), kBlue);
    EXPECT_EQ(At(261, 210), kBlue);
    EXPECT_EQ(At(301, 210), kBlack);
    EXPECT_EQ(At(258, 210), kBlack);

    // A frame mirrored in the file and flipped by the caller is not mirrored.
    sprite->pMotion[0].pFrame[0].iMirror = 1;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 200, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(101, 201), kRed);
    EXPECT_EQ(At(121, 201), kBlue);
}

TEST_F(DrawTest, RotationSkewAndProjectionMoveTheCorners) {
    VXSPRITE* sprite = MakeSprite(TwoModules(), MakeBitmap(RedBlue(), 4, 2));
    XRenderDESC desc;
    // The caller's 90 degrees turn the frame clockwise about the sprite origin: red (0..20, 0..20)
    // goes to (-20..0, 0..20), blue (20..40) below it to (-20..0, 20..40).
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {300, 200, 0}, {0, 0, 90}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(290, 210), kRed);
    EXPECT_EQ(At(290, 230), kBlue);
    EXPECT_EQ(At(310, 210), kBlack);

    // Module skew: the top edge moves right by sx x skew, the bottom edge stays.
    sprite->pMotion[0].pFrame[0].pModule[0].iSkew = 1;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {300, 200, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(301, 218), kRed);
    EXPECT_EQ(At(301, 201), kBlack);
    EXPECT_EQ(At(315, 201), kRed); // blue, drawn later, covers 320 on
    sprite->pMotion[0].pFrame[0].pModule[0].iSkew = 0;

    // Projection at twice the axis depth halves distances to the axis point (568, -60).
    CXGeometry::Reset();
    desc.bProjection = 1;
    desc.fProjectionZ = 2 * CXGeometry::PROJ_AXIS_Z;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {768, 540, 0}, {}, {10, 10, 1}, &desc);
    // Red (768..788, 540..560) lands at (668..678, 240..250).
    EXPECT_EQ(At(670, 242), kRed);
    EXPECT_EQ(At(676, 248), kRed);
    EXPECT_EQ(At(770, 545), kBlack);
    CXGeometry::ResetAll();
}

TEST_F(DrawTest, ScalePercentWidensAndPartScaleStaysCentred) {
    SdfFile file = formats::SingleModuleSdf(2, 2);
    file.motions[0].frames[0].modules[0].scaleW = 50;
    VXSPRITE* sprite = MakeSprite(file, MakeBitmap(Solid(2, 2, 255, 255, 255), 2, 2));
    XRenderDESC desc;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(129, 105)[0], 255); // 30 wide
    EXPECT_EQ(At(131, 105)[0], 0);

    sprite->pMotion[0].pFrame[0].pModule[0].iScaleW = 0;
    desc.AppendModule({0, 0}, nullptr, nullptr);
    desc.pPartsModule[0].fScaleX = 2;
    desc.pPartsModule[0].iBlend = 2;
    desc.pPartsModule[0].vColor = {1, 1, 1, 1};
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(91, 105)[0], 255); // 40 wide about the old centre 110
    EXPECT_EQ(At(129, 105)[0], 255);
    EXPECT_EQ(At(88, 105)[0], 0);
    EXPECT_EQ(At(131, 105)[0], 0);
    desc.Release();
}

// One white module drawn on black: the red channel of its centre for a draw code and descriptor.
struct CodeCase {
    const char* what;
    int code;
    int effect, blend, blendEx, pass;
    PVRTVec4 color2;
    int red, green, blue; // -1: not checked
};

TEST_F(DrawTest, DrawCodesEffectsAndOverridesGiveTheTableColours) {
    const CodeCase cases[] = {
        {"plain, mode 0", 0, 0, 0, 0, 0, {}, 255, -1, -1},
        {"plain, descriptor mode 1", 0, 0, 1, 0, 0, {}, 128, -1, -1},
        {"plain, mode 5 is invisible", 0, 0, 5, 0, 0, {}, 0, -1, -1},
        {"effect 99 hides code 0", 0, 99, 0, 0, 0, {}, 0, -1, -1},
        {"code 1: half white", 1, 0, 0, 0, 0, {}, 128, -1, -1},
        {"2007 under effect 0: mode 12, alpha 7/15", 2007, 0, 0, 0, 0, {}, 119, -1, -1},
        {"2007 with an effect colour: vColor2 in mode 2", 2007, 0, 0, 0, 0, {0.2f, 0.4f, 0.6f, 1}, 51, 102, 153},
        {"2007 under effect 5: hidden", 2007, 5, 0, 0, 0, {}, 0, -1, -1},
        {"2007 under effect 96: mode 0", 2007, 96, 0, 0, 0, {}, 255, -1, -1},
        {"2014: mode 19", 2014, 0, 0, 0, 0, {}, 238, -1, -1},
        {"2000 with pass 20: hidden", 2000, 0, 0, 0, 20, {}, 0, -1, -1},
        {"3050: additive alpha 50", 3050, 0, 0, 0, 0, {}, 50, -1, -1},
        {"3050 with override 10: alpha 50 x 10 / 19", 3050, 0, 0, 10, 0, {}, 26, -1, -1},
        {"3050 with pass 20: hidden", 3050, 0, 0, 0, 20, {}, 0, -1, -1},
        {"9123: colour digits", 9123, 0, 0, 0, 0, {}, 25, 51, 76},
        {"13579: four digits", 13579, 0, 0, 0, 0, {}, 76, 127, 178},
        {"10: half black", 10, 0, 0, 0, 0, {}, 0, -1, -1},
        {"12 under effect 1: grey 70", 12, 1, 0, 0, 0, {}, 178, -1, -1},
        {"12 under effect 101: black", 12, 101, 0, 0, 0, {}, 0, -1, -1},
        {"12 otherwise: mode 0 even with descriptor mode 1", 12, 0, 1, 0, 0, {}, 255, -1, -1},
        {"effect 2 with an override hides coded modules", 1, 2, 0, 1, 0, {}, 0, -1, -1},
        {"override 1 on a plain module", 0, 0, 0, 1, 0, {}, 128, -1, -1},
    };
    VXSPRITE* sprite = MakeSprite(formats::SingleModuleSdf(2, 2), MakeBitmap(Solid(2, 2, 255, 255, 255), 2, 2));
    VXSPRITEMODULE& module = sprite->pMotion[0].pFrame[0].pModule[0];
    for (const CodeCase& c : cases) {
        module.iCode = c.code;
        XRenderDESC desc;
        desc.iEffect = c.effect;
        desc.iBlend = c.blend;
        desc.iBlendEx = c.blendEx;
        desc.iPass = c.pass;
        desc.vColor2 = c.color2;
        desc.vColor = {1, 1, 1, 1};
        Clear(0, 0, 0);
        CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
        const Pixel p = At(110, 110);
        EXPECT_NEAR(p[0], c.red, 1) << c.what;
        if (c.green >= 0) {
            EXPECT_NEAR(p[1], c.green, 1) << c.what;
        }
        if (c.blue >= 0) {
            EXPECT_NEAR(p[2], c.blue, 1) << c.what;
        }
    }
}

TEST_F(DrawTest, BlendModesMixWithTheBackgroundAsTheTableSays) {
    VXSPRITE* sprite = MakeSprite(formats::SingleModuleSdf(2, 2), MakeBitmap(Solid(2, 2, 255, 0, 0), 2, 2));
    struct Case {
        const char* what;
        int blend;
        PVRTVec4 color;
        Pixel expected;
        float darken = 0; // a dying figure's shade: the colour darker, the blend factors the same
    } cases[] = {
        {"0: opaque", 0, {1, 1, 1, 1}, {255, 0, 0, 255}},
        {"1: half over", 1, {1, 1, 1, 1}, {191, 64, 64, 255}},
        {"2 white: additive", 2, {1, 1, 1, 0.5f}, {255, 128, 128, 255}},
        {"2 black: darkens by the texture alpha", 2, {0, 0, 0, 1}, {0, 0, 0, 255}},
        {"2 tint: premultiplied", 2, {0.5f, 0.2f, 0.2f, 1}, {128, 0, 0, 255}},
        {"4 tint: straight alpha", 4, {0.5f, 0.2f, 0.2f, 0.5f}, {128, 64, 64, 255}},
        {"12: alpha 7/15", 12, {1, 1, 1, 1}, {187, 68, 68, 255}},
        {"25: like 0", 25, {1, 1, 1, 1}, {255, 0, 0, 255}},
        {"0 shaded by a quarter", 0, {1, 1, 1, 1}, {191, 0, 0, 255}, 0.25f},
        {"2 white shaded: still additive", 2, {1, 1, 1, 0.5f}, {224, 128, 128, 255}, 0.25f},
    };
    for (const Case& c : cases) {
        XRenderDESC desc;
        desc.iBlend = c.blend;
        desc.vColor = c.color;
        desc.fDarken = c.darken;
        Clear(128, 128, 128);
        CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
        const Pixel p = At(110, 110);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], c.expected[i], 2) << c.what << " channel " << i;
    }
}

TEST_F(DrawTest, PartListSwapsHidesAndReplaces) {
    _MyBitmap* white = MakeBitmap(Solid(2, 2, 255, 255, 255), 2, 2);
    VXSPRITE* sprite = MakeSprite(TwoModules(), MakeBitmap(RedBlue(), 4, 2));
    XRenderDESC desc;
    desc.AppendModule({2, 0}, nullptr, nullptr); // blue module: no bitmap, no blend: hidden
    desc.AppendModule({0, 0}, white, nullptr);   // red module drawn from the white texture
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(105, 105), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(125, 105), kBlack);

    desc.pPartsModule[0].bDisable = 1; // no part for blue now
    desc.bPartsOnly = 1;               // and only parts with their own blend mode draw
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(105, 105), kBlack);
    EXPECT_EQ(At(125, 105), kBlack);
    desc.Release();
    EXPECT_EQ(desc.iPartsModuleCount, 0);
    EXPECT_EQ(desc.pPartsModule, nullptr);

    // A replacement source: the red module drawn from the blue texels, moved by the offset.
    desc.AppendModule({0, 0}, nullptr, nullptr);
    XPartsModule& p = desc.pPartsModule[0];
    p.iBlend = 2;
    p.vColor = {1, 1, 1, 1};
    p.vSrcReplace = {2, 0};
    p.vSrcReplaceSize = {2, 2};
    p.vDstOffset[0] = 10;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(105, 105), kBlack);
    EXPECT_EQ(At(205, 105), kBlue);
    desc.Release();
}

TEST_F(DrawTest, MissingPiecesDrawNothingAndMotionsClamp) {
    _MyBitmap* bitmap = MakeBitmap(RedBlue(), 4, 2);
    SdfFile file = TwoModules();
    file.motions.push_back(file.motions[0]);
    file.motions[1].frames[0].modules.resize(1); // motion 1: red only
    VXSPRITE* sprite = MakeSprite(file, bitmap);
    XRenderDESC desc;
    desc.iCurMotion = 5; // clamped to the last motion
    desc.iCurFrame = 9;  // clamped to the last frame
    Clear(0, 0, 0);
    {
        plat::LogCapture log; // the clamp's message goes to the debug hook, which shows nothing
        CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, &desc);
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(At(105, 105), kRed);
    EXPECT_EQ(At(125, 105), kBlack);

    VXSPRITE bare{};
    bare.SetDefaults();
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(&bare, {100, 100, 0}, {}, {10, 10, 1}, &desc); // no bitmap, no motions
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {10, 10, 1}, nullptr);
    CXRender2D::DrawSpriteSDF(nullptr, {100, 100, 0}, {}, {10, 10, 1}, &desc);
    EXPECT_EQ(At(105, 105), kBlack);
}

TEST_F(DrawTest, ExtremeSourceEdgesDrawWithoutIntOverflow) {
    // Without a bitmap of its own the sprite keeps negative source edges; their width needs more than an int.
    SdfFile file = formats::SingleModuleSdf(2, 2);
    file.motions[0].frames[0].modules[0].srcX1 = -2000000000;
    file.motions[0].frames[0].modules[0].srcX2 = 2000000000;
    file.motions[0].frames[0].modules[0].srcY1 = -2000000000;
    file.motions[0].frames[0].modules[0].srcY2 = 2000000000;
    VXSPRITE* sprite = MakeSprite(file, nullptr);
    ASSERT_EQ(sprite->pMotion[0].pFrame[0].pModule[0].iSrcX1, -2000000000);
    XRenderDESC desc;
    desc.pBitmap = MakeBitmap(Solid(2, 2, 255, 255, 255), 2, 2);
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {1, 1, 1}, &desc);
    // The quad reaches from (100, 100) far past the screen; every texel of the picture is white.
    EXPECT_EQ(At(500, 300), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(50, 50), kBlack);

    // Mirror parity, scale percents and a part's offset at the int limit: odd mirror plus flip is not mirrored.
    VXSPRITEFRAME& frame = sprite->pMotion[0].pFrame[0];
    frame.iMirror = INT32_MAX;
    frame.pModule[0].iScaleW = frame.pModule[0].iScaleH = INT32_MAX;
    frame.pModule[0].iDstX = INT32_MAX - 1;
    frame.pModule[0].iDstY = 0;
    desc.bFlip = 1;
    desc.AppendModule({-2000000000.0f, -2000000000.0f}, nullptr, nullptr);
    desc.pPartsModule[0].iBlend = 2;
    desc.pPartsModule[0].vColor = {1, 1, 1, 1};
    desc.pPartsModule[0].vSrcReplace = {0, 0};
    desc.pPartsModule[0].vSrcReplaceSize = {2, 2};
    desc.pPartsModule[0].vDstOffset[0] = 10;
    Clear(0, 0, 0);
    CXRender2D::DrawSpriteSDF(sprite, {100, 100, 0}, {}, {1, 1, 1}, &desc);
    EXPECT_EQ(At(50, 50), kBlack);
    desc.Release();
}

TEST_F(DrawTest, DrawSpriteByIdPicksTheFrameFromTheTick) {
    // Four frames, frame i's module drawn i * 10 units to the right.
    SdfFile file;
    formats::SdfMotion motion;
    motion.delayPercent = 10;
    for (int i = 0; i < 4; ++i) {
        formats::SdfFrame frame = formats::SingleModuleSdf(2, 2).motions[0].frames[0];
        frame.modules[0].dstX = i * 10;
        motion.frames.push_back(frame);
    }
    file.motions.push_back(motion);
    CXSprite bank;
    VXSPRITE* sprite = MakeSprite(file, MakeBitmap(Solid(2, 2, 255, 255, 255), 2, 2));
    bank.m_pXSprite.push_back(*sprite);
    bank.m_pXSprite.back().iID = 0;
    bank.m_pXSprite.back().iShare = 1; // the fixture owns the motion data
    bank.MakeAppendSdf(1);
    for (int tick : {30, 31, 1, 2}) {
        Clear(0, 0, 0);
        CXRender2D::DrawSprite(&bank, 0, 100, 100, 1, 1, 0, tick, nullptr);
        const int frame = static_cast<int>(tick / 0.1f) % 4;
        EXPECT_EQ(At(100 + frame * 10, 100)[0], 255) << tick;
    }
}

TEST_F(DrawTest, AnimationAdvancesEveryDelayTicks) {
    SdfFile file;
    formats::SdfMotion motion;
    for (int i = 0; i < 3; ++i) {
        formats::SdfFrame frame = formats::SingleModuleSdf(2, 2).motions[0].frames[0];
        frame.delayPercent = 250;
        frame.modules[0].dstX = i * 10;
        motion.frames.push_back(frame);
    }
    file.motions.push_back(motion);
    VXSPRITE* sprite = MakeSprite(file, MakeBitmap(Solid(2, 2, 255, 255, 255), 2, 2));
    XRenderDESC desc;
    std::vector<int> drawn;
    for (int tick = 1; tick <= 6; ++tick) {
        CXDraw2D::DrawSpriteAnimation(sprite, {100, 100, 0}, {}, {1, 1, 1}, &desc, tick, 0);
        drawn.push_back(desc.iCurFrame);
    }
    // Every 2 ticks; the advance shows from the next call.
    EXPECT_EQ(drawn, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(sprite->iCurFrame, 0);
}

TEST(CollideBoxTest, BoxOfAFrameScaledAndMissingFramesLeaveIt) {
    SdfFile file = formats::SingleModuleSdf(2, 2);
    file.motions[0].frames[0].boxes[2] = {-10, -40, 14, -4};
    const auto bytes = formats::WriteSdf(file);
    VXSPRITE sprite{};
    sprite.SetDefaults();
    ASSERT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), &sprite, "box", 0));
    PVRTVec4 box{1, 2, 3, 4};
    CXRender2D::GetCollideBox(&sprite, 0, 0, {2, 0.5f, 1}, box, 2);
    EXPECT_FLOAT_EQ(box.x, -20);
    EXPECT_FLOAT_EQ(box.y, -20);
    EXPECT_FLOAT_EQ(box.z, 48);
    EXPECT_FLOAT_EQ(box.w, 18);
    PVRTVec4 kept{1, 2, 3, 4};
    CXRender2D::GetCollideBox(&sprite, 1, 0, {1, 1, 1}, kept, 0);
    CXRender2D::GetCollideBox(&sprite, 0, 1, {1, 1, 1}, kept, 0);
    CXRender2D::GetCollideBox(nullptr, 0, 0, {1, 1, 1}, kept, 0);
    EXPECT_FLOAT_EQ(kept.x, 1);
    EXPECT_FLOAT_EQ(kept.w, 4);
    PVRTVec3 pos{5, 5, 0}, size;
    CXRender2D::GetBoxPos(pos, size, box);
    EXPECT_FLOAT_EQ(pos.x, -15);
    EXPECT_FLOAT_EQ(size.x, 48);
    EXPECT_FLOAT_EQ(size.y, 18);
    CXSprite::ReleaseSDFData(sprite);
}

} // namespace
