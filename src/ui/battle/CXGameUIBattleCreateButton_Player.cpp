// The player-side production step: touch, automatic presses, charge, price and limit, and per kind what a
// press buys.
#include "ui/battle/CXGameUIBattleCreateButton_PlayerPress.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace create_button;

// The unit whose button is held disabled while the first stage's tutorial is at step 0.
constexpr int c_iTutorialHero = 18;

bool IsFirstCampaignStage() { return GameMode() == 0 && CampaignProgress() == 0; }

// The tolerance is absolute, so for values of 1 and above this amounts to exact equality.
bool IsEqual(float a, float b) { return std::fabs(a - b) < std::numeric_limits<float>::epsilon(); }

} // namespace

void CXGameUIBattleCreateButton::GetTouchBox(PVRTVec2& pos, PVRTVec2& size) {
    PVRTVec3 scale = m_vScale;
    // A scale of all zeros counts as unset and is read as 1; otherwise the touch area would shrink
    // to nothing.
    if (scale.x == 0 && scale.y == 0 && scale.z == 0) scale = PVRTVec3(1, 1, 1);
    PVRTVec4 box;
    CXSprite* bank = CXGames::GetSprite();
    if (VXSPRITE* frame = bank ? bank->GetAppendSDF(m_iSpriteID) : nullptr)
        CXRender2D::GetCollideBox(frame, m_XRenderDESC.iCurMotion, m_XRenderDESC.iCurFrame, scale, box, 0);
    // The frame's box is relative to the button: x and y shift its position, z and w are the size.
    pos = PVRTVec2(m_vPos.x + box.x, m_vPos.y + box.y);
    size = PVRTVec2(box.z, box.w);
}

// Collects the press in an XPress, lets the prepare step for the type refuse or adjust it, checks
// charge and price, and then calls the matching produce step. Those steps pass their results
// through the XPress.
void CXGameUIBattleCreateButton::OnMovePlayer() {
    XPress p;
    p.pScene = Scene();
    p.pBase = Base(m_iTypeBase);
    p.pGAS = Side(m_iTypeBase);
    // A side whose base has fallen produces nothing.
    if (!p.pScene || !p.pGAS || !p.pBase || p.pBase->m_fHP <= 0) return;
    CXGameUIStage* stage = Stage();
    if (stage && stage->IsGameStageEnd()) {
        m_iSlideStep = 0;
        m_iSlideTick = 0;
        return;
    }
    if (const CXViewEntry* view = CXEngine::GetCurrentView(); view && view->IsNextView()) return;

    // A working copy: the prepare and produce steps change p.cool, so each exit after them has to
    // write it back to m_XCoolTime.
    p.cool = m_XCoolTime;
    p.fPrice = m_fBattleGAS;
    const int mode = GameMode();
    const CXGameUIParams* params = Params();
    if (m_iTypeBase == 0)
        p.bVersus = 1;
    else if (mode == 1 || mode == 2 || mode == 6 || mode == 7)
        p.bVersus = 1;
    else
        p.bVersus = params && params->m_iBasesPerSide != 0;

    // The finger: a press released inside the frame's collision box; a latch of -1 ignores this frame.
    PVRTVec2 boxPos, boxSize;
    GetTouchBox(boxPos, boxSize);
    const CXMouse* mouse = CXSystems::GetMouse();
    int fingerPress = mouse && mouse->IsButton(reinterpret_cast<CXButton*>(m_pTouch), boxPos, boxSize, 1, -1) ? 1 : 0;
    // The latch is read and cleared in the same frame, so a -1 swallows one frame's press and no
    // more.
    const int latch = m_iPressed;
    m_iPressed = 0;
    if (latch == -1) fingerPress = 0;

    if (m_iTypeBase == 0 && m_iType == ID_TYPE_UNIT) {
        if (IsFirstCampaignStage() && p.pScene->m_iTutorialStep == 0 && m_iID == c_iTutorialHero) m_bEnable = 0;
        // Buttons outside row slot 0 take no finger press, and their second touch entry is
        // cleared.
        if (m_iRowSlot != 0) {
            fingerPress = 0;
            m_pTouch[1] = 0;
        } else {
            // Read before the swipe handler runs, since what counts is whether a swipe was already
            // under way: lifting the finger after one must not buy a unit.
            const bool swipeIdle = p.pScene->m_fSwipeValue == 0;
            OnMoveDeckSwipe(boxPos, boxSize);
            if (!swipeIdle) fingerPress = 0;
        }
    } else if (fingerPress) {
        m_iPressed = 1;
    }

    // Some quests want skills pressed by hand; for them both the computer and auto play are left
    // out.
    const bool questManual = m_iType == ID_TYPE_SKILL && stage && stage->m_bQuestSkillManual;
    if ((m_bComputer || IsAutoPlay()) && !questManual) {
        if (CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) playType->OnSetPlayType(m_iTypeBase, p.profile);
        // An automatic side presses on each frame, and the hold checks in the later steps decide
        // whether it goes through. A real finger is still noted under auto play, but not on a
        // computer's button.
        p.bPressed = 1;
        p.bManual = 0;
        p.bFinger = fingerPress && !m_bComputer;
    } else {
        p.bManual = 1;
        p.bPressed = fingerPress;
        p.bFinger = fingerPress;
    }
    // The automatic-press helpers work on this block. They may set bPress or change the level
    // cycle, which is why the press is merged after the prepare step.
    p.autoPress.pBase = p.pBase;
    p.autoPress.pPlayType = &p.profile;
    p.autoPress.pCoolTime = &p.cool;
    p.autoPress.fPrice = p.fPrice;
    p.autoPress.bVersus = p.bVersus;
    p.autoPress.bFinger = p.bFinger;
    p.autoPress.bPress = p.bPressed;
    p.autoPress.iLevelCycle = m_iBaseLVMax;

    int goOn = 1;
    switch (m_iType) {
    case ID_TYPE_BASE: goOn = OnPrepareBase(p); break;
    case ID_TYPE_UNIT: goOn = OnPrepareUnit(p); break;
    case ID_TYPE_STAGE:
        m_bReady = 1;
        // A unit limit of 0 means no limit.
        if (const XBattleGAS* g = Side(0); g && g->m_iUnitMax != 0 && g->iUnitTotal >= g->m_iUnitMax) m_bReady = 0;
        break;
    case ID_TYPE_SKILL: goOn = OnPrepareSkill(p); break;
    default: break;
    }
    // The prepare step may have changed the charge, so it is stored even when the press is
    // refused.
    if (!goOn) {
        m_XCoolTime = p.cool;
        return;
    }
    p.bPressed = p.bPressed || p.autoPress.bPress;

    // A full charge of 0 means no cool-down. Otherwise 299 of 300 still waits, unless a booster is
    // left, which passes this test.
    if (p.bPressed && (p.cool.fFullHP == 0 || p.cool.fHP >= p.cool.fFullHP || m_iBoosterCount != 0)) {
        bool affordable = p.fPrice <= p.pGAS->m_fGAS;
        if (!affordable) {
            XBattleGAS& g0 = p.pScene->m_XBattleGAS[0];
            if (m_iTypeBase == 0 && (p.bFinger || p.bManual)) {
                // On the base button the counter runs the gain notice of a bought level, not a failed press.
                if (m_iFlashNoGAS == 0 && m_iType != ID_TYPE_BASE) m_iFlashNoGAS = 1;
                // The tip appears at most twice, and not while another tip is running or the side
                // is stunned.
                if (g0.m_iCoolingTick != 0 && g0.m_iStunTick == 0 && p.pScene->m_iTipTick == 0 &&
                    p.pScene->m_iHintShownCount <= 1) {
                    p.pScene->m_iTipTick = 1;
                    p.pScene->m_iHintKind = 1;
                    ++p.pScene->m_iHintShownCount;
                    PlaySound(102);
                }
            }
            // Stage buttons with a negative w12 or a cool-down override produce without minerals.
            affordable = m_vTickSaved.y < 0 || m_bCoolOverride;
        }
        if (affordable) {
            switch (m_iType) {
            case ID_TYPE_BASE: OnProduceBase(p); break;
            case ID_TYPE_UNIT:
                // With the deck closed, a unit button of side 0 calls a supporter instead of
                // producing a unit.
                if (m_iTypeBase == 0 && !m_bDeckOpen)
                    OnProduceSupporter(p);
                else
                    OnProduceUnit(p);
                break;
            case ID_TYPE_SKILL: OnProduceSkill(p); break;
            case 4: OnPassCamera(); break;
            default: break;
            }
        }
    }
    m_XCoolTime = p.cool;
}

// Payment and the restart of the charge belong together. The charge is reset in the working copy
// and reaches the button when OnMovePlayer stores it.
void CXGameUIBattleCreateButton::SetSpend(XPress& p) {
    p.pGAS->m_fGAS -= p.fPrice;
    p.cool.fHP = 0;
}

// Sets the level cap and runs granted upgrades. While any are left it returns 0, so presses do
// nothing until they are done.
int CXGameUIBattleCreateButton::OnPrepareBase(XPress& p) {
    if (p.pGAS->IsHalted() || !m_bEnable) return 0;
    // The stage keeps the player's saved base level (and the allies' copies) as stat 0 of the side.
    int level = 5;
    const CXGameUIStage* stage = Stage();
    // The saved level is added to 5, so a saved 3 allows level 8; sides other than 0, 2 and 4 keep
    // 5.
    if (stage && (m_iTypeBase == 0 || m_iTypeBase == 2 || m_iTypeBase == 4))
        level = static_cast<int>(stage->m_XSideStat[m_iTypeBase][0].fLV) + 5;
    m_iBaseLVMax = level;
    p.pBase->m_iBoxLevelMax = level;
    if (m_iAutoUpgrade == 0) return 1;
    p.pGAS->m_bGASStop = 1;
    // One granted level every 8 ticks. Tick 0 is excluded, as it would also divide evenly.
    if (m_iTick != 0 && m_iTick % 8 == 0 && m_iAutoUpgradeEnd == 0) {
        PlaySound(55);
        const float capacity = p.pGAS->m_fGASMax;
        SetUpgradeBaseLV(p.pBase, *p.pGAS);
        --m_iAutoUpgrade;
        // The notice shows how much the mineral capacity grew, so the old maximum has to be taken
        // before the upgrade.
        m_iGainGAS = std::max(0, static_cast<int>(p.pGAS->m_fGASMax - capacity));
        if (m_iAutoUpgrade == 0) m_iAutoUpgradeEnd = 1;
    }
    return 0;
}

// Works out the charge length and whether the unit may be bought. A full field clears m_bReady but
// still returns 1; OnProduceUnit then refuses the press.
int CXGameUIBattleCreateButton::OnPrepareUnit(XPress& p) {
    // A limited button whose count has run out is finished for good and takes no further part.
    if (m_bCountLimit && m_vIndexSaved.z == 0) {
        m_iState = ID_STATE_FINISHED;
        return 0;
    }
    m_bReady = 1;
    const XBattleGAS& g0 = p.pScene->m_XBattleGAS[0];
    if (m_bCoolOverride) {
        // The override takes the charge length from w12: -90 means a charge of 90, and a positive
        // value means none. This path also skips the unit limit.
        p.cool.fFullHP = m_vTickSaved.y > 0 ? 0 : -m_vTickSaved.y;
    } else if (g0.m_iUnitMax != 0) {
        if (m_iTypeBase == 0) {
            // A booster lets the button go past the unit limit.
            const bool full = g0.iUnitTotal >= g0.m_iUnitMax && m_iBoosterCount == 0;
            int* fade = m_pLimitFade;
            if (full) {
                m_bReady = 0;
                // The notice starts when it is neither shown nor already running, so a field that
                // stays full does not restart it each frame. The pointer may be null.
                if (fade && !fade[0] && fade[1] == 0) {
                    fade[1] = 1;
                    fade[2] = 1;
                    fade[3] = 0;
                }
            } else if (fade && fade[0]) {
                fade[0] = 0;
                fade[1] = 0;
                fade[2] = 1;
                fade[3] = 1;
            }
            static constexpr int c_iHalfLimitHolds[] = {3030, 6030, 9030, 12030, 26979};
            // Buttons with one of these hold ticks stop earlier, above half the limit: with a
            // limit of 50 they still work at 25 units and stop at 26.
            if (std::find(std::begin(c_iHalfLimitHolds), std::end(c_iHalfLimitHolds), m_iHoldTick) !=
                    std::end(c_iHalfLimitHolds) &&
                g0.iUnitTotal > g0.m_iUnitMax / 2)
                m_bReady = 0;
        } else if (g0.iUnitTotal >= p.pGAS->m_iUnitMax) {
            m_bReady = 0;
        }
    }
    if (p.IsAutomatic() && IsAutoUnitPressHeld(p.autoPress)) return 0;
    XBestAttackPower& best = p.pScene->m_XBestAttackPower[m_iTypeBase];
    // If this button holds the side's best attack power, its charge is published so that others
    // can see how close that unit is.
    if (IsEqual(m_fAttackPower, best.fBestAP)) {
        best.fBestHP = p.cool.fHP;
        best.fBestFullHP = p.cool.fFullHP;
    }
    if (p.pGAS->IsHalted() || p.pGAS->m_iNotReady) m_bReady = 0;
    if (p.bFinger && GameMode() == 0) {
        const int64_t progress = CampaignProgress();
        const CXGameUIStage* stage = Stage();
        const int quest = stage ? stage->m_XStageQuest.iType : 0;
        if ((progress == 6 || progress == 8) && (quest == 21 || quest == 22 || quest == 23 || quest == 28)) {
            m_iFlash = 1;
            m_iFlashLimit = 15;
        }
    }
    return 1;
}

void CXGameUIBattleCreateButton::OnProduceBase(XPress& p) {
    if (p.IsAutomatic() && IsAutoBaseUpgradeHeld(p.autoPress)) return;
    if (m_iBaseLV >= m_iBaseLVMax) return;
    // A gate of 0 is ignored. Any other gate below the wished level blocks the upgrade, so a gate
    // of 3 refuses a wish of 4.
    for (int gate : {p.pBase->m_iGate1, p.pBase->m_iGate2, p.pBase->m_iGate3})
        if (gate != 0 && static_cast<float>(gate) < p.autoPress.fLevelWish) return;
    SetUpgradeBaseLV(p.pBase, *p.pGAS);
    if (m_iTypeBase != 0) {
        SetSpend(p);
        return;
    }
    if (p.bFinger) PlaySound(103);
    if (IsFirstCampaignStage()) {
        int& step = p.pScene->m_iTutorialStep;
        // Returns before SetSpend, so neither minerals nor charge are used up. The purchase at
        // step 2 is the first one paid, and it moves the tutorial on.
        if (step < 2) return; // the first upgrades of the first stage are free
        if (step == 2) {
            step = 3;
            ++p.pScene->m_iHintStep;
        }
    }
    SetSpend(p);
}

void CXGameUIBattleCreateButton::OnProduceUnit(XPress& p) {
    if (m_iID == 0 || !m_bReady || !m_bCreateEnable || !m_bEnable) return;
    if (p.IsAutomatic() && IsAutoUnitProduceHeld(p.autoPress)) return;
    const int cycle = p.autoPress.iLevelCycle;
    // The counter runs in a circle of the cycle's length: with 3 it goes 0, 1, 2, 0. A cycle of 0
    // lets it count on without wrapping.
    if (cycle != 0 && m_iBaseLV >= cycle - 1)
        m_iBaseLV = 0;
    else
        ++m_iBaseLV;
    // Payment comes after creation, so a unit that could not be made costs nothing.
    if (!CreatePlayerUnit(p)) return;
    if (m_iTypeBase != 0) {
        SetSpend(p);
        return;
    }
    if (p.bFinger) PlaySound(103);
    if (m_iFlash != 0) m_iFlash = m_iFlashLimit;
    // Adds up what side 0 has spent on units, in whole minerals: a price of 12.5 counts as 12.
    p.pScene->m_iPlayerGASTax += static_cast<int>(p.fPrice);
    SetSpend(p);
}

void CXGameUIBattleCreateButton::OnProduceSupporter(XPress& p) {
    // Needs a real finger, so auto play does not use up the supporter, and ignores presses in the
    // first 10 ticks.
    if (m_iUseType != 2 || !p.bFinger || m_iTick < 10) return;
    if (CXGameUIStage* stage = Stage()) stage->GameBattleCreateSupporter(m_iID, 1);
    // Disabling the button and changing the use type make the call a single one.
    m_bEnable = 0;
    m_iUseType = 1;
    const CXGameUIParams* params = Params();
    const int64_t current = params ? params->GetCurrentStage() : -1;
    // On stages 2 and 5 one supporter closes the other buttons in the list as well. Without params
    // the stage reads as -1 and matches neither.
    if (current == 2 || current == 5)
        for (CXGameUIBattleCreateButton* b : p.pScene->m_vBattleUnitEnemy)
            if (b != this) b->m_bEnable = 0;
}
