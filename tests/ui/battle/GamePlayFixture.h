// A headless battle scene for the timed game-play events: live bases, a real object manager whose unit
// lists the test fills, event buttons built from stage records, and the frame's button turn.
#pragma once

#include "SceneFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/objects/CXFx.h"
#include "render/VXSPRITE.h"
#include "stage/XStageCreateInit.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace gameplay_test {

class GamePlayTest : public scene_test::SceneTest {
protected:
    GamePlayTest() {
        std::srand(7);
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        m_player = &Base(0);
        m_enemy = &Base(1);
        m_player->m_vTransform.x = m_player->m_vTransformInit.x = 400;
        m_enemy->m_vTransform.x = m_enemy->m_vTransformInit.x = 4000;
        for (int side = 0; side < 2; ++side) Scene().m_XBattleGAS[side].m_fGASMax = 1000;
        World().fnCreateObj = [this](int type, int group) -> CXObj* {
            std::unique_ptr<CXPlayer> p(type == 619 ? new CXFx() : new CXPlayer());
            p->m_iType = type;
            p->m_iGroup = group >= 0 ? group : (type == 619 ? 13 : 9);
            if (p->m_iGroup == 9) Objects().m_listObj[9].push_back(p.get());
            made.push_back(std::move(p));
            return made.back().get();
        };
    }
    ~GamePlayTest() override {
        for (auto& list : Objects().m_listObj) list.clear();
        Scene().m_vBattleUnitEnemy.clear();
        for (auto* list : {&Scene().m_vBattleCreateButton, &Scene().m_vBattleCreateEnemy}) {
            for (auto* b : *list) delete b;
            list->clear();
        }
        for (auto* list : {&Scene().m_lAddBattleCreateButton, &Scene().m_lAddBattleCreateEnemy}) {
            for (auto* b : *list) delete b;
            list->clear();
        }
        World().fnCreateObj = nullptr;
    }

    CXObjManager& Objects() { return *CXGames::GetObjManager(); }

    // An event button as the stage table's record makes it, on the list of its side.
    CXGameUIBattleCreateButton* Event(const XStageCreateInit& r, int side = 1) {
        auto* b = new CXGameUIBattleCreateButton();
        b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
        b->m_iID = b->m_iKind = r.iKind;
        b->m_iTypeBase = side;
        b->m_bDraw = 0;
        b->m_iCount = r.iCount;
        b->m_iStartTick = r.iTickStart;
        b->m_iEndTick = r.iTickEnd;
        b->m_vPos = r.vParam;
        b->m_vIndexSaved = r.vStep;
        b->m_vTickSaved = r.vStepTick;
        b->m_vLevelSaved = r.vBonus;
        b->m_iProduced = static_cast<int>(r.vStepTick.z);
        const int k = r.iKind;
        if ((k >= 24 && k <= 29) || k == 72 || k == 75) b->m_iHoldTick = static_cast<int>(r.vParam.y);
        (side == 0 ? Scene().m_vBattleCreateButton : Scene().m_vBattleCreateEnemy).push_back(b);
        return b;
    }
    // A production, base or skill button of a side (owned by the scene's list).
    CXGameUIBattleCreateButton* Slot(int type, int side, int id = 0) {
        auto* b = new CXGameUIBattleCreateButton();
        b->m_iType = type;
        b->m_iTypeBase = side;
        b->m_iID = id;
        b->m_bDraw = 0;
        b->m_bActive = 0; // only the events act here
        b->m_XCoolTime.fFullHP = 100;
        (side % 2 == 0 ? Scene().m_vBattleCreateButton : Scene().m_vBattleCreateEnemy).push_back(b);
        if (side % 2 == 1 && (type == 1 || type == 2)) Scene().m_vBattleUnitEnemy.push_back(b);
        return b;
    }
    // A unit in a group list (9 enemy, 10 player), owned by the test.
    CXPlayer* Unit(int group, int type, float x, int64_t age = 100) {
        auto p = std::make_unique<CXPlayer>();
        p->m_iType = type;
        p->m_iGroup = group;
        p->m_fHP = p->m_fHPMax = 100;
        p->m_vTransform.x = x;
        p->m_iCurTick = age;
        Objects().m_listObj[group].push_back(p.get());
        made.push_back(std::move(p));
        return made.back().get();
    }

    // One frame: queued buttons join, every live button has its turn (an event that asks to stop ends
    // the turn), then the scene draws.
    void Frame() {
        CXGameUIScene& s = Scene();
        s.OBM_ListAddProc();
        for (auto* list : {&s.m_vBattleCreateButton, &s.m_vBattleCreateEnemy}) {
            bool bStop = false;
            for (CXGameUIBattleCreateButton* b : std::vector<CXGameUIBattleCreateButton*>(*list)) {
                if (b->m_iState != 0) continue;
                b->m_bActive = b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
                b->OnTransform();
                if (b->m_bStopLoop) {
                    b->m_bStopLoop = 0;
                    bStop = true;
                    break;
                }
            }
            if (bStop) break;
        }
        s.OnRender2D();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the event's clock reads t (the frame with clock t not run yet).
    void RunTo(const CXGameUIBattleCreateButton* e, int t) {
        while (e->m_iTick < t) Frame();
    }

    CXBox* m_player = nullptr;
    CXBox* m_enemy = nullptr;
    std::vector<std::unique_ptr<CXPlayer>> made;
};

inline XStageCreateInit Rec(int kind, int count, int start, int end, PVRTVec3 p = {}, PVRTVec3 step = {},
                            PVRTVec3 tick = {}, PVRTVec3 bonus = {}) {
    XStageCreateInit r;
    r.iKind = kind;
    r.iCount = count;
    r.iTickStart = start;
    r.iTickEnd = end;
    r.vParam = p;
    r.vStep = step;
    r.vStepTick = tick;
    r.vBonus = bonus;
    return r;
}

} // namespace gameplay_test
