// The rewards window: one pending gold, gems or stones reward, granted by its collect button.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"
#include "ui/lobby/windows/RewardGrant.h"

#include <algorithm>
#include <cmath>

using namespace lobby_window;

namespace {

// Holds a single reward as a kind and an amount and pays it out on a tap. OpenGameReward has it
// saved as pending before the window shows; OnMoveGameRewardType then collects it, starts the
// count-up displays and clears the fields. m_iGameRewardType is the open flag that both steps
// test.
constexpr int c_iSheet = 22, c_iIconSheet = 68;
constexpr int c_iCollectButton = 30; // the window's own button record
const PVRTVec3 c_vCollectPos(568, 480, 0);
const PVRTVec3 c_vCollectScale(0.68f, 0.8f, 0.8f);

CXGameUIShop* Shop() {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    return host ? host->m_pXGameUIShop : nullptr;
}

} // namespace

// Answers false and leaves the window as it was when there is no file IO or the pending save
// fails. A success replaces the kind and amount held before.
bool CXGameUIScene::OpenGameReward(int kind, int64_t amount, std::initializer_list<int32_t> sourceSlots) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !reward_grant::SavePending(*io, kind, amount, sourceSlots)) return false;
    m_iGameRewardBonus = kind;
    m_fGameRewardBonus = amount;
    m_iGameRewardType = 1;
    return true;
}

void CXGameUIScene::OnMoveGameRewardType() {
    if (IsNextView() || m_iGameRewardType == 0) return;
    VXSPRITE* sheet = LoadSpriteGameBattle(c_iSheet);
    int click = Button(m_XWindowButton[c_iCollectButton], sheet, 19, 1, c_vCollectScale, c_vCollectPos) ? 1 : 0;
    // The back key collects too, so the window cannot be dismissed without taking the reward.
    if (!click) click = BackKey() ? 1 : 0;
    if (!click) return;
    const int kind = m_iGameRewardBonus;
    const int64_t amount = m_fGameRewardBonus;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    // Without file IO the window stays open with its reward, and a later click tries again.
    if (!io) return;
    const int64_t before = reward_grant::Collect(*io, kind, amount);
    // Only kinds 0 and 1 have a shop counter here; the test also keeps the index into m_XCountUp
    // within those two.
    if (kind == 0 || kind == 1) {
        if (io->m_pXFileIOGameExt) io->m_pXFileIOGameExt->OnSave();
        if (CXGameUIShop* shop = Shop()) {
            CXGameUIShop::XCountUp& c = shop->m_XCountUp[kind];
            c.fValue = before;
            c.iCount = 1;
            // The step is a fiftieth of the amount, cut to a whole number and at least 1: 1000
            // gives 20, 120 gives 2 and 30 gives 1.
            c.fStep = std::max(std::trunc(static_cast<float>(amount) / 50.0f), 1.0f);
        }
    }
    StartCountUp(*this, kind, before, amount);
    plat::LogDebug("m_iGameRewardBonus, %d, %lld", kind, static_cast<long long>(amount));
    m_iGameRewardType = 0;
    m_iGameRewardBonus = 0;
    m_fGameRewardBonus = 0;
    ReleaseTouches();
    CXMusic::OnPlayWave(52, -1, 0, -1.0f);
}

void CXGameUIScene::OnDrawGameRewardType() {
    if (IsNextView() || m_iGameRewardType == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const CXButton& collect = m_XWindowButton[c_iCollectButton];
    Dim(0.75f);
    DrawFrame(sheet, 14, 0, PVRTVec3(568, 320, 0), PVRTVec3(1, 1, 1));
    DrawFrame(sheet, 19, 1, c_vCollectPos, PressedScale(collect, c_vCollectScale));
    DrawText(-1000, Text(1, 17), PVRTVec2(568, 480), PressedSize(collect, 50, 55));
    static constexpr int kIconFrames[3] = {3, 4, 2};
    // Guards the table of three; another kind shows its amount without an icon.
    if (m_iGameRewardBonus >= 0 && m_iGameRewardBonus <= 2)
        DrawFrame(m_pXSpriteUI[c_iIconSheet], 7, kIconFrames[m_iGameRewardBonus], PVRTVec3(568, 325, 0),
                  PVRTVec3(1, 1, 1));
    DrawText(-1000, CXSystemFilesText::GetComma(m_fGameRewardBonus), PVRTVec2(568, 370), 50);
    DrawText(-1000, "REWARDS", PVRTVec2(568, 245), 30);
}
