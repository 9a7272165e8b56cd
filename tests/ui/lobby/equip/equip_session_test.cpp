// Both windows over the demo player's save with two worn suits and a worn mechanic: each drawn to a
// picture, the wearer marker bringing the wearer, and a confirmed take-all-off that a restart finds on disk.
#include "EquipFixture.h"

#include "platform/Screenshot.h"

#include <cstdlib>
#include <filesystem>

using equip_test::EquipTest;
using equip_test::kMechanic;
using equip_test::kSuit;

namespace fs = std::filesystem;

namespace {

class EquipSessionTest : public EquipTest {
protected:
    void LoadDemoSave() {
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(save.Path()) / f.path().filename(), fs::copy_options::overwrite_existing);
        IO().OnLoadAll();
    }
    void Shot(const std::string& name) {
        const std::string path = m_shots.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(path));
        EXPECT_GT(fs::file_size(path), 1000u) << name;
        if (const char* dir = std::getenv("EQUIP_WINDOW_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }
    // The first owned heroes of the save.
    std::vector<int> OwnedHeroes() {
        std::vector<int> out;
        for (int n = 0; n < 36; ++n)
            if (Unit(0, n).bOpen) out.push_back(n);
        return out;
    }
    // A confirming answer to the newest pop-up, as the UI host gives it.
    void Confirm() {
        host->OBM_ListAddProc();
        ASSERT_FALSE(host->m_vecPopUp.empty());
        CXGameUIPopUp* p = host->m_vecPopUp.back();
        p->m_iResult = 1;
        int result = 0;
        host->SetPopUp(p, result);
        DrainPopUps(); // answered: the host lets it go
    }
    testing_support::TempDir m_shots;
};

} // namespace

TEST_F(EquipSessionTest, BothWindowsOverTheDemoSaveAndATakeAllOffThatARestartKeeps) {
    LoadDemoSave();
    const std::vector<int> heroes = OwnedHeroes();
    ASSERT_GE(heroes.size(), 2u) << "the demo player owns heroes";
    const int a = heroes[0], b = heroes[1];
    for (int id : {kSuit, kSuit + 1, kMechanic}) Item(id).iKey = 1;
    Slots(0, a)[0] = kSuit;
    Wear(kSuit, 108 + a, 0);
    Slots(0, b)[1] = kSuit + 1;
    Wear(kSuit + 1, 108 + b, 1);
    Slots(0, b)[4] = kMechanic;
    Wear(kMechanic, 108 + b, 4);
    SaveEquip();

    // The suits window on the heroes tab, its marker showing the wearer of the selected suit.
    CXGameUIScene& s = OpenWindow(false);
    s.m_iSelectSuitsID = s.m_iSelectedID = kSuit + 1;
    s.m_pMiniShopSelect = s.m_vMiniShopMenu.front();
    s.m_iMiniShopUnitTab = 2;
    Step();
    Step();
    Shot("suits_window.png");
    Tap(615, 169);
    EXPECT_EQ(s.m_iMiniShopUnitTab, 0);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 108 + b);
    EXPECT_EQ(Wearer(Suit(kSuit + 1)), 108 + b); // it is in the wearer's slot: kept
    Step();
    Tap(300, 575);
    Confirm();
    Step();

    // The mechanic window, then its own take-all-off.
    Back();
    Step();
    s.m_bOpenMechanic = 1;
    s.m_iSelectMechanicID = s.m_iSelectedID = kMechanic;
    for (int i = 0; i < 4; ++i) Step();
    Shot("mechanic_window.png");
    Tap(490, 131);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 108 + b);
    Step();
    Tap(300, 575);
    Confirm();

    // A restart reads every wearer and slot cleared.
    ReloadFromDisk();
    for (int id : {kSuit, kSuit + 1, kMechanic}) {
        EXPECT_EQ(Item(id).iKey, 1) << id << ": still owned";
        EXPECT_EQ(Wearer(Item(id)), 0) << id;
        EXPECT_EQ(WearerSlot(Item(id)), 0) << id;
    }
    for (int n : {a, b})
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Slots(0, n)[k], 0) << n << " slot " << k;
}
