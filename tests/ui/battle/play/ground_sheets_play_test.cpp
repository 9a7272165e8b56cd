// Campaign battles started as the game starts them, over the demo package and a save: the ground debris come
// from the stage background's effect sheet that the scene loaded with the background.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXFx.h"
#include "render/VXSPRITE.h"

#include <cmath>

using campaign_test::CampaignTest;

namespace {

class GroundSheets : public CampaignTest {
protected:
    // Effects drawn from the sheet within 300 of x.
    static int CountPieces(const VXSPRITE* sheet, float x) {
        int n = 0;
        for (const CXObj* o : Objects()->m_listObj[13])
            if (o && o->m_pXSprite == sheet && std::fabs(o->m_vTransform.x - x) < 300) ++n;
        return n;
    }
};

TEST_F(GroundSheets, AThrownBodyRaisesDebrisOfTheBackgroundSheet) {
    ASSERT_TRUE(StepToHUD());
    VXSPRITE* sheet = World()->GetBackGndFx();
    ASSERT_NE(sheet, nullptr) << "the background's effect sheet";
    EXPECT_EQ(sheet, Scene()->SetLoadSpriteBackGnd(602));
    ASSERT_GE(sheet->nSprCount, 7);

    // An enemy of the stage's own start, on its loaded sheet, thrown by a hero.
    CXPlayer* body = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (CXObj* o : Objects()->m_listObj[9])
                if (auto* p = ObjCast<CXPlayer>(o); p && p->m_iGroup == 9 && p->m_pXSprite && p->m_fHP > 0) body = p;
            return body != nullptr;
        },
        600));
    auto* hero = ObjCast<CXPlayer>(World()->fnCreateObj(18, -1));
    ASSERT_NE(hero, nullptr);
    hero->m_vTransform.x = body->m_vTransform.x - 100;
    const CXObjLink link(body);
    const float x = body->m_vTransform.x;
    ASSERT_EQ(CountPieces(sheet, x), 0);
    body->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = hero;
    body->SetMotion(39);
    ASSERT_EQ(body->GetMotion(), 39);
    body->m_vTransform.y = CXPlayer::c_fGround - 128;
    body->m_XMotionDamage.vJump = PVRTVec3(2, 4, 0);
    bool touched = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            auto* p = link.As<CXPlayer>();
            touched = touched || (p && p->m_vTransform.y == CXPlayer::c_fGround);
            return CountPieces(sheet, x) > 0;
        },
        120))
        << "debris where it strikes the ground";
    EXPECT_TRUE(touched);
    for (const CXObj* o : Objects()->m_listObj[13]) {
        if (o->m_pXSprite != sheet) continue;
        EXPECT_EQ(o->GetMotion(), 6) << "the debris motion";
    }
    Screenshot("ground_debris.png");
}

} // namespace
