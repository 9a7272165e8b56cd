// The battlefield with the base walk on: the player base walks out and back on request, and the defence object
// placed before it installs itself and fires at the enemies that come near, all from the demo package.
#include "battle/core/CXObjManager.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXShoot.h"
#include "platform/FileUtils.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Frame numbers start at 1, so a 0 in outFrame, arrivedFrame, backFrame or installedFrame means
// the event has not been seen yet.
TEST(BattlefieldBaseWalkTest, TheBaseWalksOutAndBackAndTheDefenceObjectInstallsAndFires) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    std::srand(5);
    auto* field = new CXBattlefield();
    ASSERT_TRUE(field->Init());
    field->SetBaseWalk(true);
    XBattleWorld& w = field->GetGames()->m_XBattleWorld;
    CXObjManager* objects = field->GetGames()->m_pXObjManager;
    auto* base = w.pPlayerBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    // The search comes before the first OnFrame, while the placed object still waits in
    // m_listAddObj; the pointer found here serves for the whole run.
    CXBox* defence = nullptr;
    for (CXObj* o : objects->m_listAddObj)
        if (o && o->m_iType == CXBattlefield::c_iDefenceType) defence = dynamic_cast<CXBox*>(o);
    ASSERT_NE(defence, nullptr);

    float start = 0, furthest = 0;
    int outFrame = 0, arrivedFrame = 0, backFrame = 0, installedFrame = 0, shots = 0;
    // Runs until the base is back and a shot was seen, 1500 frames at most; a base that goes
    // missing also ends the loop and fails the check after it.
    for (int i = 1; i <= 1500 && base && !(backFrame && shots > 0); ++i) {
        field->OnFrame();
        base = w.pPlayerBase.As<CXBox>();
        if (!base) break;
        // Taken after the first frame has run, so outFrame can be 2 at the earliest.
        if (i == 1) start = base->m_vTransform.x;
        furthest = std::max<float>(furthest, base->m_vTransform.x);
        if (!outFrame && base->m_vTransform.x > start) outFrame = i;
        if (!arrivedFrame && base->m_bMoveArrived) arrivedFrame = i;
        // The base also stands at start before it sets off, so a return counts only once an
        // arrival was recorded.
        if (arrivedFrame && !backFrame && !base->m_bMoveArrived && base->m_vTransform.x == start) backFrame = i;
        if (!installedFrame && defence->m_bEnable) installedFrame = i;
        // A shot is counted again in each frame it stays in list 12, so the total tells whether
        // the object fired, not how often.
        for (CXObj* o : objects->m_listObj[12])
            if (auto* s = dynamic_cast<CXShoot*>(o); s && s->GetCompareName("Box57_Shoot01") && s->GetOwner() == defence)
                ++shots;
    }
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(outFrame, CXBattlefield::c_iWalkOutFrame) << "it sets off in the frame of the request";
    ASSERT_GT(arrivedFrame, 0);
    EXPECT_EQ(furthest, start + base->m_fMoveDistance);
    ASSERT_GT(backFrame, arrivedFrame + CXBattlefield::c_iWalkBackDelay);
    EXPECT_EQ(base->m_vTransform.x, start);
    EXPECT_GT(installedFrame, arrivedFrame) << "its install button is pressed when the base arrives";
    EXPECT_EQ(defence->m_vTransform.x, start + base->m_fMoveDistance + 500) << "placed before the arrived base";
    EXPECT_GT(shots, 0) << "and fires at the enemies";
    delete field;
}
