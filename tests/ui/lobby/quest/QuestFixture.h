// A lobby with the quest and away windows over real records, the demo package and a scripted ad side.
#pragma once

#include "ui/lobby/windows/WindowsFixture.h"

#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXNativeFunctions.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

namespace quest_test {

class QuestTest : public windows_test::WindowsTest {
protected:
    QuestTest() {
        native::RegisterNatives();
        plat::JavaBridge::SetHost(&java);
        java.SetAdsAvailable(true);
        java.SetConnected(true);
        java.SetAdReady(true);
        CXGameInBilling::m_bGDPRMessage = 0;
        CXGameInBilling::m_bRewardedAdUse = 0;
        buy = MakeSingleton<CXGameInBuy>();
        buy->OnInitializeAdmobAds();
        Params().m_iGameVersion[1] = 9;
        NewLobby();
    }
    ~QuestTest() override {
        CXGameInBilling::m_bRewardedAdUse = 0;
        plat::JavaBridge::SetHost(nullptr);
        plat::JavaNatives::Reset();
    }
    CXFileIOGameMenuQuest& Q() { return *IO().m_pXFileIOGameMenuQuest->m_pClass; }
    XGameMenuQuestSlot& Slot(int kind, int i) { return i < 0 ? *Q().Summary(kind) : Q().Slots(kind)[i]; }
    // A frame with the ad side's frame first.
    void Frame1() {
        java.OnFrame();
        Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame1();
    }
    void TapAt(PVRTVec2 p) {
        Touch(TOUCH_PHASE_BEGAN, p.x, p.y);
        Frame1();
        Touch(TOUCH_PHASE_ENDED, p.x, p.y);
        Frame1();
    }
    // The message pop-ups a grant queued, gone (they take the lobby's input while they show).
    void DismissPopUps() {
        host->OBM_ListAddProc();
        for (CXGameUIPopUp* p : host->m_vecPopUp) host->OBM_SendDelObjMsg(p);
        host->OBM_MessageProc();
    }
    // The centre of an element's touch box on a scene sheet.
    PVRTVec2 Centre(int sheet, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos) {
        PVRTVec2 at, size;
        EXPECT_TRUE(lobby_window::ElementRect(Scene().m_pXSpriteUI[sheet], motion, frame, scale, pos, at, size));
        return PVRTVec2(at.x + size.x / 2, at.y + size.y / 2);
    }

    plat::ScriptedJavaHost java;
    CXGameInBuy* buy = nullptr;
};

} // namespace quest_test
