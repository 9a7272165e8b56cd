// Battle items on a world of the game's factory with the scene of a UI hub, real save records, the demo
// package's item sheets in the kept bank and a headless GL frame; every frame runs the item steps and
// draws them.
#pragma once

#include "shell/UIHostFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/FactoryFixture.h"
#include "render/CXRender2D.h"
#include "shell/CXMouse.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"

#include <cstdlib>

namespace items_test {

// The UI host's play-type lists, which the factory world's own lists replace as the singleton.
struct HostPlayType {
    CXGameUIPlayType* m_pHostPlayType = CXGameUIPlayType::ms_pSingleton;
};

class ItemsTest : public shell_test::UIHostFixture, public HostPlayType, public factory_test::FactoryTest {
protected:
    ItemsTest() {
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        CXSprite* bank = CXGames::GetSprite();
        for (auto [name, id] : {std::pair{"ui_battle21", 758}, {"ui_battle23", 760}, {"ui_battle12_01", 783}})
            bank->Load(name, id, nullptr, "", 0, 0);
        bank->MakeAppendSdf(CXRenderBattleUI::c_iSpriteIndexCount);
        CXRender2D::m_pSpriteBank = bank;
        Scene().SetBattleWorld(&m_world);
        Params().m_iGameMode = 1;
        std::srand(11);
    }
    ~ItemsTest() override {
        Scene().SetBattleWorld(nullptr);
        delete m_pHostPlayType;
    }

    CXGameUIScene& Scene() { return *m_ui.m_pXGameUIScene; }
    CXGameUIItemManager& Items() { return *Scene().m_pXGameUIItemManager; }
    CXGameUIItemCoolTimeManager& Gauges() { return *Scene().m_pXGameUIItemCoolTimeManager; }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }

    // A live main base of a side: a box of the base kind in the box group and the side's slot.
    CXBox* Base(int side, int64_t hp = 1000) {
        auto* b = new CXBox();
        b->m_iGroup = 7;
        b->m_iBoxType = CXBox::ID_TYPE_BOX_BASE;
        b->m_iBoxIndex = side;
        b->m_iSideGroup = side % 2 == 0 ? 10 : 9;
        b->m_fHP = hp;
        b->m_fHPMax = 1000;
        b->m_pXSprite = &m_sprite;
        m_manager.OBM_SendAddObjMsg(b);
        m_manager.OBM_ListAddProc();
        *m_world.GetBaseSlot(side) = b;
        return b;
    }
    // An item of a type on a side, filed as its creators file it.
    CXGameUIItem* Item(int type, int side = 0) {
        auto* i = new CXGameUIItem();
        i->m_iType = type;
        i->m_iSide = side;
        Items().AppendItem(i);
        return i;
    }
    // A unit that takes part, joined to its group and this frame's unit list.
    CXPlayer* Unit(int group, int64_t hp = 1000) {
        CXPlayer* p = AddActor(group == 10 ? 1 : 106, group, group == 10 ? 1000.0f : 2000.0f);
        p->m_fHP = hp;
        p->m_fHPMax = 1000;
        (group == 10 ? m_manager.m_vPlayerUnits : m_manager.m_vEnemyUnits).push_back(p);
        return p;
    }
    // The item layer's frame as the scene runs it: the managers' steps, then their drawing.
    void ItemFrame() {
        Items().m_bEnablePlayer = 1;
        Items().OnTransform();
        Gauges().OnTransform();
        Scene().OnDrawUIItems();
    }
    // A touch that begins on one frame and ends on the next at the same point.
    void Tap(float x, float y) {
        Mouse().Set(1, PVRTVec2(x, 640 - y), PVRTVec2(x, 640 - y));
        ItemFrame();
        Mouse().Release();
        Mouse().Set(4, PVRTVec2(x, 640 - y), PVRTVec2(x, 640 - y));
        ItemFrame();
        Mouse().Release();
    }
};

} // namespace items_test
