// The factory's id map, its flags, queueing and groups.
#include "FactoryFixture.h"

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXCamera.h"
#include "battle/core/CXObject.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "battle/objects/CXMapTile.h"
#include "battle/objects/CXPlayerEquipment.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/CXUIButton.h"
#include "battle/objects/CXVehicle.h"
#include "platform/Log.h"

#include <algorithm>

using namespace factory_test;

namespace {

// The kinds IsKind tells apart. NONE stands for an id that makes nothing, so it matches a null
// pointer and no object at all.
enum EKind { NONE, PLAYER, OBJECT, CAMERA, VEHICLE, EQUIP, SHOOT, BOX, FX, BACKGND, TILE, BUTTON, ITEM };

// One id and what Set must give for it. In NONE rows the group and the stamp are fillers: the loop
// moves on to the next row before it compares them.
struct XEdge {
    int iID;
    EKind eKind;
    int iGroup;
    // The value expected in m_iType afterwards. It equals iID in the object rows except the enemy
    // copies: 724 is stamped 110, 725 is stamped 1 and 743 is stamped 23.
    int iStamped;
};

// Every edge of the id map, with the ids just outside each range.
const XEdge kEdges[] = {
    {-1, NONE, 0, 0},       {0, NONE, 0, 0},         {1, PLAYER, 10, 1},     {62, PLAYER, 10, 62},
    {63, NONE, 0, 0},       {100, NONE, 0, 0},       {101, PLAYER, 10, 101}, {105, PLAYER, 10, 105},
    {106, PLAYER, 9, 106},  {228, PLAYER, 9, 228},   {229, NONE, 0, 0},      {230, PLAYER, 9, 230},
    {247, PLAYER, 9, 247},  {248, NONE, 0, 0},       {305, NONE, 0, 0},      {306, PLAYER, 9, 306},
    {315, PLAYER, 9, 315},  {316, NONE, 0, 0},       {406, PLAYER, 9, 406},  {420, PLAYER, 9, 420},
    {421, NONE, 0, 0},      {425, SHOOT, 12, 425},   {426, SHOOT, 11, 426},  {427, BOX, 7, 427},
    {428, NONE, 0, 0},      {438, NONE, 0, 0},       {439, FX, 13, 439},     {440, BOX, 2, 440},
    {441, BOX, 7, 441},     {442, BOX, 2, 442},      {471, BOX, 7, 471},     {472, BACKGND, 2, 472},
    {473, BOX, 7, 473},     {474, NONE, 0, 0},       {513, BOX, 7, 513},     {514, NONE, 0, 0},
    {520, NONE, 0, 0},      {539, NONE, 0, 0},       {540, BOX, 7, 540},     {541, BOX, 7, 541},
    {547, BOX, 7, 547},     {548, BOX, 7, 548},      {552, BOX, 7, 552},     {553, BOX, 4, 553},
    {555, BOX, 6, 555},     {563, BOX, 14, 563},     {567, BOX, 7, 567},     {587, BOX, 4, 587},
    {588, NONE, 0, 0},      {589, BOX, 4, 589},      {594, BOX, 14, 594},    {595, BOX, 7, 595},
    {597, BOX, 7, 597},     {598, TILE, 5, 598},     {599, OBJECT, 3, 599},  {600, CAMERA, 3, 600},
    {601, BACKGND, 0, 601}, {607, BACKGND, 0, 607},  {608, NONE, 0, 0},      {618, NONE, 0, 0},
    {619, FX, 13, 619},     {620, FX, 9, 620},       {621, NONE, 0, 0},      {622, FX, 13, 622},
    {630, FX, 13, 630},     {631, NONE, 0, 0},       {641, NONE, 0, 0},      {642, FX, 15, 642},
    {643, BUTTON, 15, 643}, {644, ITEM, 8, 644},     {666, ITEM, 8, 666},    {667, NONE, 0, 0},
    {672, NONE, 0, 0},      {673, VEHICLE, 10, 673}, {674, NONE, 0, 0},      {675, NONE, 0, 0},
    {676, EQUIP, 10, 676},  {719, EQUIP, 10, 719},   {720, NONE, 0, 0},      {723, NONE, 0, 0},
    {724, PLAYER, 9, 110},  {725, PLAYER, 9, 1},     {743, PLAYER, 9, 23},   {744, NONE, 0, 0},
    {749, NONE, 0, 0},      {750, PLAYER, 10, 750},  {784, PLAYER, 10, 784}, {785, NONE, 0, 0},
};

// Compares the exact dynamic type, so an object of a derived class fails where a dynamic_cast to
// its base would pass. The pointer is tested first because typeid on a dereferenced null pointer
// throws std::bad_typeid.
bool IsKind(const CXObj* p, EKind k) {
    switch (k) {
    case NONE: return p == nullptr;
    case PLAYER: return p && typeid(*p) == typeid(CXPlayer);
    case OBJECT: return p && typeid(*p) == typeid(CXObject);
    case CAMERA: return p && typeid(*p) == typeid(CXCamera);
    case VEHICLE: return p && typeid(*p) == typeid(CXVehicle);
    case EQUIP: return p && typeid(*p) == typeid(CXPlayerEquipment);
    case SHOOT: return p && typeid(*p) == typeid(CXShoot);
    case BOX: return p && typeid(*p) == typeid(CXBox);
    case FX: return p && typeid(*p) == typeid(CXFx);
    case BACKGND: return p && typeid(*p) == typeid(CXBackGnd);
    case TILE: return p && typeid(*p) == typeid(CXMapTile);
    case BUTTON: return p && typeid(*p) == typeid(CXUIButton);
    case ITEM: return p && typeid(*p) == typeid(CXItem);
    }
    // Reached only by a value outside the enumerators, since each of them returns from its own
    // case.
    return false;
}

} // namespace

TEST_F(FactoryTest, EveryRangeEdgeGivesItsClassGroupAndStampedType) {
    for (const XEdge& e : kEdges) {
        // Adds the id to each failure message of this pass; without it a failed row could not be
        // told from the others.
        SCOPED_TRACE(e.iID);
        CXObj* p = CXCreateObj::Set(e.iID);
        EXPECT_TRUE(IsKind(p, e.eKind));
        // Both flags are checked before the null test below, so an id that makes nothing must
        // leave them at 1 and 0 as well.
        EXPECT_EQ(CXCreateObj::m_bAddList, 1);
        EXPECT_EQ(CXCreateObj::m_iTypeTutorial, 0);
        if (!p) continue;
        EXPECT_EQ(p->m_iGroup, e.iGroup);
        // Also the map tile and the background layers, whose cases leave the type to the add step.
        EXPECT_EQ(p->m_iType, e.iStamped);
        EXPECT_EQ(p->m_pXObjManager, &m_manager);
        EXPECT_EQ(p->m_pXRenderCamera, &m_camera);
    }
    // Everything that came back was queued once, and joins the list of its group.
    const size_t queued = m_manager.m_listAddObj.size();
    // The queue length has to be read before this call, because this is the step that hands the
    // queued objects to the group lists.
    m_manager.OBM_ListAddProc();
    size_t listed = 0;
    for (const auto& list : m_manager.m_listObj)
        listed += list.size();
    EXPECT_EQ(listed, queued);
    // Group 9 can be counted straight from the table because no NONE row carries it. Group 0 could
    // not: the fillers share it with the background layers 601 and 607. Twelve rows have group 9,
    // eleven players and the effect 620.
    EXPECT_EQ(m_manager.m_listObj[9].size(),
              static_cast<size_t>(
                  std::count_if(std::begin(kEdges), std::end(kEdges), [](const XEdge& e) { return e.iGroup == 9; })));
}

// The see-through pieces with a stand count are the platforms units climb; the others are not. Every actor
// keeps the id it was asked for, also an enemy copy stamped with the hero it copies.
TEST_F(FactoryTest, PlatformsByStandCountAndTheAskedIdKept) {
    struct Row {
        int type, platform;
    };
    for (const Row r : {Row{448, 1}, Row{452, 1}, Row{458, 0}, Row{461, 0}}) {
        // The cast gives null for anything but a box, and the ASSERT below then ends the test
        // before the pointer is read.
        auto* p = ObjCast<CXBox>(CXCreateObj::Set(r.type));
        ASSERT_TRUE(p) << r.type;
        EXPECT_EQ(p->m_bBoxPlatform, r.platform) << r.type;
        // Ties the flag to the count in both directions: a platform must have a stand count, and a
        // piece without one must not be a platform.
        EXPECT_EQ(p->m_bBoxPlatform != 0, p->m_iStandCount != 0) << r.type;
    }
    // The stamp can't be had from the id by one fixed offset: 725 becomes 1, which is 724 less,
    // but 743 becomes 23, which is 720 less.
    auto* copy = ObjCast<CXPlayer>(CXCreateObj::Set(725));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_iType, 1);
    EXPECT_EQ(copy->m_iTypeOrigin, 725);
}

TEST_F(FactoryTest, SetExDecidesOnlyItsOwnIds) {
    EXPECT_EQ(CXCreateObj::SetEx(5), nullptr);   // a hero is Set's
    EXPECT_EQ(CXCreateObj::SetEx(599), nullptr); // so is the spawner
    CXObj* p = CXCreateObj::SetEx(500);
    ASSERT_TRUE(Is<CXBox>(p));
    // The static_cast relies on the ASSERT above, which has already proved that the object is a
    // box.
    EXPECT_EQ(static_cast<CXBox*>(p)->m_iBoxType, CXBox::ID_TYPE_BOX_DEFENCE);
    EXPECT_TRUE(m_manager.m_listAddObj.empty()); // SetEx never queues
    // The object never reached the manager's queue, so the test still owns it and has to delete
    // it.
    delete p;
}

TEST_F(FactoryTest, ClearedAddListAffectsOnlyTheNextSet) {
    // The flag works once: Set reads the 0, leaves its object out of the queue and puts the flag
    // back to 1 for the next call.
    CXCreateObj::m_bAddList = 0;
    CXObj* kept = CXCreateObj::Set(619);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(CXCreateObj::m_bAddList, 1);
    CXObj* queued = CXCreateObj::Set(619);
    m_manager.OBM_ListAddProc();
    // Both objects have the same id and group, so a list of one, holding the second, shows that
    // the first was never queued.
    ASSERT_EQ(m_manager.m_listObj[13].size(), 1u);
    EXPECT_EQ(m_manager.m_listObj[13][0], queued);
    // AddList does nothing while the flag is clear.
    CXCreateObj::m_bAddList = 0;
    CXCreateObj::AddList(kept, 619);
    EXPECT_TRUE(m_manager.m_listAddObj.empty());
    // The flag is static and outlives this object, so it is set back by hand after the AddList
    // check.
    CXCreateObj::m_bAddList = 1;
    // Neither Set nor AddList queued this one, so no list holds it and the test frees it.
    delete kept;
}

TEST_F(FactoryTest, SetGroupMovesTheObjectAtTheNextUpdate) {
    // The given group replaces the one from the id map. Hero 5 would go to group 10 and effect 619
    // to group 13; here they go to 9 and 2.
    CXObj* hero = CXCreateObj::SetGroup(5, 9);
    CXObj* fx = CXCreateObj::SetGroup(619, 2);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_iGroup, 9);
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(m_manager.m_listObj[9], std::vector<CXObj*>{hero});
    EXPECT_TRUE(m_manager.m_listObj[10].empty());
    EXPECT_EQ(m_manager.m_listObj[2], std::vector<CXObj*>{fx});
    // The hero keeps the player units' creation values on the enemy side.
    auto* p = static_cast<CXPlayer*>(hero);
    EXPECT_EQ(p->m_iCreateType, 9);
    EXPECT_EQ(p->IsFlip(), 0);
    EXPECT_FLOAT_EQ(p->m_vTintColourRelease.x, 0.46f);
    // 63 lies just past the hero range 1 to 62. SetGroup has no object to give a group to, so it
    // must pass the null on and still leave the add flag at 1.
    EXPECT_EQ(CXCreateObj::SetGroup(63, 9), nullptr);
    EXPECT_EQ(CXCreateObj::m_bAddList, 1);
}

TEST_F(FactoryTest, AddListBringsAnEliminatedUnitBackOnTheOtherSide) {
    CXObj* p = CXCreateObj::Set(120);
    m_manager.OBM_ListAddProc();
    // This takes the unit out of its list without deleting it; the same pointer is used again
    // below.
    m_manager.SetEliminate(p);
    EXPECT_TRUE(m_manager.m_listObj[9].empty());
    // AddList is given only the object and an id, so the new side has to be written into the
    // object itself.
    p->m_iGroup = 10;
    CXCreateObj::AddList(nullptr, 120); // nothing
    CXCreateObj::AddList(p, 120);
    EXPECT_EQ(p->m_iType, 120);
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(m_manager.m_listObj[10], std::vector<CXObj*>{p});
}

TEST_F(FactoryTest, TwoSetsJoinTheirListAtTheSameUpdateInCallOrder) {
    CXObj* a = CXCreateObj::Set(619);
    CXObj* b = CXCreateObj::Set(619);
    EXPECT_TRUE(m_manager.m_listObj[13].empty());
    m_manager.OBM_ListAddProc();
    // Comparing whole vectors checks the order as well as the contents: a was made first and must
    // stand first.
    EXPECT_EQ(m_manager.m_listObj[13], (std::vector<CXObj*>{a, b}));
}

TEST_F(FactoryTest, AnActiveOverlayKeepsTheLinksAnObjectHas) {
    // A second world and camera give a link that can't be mistaken for the fixture's own m_camera
    // in the checks below.
    XBattleWorld other;
    CXRenderCamera otherCamera(&other);
    auto* p = static_cast<CXPlayer*>(CXCreateObj::Set(5));
    m_manager.OBM_ListAddProc();
    m_manager.SetEliminate(p);
    // Set after the unit was created, because Set links a new object to the view's camera and
    // would overwrite this one.
    p->m_pXRenderCamera = &otherCamera;

    m_ui.m_pXGameUIBattleTutorial = new CXGameUIBattleTutorial;
    m_ui.m_pXGameUIBattleTutorial->m_bActive = 1;
    // Works out m_iTypeTutorial from the overlay's state. AddList is called directly here, without
    // a Set before it, so the test has to do this step itself.
    CXCreateObj::SetTutorial();
    EXPECT_EQ(CXCreateObj::m_iTypeTutorial, 1);
    CXCreateObj::AddList(p, 5);
    EXPECT_EQ(p->m_pXRenderCamera, &otherCamera);
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(m_manager.m_listObj[10], std::vector<CXObj*>{p});
    // Set recomputes the word and leaves it clear.
    EXPECT_NE(CXCreateObj::Set(619), nullptr);
    // The word is clear although the overlay is still active, so the direct AddList below needs
    // its own SetTutorial call first.
    EXPECT_EQ(CXCreateObj::m_iTypeTutorial, 0);

    // Without an active overlay the links are the view's again.
    m_ui.m_pXGameUIBattleTutorial->m_bActive = 0;
    // The unit joined list 10 above, so it is taken out again before it is added a second time.
    m_manager.SetEliminate(p);
    CXCreateObj::SetTutorial();
    CXCreateObj::AddList(p, 5);
    // The foreign camera from above is replaced now, which shows that the kept link came from the
    // overlay and not from AddList in general.
    EXPECT_EQ(p->m_pXRenderCamera, &m_camera);
    m_manager.OBM_ListAddProc();
}

TEST_F(FactoryTest, NoWorldMeansNoObject) {
    CXCreateObj::SetView(nullptr);
    // The capture has to exist before Set runs, or the message would be written with nothing to
    // collect it.
    plat::LogCapture log;
    EXPECT_EQ(CXCreateObj::Set(619), nullptr);
    EXPECT_TRUE(log.Contains("no object manager"));
}
