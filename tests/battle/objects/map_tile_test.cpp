// The map tile: its frame, its hide rule once the boss fight's area is locked, and its messages.
#include "battle/core/WorldFixture.h"
#include "battle/objects/CXMapTile.h"

using namespace world_test;

namespace {

class MapTileObjectTest : public WorldTest {
protected:
    CXMapTile* Tile(float x) {
        auto* t = dynamic_cast<CXMapTile*>(CXCreateObj::Set(598));
        t->m_vTransform.x = x;
        return t;
    }
};

} // namespace

TEST_F(MapTileObjectTest, LeftBehindOnlyOnceTheAreaIsLockedAndForGood) {
    m_world.bBattleUI = 1;
    m_world.fStageLockedLeft = 3000;
    CXMapTile* kept = Tile(3000 - 270);
    CXMapTile* gone = Tile(3000 - 271);
    Frame();
    EXPECT_EQ(gone->m_bHidden, 0); // not locked yet: a tile far to the left still shows
    m_world.bStageLockedArea = 1;
    Frame();
    EXPECT_EQ(kept->m_bHidden, 0);
    EXPECT_EQ(kept->m_bDrawEnable, 1);
    EXPECT_EQ(gone->m_bHidden, 1);
    EXPECT_EQ(gone->m_bDrawEnable, 0);
    m_world.fStageLockedLeft = 0; // the area moving back does not bring it back
    Frame();
    EXPECT_EQ(gone->m_bHidden, 1);
}

TEST_F(MapTileObjectTest, CreationValuesAndMessages) {
    CXMapTile* t = Tile(100);
    EXPECT_EQ(t->m_iCollideType, 3);
    EXPECT_FLOAT_EQ(t->m_vCollide.x, 54);
    EXPECT_FLOAT_EQ(t->m_vScale.z, 0);
    EXPECT_FLOAT_EQ(t->m_XRenderDESC.vUVExpand.x, -1);
    t->m_XRenderDESC.iBlend = 3;
    Frame();
    EXPECT_EQ(t->m_XRenderDESC.iBlend, 0);
    EXPECT_EQ(m_manager.m_listObj[5], std::vector<CXObj*>{t});
    CXObjLink link = t;
    t->OnSendMessage(CXObj::MSG_HIT, nullptr);
    t->OnSendMessage(CXObj::MSG_DAMAGE, nullptr);
    Frame();
    EXPECT_NE(link.Get(), nullptr);
    t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
}
