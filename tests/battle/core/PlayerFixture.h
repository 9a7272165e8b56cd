// A battle world with real stat tables (written by the stat-table writer, read by the loader), a fixture
// sprite with body boxes, and a small factory of actors.
#pragma once

#include "WorldFixture.h"
#include "battle/core/CXPlayer.h"
#include "formats/StatTableWriter.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace player_test {

// One attack of a fixture row: motion id + 1, reach, delays, rate, re-attack.
inline XAttack MakeAttack(int iMotion, float fMinDist, float fMaxDist, int iDelayInit, int iDelayAfter, float fRate,
                          int iReAttack, int iLV = 0) {
    XAttack a{};
    a.iMotion = iMotion;
    a.fAP = 100;
    a.fMinHP = 0;
    a.fMaxHP = 100;
    a.fMinDist = fMinDist;
    a.fMaxDist = fMaxDist;
    a.iDelayMinInit = a.iDelayMaxInit = iDelayInit;
    a.iDelayMinAfter = a.iDelayMaxAfter = iDelayAfter;
    a.fRate = fRate;
    a.iReAttack = iReAttack;
    a.iFinishAttack = 3;
    a.iLV = iLV;
    return a;
}

// A unit row: 40 x 80 collide box, walk 3, run 5, HP 1000 (+50 % a level), DP 100 (+25 %), AP 100 (+50 %), one attack
// of reach 150.
inline formats::StatRow UnitRow(int iID, float fHP = 1000) {
    formats::StatRow r;
    r.row.iID = iID;
    r.row.fScale = 1;
    r.row.vCollide = {40, 80, 0};
    r.row.fWeight = 100;
    r.row.iMoveID = 1;
    r.row.fView = 3000;
    r.row.fHP = fHP;
    r.row.fDP = 100;
    r.row.fHPParam = 0.5f;
    r.row.fDPParam = 0.25f;
    r.row.fAPParam = 0.5f;
    r.row.fSpeed = 3;
    r.row.fRun = 5;
    r.attacks = {MakeAttack(11, 0, 150, 5, 10, 100, 60)};
    return r;
}

class PlayerTest : public world_test::WorldTest {
protected:
    PlayerTest() {
        std::srand(7);
        m_loader.SetDumpOutput(nullptr);
        m_world.bBattleUI = 1;
        BuildSprite(70, 4);
    }
    ~PlayerTest() override {
        for (auto& m : m_motions)
            m.pFrame = nullptr;
    }

    // Loads rows into the hero (0) or enemy (1) table.
    void LoadRows(int iKind, const std::vector<formats::StatRow>& rows) {
        m_loader.LoadData(formats::WriteStatTable(rows), iKind);
    }

    // A sprite of n motions of f frames; every frame carries one body box (-20, -80)..(20, 0).
    void BuildSprite(int n, int f) {
        m_frames.assign(static_cast<size_t>(n) * f, VXSPRITEFRAME{});
        m_motions.assign(n, VXSPRITEMOTION{});
        for (int m = 0; m < n; ++m) {
            m_motions[m].nFrameCount = f;
            m_motions[m].fDelay = 1;
            m_motions[m].pFrame = &m_frames[static_cast<size_t>(m) * f];
        }
        for (VXSPRITEFRAME& fr : m_frames) {
            fr.rcBoxLeft[2] = -20;
            fr.rcBoxTop[2] = -80;
            fr.rcBoxRight[2] = 20;
            fr.rcBoxBottom[2] = 0;
        }
        m_sprite = VXSPRITE{};
        m_sprite.pMotion = m_motions.data();
        m_sprite.nSprCount = n;
    }

    // An actor queued and joined to its group, with the fixture sprite.
    template <class T = CXPlayer> T* AddActor(int iType, int iGroup, float x, float y = 1728) {
        auto* p = new T;
        p->m_iType = iType;
        p->m_iGroup = iGroup;
        p->m_vTransform = PVRTVec3(x, y, 0);
        p->m_pXSprite = &m_sprite;
        p->SetFlip(iGroup == 9 ? 1 : 0);
        m_manager.OBM_SendAddObjMsg(p);
        m_manager.OBM_ListAddProc();
        return p;
    }

    // An actor that has run its first-frame set-up.
    CXPlayer* AddUnit(int iType, int iGroup, float x) {
        CXPlayer* p = AddActor(iType, iGroup, x);
        p->Initialize();
        p->SetBoxCollide();
        return p;
    }

    // A platform box of group 7: its top surface is attack box 0 (w wide), the box h high, standing on the
    // ground line at x.
    CXPlayer* AddPlatform(float x, float w, float h) {
        CXPlayer* b = AddActor(545, 7, x);
        b->m_pXSprite = nullptr;
        b->m_fHP = 100;
        b->m_bBoxPlatform = 1;
        b->m_bBoxWall = 1;
        b->m_vCollide = PVRTVec3(w, h, 0);
        b->m_vAttackBox[0] = PVRTVec4(-w / 2, -h, w, 10);
        return b;
    }

    CXStateLoader m_loader;
    VXSPRITE m_sprite{};
    std::vector<VXSPRITEMOTION> m_motions;
    std::vector<VXSPRITEFRAME> m_frames;
};

} // namespace player_test
