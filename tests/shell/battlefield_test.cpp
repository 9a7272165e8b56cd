// The battle world alone: both bases and six units from the demo package, run with their drawing.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "platform/FileUtils.h"
#include "render/CXRenderCamera.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>

TEST(BattlefieldTest, BothBasesAndSixUnitsRunWithTheirSprites) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    std::srand(3);
    auto* field = new CXBattlefield();
    ASSERT_TRUE(field->Init());
    CXObjManager* objects = field->GetGames()->m_pXObjManager;
    for (int i = 0; i < 120; ++i)
        field->OnFrame();
    int bases = 0;
    for (CXObj* o : objects->m_listObj[7]) {
        const auto* b = dynamic_cast<const CXBox*>(o);
        if (b && b->m_iBoxType == CXBox::ID_TYPE_BOX_BASE) {
            ++bases;
            EXPECT_NE(b->m_pXSprite, nullptr);
        }
    }
    EXPECT_EQ(bases, 2);
    for (int g : {9, 10}) {
        SCOPED_TRACE(g);
        ASSERT_EQ(objects->m_listObj[g].size(), 3u);
        for (CXObj* o : objects->m_listObj[g]) {
            EXPECT_NE(o->m_pXSprite, nullptr) << o->m_iType;
            EXPECT_GT(static_cast<CXPlayer*>(o)->m_fHP, 0) << o->m_iType;
        }
    }
    EXPECT_EQ(field->GetGames()->m_pXRenderCamera->m_pMainCamera[2]->m_iType, 600);
    // Every unit has its ground shadow, drawn from the effect bank's shadow sheet.
    int shadows = 0;
    for (CXObj* o : objects->m_listObj[13]) {
        if (o->m_iType != 622) continue;
        EXPECT_NE(o->m_pXSprite, nullptr);
        EXPECT_FLOAT_EQ(o->m_vTransform.y, 1728);
        ++shadows;
    }
    EXPECT_GE(shadows, 6);
    // The heroes stand right of the player base, in the picture: not black figures on the black ground.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    field->OnFrame();
    int lit = 0;
    for (int y = 150; y < 460; y += 2)
        for (int x = 300; x < 800; x += 2) {
            const auto px = gl.Pixel(x, y);
            if (px[0] || px[1] || px[2]) ++lit;
        }
    EXPECT_GT(lit, 200);
    field->Release();
    plat::files::Reset();
}
