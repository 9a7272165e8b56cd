// The upgrade pages over a real lobby: open a page by its flag and run it until its loads are over.
#pragma once

#include "../units/UnitsFixture.h"

#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "shell/CXSystemBasic.h"
#include "ui/battle/SceneRecords.h"

namespace upgrade_test {

class UpgradeTest : public units_test::UnitsTest {
protected:
    // The demo package's stat tables (the items' prices, the units' rows).
    UpgradeTest() {
        auto* loader = MakeSingleton<CXStateLoader>();
        loader->LoadPlayer();
        loader->LoadEnemy();
        loader->LoadBase();
        loader->LoadBox();
        loader->LoadShoot();
    }
    ~UpgradeTest() override { DeleteSingleton<CXStateLoader>(); }
    // Runs frames until the page's open flag has passed its load step (its menu jobs done).
    void RunOpen(int& open, int until = 5) {
        for (int i = 0; i < 60 && (open < until || !Scene().m_vLoadMenu.empty()); ++i) Step();
        EXPECT_GE(open, until);
        EXPECT_TRUE(Scene().m_vLoadMenu.empty());
    }
    int64_t ExtWord(int offset) { return scene_records::OptionsExtWord(offset); }
    static std::string TextOf49() { return CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(49, 0); }
};

} // namespace upgrade_test
