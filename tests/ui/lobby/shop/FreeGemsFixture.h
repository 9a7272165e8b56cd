// The shop's free-rewards page open in a lobby over a scripted Java side, on a pinned clock.
#pragma once

#include "ui/lobby/windows/WindowsFixture.h"

#include "platform/Clock.h"
#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXNativeFunctions.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/shop/CXGameUIShop_FreeGems.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

namespace free_gems_test {

constexpr int64_t kStart = 1'800'000'000;

class FreeGemsTest : public windows_test::WindowsTest {
protected:
    FreeGemsTest() {
        native::RegisterNatives();
        plat::JavaBridge::SetHost(&java);
        java.SetAdsAvailable(true);
        java.SetAdReady(true);
        java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Completed, 2);
        CXGameInBilling::m_bGDPRMessage = 0;
        CXGameInBilling::m_bRewardedAdUse = 0;
        CXGameInBilling::m_bRewardedAdCompleted = 0;
        buy = MakeSingleton<CXGameInBuy>();
        buy->OnInitializeAdmobAds();
        java.OnFrame();
        plat::clock::SetFixedTime(kStart);
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
            for (int table = 0; table <= 21; ++table) files->LoadFileTXT("context" + Two(table + 1), table);
    }
    ~FreeGemsTest() override {
        CXGameInBilling::m_bRewardedAdUse = 0;
        CXGameInBilling::m_bRewardedAdCompleted = 0;
        plat::clock::ClearOverride();
        plat::JavaBridge::SetHost(nullptr);
        plat::JavaNatives::Reset();
    }

    CXGameUIShop& Shop() { return *host->m_pXGameUIShop; }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    int64_t& Word(int ofs) { return Ext().Word(ofs); }

    // The lobby with the page open and its text and sheets loaded.
    CXGameUIScene& OpenPage() {
        CXGameUIScene& s = NewLobby();
        s.LoadSpriteGameBattle(68);
        Shop().Set(4);
        for (int i = 0; i < 20 && !s.m_vLoadMenu.empty(); ++i)
            Step();
        return s;
    }
    void Step() {
        java.OnFrame();
        windows_test::WindowsTest::Step();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    // A frame apart from the last click: a button's first look after a click only unlocks it.
    void Tap(float x, float y) {
        Step();
        Touch(TOUCH_PHASE_BEGAN, x, y);
        Step();
        Touch(TOUCH_PHASE_ENDED, x, y);
        Step();
    }
    // Offer k's card, and the frames its video takes to end.
    void TapOffer(int k) {
        Tap(237.0f + 220.0f * static_cast<float>(k), 397);
        Steps(4);
    }
    CXGameUIBattleMiniShop* GoldButton() {
        CXGameUIBattleMiniShop* last = nullptr;
        for (CXGameUIBattleMiniShop* b : Scene().m_vMiniShopLobby)
            if (b && b->m_iID == 327) last = b;
        return last;
    }
    size_t QueuedPopUps() const { return host->m_listPopUpAdd.size() + host->m_vecPopUp.size(); }
    // Texts of the queued and shown pop-ups' messages.
    bool PopUpSays(const std::string& text) const {
        for (const CXGameUIPopUp* p : host->m_listPopUpAdd)
            if (p && p->m_strText == text) return true;
        for (const CXGameUIPopUp* p : host->m_vecPopUp)
            if (p && p->m_strText == text) return true;
        return false;
    }
    void ClearPopUps() {
        for (CXGameUIPopUp* p : host->m_listPopUpAdd)
            delete p;
        host->m_listPopUpAdd.clear();
        for (CXGameUIPopUp* p : host->m_vecPopUp)
            delete p;
        host->m_vecPopUp.clear();
        // A frame for the page to take back its buttons, which kept their last click while it waited.
        Step();
    }
    void Advance(int64_t seconds) { plat::clock::AdvanceTime(seconds * 1'000'000); }
    int Videos() const { return java.Count("OnRewardedAd"); }

    plat::ScriptedJavaHost java;
    CXGameInBuy* buy = nullptr;
};

} // namespace free_gems_test
