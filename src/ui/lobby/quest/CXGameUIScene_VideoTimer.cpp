// The away-time reward window: gold or gems for the time away, doubled for a rewarded video.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "platform/Texture.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/quest/QuestVideo.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using namespace lobby_window;

namespace {

constexpr int c_iButtonSheet = 14, c_iPanelSheet = 17, c_iBarSprite = 765;
constexpr int c_iGoldButton = 22, c_iGemsButton = 23, c_iCloseButton = 24, c_iTakeButton = 25, c_iVideoButton = 26;
constexpr int c_iChoice = 880; // options-extension entry 55 iSaved: 1 gold, 0 gems
constexpr int64_t c_iGoldRate = 965;
constexpr float c_fW = 1136;
const PVRTVec3 c_vOne(1, 1, 1);
// Centred on x 568, the gold choice sits at 463 and the gems choice at 673. The move step tests
// these same positions and the draw step uses them, so a change here moves picture and touch area
// together.
const PVRTVec3 c_vGold(c_fW / 2 - 105, 255, 0), c_vGems(c_fW / 2 + 105, 255, 0), c_vClose(801, 85, 0);

CXGameUIParams* Params() {
    return CXGameUIParams::ms_pSingleton;
}

int64_t AwayTime() {
    const CXGameUIParams* p = Params();
    return p ? p->m_iOfflineTime : 0;
}

CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

// Without the options record the choice reads as 0, which is gems.
int64_t Choice() {
    const CXFileIOOptionsExt* ext = OptionsExt();
    return ext ? ext->Word(c_iChoice) : 0;
}

PVRTVec3 TakePos(bool video) {
    return PVRTVec3(video ? c_fW / 2 - 105 : c_fW / 2, 505, 0);
}

// The host is looked up before the pop-up is allocated, so a missing host leaves nothing to free.
void Message(int line) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (!host) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage(Text(1, line), 0);
    host->OBM_SendAddObjMsg(popUp);
}

// Tries the bank from CXGames first, then the renderer's own. A null result only leaves out the
// bar and its marker; the minute labels are still drawn.
VXSPRITE* BarSprite() {
    CXSprite* bank = CXGames::GetSprite();
    if (!bank) bank = CXRender2D::m_pSpriteBank;
    return bank ? bank->GetAppendSDF(c_iBarSprite) : nullptr;
}

} // namespace

// Gives the single gem amount; gold is this times c_iGoldRate. A time of 60000 gives 120 gems or
// 115800 gold, and any time below 5500 gives the minimum of 10.
int64_t CXGameUIScene::GetGameVideoTimerBase(int64_t t) {
    return std::max<int64_t>(t / 500, 10);
}

// Limits only the bar and its right-hand label here; the reward is worked out from the time
// itself. A setting of 90 gives 90000, and 0 or missing params give 120000, shown as 2000 minutes.
// The setting is widened before the multiplication so that it can't overflow 32 bits.
int64_t CXGameUIScene::GetGameVideoTimerCap() {
    const CXGameUIParams* p = Params();
    const int32_t setting = p ? p->m_iGameParams[14] : 0;
    return setting != 0 ? int64_t(setting) * 1000 : 120000;
}

// Copies the pending timestamp into the record, saves that record in one group with the caller's
// slots, and only then clears the pending value. A return for missing file records therefore keeps
// it pending. A pending value of 0 leaves the saved timestamp as it is.
void CXGameUIScene::CommitGameVideoTimer(CXFileIO* io, std::initializer_list<int32_t> slots) {
    if (!io) io = CXSystemBasic::GetFileIO();
    CXGameUIParams* p = Params();
    if (!io || !io->m_pXFileIOGameParamsUint64) return;
    int64_t& saved = io->m_pXFileIOGameParamsUint64->m_pClass->m_iValues[80 / 8];
    if (p && p->m_iOfflineTimePending != 0) saved = p->m_iOfflineTimePending;
    std::vector<int32_t> group(slots);
    group.push_back(CXFileIO::SLOT_GAMEPARAMSUINT64);
    io->OnSaveGroup(group);
    if (p) p->m_iOfflineTimePending = 0;
}

// Pays the base amount times factor in the chosen currency, then commits and closes the window.
// With a time of 60000, factor 2 pays 240 gems or 231600 gold. The additions saturate, so a huge
// balance stays at the limit instead of wrapping.
void CXGameUIScene::GrantGameVideoTimer(int factor) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOGameMenuQuest) return;
    XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    const int64_t k = GetGameVideoTimerBase(AwayTime()) * factor;
    const int64_t choice = Choice();
    if (choice == 0) game.fGems = SaturatingAdd(game.fGems, k);
    if (choice == 1) game.fGold = SaturatingAdd(game.fGold, c_iGoldRate * k);
    // Factor 2 also marks a watched video. The quest calls come before the commit because the
    // quest slot is part of the saved group.
    if (factor == 2) {
        SetGameMenuQuestLv(0, 4, 1, 0);
        SetGameMenuQuestLv(1, 4, 1, 0);
    }
    // The reward, the choice, the video's quests and the new timestamp land together: a kill never
    // loses the reward nor lets it be taken twice.
    CommitGameVideoTimer(io, {CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEEXT, CXFileIO::SLOT_OPTIONSEXT,
                              CXFileIO::SLOT_GAMEMENUQUEST});
    plat::LogDebug("m_iGameVideoTimer, %lld, %lld, %d", static_cast<long long>(AwayTime()),
                   static_cast<long long>(choice), factor);
    // The commit and the log come first because the log still reads the away time. Zeroing both
    // values closes the window and keeps the same time from being paid again.
    m_iGameVideoTimer = 0;
    if (CXGameUIParams* p = Params()) p->m_iOfflineTime = 0;
}

// m_iGameVideoTimer is both state and frame counter: 0 is closed, 1 is the opening frame that
// loads the sheets, and higher values mean the window is running.
void CXGameUIScene::OnMoveGameVideoTimer() {
    if (m_iGameVideoTimer == 0) return;
    if (m_iGameVideoTimer == 1) {
        LoadSpriteGameBattle(c_iButtonSheet);
        LoadSpriteGameBattle(c_iPanelSheet);
        CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
        if (CXGameUIStage* stage = host ? host->GetStage() : nullptr) stage->ResetVisibleAdFullReward();
    }
    // Must come before the input handling: a grant sets the counter to 0, and counting up after
    // that would give 1 and open the window again.
    ++m_iGameVideoTimer;
    const bool video = CXGameUIShop::IsPlayGameVersion() != 0;
    VXSPRITE* panel = m_pXSpriteUI[c_iPanelSheet];
    VXSPRITE* buttons = m_pXSpriteUI[c_iButtonSheet];
    CXFileIOOptionsExt* ext = OptionsExt();
    // The button is tested before ext, so its press is still processed when the options record is
    // missing. The new choice is only set in memory here; the grant's commit saves it.
    if (Button(m_XWindowButton[c_iGoldButton], panel, 28, 1, c_vOne, c_vGold) && ext) ext->Word(c_iChoice) = 1;
    if (Button(m_XWindowButton[c_iGemsButton], panel, 28, 2, c_vOne, c_vGems) && ext) ext->Word(c_iChoice) = 0;
    // The take button, the back key and the close button all pay the single reward, so leaving the
    // window never forfeits it.
    bool take = Button(m_XWindowButton[c_iTakeButton], buttons, 2, 0, c_vOne, TakePos(video)) || BackKey();
    if (!take) take = Button(m_XWindowButton[c_iCloseButton], panel, 49, 0, c_vOne, c_vClose);
    if (take) {
        GrantGameVideoTimer(1);
        FreeSheets(*this, {c_iButtonSheet});
        ReleaseTouches();
        CXMusic::OnPlayWave(100, -1, 0, -1.0f);
        Message(47);
        // Returning here keeps a video that finishes in the same frame from paying a second time.
        return;
    }
    if (!video) return;
    if (Button(m_XWindowButton[c_iVideoButton], buttons, 3, 1, c_vOne, PVRTVec3(c_fW / 2 + 105, 505, 0))) {
        m_bGameVideoTimerAds = 1;
        quest_video::Request(false);
    }
    // Polled every frame while the window is open, not just after a press, since the video ends
    // some time after its request.
    if (!PollRewardedVideo()) return;
    GrantGameVideoTimer(2);
    Message(34);
}

void CXGameUIScene::OnDrawGameVideoTimer() {
    if (m_iGameVideoTimer == 0) return;
    const bool video = CXGameUIShop::IsPlayGameVersion() != 0;
    VXSPRITE* panel = m_pXSpriteUI[c_iPanelSheet];
    VXSPRITE* buttons = m_pXSpriteUI[c_iButtonSheet];
    const int64_t t = AwayTime();
    const int64_t k = GetGameVideoTimerBase(t);
    Dim(0.7f);
    DrawFrame(panel, 28, 0, PVRTVec3(c_fW / 2, 320, 0), c_vOne);
    const CXButton& close = m_XWindowButton[c_iCloseButton];
    DrawFrame(panel, 49, 0, c_vClose, PressedScale(close, c_vOne));
    const auto drawButton = [&](const CXButton& b, int motion, int frame, PVRTVec3 at, int line) {
        DrawFrame(buttons, motion, frame, at, PressedScale(b, c_vOne));
        DrawText(-1000, Text(4, line), PVRTVec2(at.x, at.y), PressedSize(b, 43, 47.3f));
    };
    drawButton(m_XWindowButton[c_iTakeButton], 2, 0, TakePos(video), 9);
    if (video) drawButton(m_XWindowButton[c_iVideoButton], 3, 1, PVRTVec3(c_fW / 2 + 105, 505, 0), 10);
    DrawFrame(panel, 28, 1, c_vGold, c_vOne);
    // Shows the single reward with the same formula as GrantGameVideoTimer, so the two must change
    // together.
    DrawText(-1000, CXSystemFilesText::GetComma(c_iGoldRate * k), PVRTVec2(c_fW / 2 - 105, 295), 50,
             PVRTVec3(255 / 255.0f, 196 / 255.0f, 14 / 255.0f));
    DrawFrame(panel, 28, 2, c_vGems, c_vOne);
    DrawText(-1000, CXSystemFilesText::GetComma(k), PVRTVec2(c_fW / 2 + 105, 295), 50,
             PVRTVec3(236 / 255.0f, 94 / 255.0f, 236 / 255.0f));
    DrawFrame(panel, 28, 3, Choice() == 1 ? c_vGold : c_vGems, c_vOne);

    const float m = static_cast<float>(t) / 60.0f, mc = static_cast<float>(GetGameVideoTimerCap()) / 60.0f;
    VXSPRITE* bar = BarSprite();
    if (bar && bar->pBitmap && bar->pBitmap->pTexture) {
        const float bw = static_cast<float>(bar->pBitmap->pTexture->GetPixelWidth());
        const float bh = static_cast<float>(bar->pBitmap->pTexture->GetPixelHeight());
        const float left = c_fW / 2 - bw / 2, top = 433 - bh / 2;
        // The fill grows with the time and stops at the full width. For a bar 400 wide, 1000 of
        // 2000 minutes gives 200. The test on mc avoids a division by zero and shows a full bar
        // instead.
        const float cut = mc > 0 ? std::min(bw, m * bw / mc) : bw;
        XRenderDESC d;
        d.pBitmap = bar->pBitmap;
        // The cut width is passed for both the drawn area and the texture area, so the bar is
        // cropped on the right, not squeezed.
        CXRender2D::DrawSprite(left, top, cut, bh, 0, 0, cut, bh, &d, PVRTVec3());
        DrawFrame(panel, 28, 4, PVRTVec3(left + cut, top - 10, 0), c_vOne);
    }
    const PVRTVec3 blue(170 / 255.0f, 208 / 255.0f, 254 / 255.0f);
    DrawText(-1000, CXSystemFilesText::GetMKFont(static_cast<int64_t>(m)) + "M", PVRTVec2(365, 398), 29, c_vOne, 0);
    DrawText(-1000, CXSystemFilesText::GetMKFont(static_cast<int64_t>(mc)) + "M", PVRTVec2(770, 398), 29, blue, 2);
    DrawText(-1000, Text(4, 11), PVRTVec2(c_fW / 2, 85), 40);
    DrawText(-1000, Text(4, 12), PVRTVec2(c_fW / 2, 115), 29, PVRTVec3(234 / 255.0f, 80 / 255.0f, 251 / 255.0f));
    DrawText(-1000, Text(4, 13), PVRTVec2(365, 380), 29, blue, 0);
}
