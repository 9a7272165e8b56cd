// A campaign battle starts from a fixture table on a real object manager: its start units stand on the
// field, its product button joins the player list and its costumed enemy is drawn in its costume,
// checked by the pixels of a headless frame.
#include "render/DrawFixture.h"
#include "shell/UIHostFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "stage/XStageCreateInit.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <memory>

using namespace draw_test;

namespace {

const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class BattleStartDrawTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        m_host = std::make_unique<shell_test::UIHostFixture>();
        CXGeometry::ResetAll();
        CXGeometry::Reset();
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        // A plain red unit, and one whose single module sits where type 125's costume part goes.
        m_plain = MakeSprite(formats::SingleModuleSdf(2, 2), MakeBitmap(Solid(2, 2, 255, 0, 0), 2, 2));
        formats::SdfFile dressed = formats::SingleModuleSdf(2, 2);
        dressed.width = 334;
        dressed.height = 9;
        dressed.motions[0].frames[0].modules[0] = {331, 6, 333, 8};
        m_dressed = MakeSprite(dressed, MakeBitmap(Solid(334, 9, 255, 0, 0), 334, 9));
        m_costume = MakeBitmap(Solid(2, 2, 0, 0, 255), 2, 2);
        World().fnCreateObj = [this](int type, int group) -> CXObj* {
            auto* p = new CXPlayer;
            p->m_iType = type;
            p->m_iGroup = group >= 0 ? group : 7;
            p->m_vScale = PVRTVec3(50, 50, 1); // 100 x 100 points
            p->Create2D(type == 125 ? m_dressed : m_plain);
            CXGames::GetObjManager()->OBM_SendAddObjMsg(p);
            m_made.push_back(p);
            return p;
        };
    }
    void TearDown() override {
        CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[1].clear();
        CXGames::GetObjManager()->Release();
        m_host.reset();
        DrawTest::TearDown();
    }

    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }

    // The centre of a unit's 100 x 100 picture on the screen; an enemy faces -x, its picture mirrored
    // to the left of its position.
    Pixel Centre(const CXPlayer& unit, const CXRenderCamera& camera) const {
        const float x0 = unit.m_vTransform.x - camera.m_vPos.x, y0 = unit.m_vTransform.y - camera.m_vPos.y;
        return At(int(CXGeometry::PROJ_X(x0 + (unit.IsFlip() ? -50 : 50), unit.m_vTransform.z)),
                  int(CXGeometry::PROJ_Y(y0 + 50, unit.m_vTransform.z)));
    }

    std::unique_ptr<shell_test::UIHostFixture> m_host;
    VXSPRITE *m_plain = nullptr, *m_dressed = nullptr;
    _MyBitmap* m_costume = nullptr;
    std::vector<CXPlayer*> m_made;
    VXSPRITE m_costumeRecord{};
};

TEST_F(BattleStartDrawTest, StartUnitsProductButtonAndACostumedEnemy) {
    // The enemy base stands off screen; the costume part of type 125, variant 2, is loaded.
    auto* base = new CXPlayer;
    base->m_iType = 542;
    base->m_iGroup = 7;
    base->m_vTransform = PVRTVec3(5000, 1728, 600);
    CXGames::GetObjManager()->OBM_SendAddObjMsg(base);
    World().pEnemyBase = base;
    m_costumeRecord.iKey = CXGameUIPlayType::GetBattleEnemyCostumeKey(125 - 106, 1, 1);
    m_costumeRecord.pBitmap = m_costume;
    CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[1].push_back(&m_costumeRecord);

    XStageCreateInit rows[3];
    rows[0] = {108, 1, 0, 0, 41, {500, 0, 600}, {}, {}, {}};
    rows[1] = {125, 1, 0, 0, 62, {4100, -2, 0}, {0, 0, 1}, {}, {0, 0, 10002}};
    rows[2] = {124, 2, 0, 0, 46, {}, {}, {}, {}};
    m_host->Scene().m_pXStageCreateInit = new XStageCreateInit[3];
    std::copy(std::begin(rows), std::end(rows), m_host->Scene().m_pXStageCreateInit);
    m_host->Stage().m_iStageCreateCount = 3;

    m_host->Stage().SetInitStagePlayers();
    ASSERT_EQ(m_made.size(), 2u);
    ASSERT_EQ(m_host->Scene().m_vBattleUnitPlayer.size(), 1u);
    EXPECT_EQ(m_host->Scene().m_vBattleUnitPlayer[0]->m_iType, CXGameUIBattleCreateButton::ID_TYPE_PRODUCT);
    EXPECT_EQ(m_made[1]->m_iCostumeID, 1);

    CXRenderCamera& camera = *CXGames::GetRenderCamera();
    camera.m_vPos = PVRTVec3(200, 1400, 0);
    CXObjManager& manager = *CXGames::GetObjManager();
    Clear(0, 0, 0);
    manager.OnTransform();
    Clear(0, 0, 0);
    manager.OnRender2D();
    manager.OBM_MessageProc();

    EXPECT_FLOAT_EQ(m_made[1]->m_vTransform.x, 900);
    EXPECT_EQ(Centre(*m_made[0], camera), kRed);
    EXPECT_EQ(Centre(*m_made[1], camera), kBlue);
    EXPECT_EQ(At(5, 5), kBlack);
}

} // namespace
