// TrueType strings: node choice by language, outline, alignment and the per-draw members; the font-id map.
#include "DrawFixture.h"

#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFont.h"

#include "platform/Label.h"

using namespace draw_test;

namespace {

// The font's language hook is a plain function pointer, which cannot carry state, so the tests
// choose the language through this global.
int g_language = 0;
int Language() {
    return g_language;
}

// Each test gets a new font manager with language 0. The drawing tests clear to grey 128, which is
// neither the white of the text nor the black of the outline, so both can be told from the
// background.
class TextTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        g_language = 0;
        // Set before the manager is built and cleared only after it is destroyed, so the hook is
        // in place for the manager's whole life.
        CXSystemFont::m_pfnGetLanguageCode = Language;
        fonts = std::make_unique<CXFontManager>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null label.
        ASSERT_NE(fonts->m_pXSystemFont->m_pTextLilita, nullptr);
    }
    void TearDown() override {
        fonts.reset();
        CXSystemFont::m_pfnGetLanguageCode = nullptr;
        DrawTest::TearDown();
    }
    // Pixels in the box whose colour is near (r, g, b).
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = At(x, y);
                // White needs every channel above 215 and black every channel below 40. The grey
                // background and half-blended edge pixels count as neither.
                if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40) ++n;
            }
        return n;
    }
    // First row (from the top) of the box holding a pixel that is not the grey background.
    int TopInk(int x0, int x1, int y0, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y)[0] != 128) return y;
        // No ink gives -1, which fails the lower bound in both callers, so a blank frame cannot
        // pass for text placed high up.
        return -1;
    }
    std::unique_ptr<CXFontManager> fonts;
};

TEST_F(TextTest, OutlineDrawsAroundTheTextAndNoOutlineDrawsNone) {
    CXSystemFont& f = *fonts->m_pXSystemFont;
    f.m_iOutlineSize = 4;
    Clear(128, 128, 128);
    f.DrawString("HH", {300, 300}, 60, {1, 1, 1}, 0, 0);
    const int white = Count(290, 290, 420, 380, 255, 255, 255);
    const int black = Count(290, 290, 420, 380, 0, 0, 0);
    EXPECT_GT(white, 50);
    EXPECT_GT(black, 50);

    Clear(128, 128, 128);
    f.DrawString_NoOutline("HH", {300, 300}, 60, {1, 1, 1}, 0, 0);
    EXPECT_GT(Count(290, 290, 420, 380, 255, 255, 255), 50);
    EXPECT_EQ(Count(290, 290, 420, 380, 0, 0, 0), 0);

    // Outlined once more without setting the size again: the call without an outline must not have
    // changed m_iOutlineSize.
    Clear(128, 128, 128);
    f.DrawString("HH", {300, 300}, 60, {1, 1, 1}, 0, 0);
    EXPECT_GT(Count(290, 290, 420, 380, 0, 0, 0), 50);
}

TEST_F(TextTest, LanguagePicksTheNodeAndTheSize) {
    CXSystemFont& f = *fonts->m_pXSystemFont;
    // applied is the size the node really gets and given is the second size kept beside it. For a
    // requested 40, language 1 has 40 x 0.92 = 36.8 and 40 x 1.2 = 48; the other rows keep 40 for
    // both.
    struct Case {
        int language;
        plat::Label* node;
        float applied, given;
    } cases[] = {{1, f.m_pTextNanum, 36.8f, 48},
                 {7, f.m_pTextLilita, 40, 40},
                 {2, f.m_pTextNoto, 40, 40},
                 {0, f.m_pTextLilita, 40, 40}};
    // Neighbouring rows expect different nodes, so an m_pTextLast left over from the row before
    // would fail.
    for (const Case& c : cases) {
        g_language = c.language;
        f.DrawString("a", {100, 100}, 40, {1, 1, 1}, 0, 0);
        EXPECT_EQ(f.m_pTextLast, c.node) << c.language;
        EXPECT_FLOAT_EQ(f.m_vFontSize.x, c.applied) << c.language;
        EXPECT_FLOAT_EQ(f.m_vFontSize.y, c.given) << c.language;
        EXPECT_FLOAT_EQ(c.node->GetFontSize(), c.applied);
    }
    // Language 2 gave the Noto node for plain text just above; bold text does not follow that
    // choice.
    g_language = 2;
    f.DrawString_Bold("a", {100, 100}, 40, {1, 1, 1}, 0, 0);
    EXPECT_EQ(f.m_pTextLast, f.m_pTextLilita);
}

TEST_F(TextTest, TopAlignmentPutsTheTextBelowItsPoint) {
    CXSystemFont& f = *fonts->m_pXSystemFont;
    Clear(128, 128, 128);
    // Drawn without an outline, whose pixels would count as ink and move the top row up.
    f.DrawString_NoOutline("H", {100, 100}, 40, {1, 1, 1}, 0, 0);
    const int top = TopInk(95, 140, 60, 160);
    // Below the point by the font's space above its capitals (a centred line would start near 86).
    EXPECT_GE(top, 100);
    EXPECT_LT(top, 120);
    // Without this clear the first H would still be on screen and could be found by the second
    // scan.
    Clear(128, 128, 128);
    f.DrawString_NoOutline("H", {100, 100}, 40, {1, 1, 1}, 0, 2); // bottom: above the point
    const int bottomTop = TopInk(95, 140, 40, 160);
    EXPECT_GE(bottomTop, 50);
    EXPECT_LT(bottomTop, 100);
}

TEST_F(TextTest, PerDrawMembersApplyUntilReset) {
    CXSystemFont& f = *fonts->m_pXSystemFont;
    f.m_iLineSpacing = -5;
    f.m_iMaxLineWidth = 300;
    // A width of -1 stands for the text's own width, as the check against GetContentWidth shows.
    f.m_vDimensions = {-1, 0};
    f.DrawString("one line", {100, 100}, 40, {1, 1, 1}, 0, 0);
    plat::Label* node = f.m_pTextLast;
    EXPECT_FLOAT_EQ(node->GetLineSpacing(), -5);
    EXPECT_FLOAT_EQ(node->GetMaxLineWidth(), 300);
    EXPECT_FLOAT_EQ(node->GetDimensions().width, node->GetContentWidth());
    // The reset reaches the node drawn last as well as the members: spacing and line width are
    // back before anything else is drawn.
    f.ResetSystemFont();
    EXPECT_EQ(f.m_iLineSpacing, 0);
    EXPECT_EQ(f.m_iOutlineSize, 2);
    EXPECT_FLOAT_EQ(node->GetLineSpacing(), 0);
    EXPECT_FLOAT_EQ(node->GetMaxLineWidth(), 1136);
    // A further draw copies the members to the node again, so this would reveal an old value that
    // the reset had missed.
    f.DrawString("again", {100, 100}, 40, {1, 1, 1}, 0, 0);
    EXPECT_FLOAT_EQ(node->GetLineSpacing(), 0);
    EXPECT_FLOAT_EQ(node->GetMaxLineWidth(), 1136);
}

TEST_F(TextTest, FontIdsMapToStylesAndNodes) {
    CXSystemFont& f = *fonts->m_pXSystemFont;
    g_language = 4;
    EXPECT_EQ(fonts->GetLabel(-997), f.m_pTextNoto);
    EXPECT_EQ(fonts->GetLabel(-1000), f.m_pTextNoto);
    // Id -1000 follows the language, going from Noto to Nanum here, while -995 and -996 stay on
    // Noto.
    g_language = 1;
    EXPECT_EQ(fonts->GetLabel(-1000), f.m_pTextNanum);
    EXPECT_EQ(fonts->GetLabel(-995), f.m_pTextNoto);
    EXPECT_EQ(fonts->GetLabel(-996), f.m_pTextNoto);
    EXPECT_EQ(fonts->GetLabel(-999), f.m_pTextBold);
    EXPECT_EQ(fonts->GetLabel(-998), f.m_pTextLilita);
    // Ids on either side of the style range, 0 and -1001, give null, so a caller has to check the
    // result.
    EXPECT_EQ(fonts->GetLabel(0), nullptr);
    EXPECT_EQ(fonts->GetLabel(-1001), nullptr);

    // Through the renderer: size x 0.55, the Noto node whatever the language.
    g_language = 6;
    // The renderer only borrows the manager, which the fixture owns; the pointer is cleared at the
    // end of the test, before TearDown destroys the fonts.
    CXRender2D::m_pFontManager = fonts.get();
    CXRender2D::DrawString(-996, "x", {200, 200}, 40, {1, 1, 1}, 1, 1, nullptr);
    EXPECT_EQ(f.m_pTextLast, f.m_pTextNoto);
    EXPECT_FLOAT_EQ(f.m_pTextNoto->GetFontSize(), 22);
    // Cleared first, because the pointer left by the previous draw would hide whether the next
    // call used a TrueType node.
    f.m_pTextLast = nullptr;
    CXRender2D::DrawString(3, "x", {200, 200}, 40, {1, 1, 1}, 1, 1, nullptr); // empty bitmap-font slot
    EXPECT_EQ(f.m_pTextLast, nullptr);
    CXRender2D::m_pFontManager = nullptr;
}

} // namespace
