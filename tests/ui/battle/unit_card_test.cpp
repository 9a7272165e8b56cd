// The unit cards a battle shows: a card item draws its frame and, clipped to it, the icon of its unit's
// family; a cool-time gauge marked as a mechanic's shows the mechanic with its rider. Both on the demo
// package's battlefield in real GL. BATTLE_TEST_SHOTS=<dir> keeps card_*.png.
#include "BattlefieldItemsFixture.h"

#include "battle/objects/CXItem.h"
#include "render/CXGeometry.h"
#include "state/CXGameUIPlayType.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using items_test::ItemsBattleTest;

class UnitCardTest : public ItemsBattleTest {
protected:
    // A black frame, then the battle's.
    void CleanFrame() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Frame();
    }
    std::vector<std::array<unsigned char, 4>> Grab(int x0, int y0, int x1, int y1) const {
        std::vector<std::array<unsigned char, 4>> out;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) out.push_back(m_gl.Pixel(x, y));
        return out;
    }
};

// Two cards side by side in the sky above the field, where nothing else draws: one without a family (the
// frame alone) and one with each family in turn. Their frames and the items' own pictures are the same,
// so what differs between the two is the icon alone, and it must stay inside its card.
TEST_F(UnitCardTest, TheCardShowsEachFamilysIconClippedToTheCard) {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    ASSERT_NE(play, nullptr);
    for (int id : {1, 750, 760, 770}) play->CreateBattlePlayer(0, id, 0);
    CXItem* cards[2] = {};
    for (CXItem*& card : cards) {
        card = dynamic_cast<CXItem*>(CXCreateObj::SetGroup(656, 8));
        ASSERT_NE(card, nullptr);
        // The card's words as its creator sets them (no step of the battle makes a card yet).
        card->m_iBoxType = CXItem::ID_TYPE_COOLTIME;
        card->m_bDrawCoolTime = 1;
        card->m_iTargetGroup = 2;
        card->m_iHitShootGroup = 0;
        card->m_iAttackPeriod = 600;
        card->m_iBoxParam1 = 9; // no family: the frame alone
    }
    CleanFrame();
    CXRenderCamera* cam = m_field->GetGames()->m_pXRenderCamera;
    const int gap = 300, pad = 24, w = 100 + 2 * pad + 1;
    const struct {
        const char* what;
        int family, unit;
        int left; // the clip's reach to the left of the card's centre
    } cases[] = {{"hero", 0, 1, 50}, {"droid", 1, 750, 50}, {"bug", 2, 760, 50}, {"devil", 3, 770, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cards[1]->m_iBoxParam1 = c.family;
        cards[1]->m_iBoxParam2 = c.unit;
        // On the screen at about (400, 300) and (700, 300), wherever the camera has gone.
        for (int i = 0; i < 2; ++i)
            cards[i]->m_vTransform = cam->m_vRenderPos + PVRTVec3(400.0f + gap * i, 300, 0);
        for (CXItem* card : cards) card->m_vTransform.z = CXGeometry::PROJ_AXIS_Z;
        CleanFrame();
        Shot((std::string("card_") + c.what + ".png").c_str());
        // Where the cards were drawn, by the camera of this frame.
        const int cx = static_cast<int>(std::lround(cards[1]->m_vTransform.x - cam->m_vRenderPos.x));
        const int cy = static_cast<int>(std::lround(cards[1]->m_vTransform.y - cam->m_vRenderPos.y));
        ASSERT_TRUE(cx - gap > 100 && cx < 1036 && cy > 100 && cy < 540) << cx << ", " << cy;
        const auto plain = Grab(cx - gap - 50 - pad, cy - 55 - pad, cx - gap + 50 + pad, cy + 55 + pad);
        const auto shown = Grab(cx - 50 - pad, cy - 55 - pad, cx + 50 + pad, cy + 55 + pad);
        int inside = 0, outside = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (std::equal(shown[i].begin(), shown[i].begin() + 3, plain[i].begin())) continue; // colour only
            const int x = cx - 50 - pad + static_cast<int>(i) % w, y = cy - 55 - pad + static_cast<int>(i) / w;
            const bool in = x >= cx - c.left - 1 && x <= cx + 51 && y >= cy - 56 && y <= cy + 56;
            (in ? inside : outside) += 1;
        }
        EXPECT_GT(inside, 40) << "the icon shows on the card";
        EXPECT_EQ(outside, 0) << "nothing of it outside the card";
    }
}

} // namespace
