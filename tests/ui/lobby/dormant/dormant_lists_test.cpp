// The older lobby lists nothing builds: their drag scroll, deferred queues, sort and layout, the
// input guard, and the inventory item's name.
#include "shell/CXMouse.h"
#include "shell/CXSingleton.h"
#include "shell/CXSystems.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/dormant/CXGameUIInventory.h"
#include "ui/lobby/dormant/CXGameUIMissionQuest.h"
#include "ui/lobby/dormant/CXGameUIMissionQuestManager.h"
#include "ui/lobby/dormant/CXGameUINPC.h"
#include "ui/lobby/dormant/CXGameUIPartsCostume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DormantListsTest : public ::testing::Test {
protected:
    DormantListsTest() {
        auto* systems = new CXSystems();
        systems->Create(CXSystems::SLOT_MOUSE);
    }
    ~DormantListsTest() override { DeleteSingleton<CXSystems>(); }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }
    // A touch at a game point (y down) with its previous point.
    void Touch(int phase, float y, float prevY) {
        Mouse().Set(phase, PVRTVec2(100, 640 - y), PVRTVec2(100, 640 - prevY));
    }
    // One frame of the scroll with the touches given, then they end.
    void Frame(XListScroll& s, int items) {
        s.OnMove(kArea, 150, items);
        Mouse().Release();
    }
    static inline const PVRTVec4 kArea{0, 0, 400, 640};
};

CXGameUINPC* Npc(float sort) {
    auto* n = new CXGameUINPC();
    n->m_fSort = sort;
    return n;
}

} // namespace

TEST_F(DormantListsTest, DragScrollDeadZoneHoldAndCoasting) {
    XListScroll s;
    s.fOffset = -100;
    Touch(TOUCH_PHASE_BEGAN, 300, 300);
    Frame(s, 10);
    Touch(TOUCH_PHASE_MOVED, 303, 300); // a step of 4.95: inside the dead zone
    Frame(s, 10);
    EXPECT_FLOAT_EQ(s.fOffset, -100);
    EXPECT_EQ(s.fHold, 0);
    Touch(TOUCH_PHASE_MOVED, 307, 303); // a step of 6.6
    Frame(s, 10);
    EXPECT_FLOAT_EQ(s.fOffset, -100 + 6.6f);
    EXPECT_EQ(s.fHold, 2); // started at 1, then the hold step of the same frame
    // Held still: the drag ends after three frames.
    Frame(s, 10);
    Frame(s, 10);
    EXPECT_EQ(s.fHold, 0);
    EXPECT_EQ(s.fVelocity, 0);

    // A release after 4.9 stops at once; after 10 the list coasts 8.5, 7, 5.5, 4, 2.5 and stops.
    s.fOffset = -100;
    s.fVelocity = 4.9f;
    Touch(TOUCH_PHASE_ENDED, 300, 300);
    Frame(s, 10);
    EXPECT_FLOAT_EQ(s.fOffset, -100);
    EXPECT_EQ(s.fCoasting, 0);
    s.fVelocity = 10;
    Touch(TOUCH_PHASE_ENDED, 300, 300);
    std::vector<float> steps;
    for (int f = 0; f < 7; ++f) {
        const float before = s.fOffset;
        Frame(s, 10);
        steps.push_back(s.fOffset - before);
    }
    const std::vector<float> expected = {8.5f, 7, 5.5f, 4, 2.5f, 0, 0};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-4) << i;
}

TEST_F(DormantListsTest, ScrollBoundsTheLowerOneLast) {
    const struct {
        float offset;
        int items;
        float result;
    } cases[] = {
        {500, 10, 75},       // above the top: area y + H / 2
        {-5000, 10, -1275},  // below the last row: H / 2 + (1 - n) H
        {0, 0, 225},         // an empty list ends at the lower bound, above the upper one
        {-300, 10, -300},
    };
    for (const auto& c : cases) {
        XListScroll s;
        s.fOffset = c.offset;
        Frame(s, c.items);
        EXPECT_FLOAT_EQ(s.fOffset, c.result) << c.offset << " " << c.items;
    }
}

TEST_F(DormantListsTest, NpcQueuesSortLayoutAndErase) {
    CXGameUINPCManager m;
    // Added and deleted within one frame: it joins, then goes after drawing.
    CXGameUINPC* a = Npc(1);
    m.OBM_SendAddObjMsg(a);
    m.OBM_SendAddObjMsg(nullptr);
    m.OBM_SendDelObjMsg(nullptr);
    m.OnTransform();
    ASSERT_EQ(m.m_listObjects.size(), 1u);
    m.OBM_SendDelObjMsg(a);
    EXPECT_EQ(a->IsDeactive(), 1);
    m.OnRender2D();
    EXPECT_TRUE(m.m_listObjects.empty());
    EXPECT_TRUE(m.m_listDelete.empty());

    CXGameUINPC* first = Npc(5);
    CXGameUINPC* nine = Npc(9);
    CXGameUINPC* second = Npc(5);
    for (CXGameUINPC* n : {first, nine, second}) m.OBM_SendAddObjMsg(n);
    m.OBM_ListAddProc();
    m.SetNPCSort(0);
    const std::vector<CXGameUINPC*> order(m.m_listObjects.begin(), m.m_listObjects.end());
    EXPECT_EQ(order, (std::vector<CXGameUINPC*>{nine, first, second}));
    const float ys[3] = {107, 302, 497};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i]->m_fPosX, 81);
        EXPECT_EQ(order[i]->m_fPosY, ys[i]);
    }
    m.Erase(nullptr);
    m.Erase(first);
    EXPECT_EQ(std::vector<CXGameUINPC*>(m.m_listObjects.begin(), m.m_listObjects.end()),
              (std::vector<CXGameUINPC*>{nine, second}));
    m.OBM_SendAddObjMsg(Npc(2));
    m.Release(); // queued additions join first, then everything goes
    EXPECT_TRUE(m.m_listObjects.empty());
    EXPECT_TRUE(m.m_listAdd.empty());
}

TEST_F(DormantListsTest, TheNpcListSwallowsTheTouchesOfItsFirstTwentyFrames) {
    CXGameUINPCManager m;
    int dropped = 0;
    for (int f = 0; f < 22; ++f) {
        Touch(TOUCH_PHASE_BEGAN, 300, 300);
        m.OnTransform();
        dropped += Mouse().GetBegan().empty() ? 1 : 0;
        m.OnRender2D();
        Mouse().Release();
    }
    EXPECT_EQ(dropped, 20);
    m.SetNPCList();
    Touch(TOUCH_PHASE_BEGAN, 300, 300);
    m.OnTransform();
    EXPECT_TRUE(Mouse().GetBegan().empty());
}

TEST_F(DormantListsTest, QuestListOwnsItsQuestsAndScrollsByRowsOf150) {
    auto* quests = new CXGameUIMissionQuestManager();
    quests->m_vQuests = {new CXGameUIMissionQuest(), nullptr, new CXGameUIMissionQuest()};
    quests->m_XScroll.fOffset = -9000;
    quests->OnMove(0, kArea);
    EXPECT_FLOAT_EQ(quests->m_XScroll.fOffset, 75 + (1 - 3) * 150);
    quests->SetQuestParam();
    EXPECT_TRUE(quests->m_vQuests.empty());
    EXPECT_EQ(quests->m_XScroll.fOffset, 0);
    quests->m_vQuests.push_back(new CXGameUIMissionQuest());
    delete quests; // the destructor deletes what is left
}

TEST_F(DormantListsTest, InventoryNamesAndPartsDefaults) {
    CXGameUIInventory item;
    EXPECT_EQ(item.m_XRenderDESC.fAlpha, 0);
    EXPECT_EQ(item.m_bMaskHidden, 1);
    EXPECT_EQ(item.m_vSize.x, 80);
    const std::string longName(200, 'n');
    item.SetName(longName);
    EXPECT_EQ(std::string(item.m_szName), longName.substr(0, 127));
    EXPECT_EQ(item.GetCompareName(longName), 0);
    EXPECT_EQ(item.GetCompareName(longName.substr(0, 127)), 1);
    EXPECT_EQ(item.GetCompareName(longName.substr(0, 126)), 0);
    item.m_iState = 3;
    EXPECT_EQ(item.IsDeactive(), 1);
    EXPECT_EQ(item.Create2D(5), nullptr); // no sprite bank

    CXGameUIPartsTypeList parts;
    CXGameUIPartsCostume& base = parts;
    base.OnMove();
    base.OnDraw();
    EXPECT_EQ(parts.m_iValue[0], 1);
    EXPECT_EQ(parts.m_iValue[1], 1);
}
