// The battle's map camera (drag, detach, follow and return), the production buttons' turn and the
// button row's drawing with the attack-power ranks, the item timer icons and the hero drawing helper.
#include "constants/LayoutConstants.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Button = CXGameUIBattleCreateButton;

namespace {

constexpr int kGroupEnemy = 9;
constexpr int kGroupPlayer = 10;

bool IsLive(const CXObj* o) {
    const auto* p = ObjCast<const CXPlayer>(o);
    // All three must hold: the object is a CXPlayer, has health left and is active. An object
    // still fading out is therefore not live.
    return p && p->m_fHP > 0 && p->m_bActive;
}

bool IsLiveOf(const CXObj* o, int group) { return o && o->m_iGroup == group && IsLive(o); }

const std::vector<CXObj*>* Units(int group) {
    // Points at the manager's own list, not a copy, so it must not be kept across a change of the
    // group.
    CXObjManager* objects = CXGames::GetObjManager();
    return objects && group >= 0 && group < CXObjManager::GROUP_COUNT ? &objects->m_listObj[group].Items() : nullptr;
}

// The live unit of a group with the largest (or smallest) x.
CXObj* Extreme(int group, bool bLargest) {
    // The comparison is strict, so of units at the same x the first in the list wins; null when
    // the group has no live unit.
    CXObj* best = nullptr;
    if (const auto* list = Units(group))
        for (CXObj* o : *list)
            if (IsLiveOf(o, group) && (!best || (bLargest ? o->m_vTransform.x > best->m_vTransform.x
                                                          : o->m_vTransform.x < best->m_vTransform.x)))
                best = o;
    return best;
}

bool ViewChangePending() {
    CXViewEntry* view = CXEngine::GetCurrentView();
    return view && view->IsNextView();
}

bool StageHoldsField(const CXGameUIStage* stage, const CXGameUIScript* script) {
    // Shared by the buttons' turn and their drawing, so both stop together at the stage's end,
    // during the result or game-over frames and while a script scene plays.
    if (stage && (stage->IsGameStageEnd() || stage->m_iGameResultFrame != 0 || stage->m_iGameOverFrame != 0)) return true;
    return script && script->m_bScenePlaying;
}

// Camera band: the screen's width from y 75, 450 points high.
const PVRTVec2 kBandPos(0, 75);
const PVRTVec2 kBandSize(1136, 450);

} // namespace

// Runs the view as a small state machine: slot 0 of the camera holds a followed unit and slot 2
// the free camera. A drag detaches the view and scrolls it, the momentum runs out, and with auto
// play on the view returns to a unit. The steps are ordered so that a detach and its first scroll
// happen in one call.
void CXGameUIScene::OnMoveUIMapCamera(int readTouches) {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!camera || !params) return;
    const int mode = params->m_iGameMode;
    // 1. Rest while a view change is pending, the lock runs or a type-12 stage is just starting.
    if (ViewChangePending() || camera->m_iLockTick != 0) return;
    if (mode == 0 && params->m_iStageType == 12 && m_iGameStartTick < 40) return;
    // The longest hold asked for wins; it stretches the momentum in step 6.
    if (m_pXBattleWorld) m_iMapCameraDragExtra = std::max(m_iMapCameraDragExtra, m_pXBattleWorld->iMapCameraHold);

    // 2. The band's moved and began touches.
    CXMouse* mouse = readTouches ? CXSystems::GetMouse() : nullptr;
    // Without readTouches there is no mouse and both flags are false, so drags are ignored while
    // the automatic rules go on.
    XTouchControl moved, began;
    const bool bMoved = mouse && mouse->IsTouched(TOUCH_PHASE_MOVED, kBandPos, kBandSize, &moved) == 1;
    const bool bBegan = mouse && mouse->IsTouched(TOUCH_PHASE_BEGAN, kBandPos, kBandSize, &began) == 1;
    // Horizontal movement since the last touch position, scaled: 10 points give 16.5. The
    // thresholds below compare this scaled value.
    float d = bMoved ? (moved.x - moved.prevX) * 1.65f : 0;

    // 3. Automatic rules.
    const CXGameUIStage* stage = m_pXGameUIStage;
    const int item = m_pXGameUIItemManager ? m_pXGameUIItemManager->m_iCurrentID : -1;
    // The automatic picks and the return need auto play on, no game-over or stage-clear frames and
    // a current item other than 7. Without auto play a detached view stays where the player left
    // it.
    const bool bBlocked = !(GetAutoPlayOption() != 0 && !(stage && (stage->m_iGameOverFrame || stage->m_iStageClearFrame)) &&
                            item != 7);

    // A followed object that is gone (a scene's flyer ends with its motion) would leave the view frozen and
    // deaf to drags for the rest of the battle: the free camera takes over where the view stands.
    if (!camera->m_pTarget.Get()) HandViewToFreeCamera(*camera);
    // Read after the hand-over above, so a target replaced there is already the free camera here.
    CXObj* target = camera->m_pTarget.Get();
    CXObj* slot0 = camera->m_pMainCamera[0].Get();
    CXObj* slot2 = camera->m_pMainCamera[2].Get();
    bool bDragFrame = false;
    auto Follow = [&](CXObj* unit) {
        camera->m_pTarget = unit;
        camera->SetMainCamera(unit, 0);
        camera->ResetCamZoom();
        camera->OnMoveCamera();
        if (unit->m_iGroup == kGroupPlayer) camera->m_fFollowRateX = 0.07f;
        // Remembering the pick lets the automatic branch below leave it alone for as long as it
        // lives.
        m_pMapCameraPick = unit;
    };

    // 4. Following a unit or the first free camera. A scene's shot that its script has let go of (the camera
    // still on the object, which is in none of the slots, its zoom reset) takes the touch rules too: a drag
    // takes the view off it as off a followed unit, where nothing else would until the object is gone. The
    // automatic picks leave such a shot to its script.
    const bool bShotLetGo = target && camera->GetTargetSlot() < 0 && camera->m_bZoom == 0 &&
                            CXPVRTVec3(camera->m_vZoom) == PVRTVec3();
    if (target && (camera->IsTargetSlot(0) || camera->IsTargetSlot(1) || bShotLetGo)) {
        const bool bControlled = GetControlledUnit() == target;
        CXGameUIJoyStick* stick = JoyStick();
        // The steered hero's stick has the touch: the camera keeps following.
        if (bControlled && stick && stick->IsControllerPress()) {
            // Clearing the mark keeps the stick's touch from counting as the start of a map drag
            // once the stick is let go.
            m_bMapCameraTouch = 0;
            return;
        }
        bool bDetach = false;
        // A detach needs a touch that began earlier and was marked. The steered unit asks for a
        // longer pull, 15 against 5 scaled points, about 9 against 3 on the screen, so small slips
        // while steering do not lose it.
        if (bMoved && m_bMapCameraTouch && std::fabs(d) > (bControlled ? 15.0f : 5.0f)) {
            bDetach = true;
            if (bControlled && stick) {
                stick->m_iTouchedTick = 0;
                stick->m_iTouchedDelay = 30;
            }
        }
        // Item 7 frees the view without a drag, and the same item blocks the automatic return.
        if (item == 7) bDetach = true;
        if (!bDetach && bBegan) {
            // For a steered unit a new touch arms the drag only inside this central box; for other
            // targets the whole band counts.
            const bool bCentre = began.x >= 360 && began.x <= 776 && began.y >= 100 && began.y <= 500;
            if (!bControlled || bCentre) {
                // Arms the drag and ends the call, so no pick is made and no momentum step runs on
                // the frame a touch begins.
                m_bMapCameraTouch = 1;
                return;
            }
        }
        if (bDetach) {
            DetachMapCamera(*camera, *target);
            // Lets step 5 see the free camera within this call, so the drag that detached the view
            // also scrolls it without losing a frame.
            target = slot2;
        } else if (!bShotLetGo && !bBlocked && camera->m_iHoldTick == 0 &&
                   !(target == m_pMapCameraPick.Get() && IsLive(target))) {
            // A pick is followed while it lives: each pick rewrites slot 0, which would otherwise choose the
            // other side's unit on the next frame and turn the view every frame.
            CXObj* pick = nullptr;
            // With an enemy in slot 0, a target that is not a live enemy gives way to the enemy
            // with the largest x. If that finds none and the target is no live player unit either,
            // the player's unit with the smallest x is taken.
            if (slot0 && slot0->m_iGroup == kGroupEnemy) {
                if (!IsLiveOf(target, kGroupEnemy)) pick = Extreme(kGroupEnemy, true);
                if (!pick && !IsLiveOf(target, kGroupPlayer)) pick = Extreme(kGroupPlayer, false);
            } else if (!Extreme(kGroupEnemy, true)) {
                // No enemy is alive here, so the view goes to the player's unit with the smallest
                // x unless it already follows a live one.
                if (!IsLiveOf(target, kGroupPlayer)) pick = Extreme(kGroupPlayer, false);
            } else if (slot0 && (IsLive(slot0) || slot0->m_iDisappearTick != 0)) {
                // Slot 0 holds a unit of another group that lives or is still disappearing, while
                // enemies exist: the view turns to the enemy with the largest x.
                if (!IsLiveOf(target, kGroupEnemy)) pick = Extreme(kGroupEnemy, true);
            }
            if (pick) Follow(pick);
        }
    }

    // 5. The free camera: a drag scrolls it.
    if (target && target == slot2 && camera->IsTargetSlot(2)) {
        m_bMapCameraTouch = 0;
        if (bMoved) {
            // The first button of a new-deck row tells whether the rows are sliding; the second
            // row is asked when the first is empty.
            const Button* slide = !m_vNewDeckButton[1].empty() ? m_vNewDeckButton[1].front()
                                  : !m_vNewDeckButton[2].empty() ? m_vNewDeckButton[2].front() : nullptr;
            // During a row slide, drags under 30 are dropped, so the swipe that moves the deck
            // does not scroll the map as well.
            if (std::fabs(d) < 30 && slide && slide->m_iSlideStep != 0) d = 0;
            if (std::fabs(d) > 5) {
                bDragFrame = true;
                m_iMapCameraDrag = 1;
                // The map moves against the finger at three times the drag, cut to a whole number:
                // 16.5 gives -49.
                const float speed = static_cast<float>(static_cast<int>(-(d * 3)));
                camera->m_fScrollSpeed = m_fMapCameraSpeed = speed;
                camera->m_iHoldTick = 0;
                if (mode == 0 && scene_records::GetCampaignProgress() == 0 && m_iTutorialStep == 0) m_iTutorialStep = 1;
            }
        }
    }

    // 6. Momentum.
    if (m_iMapCameraDrag != 0 && !bDragFrame) {
        // A drag frame sets the counter to 1 and later frames raise it. With no extra, the 20th
        // frame without a drag ends the momentum; an extra of 10 makes it the 30th.
        const int old = m_iMapCameraDrag++;
        if (old >= m_iMapCameraDragExtra + 20) {
            m_iMapCameraDrag = m_iMapCameraDragExtra = 0;
            // The world's hold is cleared too, or the next call would load it into the extra
            // again.
            if (m_pXBattleWorld) m_pXBattleWorld->iMapCameraHold = 0;
        }
    }

    // 7. Return to a unit once the momentum is over.
    if (!bDragFrame && !bBlocked && m_iMapCameraDrag == 0 && camera->m_iHoldTick == 0 && camera->IsTargetSlot(2)) {
        CXObj* pick = nullptr;
        // Type-12 stages keep to the player's marching base until it has reached its target.
        if (mode == 0 && params->m_iStageType == 12 && m_pXBattleWorld && m_pXBattleWorld->iStage12Switch == 0) {
            // May be null, in which case no return takes place and the free camera stays.
            pick = m_pXBattleWorld->pPlayerBase.Get();
        } else {
            const float centre = camera->GetViewCentreX();
            for (int group : {kGroupEnemy, kGroupPlayer})
                if (const auto* list = Units(group))
                    for (CXObj* o : *list) {
                        if (o == camera->m_pTarget.Get() || !IsLiveOf(o, group)) continue;
                        // The first live unit is a fallback; after it, each unit within 500 of the
                        // view's centre replaces the choice. The last such unit wins, and as the
                        // player's group is searched second it takes precedence over a near enemy.
                        if (!pick || std::fabs(o->m_vTransform.x - centre) < 500) pick = o;
                    }
        }
        if (pick) {
            // Does what Follow does except for the follow rate and m_pMapCameraPick, so step 4 may
            // still choose another unit on the next frame.
            camera->m_pTarget = pick;
            camera->SetMainCamera(pick, 0);
            camera->ResetCamZoom();
            camera->OnMoveCamera();
        }
    }

    // 8.
    if (m_iMapCameraDrag == 0) m_fMapCameraSpeed = 0;
}

void CXGameUIScene::OnMoveUICreateButton(int readTouches) {
    if (StageHoldsField(m_pXGameUIStage, m_pXGameUIScript)) return;
    // Waits until the battle is ready and the panel is not sliding in.
    if ((m_bUISlide && m_bUISlideIn) || !m_bBattleReady) return;
    auto Turn = [readTouches](Button* b) {
        if (!readTouches) {
            // Without touches the press state and the button's first touch entry are cleared
            // before the turn, which still runs so that the rest of the button keeps going.
            b->m_iPressed = -1;
            if (b->m_pTouch) b->m_pTouch[0] = 0;
        }
        b->OnTransform();
    };
    // Copies: a button's turn may queue additions, never change these vectors in place.
    const std::vector<Button*> players = m_vBattleCreateButton;
    // Unit buttons of the rows behind the front take their turn first, and a stop flag raised
    // among them is not looked at in this loop.
    for (Button* b : players)
        if (b && b->m_iRowSlot != 0 && b->m_iType == Button::ID_TYPE_UNIT && b->m_iState != Button::ID_STATE_FINISHED)
            Turn(b);
    for (Button* b : players) {
        if (!b || b->m_iRowSlot != 0 || b->m_iState == Button::ID_STATE_FINISHED) continue;
        Turn(b);
        // A button can end the turn for the rest of the frame, enemy buttons included. The flag is
        // cleared here so that it acts once.
        if (b->m_bStopLoop) {
            b->m_bStopLoop = 0;
            return;
        }
    }
    const std::vector<Button*> enemies = m_vBattleCreateEnemy;
    for (Button* b : enemies) {
        if (!b || b->m_iState == Button::ID_STATE_FINISHED) continue;
        Turn(b);
        if (b->m_bStopLoop) {
            b->m_bStopLoop = 0;
            return;
        }
    }
}

void CXGameUIScene::OnDrawUICreateButton() {
    if (StageHoldsField(m_pXGameUIStage, m_pXGameUIScript)) return;
    // The buttons are drawn only when both the top and bottom panels are at rest.
    if (m_fUISlideTop.x != 0 || m_fUISlideBottom.x != 0) return;
    const auto Finished = [](const Button* b) { return !b || b->m_iState == Button::ID_STATE_FINISHED; };

    // Ranks by attack power.
    std::stable_sort(m_vBattleUnitPlayer.begin(), m_vBattleUnitPlayer.end(), CompareGameUIBattleButtonSort);
    // A stable sort keeps equal buttons in their order, so their ranks do not swap from frame to
    // frame.
    std::stable_sort(m_vBattleUnitEnemy.begin(), m_vBattleUnitEnemy.end(), CompareGameUIBattleButtonSort);
    // Ranks are counted along the freshly sorted lists, so this has to follow the sorts; the enemy
    // list starts again from 0.
    int rank = 0;
    for (Button* b : m_vBattleUnitPlayer)
        OnSetSortAttackPowerPlayer(b, rank);
    rank = 0;
    for (Button* b : m_vBattleUnitEnemy)
        OnSetSortAttackPowerEnemy(b, rank);

    // Deck rows back to front.
    auto DrawRowButton = [](Button* b) {
        const float y = b->m_vPos.y;
        // The slide offset is applied for the drawing alone and the old y put back, so it does not
        // add up over the frames.
        b->m_vPos.y += static_cast<float>(b->m_iSlideStep);
        b->OnRender2D();
        b->m_vPos.y = y;
    };
    const std::vector<Button*> rows[3] = {m_vNewDeckButton[0], m_vNewDeckButton[1], m_vNewDeckButton[2]};
    // Splits the new-deck rows around the main row: rows in slots at or behind it are drawn before
    // it, those in front after it. With the main row at slot 0 and the others at 1 and 2, the main
    // row comes last and lies on top.
    const int frontSlot = !rows[0].empty() && rows[0].front() ? rows[0].front()->m_iRowSlot : 0;
    auto IsRowUnit = [&](const Button* b) { return !Finished(b) && b->m_iType == Button::ID_TYPE_UNIT; };
    for (int r : {2, 1})
        for (Button* b : rows[r])
            if (IsRowUnit(b) && (b->m_iRowSlot == 1 || b->m_iRowSlot == 2) && b->m_iRowSlot >= frontSlot) DrawRowButton(b);
    for (Button* b : rows[0])
        if (IsRowUnit(b) && b->m_iRowSlot >= 0 && b->m_iRowSlot <= 2) DrawRowButton(b);
    for (int r : {2, 1})
        for (Button* b : rows[r])
            if (IsRowUnit(b) && (b->m_iRowSlot == 0 || b->m_iRowSlot == 1) && b->m_iRowSlot <= frontSlot) DrawRowButton(b);

    // The other buttons, folded into the best-attack-power records.
    auto InRow = [&](const Button* b) {
        for (const auto& row : rows)
            if (std::find(row.begin(), row.end(), b) != row.end()) return true;
        return false;
    };
    const std::vector<Button*> players = m_vBattleCreateButton;
    for (Button* b : players) {
        if (Finished(b)) continue;
        // Row buttons were drawn above and must not be drawn twice, but they are still folded into
        // the records on the next line.
        if (!(b->m_iType == Button::ID_TYPE_UNIT && InRow(b))) b->OnRender2D();
        OnSetBestAttackPowerPlayer(b);
    }
    const std::vector<Button*> enemies = m_vBattleCreateEnemy;
    for (Button* b : enemies) {
        if (Finished(b)) continue;
        b->OnRender2D();
        OnSetBestAttackPowerEnemy(b);
    }

    // The item row and the cool-time gauges.
    OnDrawUIItems();

    // At most one finished button leaves each list a frame.
    auto QueueFirstFinished = [](std::vector<Button*>& list, std::list<Button*>& queue) {
        for (Button* b : list)
            if (b && b->m_iState == Button::ID_STATE_FINISHED) {
                // The finished button stays in the list until its removal, so the same one is
                // found again each frame; the search keeps it from being queued twice.
                if (std::find(queue.begin(), queue.end(), b) == queue.end()) queue.push_back(b);
                return;
            }
    };
    QueueFirstFinished(m_vBattleCreateButton, m_lDelBattleCreateButton);
    QueueFirstFinished(m_vBattleCreateEnemy, m_lDelBattleCreateEnemy);
    // The sorted unit lists drop their first finished entry at once, without waiting for the
    // queue.
    for (auto* list : {&m_vBattleUnitPlayer, &m_vBattleUnitEnemy}) {
        auto it = std::find_if(list->begin(), list->end(), [](const Button* b) { return b && b->m_iState == Button::ID_STATE_FINISHED; });
        if (it != list->end()) list->erase(it);
    }
}

void CXGameUIScene::OnDrawUIPlayer() {
    if (CXGameUIJoyStick* stick = JoyStick()) stick->OnDrawJoyStick();
}

void CXGameUIScene::OnDrawUIButtonPotion(float left) {
    const PVRTVec3& pos = c_vPotionButtonPos;
    CXSprite* bank = CXGames::GetSprite();
    if (!bank) return;
    XRenderDESC frame;
    CXRender2D::DrawSpriteSDF(bank->GetAppendSDF(760), pos, PVRTVec3(), PVRTVec3(0.6f, 0.6f, 0.6f), &frame);
    CXRender2D::DrawString(-999, "X", PVRTVec2(pos.x, pos.y), 45, PVRTVec3(1, 1, 1), 1, 1, nullptr);
    // Clamped so that the bar stays between nothing and full width: a share of 0.25 draws it at x
    // scale 0.15. At 0 just the icon and the X remain.
    const float share = std::clamp(left, 0.0f, 1.0f);
    if (share <= 0) return;
    XRenderDESC bar;
    CXRender2D::DrawSpriteSDF(bank->GetAppendSDF(761), PVRTVec3(pos.x, pos.y + 40, 0), PVRTVec3(),
                              PVRTVec3(0.6f * share, 0.6f, 0.6f), &bar);
}

void CXGameUIScene::OnDrawUIButtonUpDown() {
    const auto* unit = ObjCast<CXPlayer>(GetControlledUnit());
    CXSprite* bank = CXGames::GetSprite();
    if (!unit || !unit->m_bFloorClimb || !bank) return;
    VXSPRITE* sheet = bank->GetAppendSDF(748);
    const CXMouse* mouse = CXSystems::GetMouse();
    static constexpr int kFrames[2] = {11, 12};
    for (int i = 0; i < 2; ++i) {
        const PVRTVec3& at = c_vUpDownButtonPos[i];
        XRenderDESC d;
        d.iCurFrame = kFrames[i];
        CXRender2D::DrawSpriteSDF(sheet, at, PVRTVec3(), PVRTVec3(1, 1, 1), &d);
        // The touch area starts half a size up and left of the position, since the button is drawn
        // around its centre.
        const bool pressed =
            mouse && mouse->IsTouched(TOUCH_PHASE_ANY, PVRTVec2(at) - c_vUpDownButtonSize / 2, c_vUpDownButtonSize, nullptr) == 1;
        if (!pressed) continue;
        // The same frame is drawn a second time over the first, reusing its description with
        // another blend and alpha.
        d.iBlend = 3; // brighter while pressed
        d.fAlpha = 120;
        CXRender2D::DrawSpriteSDF(sheet, at, PVRTVec3(), PVRTVec3(1, 1, 1), &d);
    }
}

void CXGameUIScene::OnDrawUIFactoryIcon() {
    CXSprite* bank = CXGames::GetSprite();
    VXSPRITE* sprite = bank ? bank->GetAppendSDF(758) : nullptr;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // The newest toast of a kind, null when none shows.
    auto Toast = [host](int kind) -> const CXGameUIPopUp* {
        // Takes the last match, so the newest toast is the one nearest the end of the list.
        const CXGameUIPopUp* newest = nullptr;
        if (host)
            for (const CXGameUIPopUp* p : host->m_vecPopUp)
                if (p && p->m_iKind == kind) newest = p;
        return newest;
    };
    // A toast hands its icon over once it has held its full size for 50 frames (its hold counter is the
    // pop-up's own tick until the toasts count their own).
    auto HoldTick = [](const CXGameUIPopUp& p) { return p.m_iTick; };
    auto Shows = [&](int timer, int kind) {
        if (timer == 0) return false;
        const CXGameUIPopUp* toast = Toast(kind);
        // With a toast on screen the icon waits for it; without one it appears from the timer's
        // tenth tick. A timer of 0 means the effect is off.
        return toast ? HoldTick(*toast) >= 50 : timer >= 10;
    };
    auto DrawIcon = [&](int frame, PVRTVec3 anchor, int seconds) {
        // Follows the bottom panel's slide sideways and the banner's height downwards, so the icon
        // moves with the rest of the screen.
        const PVRTVec3 at(anchor.x + m_fUISlideBottom.x, anchor.y + m_fBannerHeight, 0);
        XRenderDESC desc;
        desc.iCurMotion = 35;
        desc.iCurFrame = frame;
        if (sprite) CXRender2D::DrawSpriteSDF(sprite, at, PVRTVec3(), PVRTVec3(0.55f, 0.55f, 0.55f), &desc);
        CXRender2D::DrawString(-999, std::to_string(std::max(seconds, 0)), PVRTVec2(at.x + 53, at.y), 60,
                               PVRTVec3(1, 1, 1), 1, 1, nullptr);
    };
    int stun = 0;
    // Takes the first of sides 1, 3 and 5 with a running stun, so one icon stands for all of them.
    for (int s : {1, 3, 5})
        if (m_XBattleGAS[s].m_iStunTick != 0) {
            stun = m_XBattleGAS[s].m_iStunTick;
            break;
        }
    if (stun == 3 || stun == 6 || stun == 9) CXRender2D::DrawRectFull(PVRTVec4(1, 1, 1, 1), nullptr);
    // The tick counts up, so the time left is the difference over 30: a duration of 150 at tick 45
    // shows 3. The zero test keeps the icon hidden while no duration is set.
    if (m_iStunDuration != 0 && Shows(stun, 3)) DrawIcon(0, c_vFactoryIconPos[1], (m_iStunDuration - stun) / 30);
    if (Shows(m_iStimpackTick, 6)) {
        const CXGameUIPopUp* stunToast = Toast(3);
        // Moves down 60 to leave room for the stun icon, but not while the stun's toast has held
        // for fewer than 30 frames.
        const bool bLower = stun != 0 && !(stunToast && HoldTick(*stunToast) < 30);
        DrawIcon(3, c_vFactoryIconPos[2] + PVRTVec3(0, bLower ? 60.0f : 0.0f, 0), (360 - m_iStimpackTick) / 30);
    }
    const int cooling = m_XBattleGAS[0].m_iCoolingTick;
    // Modes 1 and 2 count from half the length, 135 against 270 ticks: at tick 60 they show 2, the
    // other modes 7.
    if (Shows(cooling, 4)) DrawIcon(1, c_vFactoryIconPos[0], ((mode == 1 || mode == 2 ? 135 : 270) - cooling) / 30);
}

void CXGameUIScene::DrawRenderPlayer(int hero, const XPlayerPartsIO* /*parts*/, PVRTVec3 pos, PVRTVec3 scale,
                                     XRenderDESC desc, VXSPRITE* sprite, float speed) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    const bool bOwned = ext && hero >= 0 && hero < CXFileIOGameExt::UNITS_PER_BLOCK && ext->m_XUnits[0][hero].bOpen != 0;
    if (!bOwned) {
        // Changes the local copy of the description, passed by value, so a hero drawn dark here
        // does not darken the caller's next one.
        desc.iBlend = desc.iBlendEx = 2;
        desc.vColor = PVRTVec4(0.4f, 0.4f, 0.4f, 1);
        desc.iEffect = 3;
    }
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    // The sprite is sought in order: the caller's, the battle list's for this hero, then the shop
    // list's. The shop list is indexed directly, hence its range test.
    if (!sprite && playType) sprite = CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[0], hero + 1);
    if (!sprite && playType && !playType->m_pvShopPlayer[0].empty() && hero >= 0 &&
        hero < static_cast<int>(playType->m_pvShopPlayer[0].size()))
        sprite = playType->m_pvShopPlayer[0][hero];
    const int motion = desc.iCurMotion;
    // Guards the motion index, which comes from the caller and is used on pMotion below.
    if (!sprite || !sprite->pBitmap || !sprite->pMotion || motion < 0 || motion >= sprite->nSprCount) return;
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = tables ? tables->GetXState(0, hero + 1) : nullptr;
    // The motion's own delay is the default; the first entry of the stat row naming this motion
    // replaces it, given in hundredths, so 150 means 1.5.
    float delay = sprite->pMotion[motion].fDelay;
    if (row)
        for (int i = 0; i < row->iAniFrameDelayMax; ++i)
            if (const XAniFrameDelay* fd = row->GetFrameDelay(i); fd && fd->iID == motion) {
                delay = fd->fDelay / 100;
                break;
            }
    // A speed of 0 counts as 1, so callers may leave it unset without zeroing the delay.
    desc.iCurFrame = GetFrameOfTick(m_iTick, (speed != 0 ? speed : 1) * delay, sprite->pMotion[motion].nFrameCount);
    const float s = row ? row->fScale : 1;
    CXRender2D::DrawSpriteSDF(sprite, pos, PVRTVec3(), scale * s, &desc);
}

void CXGameUIScene::HandViewToFreeCamera(CXRenderCamera& camera) {
    CXObj* free = camera.m_pMainCamera[2].Get();
    // Without a free camera object there is nothing to hand over to, and the target stays empty.
    if (!free) return;
    // The free object is put at the view's present centre before it becomes the target, so the
    // picture does not jump.
    free->m_vTransform.x = camera.GetViewCentreX();
    camera.m_pTarget = free;
    camera.ResetCamZoom();
    camera.OnMoveCamera();
    plat::LogDebug("battle camera: the followed object is gone; the free camera holds the view at x %.0f",
                  static_cast<double>(free->m_vTransform.x));
}

void CXGameUIScene::DetachMapCamera(CXRenderCamera& camera, const CXObj& from) {
    for (CXObjLink& slot : camera.m_pMainCamera)
        if (CXObj* o = slot.Get()) o->m_vTransform = from.m_vTransform;
    if (CXObj* s1 = camera.m_pMainCamera[1].Get()) s1->m_vMoveDelta = PVRTVec3();
    // Set after the free object has taken the position of `from`, so the detached view starts
    // where the followed one stood.
    camera.m_pTarget = camera.m_pMainCamera[2].Get();
    camera.ResetCamZoom();
    camera.OnMoveCamera();
}

CXObj* CXGameUIScene::GetControlledUnit() const {
    const CXRenderCamera* camera = CXGames::GetRenderCamera();
    // A unit counts as steered only while the camera is under manual control; otherwise the result
    // is null even if the world still holds a link to one.
    if (!camera || !camera->m_bManualControl || !m_pXBattleWorld) return nullptr;
    return m_pXBattleWorld->pJoyControl.Get();
}
