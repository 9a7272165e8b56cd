// The demo player's lobby: its frames and touches change no record, and the list families draw their faces.
#include "MiniShopFixture.h"

#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "shell/CXMouse.h"
#include "state/CXFileIO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using namespace minishop_test;
namespace fs = std::filesystem;

namespace {

class DemoLobbyTest : public MiniShopTest {
protected:
    DemoLobbyTest() {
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
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(DemoLobbyTest, TouchesOverTheLobbyLeaveEveryRecordUnchanged) {
    const std::map<std::string, std::string> before = Records();
    ASSERT_GE(before.size(), 11u);
    CXGameUIScene& s = RebuildScene();
    s.LoadSpriteGameBattle(12); // the lobby's sheet, as the view's load list leaves it
    Frames(3);
    ASSERT_FALSE(s.m_vMiniShopLobby.empty());
    CXMouse& mouse = *CXSystems::GetMouse();
    // A tap on every lobby button, then a drag across the deck. A window a tap opened is closed by the back
    // key before the next tap, as a player would: the next tap would otherwise press that window's buttons
    // (the settings window's reduced drawing lies under a lobby button). With nothing open the key would
    // pause the lobby instead.
    for (const CXGameUIBattleMiniShop* b : std::vector<CXGameUIBattleMiniShop*>(s.m_vMiniShopLobby)) {
        const PVRTVec2 at(b->m_vPos.x, 640 - b->m_vPos.y);
        mouse.Set(1, at, at);
        Frame();
        mouse.Release();
        mouse.Set(4, at, at);
        Frame();
        mouse.Release();
        Frames(2); // the window the tap asked for loads and opens
        for (int key = 0; key < 3 && (s.m_bOpenSettings != 0 || s.IsOpenBattleMenuWindow() != 0); ++key) {
            view.m_bBackClicked = 1;
            Frames(2);
        }
        EXPECT_FALSE(s.m_bOpenSettings != 0 || s.IsOpenBattleMenuWindow() != 0) << "button " << b->m_iID;
    }
    for (float x = 200; x < 900; x += 70) {
        mouse.Set(2, PVRTVec2(x, 65), PVRTVec2(x - 70, 65));
        Frame();
        mouse.Release();
    }
    Frames(30);
    EXPECT_EQ(Records(), before);
    // The lobby drew its menu faces on the way.
    EXPECT_FALSE(Of(12).empty());
    EXPECT_NE(FindText(CXSystemFiles::GetComma(Params().m_iCurrentStage + 1)), nullptr); // the stage plate
}

TEST_F(DemoLobbyTest, ListFamiliesDrawTheirFacesAsTheirWindowsWill) {
    CXGameUIScene& s = RebuildScene();
    Frames(2);
    // The windows load the list sheets: open entries on 33, locked ones on 32.
    ASSERT_NE(s.LoadSpriteGameBattle(33), nullptr);
    ASSERT_NE(s.LoadSpriteGameBattle(32), nullptr);
    struct List {
        const char* name;
        std::vector<CXGameUIBattleMiniShop*>* buttons;
        int page;
    };
    const List lists[] = {{"heroes", &s.m_vMiniShopHeroes, 0}, {"tools", &s.m_vMiniShopTools, 0},
                          {"factory items", &s.m_vMiniShopFactory, 1}, {"defence items", &s.m_vMiniShopDefense, 2},
                          {"bases", &s.m_vMiniShopBattleShip, 5}};
    for (const List& l : lists) {
        s.m_iMiniShopScreen = l.page;
        sprites.clear();
        for (CXGameUIBattleMiniShop* b : *l.buttons) {
            b->OnTransform();
            b->OnRender2D();
        }
        EXPECT_FALSE(l.buttons->empty()) << l.name;
        // A face each, locks on top; hero cards that are never listed (170..182) are not shown.
        const auto shown = std::count_if(l.buttons->begin(), l.buttons->end(), [](const CXGameUIBattleMiniShop* b) { return b->m_bVisible; });
        EXPECT_GE(Of(33).size() + Of(32).size(), static_cast<size_t>(shown)) << l.name;
    }
    // Drawn for real: the first hero's face is not the clear colour.
    const CXGameUIBattleMiniShop& hero = *s.m_vMiniShopHeroes.front();
    const auto px = gl.Pixel(static_cast<int>(hero.m_vPos.x), static_cast<int>(hero.m_vPos.y));
    EXPECT_GT(px[0] + px[1] + px[2], 0);
}

} // namespace
