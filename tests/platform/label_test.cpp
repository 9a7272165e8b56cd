#include "RenderFixture.h"

#include "platform/FontCache.h"
#include "platform/FontFace.h"
#include "platform/GLState.h"
#include "platform/GlyphWorkers.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"

#include <cmath>
#include <cstdlib>

using namespace render_test;
using plat::Label;

namespace {

constexpr const char* kNoto = "fonts/NotoSans-Regular.ttf";
constexpr const char* kNanum = "fonts/NanumGothicBold.ttf";
const Pixel kBlack{0, 0, 0, 255};

// Owns one reference to a label.
struct LabelRef {
    Label* label;
    explicit LabelRef(Label* l) : label(l) {}
    ~LabelRef() {
        if (label) label->Release();
    }
    Label* operator->() const { return label; }
};

bool Inside(const plat::Rect& ink, const plat::Rect& box, float slack = 1) {
    return ink.x >= box.x - slack && ink.y >= box.y - slack && ink.x + ink.width <= box.x + box.width + slack &&
           ink.y + ink.height <= box.y + box.height + slack;
}

} // namespace

class LabelTest : public RenderTest {
protected:
    void Save(const char* name) {
        if (const char* dir = std::getenv("LABEL_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }
};

// "j" reaches left of its pen position: the box must still hold its ink.
TEST_F(LabelTest, InkLiesInsideTheContentBox) {
    LabelRef l(Label::CreateWithTTF("jolly World", kNoto, 40));
    ASSERT_NE(l.label, nullptr);
    l->SetPosition({568, 320});
    l->SetAnchorPoint({0.5f, 0.5f});
    Clear(0, 0, 0);
    l->Draw();
    Save("hello.png");
    plat::Rect box = l->GetBoundingBox();
    plat::Rect ink = InkBox(kBlack);
    ASSERT_GT(ink.width, 0);
    EXPECT_TRUE(Inside(ink, box)) << "ink " << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height << " box "
                                  << box.x << "," << box.y << " " << box.width << "x" << box.height;
    // The box hugs the text: the ink spans most of it.
    EXPECT_GT(ink.width, box.width * 0.9f);
    EXPECT_GT(ink.height, box.height * 0.6f);
    EXPECT_NEAR(box.x + box.width / 2, 568, 0.5f);
}

TEST_F(LabelTest, AnchorAndAlignmentPlaceTheBox) {
    LabelRef l(Label::CreateWithTTF("Top left", kNoto, 30));
    ASSERT_NE(l.label, nullptr);
    // Anchor (0, 1) at engine (100, 540): the box's top left corner.
    l->SetPosition({100, 540});
    l->SetAnchorPoint({0, 1});
    plat::Rect box = l->GetBoundingBox();
    EXPECT_FLOAT_EQ(box.x, 100);
    EXPECT_FLOAT_EQ(box.y + box.height, 540);

    // Right-aligned lines in a wider box end at its right edge.
    l->SetString("a\nlonger line");
    l->SetHorizontalAlignment(plat::TextHAlignment::Right);
    l->SetDimensions(400, 0);
    Clear(0, 0, 0);
    l->Draw();
    box = l->GetBoundingBox();
    EXPECT_FLOAT_EQ(box.width, 400);
    plat::Rect ink = InkBox(kBlack);
    EXPECT_NEAR(ink.x + ink.width, box.x + box.width, 4);
    EXPECT_GT(ink.x, box.x + 150);
    EXPECT_EQ(l->GetLineCount(), 2);
}

TEST_F(LabelTest, WrapsAtItsMaximumWidth) {
    LabelRef l(Label::CreateWithTTF("The quick brown fox jumps over the lazy dog", kNoto, 30));
    ASSERT_NE(l.label, nullptr);
    float oneLine = l->GetContentWidth();
    float oneHeight = l->GetContentSize().height;
    l->SetMaxLineWidth(200);
    EXPECT_GT(l->GetLineCount(), 2);
    EXPECT_LE(l->GetContentWidth(), 200);
    EXPECT_LT(l->GetContentWidth(), oneLine);
    EXPECT_GT(l->GetContentSize().height, oneHeight * 2);
    l->SetPosition({100, 600});
    l->SetAnchorPoint({0, 1});
    Clear(0, 0, 0);
    l->Draw();
    Save("wrap.png");
    plat::Rect ink = InkBox(kBlack);
    EXPECT_LE(ink.x + ink.width, 301);
    plat::Rect box = l->GetBoundingBox();
    EXPECT_TRUE(Inside(ink, box)) << "ink " << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height << " box "
                                  << box.x << "," << box.y << " " << box.width << "x" << box.height;

    // A word longer than the width is cut between characters; text without spaces too.
    l->SetString("Supercalifragilistic");
    l->SetMaxLineWidth(100);
    EXPECT_GT(l->GetLineCount(), 1);
    EXPECT_LE(l->GetContentWidth(), 100);
    l->SetMaxLineWidth(0);
    EXPECT_EQ(l->GetLineCount(), 1);

    // Line spacing moves the lines apart (or together).
    l->SetString("one\ntwo");
    float tight = l->GetContentSize().height;
    l->SetLineSpacing(10);
    EXPECT_FLOAT_EQ(l->GetContentSize().height, tight + 10);
    l->SetLineSpacing(-5);
    EXPECT_FLOAT_EQ(l->GetContentSize().height, tight - 5);
}

TEST_F(LabelTest, OutlineWidensItAndDrawsInItsColour) {
    LabelRef plain(Label::CreateWithTTF("Outline", kNoto, 40));
    LabelRef outlined(Label::CreateWithTTF("Outline", kNoto, 40));
    ASSERT_TRUE(plain.label && outlined.label);
    outlined->EnableOutline({255, 0, 0, 255}, 3);
    EXPECT_FLOAT_EQ(outlined->GetContentWidth(), plain->GetContentWidth() + 6);
    EXPECT_FLOAT_EQ(outlined->GetContentSize().height, plain->GetContentSize().height + 6);

    for (Label* l : {plain.label, outlined.label}) {
        l->SetPosition({568, 320});
        l->SetTextColor({255, 255, 255, 255});
    }
    Clear(0, 0, 0);
    plain->Draw();
    plat::Rect plainInk = InkBox(kBlack);
    Clear(0, 0, 0);
    outlined->Draw();
    Save("outline.png");
    plat::Rect ink = InkBox(kBlack);
    EXPECT_NEAR(ink.width, plainInk.width + 6, 2);
    EXPECT_NEAR(ink.height, plainInk.height + 6, 2);
    EXPECT_TRUE(Inside(ink, outlined->GetBoundingBox()));
    // The outer rim is the outline's red; white stays inside.
    int red = 0, white = 0;
    std::vector<unsigned char> frame = Frame();
    for (size_t i = 0; i < frame.size(); i += 4) {
        red += frame[i] > 200 && frame[i + 1] < 40;
        white += frame[i] > 200 && frame[i + 1] > 200;
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(white, 200);

    outlined->DisableOutline();
    EXPECT_FLOAT_EQ(outlined->GetContentWidth(), plain->GetContentWidth());
}

TEST_F(LabelTest, ColourOpacityAndShadow) {
    LabelRef l(Label::CreateWithTTF("IIII", kNoto, 60));
    ASSERT_NE(l.label, nullptr);
    l->SetPosition({568, 320});
    l->SetTextColor({0, 255, 0, 255});
    l->SetOpacity(128);
    Clear(0, 0, 0);
    l->Draw();
    int brightest = 0;
    std::vector<unsigned char> frame = Frame();
    for (size_t i = 0; i < frame.size(); i += 4) {
        brightest = std::max(brightest, int(frame[i + 1]));
        ASSERT_EQ(frame[i], 0);
    }
    EXPECT_NEAR(brightest, 128, 2);

    l->SetOpacity(255);
    Clear(0, 0, 0);
    l->Draw();
    plat::Rect plain = InkBox(kBlack);
    l->EnableShadow({255, 0, 0, 255}, {10, -10});
    Clear(0, 0, 0);
    l->Draw();
    plat::Rect ink = InkBox(kBlack);
    // The shadow is the same ink moved right and down by its offset, drawn under the text.
    EXPECT_FLOAT_EQ(ink.x, plain.x);
    EXPECT_FLOAT_EQ(ink.x + ink.width, plain.x + plain.width + 10);
    EXPECT_FLOAT_EQ(ink.y, plain.y - 10);
    EXPECT_EQ(At(int(plain.x + plain.width + 5), int(plain.y - 5))[0], 0);
    EXPECT_EQ(At(int(ink.x + ink.width - 2), int(ink.y + 2)), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(int(plain.x + 2), int(plain.y + plain.height - 2)), (Pixel{0, 255, 0, 255}));
}

TEST_F(LabelTest, DimensionsAndScale) {
    LabelRef l(Label::CreateWithTTF("Box", kNoto, 30));
    ASSERT_NE(l.label, nullptr);
    l->SetDimensions(300, 100);
    EXPECT_FLOAT_EQ(l->GetContentSize().width, 300);
    EXPECT_FLOAT_EQ(l->GetContentSize().height, 100);
    l->SetHorizontalAlignment(plat::TextHAlignment::Center);
    l->SetVerticalAlignment(plat::TextVAlignment::Center);
    l->SetPosition({568, 320});
    Clear(0, 0, 0);
    l->Draw();
    plat::Rect ink = InkBox(kBlack);
    EXPECT_NEAR(ink.x + ink.width / 2, 568, 3);
    EXPECT_NEAR(ink.y + ink.height / 2, 320, 8);

    l->SetDimensions(0, 0);
    float width = l->GetContentWidth();
    l->SetScale(2, 2);
    EXPECT_FLOAT_EQ(l->GetBoundingBox().width, width * 2);
    Clear(0, 0, 0);
    l->Draw();
    plat::Rect big = InkBox(kBlack);
    EXPECT_GT(big.width, ink.width * 1.7f);
    EXPECT_TRUE(Inside(big, l->GetBoundingBox(), 2));
}

TEST_F(LabelTest, MissingFontFallsBackAndSaysSoOnce) {
    plat::LogCapture log;
    // A font file neither the package nor the test folder has.
    LabelRef a(Label::CreateWithTTF("Loading", "fonts/Absent-Regular.ttf", 40));
    LabelRef b(Label::CreateWithTTF("again", "fonts/Absent-Regular.ttf", 20));
    ASSERT_TRUE(a.label && b.label);
    EXPECT_EQ(log.Count("Absent-Regular.ttf"), 1);
    EXPECT_EQ(a->GetFontFile(), "fonts/Absent-Regular.ttf");
    EXPECT_NE(a->GetResolvedFontFile().find("NotoSans-Regular.ttf"), std::string::npos);
    a->SetPosition({568, 320});
    Clear(0, 0, 0);
    a->Draw();
    EXPECT_GT(InkBox(kBlack).width, 50);

    // A file that is there but no font is treated as missing.
    m_dir.Write("fonts/Broken.ttf", std::string("not a font at all"));
    LabelRef broken(Label::CreateWithTTF("text", "fonts/Broken.ttf", 20));
    ASSERT_NE(broken.label, nullptr);
    EXPECT_TRUE(log.Contains("fonts/Broken.ttf is missing"));
    EXPECT_GT(broken->GetContentWidth(), 10);
}

TEST_F(LabelTest, CharactersMissingFromTheFontComeFromAnother) {
    // Noto Sans has no Hangul; Nanum Gothic has.
    LabelRef noto(Label::CreateWithTTF("생존자 수색 중", kNoto, 40));
    LabelRef nanum(Label::CreateWithTTF("생존자 수색 중", kNanum, 40));
    ASSERT_TRUE(noto.label && nanum.label);
    EXPECT_NEAR(noto->GetContentWidth(), nanum->GetContentWidth(), nanum->GetContentWidth() * 0.03f);
    noto->SetPosition({568, 320});
    Clear(0, 0, 0);
    noto->Draw();
    Save("hangul.png");
    EXPECT_GT(InkBox(kBlack).width, noto->GetContentWidth() * 0.9f);

    // Hangul wraps between any two syllables.
    nanum->SetString("생존자수색중생존자수색중");
    nanum->SetMaxLineWidth(150);
    EXPECT_GT(nanum->GetLineCount(), 1);
    EXPECT_LE(nanum->GetContentWidth(), 150);
}

TEST_F(LabelTest, BrokenTextIsDrawnWithoutReadingPastIt) {
    LabelRef l(Label::CreateWithTTF("", kNoto, 30));
    ASSERT_NE(l.label, nullptr);
    for (std::string text : {std::string("ok\xff\xfe"), std::string("cut \xe2\x82"), std::string("\xc0"),
                             std::string("\xf4\x90\x80\x80")}) {
        l->SetString(text);
        EXPECT_GT(l->GetContentWidth(), 0) << text;
        l->SetPosition({568, 320});
        l->Draw();
    }
    l->SetString("");
    EXPECT_FLOAT_EQ(l->GetContentWidth(), 0);
    l->Draw();
}

// A glyph's hinted outline is loaded once for its metrics, its fill and its outline: a fill or an
// outline made from the kept copy draws the same pixels as one made straight from the load.
TEST_F(LabelTest, GlyphsMadeFromAKeptOutlineDrawTheSamePixels) {
    const std::string text = "Kept 0123 Wy";
    const auto draw = [&](int firstOutline) {
        plat::FontCache::Get().Reset();
        if (firstOutline >= 0) {
            // These glyphs are made before the label asks any metrics: straight from their load.
            plat::FontFace* face = plat::FontCache::Get().GetFace(kNoto);
            for (char c : text)
                face->GetGlyph(char32_t(c), 40 * 64, firstOutline, plat::FontCache::Get().GetAtlas());
        }
        LabelRef l(Label::CreateWithTTF(text, kNoto, 40));
        l->EnableOutline({255, 0, 0, 255}, 3);
        l->SetPosition({568, 320});
        Clear(0, 0, 0);
        l->Draw();
        return Frame();
    };
    const std::vector<unsigned char> fromMetrics = draw(-1);
    EXPECT_EQ(draw(3), fromMetrics) << "outline made first";
    EXPECT_EQ(draw(0), fromMetrics) << "fill made first";
    EXPECT_GT(InkBox(kBlack).width, 100);
}

// A label's new glyphs are made on the glyph workers, with FreeType faces of their own: they draw the
// pixels the GL thread's face makes of them, in every font, size and outline.
TEST_F(LabelTest, GlyphsTheWorkersMakeDrawTheGLThreadsPixels) {
    if (plat::GlyphWorkers::Get().Count() == 0) GTEST_SKIP() << "one core: no glyph workers";
    struct Case {
        const char* font;
        std::string text;
        float size;
        int outline;
    };
    const Case cases[] = {
        {kNoto, "Kept 0123 Wy,\nsecond line", 40, 3},
        {kNanum, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 12 ABC", 27.5f, 2},
        {kNoto, "small text without outline", 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto draw = [&](bool madeHere) {
            plat::FontCache::Get().Reset();
            if (madeHere) {
                // Every glyph the label draws is made here first, so that it leaves the workers nothing.
                plat::FontFace* face = plat::FontCache::Get().GetFace(c.font);
                const int size64 = int(std::lround(c.size * 64));
                for (char32_t ch : std::u32string(U"Kept0123Wy,secondlinsmaxwhuABC \uD55C\uAD6D\uC5B4"))
                    for (int outline : {0, c.outline})
                        if (face->HasGlyph(ch)) face->GetGlyph(ch, size64, outline, plat::FontCache::Get().GetAtlas());
            }
            LabelRef l(Label::CreateWithTTF(c.text, c.font, c.size));
            if (c.outline > 0) l->EnableOutline({255, 0, 0, 255}, c.outline);
            l->SetPosition({568, 320});
            Clear(0, 0, 0);
            l->Draw();
            return Frame();
        };
        const std::vector<unsigned char> here = draw(true);
        EXPECT_EQ(draw(false), here);
        EXPECT_GT(InkBox(kBlack).width, 50);
    }
}

// Glyph quads count in the fill figures: something inside the label's box, not nothing.
TEST_F(LabelTest, GlyphsCountInTheFill) {
    LabelRef l(Label::CreateWithTTF("jolly World", kNoto, 40));
    ASSERT_NE(l.label, nullptr);
    l->SetPosition({568, 320});
    Clear(0, 0, 0);
    plat::gl::ResetStateCallCounts();
    l->Draw();
    const plat::Rect box = l->GetBoundingBox();
    const double fill = plat::gl::GetStateCallCounts().quadFill;
    EXPECT_GT(fill, 0.2 * box.width * box.height);
    EXPECT_LT(fill, 1.5 * box.width * box.height);
}
