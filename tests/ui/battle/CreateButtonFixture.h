// A battle scene with live bases on sides 0 and 1, a button frame sprite whose touch box is a 90 x 90
// square around the button, hand-made production buttons and touches in game coordinates.
#pragma once

#include "SceneFixture.h"

#include "battle/core/CXObjManager.h"
#include "render/VXSPRITE.h"
#include "shell/CXMouse.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <cstdlib>

namespace scene_test {

class CreateButtonTest : public SceneTest {
protected:
    // With bOwnSheets the frame and cover sprites (749, 760, 783, 785) are left for the test to load.
    explicit CreateButtonTest(bool bOwnSheets = false) {
        std::srand(7);
        CXSystems::GetGames()->Create(CXGames::SLOT_OBJMANAGER);
        CXSystems::GetGames()->Create(CXGames::SLOT_CAMERA);
        m_pBase0 = &Base(0);
        m_pBase1 = &Base(1);
        m_pBase0->m_vTransform = PVRTVec3(400, 1728, 600);
        if (!bOwnSheets) {
            CXGames::GetSprite()->AppendSDF(nullptr, "", 749, "", 1);
            CXGames::GetSprite()->AppendSDF(nullptr, "", 760, "", 1);
            CXGames::GetSprite()->AppendSDF(nullptr, "", 783, "", 1);
            CXGames::GetSprite()->AppendSDF(nullptr, "", 785, "", 1);
        }
        CXGames::GetSprite()->MakeAppendSdf(800);
        if (!bOwnSheets) {
            AddFrameSprite(749);
            AddFrameSprite(760);
        }
        Params().m_iGameMode = 1;
    }
    ~CreateButtonTest() override {
        CXGameUIScene& s = Scene();
        s.m_vBattleUnitPlayer.clear();
        s.m_vBattleUnitEnemy.clear();
        s.m_vBattleCreateButton.clear();
        s.m_vBattleCreateEnemy.clear();
        for (auto& row : s.m_vNewDeckButton) row.clear();
        // The queued units and effects are the test's to free (no frame of the world ran).
        CXObjManager* objects = CXGames::GetObjManager();
        for (CXObj* o : objects->m_listAddObj) delete o;
        objects->m_listAddObj.clear();
        objects->m_vPlayerUnits.clear();
    }

    // A frame sprite with two motions of one frame each; box 0 spans (-45, -45) to (45, 45).
    static void AddFrameSprite(int id) {
        VXSPRITE* s = CXGames::GetSprite()->GetAppendSDF(id);
        s->nSprCount = 40;
        s->pMotion = new VXSPRITEMOTION[40]{};
        for (int m = 0; m < 40; ++m) {
            s->pMotion[m].nFrameCount = 1;
            s->pMotion[m].fDelay = 1;
            s->pMotion[m].pFrame = new VXSPRITEFRAME[1]{};
            VXSPRITEFRAME& f = s->pMotion[m].pFrame[0];
            f.rcBoxLeft[0] = f.rcBoxTop[0] = -45;
            f.rcBoxRight[0] = f.rcBoxBottom[0] = 45;
        }
    }

    // A charged deck button of side 0 at the first deck slot (owned by the test, listed in the scene).
    CXGameUIBattleCreateButton* Deck(int id, float price) {
        CXGameUIBattleCreateButton* b = Make(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 0);
        b->m_iID = id;
        b->m_fBattleGAS = price;
        b->m_bDeckOpen = 1;
        b->m_iUseType = 1;
        b->m_iSpriteID = 749;
        b->m_vPos = PVRTVec3(210, 575, 0);
        b->m_XCoolTime.fFullHP = 100;
        b->m_XCoolTime.fHP = 100;
        b->m_XCoolTime.fRate = 1;
        Scene().m_vNewDeckButton[0].push_back(b);
        return b;
    }
    CXGameUIBattleCreateButton* Make(int type, int side) {
        m_buttons.push_back(std::make_unique<CXGameUIBattleCreateButton>());
        CXGameUIBattleCreateButton* b = m_buttons.back().get();
        b->m_iType = type;
        b->m_iTypeBase = side;
        Scene().m_vBattleUnitPlayer.push_back(b);
        return b;
    }
    XBattleGAS& GAS(int side) { return Scene().m_XBattleGAS[side]; }

    // Touches in game coordinates (y down) for the next step.
    static void Touch(int phase, float x, float y, float px, float py) {
        CXSystems::GetMouse()->Set(phase, PVRTVec2(x, 640 - y), PVRTVec2(px, 640 - py));
    }
    static void Tap(float x, float y) {
        Touch(TOUCH_PHASE_BEGAN, x, y, x, y);
        Touch(TOUCH_PHASE_ENDED, x, y, x, y);
    }
    // One turn of the button (its move and check), then its drawing; the touches of the step end.
    static void Step(CXGameUIBattleCreateButton* b) {
        b->OnTransform();
        b->OnRender2D();
        CXSystems::GetMouse()->Release();
    }
    // The units the factory queued this test, of an id (0: any).
    std::vector<CXPlayer*> Made(int id = 0) {
        std::vector<CXPlayer*> out;
        for (CXObj* o : CXGames::GetObjManager()->m_listAddObj)
            if (auto* p = dynamic_cast<CXPlayer*>(o); p && (id == 0 || p->m_iType == id)) out.push_back(p);
        return out;
    }

    CXBox* m_pBase0 = nullptr;
    CXBox* m_pBase1 = nullptr;
    std::vector<std::unique_ptr<CXGameUIBattleCreateButton>> m_buttons;
};

} // namespace scene_test
