// The suits and mechanic windows over a real lobby scene: the equipment record, owned units, the wearer
// of an item, the hero order, and the windows opened by their flags.
#pragma once

#include "../units/UnitsFixture.h"

#include "platform/MessageBox.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUISingletons.h"
#include "state/XPlayerLevelIO.h"
#include "ui/lobby/buttons/MiniShopBuy.h"

namespace equip_test {

constexpr int kSuit = 100145, kMechanic = 140000;

class EquipTest : public units_test::UnitsTest {
protected:
    EquipTest() { plat::MessageBox::Reset(); }
    CXFileIOGameEquip& Equip() { return *IO().m_pXFileIOGameEquip->m_pClass; }
    XEquipEntry& Suit(int id) { return Equip().m_XEquipA[0][id - kSuit]; }
    XEquipEntry& Mechanic(int id) { return Equip().m_XEquipA[1][id - kMechanic]; }
    XEquipEntry& Item(int id) { return id >= kMechanic ? Mechanic(id) : Suit(id); }
    // The wearer words through the screens' own accessor, so test and product agree on the layout.
    static int32_t& Wearer(XEquipEntry& e) { return minishop_buy::EquipWord(e, 16); }
    static int32_t& WearerSlot(XEquipEntry& e) { return minishop_buy::EquipWord(e, 20); }
    // Slot k (0..3 suits, 4 the mechanic) of unit n of a family.
    int32_t* Slots(int family, int n) { return reinterpret_cast<int32_t*>(&Equip().m_XEquipB[family][n]); }
    XPlayerLevelIO& Unit(int family, int n) {
        static constexpr int kBlocks[4] = {0, 3, 4, 5};
        return GameExt().m_XUnits[kBlocks[family]][n];
    }
    // An owned item worn by `wearer` in `slot`, in memory only.
    void Wear(int item, int wearer, int slot) {
        XEquipEntry& e = Item(item);
        e.iKey = 1;
        Wearer(e) = wearer;
        WearerSlot(e) = slot;
    }
    void SaveEquip() {
        IO().m_pXFileIOGameEquip->OnSave();
        plat::files::SaveWriter::Get().Wait();
    }
    // The hero order as the sort leaves it for a plain id order.
    static void PlainHeroOrder(CXGameUIScene& s) {
        for (int i = 0; i < 62; ++i) s.m_piMiniShopSortOrder[i] = 108 + i;
    }
    // A lobby with one of the two windows open and past its load step.
    CXGameUIScene& OpenWindow(bool mechanic, int tab = 0) {
        CXGameUIScene& s = NewLobby();
        PlainHeroOrder(s);
        s.m_iMiniShopUnitTab = tab;
        int& open = mechanic ? s.m_bOpenMechanic : s.m_bOpenSuits;
        open = 1;
        for (int i = 0; i < 5 && open < 4; ++i) Step();
        EXPECT_GE(open, 4);
        return s;
    }
    // A finger moved horizontally at a game point, one frame; with `arrow` a began touch there too.
    void Swipe(float x, float y, float dx) {
        CXSystems::GetMouse()->Set(TOUCH_PHASE_MOVED, PVRTVec2(x + dx, 640 - y), PVRTVec2(x, 640 - y));
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& m : plat::MessageBox::GetShown()) out.push_back(m.title + ": " + m.text);
        return out;
    }
};

} // namespace equip_test
