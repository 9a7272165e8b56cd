// The pop-up: toasts and their tap window, icon toasts flying to their target, message-box buttons by style
// and type and their labels, the back key and the time-out by type, and the review question's saved answer.
#include "UIRootFixture.h"

#include "platform/SaveWriter.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "state/CXFileIOOptions.h"

using uiroot_test::UIRootTest;

namespace {

// Tests step a pop-up by hand and read its fields after it has ended, when its type is TYPE_NONE.
// A pointer is not used again once host->OBM_MessageProc() has run, so keep the reads before that
// call.
class PopUpTest : public UIRootTest {
protected:
    // Handed to the host and on its stack.
    CXGameUIPopUp* Listed(CXGameUIPopUp* p) {
        // Sending only queues the pop-up; OBM_ListAddProc then moves it onto m_vecPopUp. Both
        // calls are needed before a test can look for it there.
        host->OBM_SendAddObjMsg(p);
        host->OBM_ListAddProc();
        return p;
    }
    CXGameUIPopUp* Toast(int autoEnd) {
        auto* p = new CXGameUIPopUp();
        p->SetDisappear("saved", autoEnd);
        return Listed(p);
    }
    // The id matters as much as the type: it picks the second label of some questions and decides
    // which answers are saved.
    CXGameUIPopUp* Box(int type, int id = 0, int style = 0) {
        CXGameUIPopUp* p = Open(type, id);
        p->SetMessage("really?", style);
        host->OBM_ListAddProc();
        return p;
    }
    // One frame of one pop-up: its step and its drawing (the owner's deletion is not run).
    static void Step(CXGameUIPopUp& p) {
        p.OnTransform();
        // Drawing belongs to the step because the label test reads its texts from the draw calls.
        p.OnRender2D();
    }
    // Compares addresses only and never reads through p.
    bool OnStack(const CXGameUIPopUp* p) const {
        for (const CXGameUIPopUp* q : host->m_vecPopUp)
            if (q == p) return true;
        return false;
    }
    void Back() { view.m_bBackClicked = 1; }
};

TEST_F(PopUpTest, AToastEndsByItselfAfterNineHundredFramesOrStaysUntilTapped) {
    CXGameUIPopUp* timed = Toast(1);
    // 899 steps must leave the toast open, and the 900th ends it with result 1.
    for (int i = 0; i < 899; ++i)
        Step(*timed);
    EXPECT_EQ(timed->m_iType, CXGameUIPopUp::TYPE_TOAST);
    Step(*timed);
    EXPECT_EQ(timed->m_iType, CXGameUIPopUp::TYPE_NONE);
    EXPECT_EQ(timed->m_iResult, 1);
    host->OBM_MessageProc();
    CXGameUIPopUp* held = Toast(0);
    // 1000 steps go past the 900 at which a timed toast ends, so this toast is held by its autoEnd
    // of 0.
    for (int i = 0; i < 1000; ++i)
        Step(*held);
    EXPECT_EQ(held->m_iType, CXGameUIPopUp::TYPE_TOAST);
}

TEST_F(PopUpTest, TapsInTheFirstEightFramesAreIgnored) {
    CXGameUIPopUp* p = Toast(0);
    // Seven taps in seven steps are ignored; the tap on the eighth step closes the toast.
    for (int i = 0; i < 7; ++i) {
        Touch(TOUCH_PHASE_ENDED, 100, 100);
        Step(*p);
        Mouse().Release();
    }
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_TOAST);
    Touch(TOUCH_PHASE_ENDED, 100, 100);
    Step(*p);
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_NONE);
    EXPECT_TRUE(Mouse().GetEnded().empty()); // the tap is used up
}

TEST_F(PopUpTest, ASecondSetDisappearChangesNothing) {
    CXGameUIPopUp* p = Toast(0);
    p->m_vBaseScale = PVRTVec3(2, 2, 2);
    Step(*p);
    // Both arguments differ from the first call's, so taking over either one would show below.
    p->SetDisappear("other", 1);
    EXPECT_EQ(p->m_strToast, "saved");
    EXPECT_EQ(p->m_bAutoEnd, 0);
    EXPECT_FLOAT_EQ(p->m_vScale.x, 0.7f);
}

TEST_F(PopUpTest, AnIconToastFliesToItsTargetAndEnds) {
    auto* p = new CXGameUIPopUp();
    p->SetDisappear("", 1);
    p->m_iKind = 3;
    p->m_bPassive = 1;
    p->m_vPos = PVRTVec3(400, 400, 0);
    Listed(p);
    float lastDistance = 1e9f;
    int frames = 0;
    // The cap of 200 keeps a toast that never ends from hanging the test; a normal run takes about
    // 85 frames.
    while (p->m_iType == CXGameUIPopUp::TYPE_TOAST && frames < 200) {
        Step(*p);
        ++frames;
        // The distance has to shrink only once the hold count has passed 31. Before that the icon
        // is not checked for movement.
        if (p->m_iIconHoldTick > 31) {
            const float d = std::hypot(p->m_vPos.x - 1050, p->m_vPos.y - 100);
            EXPECT_LE(d, lastDistance + 1e-3f) << frames;
            lastDistance = d;
        }
    }
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_NONE);
    EXPECT_EQ(p->m_iIconHoldTick, 65); // scale past 1.2 from frame 20, then 65 hold frames
    // lastDistance starts at 1e9, so this also proves that the flight check ran. The icon starts
    // about 716 away (650 across, 300 up).
    EXPECT_LT(lastDistance, 20);
    EXPECT_EQ(p->m_bPassive, 0);
    EXPECT_EQ(p->m_iKind, 0);
    const PVRTVec3 none = CXGameUIPopUp::GetIconTarget(5);
    EXPECT_EQ(none.x + none.y, 0);
    // Kind 6's target depends on live battle state: with this tick set, its y is 150.
    Scene().m_XBattleGAS[1].m_iStunTick = 3;
    EXPECT_EQ(CXGameUIPopUp::GetIconTarget(6).y, 150);
}

TEST_F(PopUpTest, ButtonsByStyleAndType) {
    struct Row {
        int type, style, which;
        bool present;
        float x, y, scale;
        int frame;
    };
    // Type 4 in style 0, for example, has button 0 at x 671 and button 1 at x 465, both at y 405
    // and scale 0.7, and no button 2. For absent buttons the place is not checked.
    const Row rows[] = {
        {3, 0, 0, true, 568, 420, 0.7f, 1},  {3, 1, 0, true, 568, 450, 1, 1},   {3, 2, 0, true, 0, 0, 1, 1},
        {3, 0, 1, false, 0, 0, 0, 0},        {4, 0, 0, true, 671, 405, 0.7f, 0}, {4, 0, 1, true, 465, 405, 0.7f, 1},
        {4, 1, 0, true, 718, 450, 1, 0},     {4, 1, 1, true, 418, 450, 1, 1},   {4, 0, 2, false, 0, 0, 0, 0},
        {6, 1, 2, true, 789, 185, 0.7f, 2},  {7, 0, 1, true, 465, 405, 0.7f, 1}, {5, 0, 0, false, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Never handed to the host: the place must follow from type, style and button index alone.
        CXGameUIPopUp p;
        p.m_iType = r.type;
        p.m_iStyle = r.style;
        CXGameUIPopUp::XButtonPlace place;
        ASSERT_EQ(p.GetButtonPlace(r.which, place), r.present) << r.type << "/" << r.style << "/" << r.which;
        if (!r.present) continue;
        EXPECT_EQ(place.vPos.x, r.x) << r.type << "/" << r.style;
        EXPECT_EQ(place.vPos.y, r.y) << r.type << "/" << r.style;
        EXPECT_FLOAT_EQ(place.fScale, r.scale) << r.type << "/" << r.style;
        EXPECT_EQ(place.iFrame, r.frame) << r.type << "/" << r.style;
    }
}

// The second answer's label: NO, the offers' (30, 32-34, 36, 37 of type 6) the line of the plates of what is
// not owned yet, and type 7's its own.
TEST_F(PopUpTest, TheSecondAnswerReadsByTypeAndId) {
    for (int table : {1, 10, 15}) {
        std::string body = "{\n";
        for (int l = 0; l < 40; ++l) body += "t" + std::to_string(table) + "." + std::to_string(l) + "\n";
        CXSystemBasic::GetSystemFiles()->LoadFileTXTData(body + "}\n#\n", table);
    }
    // Static, so that the lambda can write to it without a capture and still convert to a plain
    // function pointer.
    static std::string s_second;
    CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2 pos, float, PVRTVec3) {
        // This is where button 1 of a style 0 box sits, so other texts are passed over.
        if (pos.x == 465 && pos.y == 405) s_second = text;
    };
    struct Row {
        int type, id;
        const char* second;
    };
    // Id 30 gives the plain label under TYPE_QUESTION and the offer label under
    // TYPE_QUESTION_CLOSE, so the id counts only together with the type. Ids 31 and 35 are the
    // gaps in the offers' range.
    const Row rows[] = {
        {CXGameUIPopUp::TYPE_QUESTION, 30, "t1.32"},        {CXGameUIPopUp::TYPE_QUESTION_CLOSE, 30, "t15.36"},
        {CXGameUIPopUp::TYPE_QUESTION_CLOSE, 31, "t1.32"},  {CXGameUIPopUp::TYPE_QUESTION_CLOSE, 32, "t15.36"},
        {CXGameUIPopUp::TYPE_QUESTION_CLOSE, 34, "t15.36"}, {CXGameUIPopUp::TYPE_QUESTION_CLOSE, 35, "t1.32"},
        {CXGameUIPopUp::TYPE_QUESTION_CLOSE, 37, "t15.36"}, {CXGameUIPopUp::TYPE_QUESTION_STAY, 30, "t10.34"},
    };
    for (const Row& r : rows) {
        // Without this, a box that draws no second label could pass on the previous row's text.
        s_second.clear();
        CXGameUIPopUp* p = Box(r.type, r.id);
        Step(*p);
        EXPECT_EQ(s_second, r.second) << r.type << "/" << r.id;
    }
    // The watch is static and outlives the test, so it has to be taken off here.
    CXRender2D::m_pfnTextWatch = nullptr;
}

TEST_F(PopUpTest, ATapOnAButtonAnswersByItsTouchBox) {
    CXGameUIPopUp* p = Box(CXGameUIPopUp::TYPE_QUESTION);
    Touch(TOUCH_PHASE_BEGAN, 465, 405);
    Step(*p);
    Mouse().Release();
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_QUESTION);
    // The release lands 5 units off the button's centre on each axis and still counts, while the
    // press alone left the box open.
    Touch(TOUCH_PHASE_ENDED, 470, 400);
    Step(*p);
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_NONE);
    EXPECT_EQ(p->m_iResult, 2);
    // Type 7's second button answers and leaves the box open.
    CXGameUIPopUp* stay = Box(CXGameUIPopUp::TYPE_QUESTION_STAY, 12);
    Mouse().Release();
    Touch(TOUCH_PHASE_BEGAN, 465, 405);
    Step(*stay);
    Mouse().Release();
    Touch(TOUCH_PHASE_ENDED, 465, 405);
    Step(*stay);
    EXPECT_EQ(stay->m_iType, CXGameUIPopUp::TYPE_QUESTION_STAY);
    EXPECT_EQ(stay->m_iResult, 2);
    EXPECT_EQ(stay->m_bResetID, 0);
}

TEST_F(PopUpTest, BackKeyAndTimeoutAnswerByType) {
    struct Row {
        int type;
        int back, timeout; // -1: no answer
    };
    // Type 5 ignores the back key but times out with 1; types 6 and 7 answer the key with 2 and
    // never time out with an answer.
    const Row rows[] = {{3, 1, 1}, {4, 2, 2}, {5, -1, 1}, {6, 2, -1}, {7, 2, -1}};
    for (const Row& r : rows) {
        CXGameUIPopUp* p = Box(r.type, 30);
        Back();
        Step(*p);
        if (r.back < 0) {
            EXPECT_EQ(p->m_iResult, 0) << r.type;
            // Type 5 leaves the key unanswered, so it is cleared by hand. The other types must use
            // it up themselves, or the leftover would answer q too early.
            view.m_bBackClicked = 0;
        } else {
            EXPECT_EQ(p->m_iResult, r.back) << r.type;
        }
        CXGameUIPopUp* q = Box(r.type, 30);
        // A tick of 1 starts the countdown; the 600th step ends it and returns the tick to 0, even
        // for types that give no answer.
        q->m_iTimeoutTick = 1;
        for (int i = 0; i < 599; ++i)
            Step(*q);
        EXPECT_EQ(q->m_iResult, 0) << r.type;
        Step(*q);
        EXPECT_EQ(q->m_iResult, r.timeout < 0 ? 0 : r.timeout) << r.type;
        EXPECT_EQ(q->m_iTimeoutTick, 0) << r.type;
        host->OBM_MessageProc();
    }
}

TEST_F(PopUpTest, TheReviewQuestionKeepsItsAnswer) {
    for (int answer : {1, 2}) {
        CXGameUIPopUp* p = Box(CXGameUIPopUp::TYPE_QUESTION, 17);
        // The centres of the first and second button of a type 4 box in style 0.
        const PVRTVec2 at = answer == 1 ? PVRTVec2(671, 405) : PVRTVec2(465, 405);
        Touch(TOUCH_PHASE_BEGAN, at.x, at.y);
        Step(*p);
        Mouse().Release();
        Touch(TOUCH_PHASE_ENDED, at.x, at.y);
        Step(*p);
        Mouse().Release();
        EXPECT_EQ(p->m_iResult, answer);
        // The answer is saved in the background, so loading before the writer is done could read
        // the old file.
        plat::files::SaveWriter::Get().Wait();
        // Zeroed so that the value checked below can only come from the load: 100 for the first
        // answer, 1 for the second.
        Options().bReviewOpened = 0;
        IO().m_pXFileIOOptions->OnLoad();
        EXPECT_EQ(Options().bReviewOpened, answer == 1 ? 100 : 1);
    }
}

TEST_F(PopUpTest, TheBusyNoticeEndsAfterItsDuration) {
    host->CreateAcknowledged("Loading Ad...");
    host->OBM_ListAddProc();
    CXGameUIPopUp* p = host->m_vecPopUp.back();
    // 150 steps leave the notice open, and the 151st ends it.
    for (int i = 0; i < 150; ++i)
        Step(*p);
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_BUSY);
    Step(*p);
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_NONE);
    // Ending only changes the type; the pop-up stays on the stack until the host removes it.
    EXPECT_TRUE(OnStack(p));
}

} // namespace
