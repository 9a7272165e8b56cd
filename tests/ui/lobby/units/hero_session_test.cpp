// A session in the hero window over the demo player's save: open, scroll, a hero bought into the deck,
// sort, clear, fill again and close; the deck on disk is the deck shown at closing, and a new lobby shows it.
#include "UnitsFixture.h"

#include <filesystem>

using units_test::UnitsTest;
using Slot = CXGameUIBattleMiniShop;

namespace {

class HeroSessionTest : public UnitsTest {
protected:
    void LoadDemoSave() {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(save.Path()) / f.path().filename(), fs::copy_options::overwrite_existing);
        IO().OnLoadAll();
    }
    // What the front deck shows: (unit, active) per slot in bar order.
    static std::vector<std::pair<int, int>> Shown(const CXGameUIScene& s) {
        std::vector<std::pair<int, int>> v(8);
        for (const Slot* b : s.m_vMiniShopDeck) {
            const int k = static_cast<int>((b->m_vPosBase.x - 210.0f) / 107.0f);
            if (k >= 0 && k < 8) v[k] = {b->m_iPlayerID, b->m_bOpen};
        }
        return v;
    }
    // A hero bought as the buy button does after the payment: owned, placed, saved.
    void Buy(CXGameUIScene& s, int n) {
        GameExt().m_XUnits[0][n].bOpen = 1;
        EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(n, 1), 1) << n;
        hero_window::SaveGameExt();
    }
};

} // namespace

TEST_F(HeroSessionTest, AClearedDeckIsSavedThroughTheCloseAndFreedOnlyByTheNextLobby) {
    LoadDemoSave();
    // The demo player is past the guided deck step: the whole window runs.
    ASSERT_EQ(hero_window::OptionsEntry(hero_window::c_iGuidedDeckEntry), 2);
    CXGameUIScene& s = NewLobby();
    s.m_bOpenHero = 1; // as lobby button 340 opens it
    for (int i = 0; i < 30 && s.m_bOpenHero < 5; ++i) Step();
    ASSERT_GE(s.m_bOpenHero, 5);
    ShowCards(s, 12);
    for (int i = 0; i < 3; ++i) MoveInList(350, -10);
    EXPECT_LT(s.m_vMainMenuUnitScroll[0].y, 0);

    int next = 0;
    while (next < 62 && hero_window::IsOwned(0, next)) ++next;
    ASSERT_LT(next, 62);
    Buy(s, next);
    Step();
    Tap(48, 572); // sort
    Step();
    Tap(113, 572); // clear the front deck
    Step();
    for (const auto& [unit, active] : Shown(s)) EXPECT_EQ(active, 0);
    // The next purchase finds no room in the cleared deck: its slots stay taken until the next lobby.
    int other = next + 1;
    while (other < 62 && hero_window::IsOwned(0, other)) ++other;
    ASSERT_LT(other, 62);
    GameExt().m_XUnits[0][other].bOpen = 1;
    s.SetBuyPlayerBattleSlotHeroes(other, 1);
    Step();
    TapClose();
    ASSERT_EQ(s.m_bOpenHero, 0);
    for (const auto& [unit, active] : Shown(s)) EXPECT_EQ(active, 0);

    // A restart: the records from disk still hold the cleared deck; the new lobby built from them shows it
    // empty and frees its slots, so the next purchase lands in it.
    ReloadFromDisk();
    for (const XBattleSlotExt& slot : GameExt().m_XBattleSlot[0]) {
        EXPECT_EQ(slot.bOpen, 1);
        EXPECT_EQ(slot.iType, -1);
    }
    CXGameUIScene& again = NewLobby();
    for (const auto& [unit, active] : Shown(again)) EXPECT_EQ(active, 0);
    int third = other + 1;
    while (third < 62 && hero_window::IsOwned(0, third)) ++third;
    ASSERT_LT(third, 62);
    Buy(again, third);
    bool placed = false;
    for (const Slot* b : again.m_vMiniShopDeck) placed = placed || (b->m_iPlayerID == 45 + third && b->m_bOpen);
    EXPECT_TRUE(placed);
}
