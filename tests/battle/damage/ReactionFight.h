// A headless fight on the demo package through the real hit path, drawn every frame: units placed by
// hand, blows of forced attack motions, the names of the effects made and a state dump.
#pragma once

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/FileUtils.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace damage_test {

struct XReactionFight {
    // The demo package's battlefield emptied of its own units, seeded; the caller holds the GL context.
    void Begin(unsigned iSeed) {
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        std::srand(iSeed);
        field = new CXBattlefield();
        EXPECT_TRUE(field->Init());
        objects = field->GetGames()->m_pXObjManager;
        XBattleWorld& world = field->GetGames()->m_XBattleWorld;
        field->OnFrame();
        for (int g : {9, 10})
            for (CXObj* o : objects->m_listObj[g]) {
                if (!sprite[g == 9 ? 1 : 0]) sprite[g == 9 ? 1 : 0] = o->m_pXSprite;
                o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            }
        field->OnFrame();
        world.bBattleUI = 1;
    }
    void End() {
        field->Release();
        plat::files::Reset();
    }
    CXBattlefield* field = nullptr;
    CXObjManager* objects = nullptr;
    std::set<std::string> names; // names of every effect made
    std::string log;             // the state dump of the fight
    VXSPRITE* sprite[2] = {};    // the battle sheets of the field's own hero and enemy, for types it did not load

    CXPlayer* Unit(int iType, int iGroup, float x) {
        auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(iType, iGroup));
        field->OnFrame();
        p->m_vTransform.x = x;
        p->m_vTransform.y = CXPlayer::c_fGround;
        p->m_fHP = p->m_fHPMax = 100000;
        p->m_vCollide.y = std::max(p->m_vCollide.y, 120.0f);
        if (!p->m_pXSprite) p->m_pXSprite = sprite[iGroup == 9 ? 1 : 0];
        return p;
    }
    // The enemies fight with their scripts: each frame here keeps their attacks cooling, so that only the
    // heroes' blows land and every reaction is the one a blow asked for.
    void Step() {
        for (CXObj* o : objects->m_listObj[9])
            if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_piAttackAction)
                for (int i = 0; i < p->m_iAttackActionCount; ++i)
                    p->m_piAttackAction[2 * i + 1] = 1;
        field->OnFrame();
    }
    // One blow of a forced attack motion, then some frames drawn.
    void Blow(CXPlayer* a, int iMotion, CXPlayer* v, int iFrames = 4) {
        a->SetMotion(iMotion);
        a->m_bAttackReaction = 1;
        v->OnSendMessage(CXObj::MSG_HIT, a);
        for (CXObj* o : objects->m_listAddObj)
            if (!o->m_szName.empty()) names.insert(o->m_szName);
        for (int i = 0; i < iFrames; ++i)
            Step();
        std::ostringstream s;
        s << a->m_iType << ">" << v->m_iType << " m" << iMotion << " -> " << v->GetMotion() << " "
          << static_cast<int>(v->m_vTransform.x) << "," << static_cast<int>(v->m_vTransform.y) << " k"
          << v->m_XMotionDamage.iJumpState << " n" << v->m_XMotionDamage.iHitCount << " hp" << v->m_fHP << "\n";
        log += s.str();
    }
};

} // namespace damage_test
