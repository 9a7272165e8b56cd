// The battle HUD's information layer: banner bar, mode lines, minerals, the first-stage pulse and the
// pause button; the auto and speed buttons with their timed speeds.
#include "battle/core/CXObj.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/MyBitmap.h"
#include "platform/Texture.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/HUDAccess.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>

namespace {

namespace sr = scene_records;
using hud::GameMode;
using hud::IsPopUpOpen;
using hud::IsViewChanging;

constexpr int kHUDSprite = 749; // motions 6 pause, 7 auto, 8 speed
// These index m_pHUDTouch, whose entry 0 belongs to the pause button.
constexpr int kTouchAuto = 1, kTouchSpeed = 2;
constexpr int kFontNormal = -999, kFontGrey = -998;
const PVRTVec3 kWhite(1, 1, 1);
const PVRTVec3 kGold = c_vColorGold;

// Falls back on the renderer's own bank when the game has none. The result can still be null, so
// callers test it before drawing or measuring.
VXSPRITE* HUDSprite(int id) {
    CXSprite* bank = CXGames::GetSprite();
    if (!bank) bank = CXRender2D::m_pSpriteBank;
    return bank ? bank->GetAppendSDF(id) : nullptr;
}

void Text(int font, const std::string& text, float x, float y, float size, PVRTVec3 colour, int align) {
    CXRender2D::DrawString(font, text, PVRTVec2(x, y), size, colour, align, 1, nullptr);
}

// "amount  " right-aligned, "/" centred and "  capacity" left-aligned about x.
void DrawAmountOfCapacity(int font, int64_t amount, int64_t capacity, float x, float y, float size, PVRTVec3 amountColour,
                          PVRTVec3 colour) {
    // All three pieces share one x and differ in alignment, so the slash stays put while the
    // numbers grow outward. The two spaces on each side keep the digits clear of it.
    Text(font, CXSystemFiles::GetComma(amount) + "  ", x, y, size, amountColour, 2);
    Text(font, "/", x, y, size, colour, 1);
    Text(font, "  " + CXSystemFiles::GetComma(capacity), x, y, size, colour, 0);
}



CXGameUIShop* Shop() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->m_pXGameUIShop : nullptr;
}

// The timed speeds and the all-speed flags as the button reads them.
struct SpeedState {
    // The stored game speed is an index from 0: 0 is normal, 1 is x2 and 2 is x3. Count gives how
    // many indices the button cycles through, so it is 3 with x3 and 2 otherwise, even when x2 is
    // not held.
    bool bAll, bX2, bX3;
    int Count() const { return bX3 ? 3 : 2; }
};

SpeedState ReadSpeedState() {
    SpeedState s;
    s.bAll = sr::IsAllSpeedOwned();
    // A speed counts as held through the all-speed flag, its own owned word, or seconds left on
    // its timer.
    s.bX2 = s.bAll || sr::OptionsExtWord(sr::OFS_SPEED_X2) != 0 || sr::OptionsExtWord(sr::OFS_SPEED_X2_SECONDS) > 0;
    s.bX3 = s.bAll || sr::OptionsExtWord(sr::OFS_SPEED_X3) != 0 || sr::OptionsExtWord(sr::OFS_SPEED_X3_SECONDS) > 0;
    return s;
}

// The index is stored and saved first, then passed to the play type if one exists, so the choice
// is kept even when no battle is there to take it.
void ApplySpeed(int speed) {
    sr::SetOptionsExtWord(sr::OFS_GAME_SPEED, speed);
    sr::SaveOptionsExt();
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(speed);
}

} // namespace

// ---- The automatic-play word ----

int CXGameUIScene::GetAutoPlayOption() const {
    // A negative word means no stored choice, and the battle world's toggle decides. With no world
    // either, the answer is off.
    const int word = sr::GetAutoPlayWord();
    if (word >= 0) return word;
    return m_pXBattleWorld && m_pXBattleWorld->bAutoToggle ? 1 : 0;
}

// Writes the stored word and the world's toggle together so the two agree. A scene without its own
// world writes to the one held by the games object.
void CXGameUIScene::SetAutoPlayOption(int on) {
    sr::SetAutoPlayWord(on);
    if (m_pXBattleWorld) m_pXBattleWorld->bAutoToggle = on != 0 ? 1 : 0;
    else if (CXGames* games = CXSystems::GetGames()) games->m_XBattleWorld.bAutoToggle = on != 0 ? 1 : 0;
}

// ---- Availability ----

namespace {

// After the battle's end a scripted scene (or a tutorial step) keeps both buttons away unless released.
bool IsEndHeld(const CXGameUIScene& scene) {
    const CXGameUIStage* stage = scene.m_pXGameUIStage;
    // Without a stage, or before a result or game-over frame exists, nothing is held and the
    // normal availability rules apply.
    if (!stage || !(stage->m_bGameResultSet || stage->m_iGameOverFrame)) return false;
    const bool bScripted = stage->m_iScriptedScene[0] || stage->m_iScriptedScene[1] || stage->m_iScriptedScene[2] ||
                           scene.m_iTutorialStep != 0;
    return bScripted && !stage->m_iScriptedSceneRelease;
}

int64_t StageIndex() { return CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->GetCurrentStage() : 0; }

// The fourth campaign stage, where the auto button is taught.
bool IsAutoHintStage() { return GameMode() == 0 && sr::GetCampaignProgress() == 3 && StageIndex() == 3; }

} // namespace

bool CXGameUIScene::IsAutoPlayAvailable() const {
    if (IsEndHeld(*this)) return false;
    // In mode 0 the button appears from campaign progress 3, the same progress at which
    // IsAutoHintStage can point it out. Other modes have it from the start.
    return GameMode() != 0 || sr::GetCampaignProgress() >= 3;
}

bool CXGameUIScene::IsSpeedAvailable() const {
    if (IsEndHeld(*this)) return false;
    if (GameMode() != 0 || sr::GetCampaignProgress() >= 4) return true;
    // Below campaign progress 4 the button still shows for a player who owns x2 or has x2 seconds
    // left. The x3 words are not consulted here.
    return sr::OptionsExtWord(sr::OFS_SPEED_X2) != 0 || sr::OptionsExtWord(sr::OFS_SPEED_X2_SECONDS) > 0;
}

// ---- Auto and speed input ----

namespace {

// Where a HUD button of the right edge sits this frame: slid and moved down by the banner while the
// battle runs.
PVRTVec2 RightButtonAt(const CXGameUIScene& scene, float x, float y) {
    // Input and drawing both take their position from here, so the touch box follows the picture
    // while it slides. Changing only one of them would separate the two.
    const CXGameUIStage* stage = scene.m_pXGameUIStage;
    const bool bRunning = scene.m_iGameStartTick != 0 && !(stage && stage->IsGameStageEnd());
    return bRunning ? PVRTVec2(x + scene.m_fUISlideBottom.x, y + scene.m_fBannerHeight) : PVRTVec2(x, y);
}

// The box is measured at scale 0.6, the button's resting size, and then offset by its position. It
// stays that size while a pressed button is drawn at 0.66. A missing sprite, mouse or touch array
// counts as not pressed.
int PressHUDButton(CXGameUIScene& scene, int touch, int motion, PVRTVec2 at) {
    VXSPRITE* sprite = HUDSprite(kHUDSprite);
    CXMouse* mouse = CXSystems::GetMouse();
    if (!sprite || !mouse || !scene.m_pHUDTouch) return 0;
    PVRTVec4 box;
    CXRender2D::GetCollideBox(sprite, motion, 0, PVRTVec3(0.6f, 0.6f, 0.6f), box, 0);
    return mouse->IsButton(&scene.m_pHUDTouch[touch], PVRTVec2(at.x + box.x, at.y + box.y), PVRTVec2(box.z, box.w));
}

} // namespace

void CXGameUIScene::MoveGameUIInformationSpeedAuto(int readTouches) {
    CXGameUIStage* stage = m_pXGameUIStage;
    const bool bAuto = IsAutoPlayAvailable();
    const bool bSpeed = IsSpeedAvailable();

    // The auto button.
    const int autoPressed = PressHUDButton(*this, kTouchAuto, 7, RightButtonAt(*this, c_vSpeedAutoPos.x, c_vSpeedAutoPos.y));
    if (autoPressed && readTouches && bAuto) {
        const int on = GetAutoPlayOption() ? 0 : 1;
        SetAutoPlayOption(on);
        sr::SaveGame();
        CXMusic::OnPlayWave(103, -1, 0, -1.0f);
        m_iAutoHintTick = 0;
        if (on) {
            m_iMapCameraDragExtra = 0;
            if (stage) stage->OnMoveStageQuest(6, 1, nullptr);
            // Leaving hint step 0 ends the pointing hint that DrawGameUIInformationSpeedAuto shows
            // on this stage.
            if (IsAutoHintStage() && m_iHintStep == 0) m_iHintStep = 1;
        } else if (CXRenderCamera* camera = CXGames::GetRenderCamera()) {
            CXObj* target = camera->m_pTarget.Get();
            // When auto is switched off, the map camera lets go of its target only if that is a
            // unit of group 9 or 10, is the main camera's first target, and is not the unit the
            // player controls.
            const bool bUnit = target && (target->m_iGroup == 9 || target->m_iGroup == 10);
            const bool bControlled = GetControlledUnit() == target;
            if (bUnit && target == camera->m_pMainCamera[0].Get() && !bControlled) DetachMapCamera(*camera, *target);
        }
    }

    // Timed speeds run down while they are in use.
    SpeedState state = ReadSpeedState();
    // The count is rebuilt on each call, so the lower value set on expiry below lasts only until
    // the next call.
    m_iSpeedCount = state.Count();
    const int speed = static_cast<int>(sr::OptionsExtWord(sr::OFS_GAME_SPEED));
    const bool bRunning = !(stage && (stage->m_bGameResultSet || stage->m_bGameOverSet));
    // One second is taken off every 30th tick. Time stands still once a result or game over is
    // set, and for owners of all speeds, whose leftover seconds are never used up.
    const bool bSecondTick = m_iTick % 30 == 0 && bRunning && !state.bAll;
    struct TimedSpeed {
        int iSecondsWord, iOwnedWord, iSpeed;
    };
    static constexpr TimedSpeed kTimed[] = {
        {sr::OFS_SPEED_X3_SECONDS, sr::OFS_SPEED_X3, 2},
        {sr::OFS_SPEED_X2_SECONDS, sr::OFS_SPEED_X2, 1},
    };
    // The speed index was read once before the loop, so at most one entry matches. When x3 runs
    // out and the game drops to x2, the x2 timer does not also lose a second in the same call.
    for (const TimedSpeed& t : kTimed) {
        const int64_t seconds = sr::OptionsExtWord(t.iSecondsWord);
        // Entries without seconds are skipped, so a speed that is owned and has no timer never
        // reaches the expiry below.
        if (seconds <= 0 || speed != t.iSpeed) continue;
        if (bSecondTick) sr::SetOptionsExtWord(t.iSecondsWord, seconds - 1);
        // x2 runs out only when no speed is owned at all.
        const bool bOwned = sr::OptionsExtWord(t.iOwnedWord) != 0 ||
                            (t.iSpeed == 1 && sr::OptionsExtWord(sr::OFS_SPEED_X3) != 0);
        // With 1 second left, the next counted tick stores 0 and, if the speed is not owned,
        // expiry follows at once: index 2 falls to 1, or index 1 to 0. An owned speed still counts
        // down but is not lowered.
        if (!bOwned && sr::OptionsExtWord(t.iSecondsWord) <= 0) {
            sr::SetOptionsExtWord(t.iSecondsWord, 0);
            ApplySpeed(t.iSpeed - 1);
            m_iSpeedExpiredTick = 1;
            m_iSpeedCount = t.iSpeed == 2 ? 2 : 1;
        }
        break;
    }

    // The speed button.
    const int speedPressed = PressHUDButton(*this, kTouchSpeed, 8, RightButtonAt(*this, 1043, 33));
    if (!(speedPressed && readTouches && bSpeed)) return;
    // The expiry mark is taken and cleared by this press. It also drives the button's blinking,
    // which therefore stops here.
    const bool bExpired = m_iSpeedExpiredTick != 0;
    m_iSpeedExpiredTick = 0;
    state = ReadSpeedState();
    CXGameUIShop* shop = Shop();
    const bool bShopOpen = shop && shop->IsOpen();
    // If x3 has just expired and x2 is still held, the first press goes on to the shop instead of
    // cycling. The mark is now cleared, so the following press cycles as usual. With the shop
    // already open, the first press cycles too.
    if (state.bX2 && (state.bX3 || !bExpired || bShopOpen)) {
        const int n = std::max(1, m_iSpeedCount);
        // With a count of 3 the index runs 0, 1, 2, 0, and with 2 it runs 0, 1, 0. The lower bound
        // of 1 keeps the modulo from dividing by zero.
        ApplySpeed((static_cast<int>(sr::OptionsExtWord(sr::OFS_GAME_SPEED)) + 1) % n);
        CXMusic::OnPlayWave(103, -1, 0, -1.0f);
        return;
    }
    if (bShopOpen || !shop) return;
    const CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    if (buy && buy->m_bDisableCountryCode && buy->GetGDPRMessage()) {
        shop->Set(3);
        const int index = CXGameUIShop::GetGameEventIndexID(12);
        shop->m_iGameEventIndex = index;
        // Four entries make a page, so index 5 is on page 1. Only the pack lookup is clamped to
        // its eight entries; the stored index is left as it was returned.
        shop->m_iGameEventPage = index / 4;
        shop->m_iGameEventPack = CXGameUIShop::c_iGameEventPackIndex[std::clamp(index, 0, 7)];
    } else {
        shop->Set(4);
        CXGameInBilling::ResetAdsParams();
    }
    shop->SetEventCashEnable();
    shop->ResetCashScroll();
    SetUIPause();
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
}

// ---- Drawing ----

void CXGameUIScene::DrawGameUIInformationSpeedAuto() {
    VXSPRITE* sprite = HUDSprite(kHUDSprite);
    if (!sprite || !m_pHUDTouch) return;
    auto Button = [&](int touch, int motion, int frame, PVRTVec2 at, bool bGrey, int blinkTick) {
        // A pressed button is drawn a tenth larger than at rest.
        const float s = m_pHUDTouch[touch].m_iPressed ? 0.66f : 0.6f;
        XRenderDESC desc;
        desc.iCurMotion = motion;
        desc.iCurFrame = frame;
        if (bGrey) {
            desc.iBlend = 2;
            desc.vColor = PVRTVec4(0.7f, 0.7f, 0.7f, 1);
        }
        CXRender2D::DrawSpriteSDF(sprite, PVRTVec3(at.x, at.y, 0), PVRTVec3(), PVRTVec3(s, s, s), &desc);
        // A non-zero blinkTick only switches the glow on; its rhythm comes from m_iTick, with 10
        // ticks lit and 10 dark. The second pass repeats the same motion, frame and scale so that
        // it covers the button exactly.
        if (blinkTick != 0 && m_iTick % 20 < 10) {
            XRenderDESC glow;
            glow.iCurMotion = motion;
            glow.iCurFrame = frame;
            glow.iBlend = 3;
            glow.fAlpha = 220;
            CXRender2D::DrawSpriteSDF(sprite, PVRTVec3(at.x, at.y, 0), PVRTVec3(), PVRTVec3(s, s, s), &glow);
        }
    };
    const CXGameUIStage* stage = m_pXGameUIStage;
    const bool bAutoOn = GetAutoPlayOption() != 0;
    const PVRTVec2 autoAt = RightButtonAt(*this, c_vSpeedAutoPos.x, c_vSpeedAutoPos.y);
    if (IsAutoPlayAvailable()) {
        // The frame shows whether the button is being pressed. Whether auto is on is shown by
        // colour: grey means off.
        Button(kTouchAuto, 7, m_pHUDTouch[kTouchAuto].m_iPressed ? 1 : 0, autoAt, !bAutoOn, m_iAutoHintTick);
        const bool bBattleRuns = m_iGameStartTick != 0 && !(stage && stage->IsGameStageEnd());
        const bool bHeld = stage && stage->m_iScriptedSceneHold;
        // The pointer needs a running battle with auto still off and no scripted scene holding the
        // stage. Pressing the button moves the hint step on, so the pointer does not come back if
        // auto is switched off again.
        if (IsAutoHintStage() && m_iHintStep == 0 && bBattleRuns && !bAutoOn && !bHeld) {
            // Motion 6 is read directly from the array below, so the sprite must have more than
            // six motions.
            if (VXSPRITE* hint = LoadSpriteGameBattle(18); hint && hint->pMotion && hint->nSprCount > 6) {
                XRenderDESC desc;
                desc.iCurMotion = 6;
                desc.iCurFrame = GetFrameOfTick(m_iTick, hint->pMotion[6].fDelay, hint->pMotion[6].nFrameCount);
                CXRender2D::DrawSpriteSDF(hint, PVRTVec3(autoAt.x - 10, autoAt.y + 20, 0), PVRTVec3(),
                                          PVRTVec3(0.9f, 0.9f, 0.9f), &desc);
            }
        }
    }
    if (IsSpeedAvailable()) {
        const SpeedState state = ReadSpeedState();
        const int n = std::max(1, m_iSpeedCount);
        const int speed = static_cast<int>(sr::OptionsExtWord(sr::OFS_GAME_SPEED));
        // The double modulo keeps the frame within 0 to n - 1 for any stored index. Index 2 with a
        // count of 2 gives frame 0, and -1 with a count of 3 gives frame 2.
        Button(kTouchSpeed, 8, ((speed % n) + n) % n, RightButtonAt(*this, 1043, 33), !state.bX2 && !state.bAll,
               m_iSpeedExpiredTick);
    }
}

void CXGameUIScene::OnDrawUIInfomation() {
    const CXGameUIStage* stage = m_pXGameUIStage;
    // This test must come before the next one: a set game over hides the whole layer, while a
    // result or a game-over frame still leaves the auto and speed buttons on screen.
    if (stage && stage->m_bGameOverSet) return;
    if (stage && (stage->m_bGameResultSet || stage->m_iGameOverFrame)) {
        DrawGameUIInformationSpeedAuto();
        return;
    }
    if (m_fBannerHeight != 0) CXRender2D::DrawRect(0, 0, 1136, m_fBannerHeight, PVRTVec4(0, 0, 0, 1), nullptr);
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = GameMode();
    const int stageType = params ? params->m_iStageType : 0;
    // The banner bar is already drawn at this point, so in these modes it stays up during a view
    // change while the rest of the layer is left out.
    if ((mode == 3 || mode == 4 || mode == 5 || mode == 7) && IsViewChanging()) return;
    const float b = m_fBannerHeight;
    OnDrawUIFactoryIcon();

    // Score line of the wave modes.
    if (mode == 4 || mode == 7) {
        const int64_t value = params ? (mode == 4 ? params->m_iDamagedWave : params->m_iDamagedZombies) : 0;
        Text(kFontNormal, mode == 4 ? "DAMAGE" : "Z-SCORE", 500 + m_fUISlideTop.x, 35 + b, 40,
             PVRTVec3(250, 29, 5) / 255.0f, 2);
        // From 10,000,000, the first eight-digit value, the number shrinks from size 50 to 40.
        Text(kFontNormal, CXSystemFiles::GetComma(value), 520 + m_fUISlideTop.x, 35 + b, value >= 10000000 ? 40 : 50,
             kWhite, 0);
        // The text shows on ticks 4 to 9 of every ten for as long as the saved tick is non-zero.
        if (m_iWaveModeSavedTick != 0 && m_iWaveModeSavedTick % 10 > 3)
            Text(kFontNormal, "AUTO SAVED", 568, 170 + b, 40, kWhite, 1);
    }
    // The pool gauge of the field mode.
    if (mode == 5) {
        if (VXSPRITE* frame = HUDSprite(747)) {
            XRenderDESC desc;
            desc.iCurMotion = 19;
            CXRender2D::DrawSpriteSDF(frame, PVRTVec3(568, 25 + b, 0), PVRTVec3(), PVRTVec3(0.8f, 0.84f, 0.8f), &desc);
        }
        // This is the mode's own pool, separate from the player's minerals in m_XBattleGAS[0]
        // shown further down.
        const XBattleGAS& pool = m_XBattleGASPool[0];
        VXSPRITE* bar = HUDSprite(764);
        if (bar && bar->pBitmap && bar->pBitmap->pTexture && pool.m_fGASMax > 0) {
            const float w = static_cast<float>(bar->pBitmap->pTexture->GetPixelWidth());
            const float h = static_cast<float>(bar->pBitmap->pTexture->GetPixelHeight());
            // A pool of 50 out of 100 on a 200-pixel bitmap gives a cut of 100, drawn 80 wide. The
            // same cut limits source and target, so the bar is cropped from the right and not
            // squeezed. The clamps hold an overfull or negative pool within the bitmap.
            const float cut = std::min(w, w * std::max(0.0f, pool.m_fGAS) / pool.m_fGASMax);
            XRenderDESC desc;
            desc.pBitmap = bar->pBitmap;
            CXRender2D::DrawSprite(568 - w * 0.4f, 25 + b - h * 0.4f, cut * 0.8f, h * 0.8f, 0, 0, cut, h, &desc,
                                   PVRTVec3());
        }
        DrawAmountOfCapacity(kFontNormal, static_cast<int64_t>(std::max(0.0f, pool.m_fGAS)),
                             static_cast<int64_t>(pool.m_fGASMax), 568, 25 + b, 27, kWhite, kWhite);
        Text(kFontGrey, "Limited Minerals", 568, 53 + b, 27, kWhite, 1);
    }
    // The countdown of the survive stages.
    if ((mode == 0 || mode == 6) && stageType == 5 && !(stage && (stage->m_iStageClearFrame || stage->m_iGameOverFrame)))
        Text(kFontNormal, CXSystemFiles::GetComma(m_iStageTimeLimit), 568, 35 + b, 100, kWhite, 1);

    // Minerals, while the player's first base stands.
    if (m_pBattleBase.Get(0)) {
        const XBattleGAS& gas = m_XBattleGAS[0];
        // The fraction is dropped once, and the same whole number goes to the display and to
        // m_iPlayerGASInt, so button colours match what the player reads.
        const auto amount = static_cast<int64_t>(gas.m_fGAS);
        const auto capacity = static_cast<int64_t>(gas.m_fGASMax);
        // The production buttons turn a price above the shown amount red.
        m_iPlayerGASInt = static_cast<int>(amount);
        float size = mode == 5 ? 50.0f : 60.0f;
        // A capacity of five digits or more shrinks the line by a twentieth, from 60 to 57 or from
        // 50 to 47.5.
        if (capacity >= 10000) size *= 0.95f;
        const float x = m_fUISlideTop.x + (mode == 5 ? 190 : 220);
        const PVRTVec3 plain = c_vColorCream;
        PVRTVec3 amountColour = plain;
        if (m_iBoostPlayer != 0) {
            // The full mark stays set until the boost ends, even if minerals are spent meanwhile.
            // It changes the gold blink from 3 ticks on and 3 off to a slower 10 and 10.
            if (gas.m_fGAS >= gas.m_fGASMax) m_bBoostFull = 1;
            const bool bGold = m_bBoostFull ? m_iBoostPlayer % 20 < 10 : m_iBoostPlayer % 6 < 3;
            if (bGold) amountColour = kGold;
        } else {
            m_bBoostFull = 0;
        }
        DrawAmountOfCapacity(kFontNormal, amount, capacity, x, 35, size, amountColour, plain);
        // The first stage's pulse on the capacity, taught after the first base upgrade.
        if (mode == 0 && sr::GetCampaignProgress() == 0 && StageIndex() == 0 && m_iHintStep == 1 && !IsPopUpOpen()) {
            // Only the capacity is drawn again, with the same text, place and size as above, so
            // the darker colour covers it exactly during half of each 20 counts.
            if (m_iHintTick % 20 < 10)
                Text(kFontNormal, "  " + CXSystemFiles::GetComma(capacity), x, 35, size, PVRTVec3(60, 95, 45) / 255.0f, 0);
            // The counter advances once per draw of this layer, and a pop-up holds it. After 150
            // draws the step moves past 1, which ends the pulse.
            if (++m_iHintTick >= 150) {
                m_iHintTick = 0;
                ++m_iHintStep;
            }
        }
    }

    // The pause button.
    const int tutorial = stage ? stage->GetStageTutorialID() : 0;
    // The button can be hidden only in mode 0: in tutorials 1 and 2 once the stage is cleared or
    // game over has begun, and whenever a scripted scene holds the stage.
    const bool bHidden = mode == 0 && stage &&
                         (((tutorial == 1 || tutorial == 2) && (stage->m_iStageClearFrame || stage->m_iGameOverFrame)) ||
                          stage->m_iScriptedSceneHold);
    if (!bHidden && m_pHUDTouch)
        if (VXSPRITE* sprite = HUDSprite(kHUDSprite)) {
            const float s = m_pHUDTouch[0].m_iPressed ? 0.66f : 0.6f;
            XRenderDESC desc;
            desc.iCurMotion = 6;
            // The pause button follows the top slide, while the auto and speed buttons follow the
            // bottom one through RightButtonAt. All three move down with the banner.
            CXRender2D::DrawSpriteSDF(sprite, PVRTVec3(c_vInfoButtonPos.x + m_fUISlideTop.x, c_vInfoButtonPos.y + b, 0), PVRTVec3(), PVRTVec3(s, s, s),
                                      &desc);
        }
    DrawGameUIInformationArcade();
    DrawGameUIInformationSpeedAuto();
    DrawGameUIInformationTutorial();
}
