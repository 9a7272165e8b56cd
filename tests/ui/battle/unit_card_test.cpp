// The unit cards a battle shows: a card item draws its frame and, clipped to it, its own unit's icon;
// a cool-time gauge marked as a mechanic's shows the mechanic with its rider. Both on the demo package's
// battlefield in real GL. BATTLE_TEST_SHOTS=<dir> keeps card_*.png.
#include "BattlefieldItemsFixture.h"

#include "battle/objects/CXItem.h"
#include "render/CXGeometry.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameEquip.h"
#include "ui/battle/CXGameUIItemCoolTime.h"
#include "state/CXGameUIPlayType.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

namespace {

using items_test::ItemsBattleTest;

class UnitCardTest : public ItemsBattleTest {
protected:
    // A save folder of our own: the hero's mechanic is a word of its saved equipment.
    void SetUp() override {
        ItemsBattleTest::SetUp();
        plat::files::SetWritablePath(m_save.Path());
        MakeSingleton<CXSystemBasic>()->Create(CXSystemBasic::SLOT_FILEIO);
    }
    void TearDown() override {
        DeleteSingleton<CXSystemBasic>();
        ItemsBattleTest::TearDown();
    }
    // A unit card of the player's slot for the unit, as its creator makes it (no step of the battle
    // makes one yet).
    CXItem* Card(int slot, int family, int unit) {
        auto* card = dynamic_cast<CXItem*>(CXCreateObj::SetGroup(656, 8));
        if (!card) return nullptr;
        card->m_iBoxType = CXItem::ID_TYPE_COOLTIME;
        card->m_bDrawCoolTime = 1;
        card->m_iBoxParam1 = family;
        card->m_iBoxParam2 = unit;
        card->m_iTargetGroup = slot;
        card->m_iHitShootGroup = 0;
        card->m_iAttackPeriod = 600;
        return card;
    }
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
    // Pixels of the window round (cx, cy) whose colour differs from the window round (cx - dx, cy), counted
    // inside the box [x0, x1] x [y0, y1] and outside it.
    std::pair<int, int> Differences(int cx, int cy, int dx, int halfW, int halfH, int x0, int x1, int y0, int y1) {
        const auto plain = Grab(cx - dx - halfW, cy - halfH, cx - dx + halfW, cy + halfH);
        const auto shown = Grab(cx - halfW, cy - halfH, cx + halfW, cy + halfH);
        const int w = 2 * halfW + 1;
        int inside = 0, outside = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (std::equal(shown[i].begin(), shown[i].begin() + 3, plain[i].begin())) continue; // colour only
            const int x = cx - halfW + static_cast<int>(i) % w, y = cy - halfH + static_cast<int>(i) / w;
            (x >= x0 && x <= x1 && y >= y0 && y <= y1 ? inside : outside) += 1;
        }
        return {inside, outside};
    }

    testing_support::TempDir m_save;
};

// Two cards side by side in the sky above the field, where nothing else draws: one without a family (the
// frame alone) and one with each family in turn. Their frames and the items' own pictures are the same,
// so what differs between the two is the icon alone, and it must stay inside its card.
TEST_F(UnitCardTest, TheCardShowsEachFamilysIconClippedToTheCard) {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    ASSERT_NE(play, nullptr);
    for (int id : {1, 750, 760, 770}) play->CreateBattlePlayer(0, id, 0);
    CXItem* cards[2] = {Card(2, 9, 0), Card(3, 9, 0)}; // family 9: the frame alone
    ASSERT_TRUE(cards[0] && cards[1]);
    CleanFrame();
    CXRenderCamera* cam = m_field->GetGames()->m_pXRenderCamera;
    const int gap = 300;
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
        for (int i = 0; i < 2; ++i) {
            cards[i]->m_vTransform = cam->m_vRenderPos + PVRTVec3(400.0f + gap * i, 300, 0);
            cards[i]->m_vTransform.z = CXGeometry::PROJ_AXIS_Z;
        }
        CleanFrame();
        Shot((std::string("card_") + c.what + ".png").c_str());
        // Where the cards were drawn, by the camera of this frame.
        const int cx = static_cast<int>(std::lround(cards[1]->m_vTransform.x - cam->m_vRenderPos.x));
        const int cy = static_cast<int>(std::lround(cards[1]->m_vTransform.y - cam->m_vRenderPos.y));
        ASSERT_TRUE(cx - gap > 100 && cx < 1036 && cy > 100 && cy < 540) << cx << ", " << cy;
        const auto [inside, outside] =
            Differences(cx, cy, gap, 74, 79, cx - c.left - 1, cx + 51, cy - 56, cy + 56);
        EXPECT_GT(inside, 40) << "the icon shows on the card";
        EXPECT_EQ(outside, 0) << "nothing of it outside the card";
    }
}

// Each card shows its own unit: the icon drawn after the card's frame is the sheet the battle loaded for that
// unit, and no other unit of the battle's lists shows on the card (the field's own units draw theirs below).
TEST_F(UnitCardTest, EachCardShowsItsOwnUnitsSheet) {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    ASSERT_NE(play, nullptr);
    const struct {
        int family, unit;
    } units[] = {{0, 1}, {0, 2}, {0, 3}, {1, 750}, {1, 751}, {1, 752},
                 {2, 760}, {2, 761}, {2, 762}, {3, 770}, {3, 771}, {3, 772}};
    for (const auto& u : units) play->CreateBattlePlayer(0, u.unit, 0);
    const auto Sheet = [&](int unit) { return CXGameUIPlayType::FindSprite(play->m_pvBattlePlayer[0], unit); };
    CXItem* card = Card(2, 9, 0);
    ASSERT_NE(card, nullptr);
    CleanFrame();
    // The sprites drawn round the card's point on the screen, (550, 300), in their order.
    static std::vector<const VXSPRITE*> drawn;
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 pos, PVRTVec3, PVRTVec3, const XRenderDESC&) {
        if (std::fabs(pos.x - 550) < 150 && std::fabs(pos.y - 300) < 150) drawn.push_back(s);
    };
    const VXSPRITE* frame = CXRender2D::m_pSpriteBank->GetAppendSDF(760);
    CXRenderCamera* cam = m_field->GetGames()->m_pXRenderCamera;
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        const VXSPRITE* own = Sheet(u.unit);
        ASSERT_TRUE(own && own->pBitmap) << "the package holds the unit's sheet";
        card->m_iBoxParam1 = u.family;
        card->m_iBoxParam2 = u.unit;
        // In the sky above the field, wherever the camera has gone.
        card->m_vTransform = cam->m_vRenderPos + PVRTVec3(550, 300, 0);
        card->m_vTransform.z = CXGeometry::PROJ_AXIS_Z;
        drawn.clear();
        CleanFrame();
        const auto first = std::find(drawn.begin(), drawn.end(), frame);
        ASSERT_TRUE(first != drawn.end() && first + 1 != drawn.end()) << "the card's frame, then its icon";
        EXPECT_EQ(first[1], own) << "the icon is the unit's own sheet";
        for (const auto& other : units) {
            if (other.unit == u.unit) continue;
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), Sheet(other.unit)), 0) << other.unit << " shows too";
        }
    }
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// A gauge marked as a mechanic's shows the mechanic the hero rides by its saved equipment, with the hero
// inside, within the gauge's box; its neighbour in the row, of no family, shows the frame and cover only.
TEST_F(UnitCardTest, AMechanicGaugeShowsTheMechanicWithinItsBox) {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    ASSERT_NE(play, nullptr);
    play->CreateBattlePlayer(0, 1, 0);
    int32_t equip[8] = {};
    equip[4] = 140001;
    std::memcpy(CXSystemBasic::GetFileIO()->m_pXFileIOGameEquip->m_pClass->m_XEquipB[0][0].iValues, equip, sizeof equip);
    ASSERT_EQ(CXGameUIStage::GetHeroMechanicID(0), 140001);
    // The mechanic's sheet, as the battle's set-up loads it for the mechanics its heroes ride.
    m_scene->SetSpriteUI(CXGameUIScene::c_iSpriteMechanicSlot + 1, "mechanic02");
    ASSERT_NE(m_scene->GetSpriteMechanic(1), nullptr) << "mechanic02 is in the package";
    // Two cards taken: their gauges join the row, slot 1 left of slot 2.
    for (auto [slot, family] : {std::pair{1, 9}, {2, 0}}) {
        CXItem* card = Card(slot, family, 1);
        ASSERT_NE(card, nullptr);
        Frame();
        card->OnSendMessage(CXObj::MSG_HIT, nullptr);
    }
    const auto& row = m_scene->m_pXGameUIItemCoolTimeManager->m_list[0];
    ASSERT_EQ(row.size(), 2u);
    CXGameUIItemCoolTime* mechanic = row.back();
    mechanic->m_bMechanic = 1; // no creator marks one
    CleanFrame();
    Shot("card_mechanic_gauge.png");
    ASSERT_FLOAT_EQ(mechanic->m_vPos.x, 600);
    ASSERT_FLOAT_EQ(row.front()->m_vPos.x, 536);
    const int cx = 600, cy = 486; // the box: 40 x 44 round it
    const auto [inside, outside] = Differences(cx, cy, 64, 30, 36, cx - 21, cx + 21, cy - 23, cy + 23);
    EXPECT_GT(inside, 40) << "the mechanic shows";
    EXPECT_EQ(outside, 0) << "nothing of it outside the box";
    mechanic->m_bMechanic = 0;
    mechanic->m_iUnitFamily = 9;
    CleanFrame();
    EXPECT_EQ(Differences(cx, cy, 64, 30, 36, cx - 21, cx + 21, cy - 23, cy + 23).first, 0)
        << "without the flag the two gauges look alike";
}

} // namespace
