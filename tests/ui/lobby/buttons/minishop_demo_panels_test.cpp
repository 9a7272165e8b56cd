// The demo player's lobby with fixture stat rows: each family's panel drawn for real and saved as a picture,
// its numbers from the stat formulas, and taps over the lists that leave every record file as it was.
#include "PanelFixture.h"

#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "platform/Screenshot.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXMouse.h"
#include "state/CXFileIO.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using namespace minishop_test;
namespace fs = std::filesystem;

namespace {

class DemoPanelsTest : public PanelTest {
protected:
    DemoPanelsTest() {
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(save.Path()) / f.path().filename(), fs::copy_options::overwrite_existing);
        IO().OnLoadAll();
    }
    std::map<std::string, std::string> Records() const {
        plat::files::SaveWriter::Get().Wait();
        std::map<std::string, std::string> files;
        for (const auto& f : fs::directory_iterator(save.Path())) {
            if (f.path().extension() != ".xpp") continue;
            std::ifstream in(f.path(), std::ios::binary);
            files[f.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }
    // A lobby as the view builds it, with the fixture's sheets in the new scene's slots.
    CXGameUIScene& Lobby() {
        CXGameUIScene& s = RebuildScene();
        for (int slot : {12, 13, 18, 24, 27, 28, 31, 32, 33, 35, 52, 53, 72, 73, 74, 75}) Sheet(slot, slot >= 72 ? 80 : 24);
        Frame();
        Frame();
        return s;
    }
    // One frame of a list and the menu buttons, as the windows draw them, on a black screen.
    void DrawList(const std::vector<MiniShop*>& list) {
        CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);
        sprites.clear();
        texts.clear();
        for (MiniShop* b : list) {
            b->OnTransform();
            b->OnRender2D();
        }
        for (MiniShop* b : Scene().m_vMiniShopMenu) {
            b->OnTransform();
            b->OnRender2D();
        }
    }
    void Frame() {
        Scene().OnTransform();
        Scene().OnRender2D();
    }
};

TEST_F(DemoPanelsTest, EachFamilysPanelIsDrawnWithTheFormulasNumbers) {
    CXGameUIScene& s = Lobby();
    ASSERT_FALSE(s.m_vMiniShopHeroes.empty());
    testing_support::TempDir shots;
    struct Family {
        const char* name;
        std::vector<MiniShop*>* list;
        int page;
        int id;
        int probeX, probeY; // a pixel of the panel: its plate or first stat cell
    };
    const Family families[] = {{"hero", &s.m_vMiniShopHeroes, 0, 108, 850, 155},
                               {"tool", &s.m_vMiniShopTools, 0, 188, 770, 150},
                               {"factory", &s.m_vMiniShopFactory, 1, 259, 770, 150},
                               {"defence", &s.m_vMiniShopDefense, 2, 296, 770, 150},
                               {"base", &s.m_vMiniShopBattleShip, 5, 223, 920, 155}};
    for (const Family& f : families) {
        MiniShop* chosen = nullptr;
        for (MiniShop* b : *f.list)
            if (b->m_iID == f.id) chosen = b;
        ASSERT_NE(chosen, nullptr) << f.name;
        s.m_iMiniShopScreen = f.page;
        s.m_iSelectedID = s.m_iMiniShopSelectHero = 0;
        s.m_pMiniShopSelect = nullptr;
        DrawList(*f.list);
        EXPECT_EQ(gl.Pixel(f.probeX, f.probeY)[0], 0) << f.name;
        s.m_iSelectedID = f.id;
        s.m_pMiniShopSelect = chosen;
        if (f.id < 184) s.m_iMiniShopSelectHero = f.id;
        DrawList(*f.list);
        EXPECT_GT(gl.Pixel(f.probeX, f.probeY)[0], 0) << f.name;
        const std::string file = shots.File(std::string("panel_") + f.name + ".png");
        ASSERT_TRUE(plat::SaveScreenshot(file));
        EXPECT_GT(fs::file_size(file), 0u);
    }
    // The demo hero 108: its saved level and upgrades through the fixture row (1000 HP, 10 % a level and
    // an upgrade).
    const XPlayerLevelIO& hero = Hero(108);
    const int64_t u = HeroWord(108, 40);
    const int64_t hp = static_cast<int64_t>(static_cast<float>(static_cast<int64_t>(1000 + 1000 * u * 0.1f)) *
                                            (1 + 0.1f * static_cast<float>(hero.fUnitLV)));
    s.m_iMiniShopScreen = 0;
    s.m_iSelectedID = s.m_iMiniShopSelectHero = 108;
    DrawList(s.m_vMiniShopHeroes);
    EXPECT_NE(FindText(CXSystemFilesText::GetMKFont(hp)), nullptr);
    // The demo's base 223 is owned and in use: its cells from the base row (5000 HP at its level).
    const int64_t baseLevel = IO().m_pXFileIOBattleShip->m_pClass->m_XBattleShips[0].fUnitLV;
    s.m_iMiniShopScreen = 5;
    s.m_iSelectedID = 223;
    DrawList(s.m_vMiniShopBattleShip);
    EXPECT_NE(FindText(CXSystemFilesText::GetMKFont(static_cast<int64_t>(5000 * (1 + 0.1f * static_cast<float>(baseLevel))))),
              nullptr);
}

TEST_F(DemoPanelsTest, TapsOverTheListsLeaveEveryRecordUnchanged) {
    const std::map<std::string, std::string> before = Records();
    ASSERT_GE(before.size(), 11u);
    CXGameUIScene& s = Lobby();
    CXMouse& mouse = *CXSystems::GetMouse();
    struct Screen {
        std::vector<MiniShop*>* list;
        int page;
    };
    for (const Screen sc : {Screen{&s.m_vMiniShopHeroes, 0}, Screen{&s.m_vMiniShopTools, 0}, Screen{&s.m_vMiniShopFactory, 1},
                            Screen{&s.m_vMiniShopDefense, 2}, Screen{&s.m_vMiniShopBattleShip, 5}}) {
        s.m_iMiniShopScreen = sc.page;
        for (const MiniShop* b : std::vector<MiniShop*>(*sc.list)) {
            const PVRTVec2 at(b->m_vPos.x, 640 - b->m_vPos.y);
            for (int phase : {1, 4}) {
                mouse.Set(phase, at, at);
                Frame();
                DrawList(*sc.list);
                mouse.Release();
            }
        }
    }
    EXPECT_EQ(Records(), before);
}

} // namespace
