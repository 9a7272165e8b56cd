// A battle scene with both bases, a real object manager and the real factory, and enemy producers built
// from stage records the way the battle set-up copies them.
#pragma once

#include "SceneFixture.h"

#include "battle/core/CXObjManager.h"
#include "render/VXSPRITE.h"
#include "stage/XStageCreateInit.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace enemy_test {

class EnemyTest : public scene_test::SceneTest {
protected:
    EnemyTest() {
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        player = &Base(0);
        enemy = &Base(1);
        player->m_vTransform = PVRTVec3(500, 1728, 600);
        enemy->m_vTransform = enemy->m_vTransformInit = PVRTVec3(5000, 1728, 600);
        enemy->m_iBaseRecord = 1;
        // A sheet of twenty one-frame motions, so that the bases take their motions.
        m_motions.assign(20, VXSPRITEMOTION{});
        m_frames.assign(20, VXSPRITEFRAME{});
        for (int k = 0; k < 20; ++k) {
            m_motions[k].nFrameCount = 1;
            m_motions[k].fDelay = 1;
            m_motions[k].pFrame = &m_frames[k];
        }
        m_sprite.pMotion = m_motions.data();
        m_sprite.nSprCount = 20;
        player->m_pXSprite = enemy->m_pXSprite = &m_sprite;
        enemy->SetMotion(1);
        std::srand(7);
    }
    ~EnemyTest() override {
        Scene().m_vBattleUnitEnemy.clear();
        Scene().m_vBattleCreateEnemy.clear();
    }

    CXObjManager& Objects() { return *CXGames::GetObjManager(); }
    XBattleGAS& Enemy() { return Scene().m_XBattleGAS[1]; }

    // A kind-2 producer of side 1 from a stage record: words as the battle set-up copies them.
    CXGameUIBattleCreateButton& Producer(const XStageCreateInit& r, float price = 10, float fullCharge = 30) {
        CXGameUIBattleCreateButton& b = Own(CXGameUIBattleCreateButton::ID_TYPE_STAGE);
        b.m_iID = r.iUnitID;
        b.m_iCount = r.iCount;
        b.m_iStartTick = r.iTickStart;
        b.m_iEndTick = r.iTickEnd;
        b.m_iKind = r.iKind;
        b.m_vPos = r.vParam;
        b.m_iHoldTick = static_cast<int>(r.vParam.y);
        b.m_vIndexSaved = r.vStep;
        b.m_vTickSaved = r.vStepTick;
        b.m_vLevelSaved = r.vBonus;
        b.m_bCountLimit = r.vStep.z != 0;
        b.m_bCoolOverride = r.vStepTick.y < 0;
        b.m_fBattleGAS = price;
        b.m_XCoolTime.fFullHP = fullCharge;
        b.m_XCoolTime.fRate = 1;
        Scene().m_vBattleUnitEnemy.push_back(&b);
        return b;
    }
    CXGameUIBattleCreateButton& Own(int type, int side = 1) {
        m_owned.push_back(std::make_unique<CXGameUIBattleCreateButton>());
        CXGameUIBattleCreateButton& b = *m_owned.back();
        b.m_iType = type;
        b.m_iTypeBase = side;
        b.m_bDeckOpen = 1;
        Scene().m_vBattleCreateEnemy.push_back(&b);
        return b;
    }
    static XStageCreateInit Record(int id, int kind, PVRTVec3 w5to7 = {}, PVRTVec3 w8to10 = {},
                                   PVRTVec3 w11to13 = {}, PVRTVec3 w14to16 = {}, int cap = 0, int start = 0,
                                   int end = 0) {
        XStageCreateInit r;
        r.iUnitID = id;
        r.iCount = cap;
        r.iTickStart = start;
        r.iTickEnd = end;
        r.iKind = kind;
        r.vParam = w5to7;
        r.vStep = w8to10;
        r.vStepTick = w11to13;
        r.vBonus = w14to16;
        return r;
    }

    // One frame of the world, its draw pass and its queues: made units join the lists and are counted.
    void WorldFrame() {
        GiveHP();
        Objects().OnTransform();
        Objects().OnRender2D();
        Objects().OBM_MessageProc();
        Objects().OBM_ListAddProc();
    }
    // The fixture has no stat tables: new units get their HP here, as their rows would give it.
    void GiveHP() {
        for (CXObj* o : Objects().m_listAddObj)
            if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_fHPMax == 0) p->m_fHP = p->m_fHPMax = 100;
    }
    // The enemy units of the group list, oldest first.
    std::vector<CXPlayer*> EnemyUnits() {
        std::vector<CXPlayer*> out;
        for (CXObj* o : Objects().m_listObj[9])
            if (auto* p = dynamic_cast<CXPlayer*>(o)) out.push_back(p);
        return out;
    }
    // Charges the button full, calls its step and lets the world take the unit in; true when it produced.
    bool Turn(CXGameUIBattleCreateButton& b) {
        const int before = b.m_iProduced;
        if (b.m_XCoolTime.fHP < b.m_XCoolTime.fFullHP) b.m_XCoolTime.fHP = b.m_XCoolTime.fFullHP;
        Enemy().m_fGAS = Enemy().m_fGASMax = 1000;
        b.OnMoveEnemy();
        ++b.m_iTick;
        WorldFrame();
        return b.m_iProduced != before;
    }
    // Turns until the button produced (the chance gates skip some frames); false after n turns.
    bool TurnUntilMade(CXGameUIBattleCreateButton& b, int n = 60) {
        for (int i = 0; i < n; ++i)
            if (Turn(b)) return true;
        return false;
    }

    VXSPRITE m_sprite{};
    std::vector<VXSPRITEMOTION> m_motions;
    std::vector<VXSPRITEFRAME> m_frames;
    CXBox* player = nullptr;
    CXBox* enemy = nullptr;
    std::vector<std::unique_ptr<CXGameUIBattleCreateButton>> m_owned;
};

} // namespace enemy_test
