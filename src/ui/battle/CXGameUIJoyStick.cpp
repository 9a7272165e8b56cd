// The joystick's frame: who is under control, the panel slide, the stick, the buttons and the hand-over.
#include "ui/battle/CXGameUIJoyStick.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XJoyStickInput.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kPi = 3.14159265f;
// Both the stick's touch box and its angle are taken from this fixed point, so the two must stay
// on the same centre.
constexpr PVRTVec2 kStickCentre = CXGameUIJoyStick::LayoutPos(JOY_STICK);

CXGameUIScene* Scene() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetScene() : nullptr;
}

CXGameUIStage* Stage() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetStage() : nullptr;
}

VXSPRITE* StickSprite() {
    CXGameUIScene* scene = Scene();
    return scene ? scene->LoadSpriteGameBattle(37) : nullptr;
}

// The touch rectangle of a frame's box 0 placed at a point.
bool TouchBox(VXSPRITE* s, int motion, int frame, float scale, PVRTVec2 at, PVRTVec2& pos, PVRTVec2& size) {
    if (!s) return false;
    PVRTVec4 box;
    CXRender2D::GetCollideBox(s, motion, frame, PVRTVec3(scale, scale, scale), box, 0);
    // A box without width or height can't be touched, so callers skip the mouse test and leave the
    // button's record as it was.
    if (box.z <= 0 || box.w <= 0) return false;
    pos = PVRTVec2(at.x + box.x, at.y + box.y);
    size = PVRTVec2(box.z, box.w);
    return true;
}

// One component toward its limit by step; true once it is there.
bool Slide(float& v, float step, float limit) {
    // The clamp returns the limit itself, so the exact float comparison below is reliable. From
    // 280, a step of 30 toward 300 lands on 300, not 310.
    v = step > 0 ? std::min(v + step, limit) : std::max(v + step, limit);
    return v == limit;
}

} // namespace

int GetJoyStickHintStep() {
    return static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_JOYSTICK_HINT));
}

// Without save the step changes only through the options setter; with it the extended options are
// also saved.
void SetJoyStickHintStep(int step, bool save) {
    scene_records::SetOptionsExtWord(scene_records::OFS_JOYSTICK_HINT, step);
    if (save) scene_records::SaveOptionsExt();
}

// The trailing parentheses value-initialise the arrays, so the tap windows start at 0, which means
// closed. They hold two {flag, frames} pairs, one per button slot.
CXGameUIJoyStick::CXGameUIJoyStick() {
    m_pXController = new CXButton[4]();
    m_pXButton = new CXButton[3]();
    m_XTapWindow = new int[4]();
}

CXGameUIJoyStick::~CXGameUIJoyStick() {
    delete[] m_pXController;
    delete[] m_pXButton;
    delete[] m_XTapWindow;
}

CXRenderCamera* CXGameUIJoyStick::Camera() const {
    return CXGames::GetRenderCamera();
}

XBattleWorld* CXGameUIJoyStick::World() const {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}

// A touched player with zero HP counts as none, so callers need only a null check.
CXPlayer* CXGameUIJoyStick::LiveTouched() const {
    CXRenderCamera* cam = Camera();
    CXPlayer* h = cam ? cam->m_pTouchedPlayer.As<CXPlayer>() : nullptr;
    return h && h->m_fHP != 0 ? h : nullptr;
}

// Tests the quarters in order, so the lowest matching index wins; -1 means that no quarter claimed
// the angle.
int CXGameUIJoyStick::GetQuarter(float a) {
    for (int q = 0; q < 4; ++q)
        if (XJoyStickInput::IsAngleInDirection(q, a)) return q;
    return -1;
}

int CXGameUIJoyStick::IsControllerDirect(int direction, float a) const {
    return m_pXController[STICK].m_iPressed ? XJoyStickInput::IsAngleInDirection(direction, a) : 0;
}

int CXGameUIJoyStick::IsControllerPress() const {
    for (int i = 0; i < 4; ++i)
        if (m_pXController[i].m_iPressed) return 1;
    return 0;
}

// Camera target, world control link and the manual flag must all agree; a player the camera merely
// follows gives 0.
int CXGameUIJoyStick::IsControlPlayer(const CXPlayer* p) const {
    const CXRenderCamera* cam = Camera();
    const XBattleWorld* w = World();
    if (!p || !cam || !w) return 0;
    return cam->m_pTarget.Get() == p && w->pJoyControl.Get() == p && cam->m_bManualControl ? 1 : 0;
}

// "Back" means a smaller x than the player's, whichever way the player faces. Enemies with zero HP
// are skipped.
int CXGameUIJoyStick::IsExistEnemyBack(const CXPlayer* p) const {
    const CXObjManager* objects = CXGames::GetObjManager();
    if (!p || p->m_fHP == 0 || !objects) return 0;
    for (const CXObj* o : objects->m_vEnemyUnits) {
        const auto* e = ObjCast<const CXPlayer>(o);
        if (e && e->m_fHP != 0 && e->m_vTransform.x < p->m_vTransform.x) return 1;
    }
    return 0;
}

void CXGameUIJoyStick::ResetButtons() {
    std::fill(m_pXController, m_pXController + 4, CXButton());
    std::fill(m_pXButton, m_pXButton + 3, CXButton());
    m_iTouchedTick = 0;
    m_iTeamMode = 0;
}

// Drops any pending touch state and starts the release count at 1, since 0 means that it isn't
// running.
void CXGameUIJoyStick::OnHandBack() {
    m_iTouchedState[0] = m_iTouchedState[1] = 0;
    m_iReleaseTick = 1;
}

// Started at 1, the count reads 30 on the thirtieth call and returns to 0.
void CXGameUIJoyStick::StepReleaseTick() {
    if (m_iReleaseTick != 0 && m_iReleaseTick++ >= 30) m_iReleaseTick = 0;
}

void CXGameUIJoyStick::SlidePanels(bool in) {
    // The &= operator doesn't short-circuit, so all four components move on every call. The
    // visible flag changes only when the last one arrives: 300 at 30 per call takes ten calls.
    bool done = true;
    if (in) {
        done &= Slide(m_vSlideStick.x, 30, 0);
        done &= Slide(m_vSlideStick.y, -30, 0);
        done &= Slide(m_vSlideButtons.x, -30, 0);
        done &= Slide(m_vSlideButtons.y, -30, 0);
        if (done) m_bVisible = 1;
    } else {
        done &= Slide(m_vSlideStick.x, -30, -300);
        done &= Slide(m_vSlideStick.y, 30, 300);
        done &= Slide(m_vSlideButtons.x, 30, 300);
        done &= Slide(m_vSlideButtons.y, 30, 300);
        if (done) m_bVisible = 0;
    }
}

// Runs one frame in a fixed order: take in what the hero consumed, step the controls, hand over
// control if asked, then publish the new input. Publishing comes last so that the hero reads this
// frame's state.
void CXGameUIJoyStick::OnMoveJoyStick() {
    XBattleWorld* w = World();
    if (w) {
        // What the steered hero took last frame: restarted hold counts and consumed button requests.
        XJoyStickInput& in = w->XJoyInput;
        // Slot 0 of the reset flags belongs to the stick and slots 1 to 3 to the action buttons,
        // hence the k + 1 below.
        if (in.bHoldReset[0]) m_pXController[STICK].m_iExtra = 0;
        for (int k = 0; k < 3; ++k)
            if (in.bHoldReset[k + 1]) m_pXController[BUTTON_A + k].m_iExtra = 0;
        for (int t = 0; t < 2; ++t) {
            // Closing comes before opening, so a request noted in the same frame as a taken step
            // still gets its window.
            if (in.bStepTaken[t]) m_XTapWindow[t * 2] = m_XTapWindow[t * 2 + 1] = 0;
            // A fresh press the hero noted opens the button's window {flag, frames}.
            if (in.iComboRequest[t][0] != 0) {
                m_XTapWindow[t * 2] = in.iComboRequest[t][0];
                m_XTapWindow[t * 2 + 1] = in.iComboRequest[t][1];
                in.iComboRequest[t][0] = in.iComboRequest[t][1] = 0;
            }
        }
        // The flags are cleared once applied; left set, they would restart the hold counts every
        // frame.
        std::fill(std::begin(in.bHoldReset), std::end(in.bHoldReset), 0);
        std::fill(std::begin(in.bStepTaken), std::end(in.bStepTaken), 0);
    }
    // The camera keeps the idle count at 0 while its own timers run.
    if (w && w->iJoyIdle != m_iSeenIdle) m_iTouchedTick = w->iJoyIdle;
    XStep s;
    MoveStep(s);
    if (s.bTakeControl) {
        CXRenderCamera* cam = Camera();
        CXPlayer* h = LiveTouched();
        // The manual flag keeps this from running again while control is already held. Both links
        // are set before the camera moves, so that it moves with the new target.
        if (cam && w && h && !cam->m_bManualControl) {
            w->pJoyControl = h;
            cam->m_pTarget = h;
            cam->ResetCamZoom();
            cam->OnMoveCamera();
            m_iReleaseTick = 0;
            m_iTouchedState[0] = m_iTouchedState[1] = 0;
            cam->m_bManualControl = 1;
        }
    }
    // The same value goes to the world and to the remembered copy, so that a difference next frame
    // reveals an outside write.
    if (w) w->iJoyIdle = m_iSeenIdle = m_iTouchedTick;
    CountSkillMove();
    FillInput();
}

void CXGameUIJoyStick::CountSkillMove() {
    // The steered hero's skill attacks, as button B offers them: each one it starts counts one skill move
    // of the battle UI's skill combo.
    const CXPlayer* h = LiveTouched();
    const int m = h && IsControlPlayer(h) ? h->GetMotion() : 0;
    const bool skill = m == 11 || m == 15 || m == 16 || m == 19;
    // Counts on a change of motion, not per frame: motion 11 held for twenty frames counts once,
    // and going straight on to 15 counts once more.
    if (skill && m != m_iSkillMotionSeen)
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI(); host && host->m_pXGameUI) host->m_pXGameUI->SetSkillCombo();
    m_iSkillMotionSeen = skill ? m : 0;
}

// Sorts the frame into controlling, manual control with mismatched links, or waiting to take over,
// then reads the touches. It only requests control through the step record; the caller carries out
// the hand-over.
void CXGameUIJoyStick::MoveStep(XStep& s) {
    CXRenderCamera* cam = Camera();
    XBattleWorld* w = World();
    CXGameUIStage* stage = Stage();
    // Once the stage has ended the touched player is dropped, so the caller finds no live hero to
    // hand control to.
    if (stage && stage->IsGameStageEnd()) {
        if (cam) cam->m_pTouchedPlayer.Reset();
        return;
    }
    if (!cam || !w) return;
    CXObj* target = cam->m_pTarget.Get();
    CXObj* control = w->pJoyControl.Get();
    // A null target is nobody under control (both links empty would otherwise match).
    if (target && target == control && (target == cam->m_pTouchedPlayer.Get() || cam->m_bManualControl)) {
        cam->m_bManualControl = 1;
        m_iTouchedTick = 0;
        s.bControlling = true;
    } else if (target != control && cam->m_bManualControl) {
        StepReleaseTick();
        SetEnablePlayerTouched();
        return;
    } else {
        CXPlayer* h = cam->m_pTouchedPlayer.As<CXPlayer>();
        if (!h || h->m_fHP == 0) {
            // The panels slide out only when nobody is touched; a touched player with zero HP
            // leaves them where they are.
            if (!h && m_bVisible) SlidePanels(false);
            StepReleaseTick();
            SetEnablePlayerTouched();
            return;
        }
        // The test reads the count before raising it: with a delay of 60 and a count starting at
        // 0, the 61st waiting frame asks for control. Later waits use 60 whatever the delay was
        // before.
        if (m_iTouchedTick++ >= m_iTouchedDelay) {
            m_iTouchedDelay = 60;
            s.bTakeControl = true;
        }
    }
    StepReleaseTick();
    CXPlayer* hero = LiveTouched();
    if (!m_bVisible && (s.bControlling || hero)) SlidePanels(true);

    if (hero) {
        if (hero->m_iSuitsLifeType != 0) {
            s.bSkill = true;
            s.bNotHero = hero->m_iType < 1 || hero->m_iType > 106;
        } else {
            s.bNotHero = false;
            // Any one of these four attacks is enough to offer the skill button; they are the same
            // numbers that CountSkillMove counts as motions.
            s.bSkill = hero->IsEnableAttackCount(11) || hero->IsEnableAttackCount(15) ||
                       hero->IsEnableAttackCount(16) || hero->IsEnableAttackCount(19);
        }
        s.bJump = CXGameUIStage::IsPlayerTypeHasNotJump(hero->m_iType) == 0;
    }
    ++m_iTick;
    VXSPRITE* sprite = StickSprite();
    CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return;

    MoveStick(s);
    CXButton& stick = m_pXController[STICK];
    int clicks = 0;
    for (int k = 0; k < 3; ++k) {
        CXButton& b = m_pXController[BUTTON_A + k];
        b.m_iTouched = 0;
        PVRTVec2 pos, size;
        // Action button k is sprite motion k + 1; its touch box stays put while the panel slides.
        if (TouchBox(sprite, k + 1, 0, LayoutScale(JOY_BUTTON_A + k) * c_fHeldScale, LayoutPos(JOY_BUTTON_A + k), pos, size) &&
            mouse->IsButton(&b, pos, size, 0, -1))
            ++clicks;
        // An action button held down restarts the stick's hold count. The increment further down
        // then makes it 1 in the same frame if the stick is held too.
        if (b.m_iPressed) stick.m_iExtra = 0;
        const bool off = (k == 1 && (!s.bSkill || s.bNotHero)) || (k == 2 && (s.bNotHero || !s.bJump));
        if (off) {
            // The click must be taken back before the record is wiped, or a disabled button could
            // still take control through the click count.
            if (b.m_iClicked) --clicks;
            b = CXButton();
        }
    }

    // Hand-back button.
    CXButton& back = m_pXButton[TAP_HANDBACK];
    PVRTVec2 pos, size;
    // Unlike the action buttons, the hand-back and follow boxes move sideways with the sliding
    // stick panel.
    if (TouchBox(sprite, 6, 0, LayoutScale(JOY_HANDBACK), LayoutPos(JOY_HANDBACK) + PVRTVec2(m_vSlideStick.x, 0), pos, size) &&
        mouse->IsButton(&back, pos, size, 0, 0)) {
        cam->ResetCamSaved();
        if (GetJoyStickHintStep() == 2) SetJoyStickHintStep(3, true);
        // Leaving here skips the click test at the end, so an action button clicked in the same
        // frame makes no request for control.
        return;
    }
    CXButton& follow = m_pXButton[TAP_FOLLOW];
    // The hint step is tested last, so the button's record is still updated while the tutorial
    // hasn't reached step 3; only the toggle is withheld.
    if (TouchBox(sprite, 7, 0, LayoutScale(JOY_FOLLOW), LayoutPos(JOY_FOLLOW) + PVRTVec2(m_vSlideStick.x, 0), pos, size) &&
        mouse->IsButton(&follow, pos, size, 0, 0) && GetJoyStickHintStep() >= 3) {
        m_iTeamMode = 1 - m_iTeamMode;
        CXMusic::OnPlayWave(103, -1, 0, -1.0f);
    }

    if (stick.m_iPressed) ++stick.m_iExtra;
    for (int k = BUTTON_A; k <= BUTTON_C; ++k)
        if (m_pXController[k].m_iPressed) ++m_pXController[k].m_iExtra;
    for (int t = 0; t < 2; ++t) {
        int& frames = m_XTapWindow[t * 2 + 1];
        // A frame count of 0 is a closed window. One opened at 1 is stepped in that same frame and
        // closes, flag included, on its fifteenth step.
        if (frames != 0 && frames++ >= 15) m_XTapWindow[t * 2] = frames = 0;
    }
    if (!s.bControlling && clicks > 0) s.bTakeControl = true;
}

// Starts, follows and ends the stick's press, and keeps its angle and hold count. It uses the
// mouse unchecked, so the caller must have tested it for null.
void CXGameUIJoyStick::MoveStick(XStep& s) {
    CXMouse* mouse = CXSystems::GetMouse();
    CXButton& stick = m_pXController[STICK];
    stick.m_iTouched = 0;
    PVRTVec2 pos, size;
    XTouchControl t;
    if (TouchBox(StickSprite(), 0, 1, c_fStickBaseScale, kStickCentre, pos, size)) {
        // A moved touch counts as well as a new one, so a finger that slides onto the base from
        // outside also grabs the stick.
        const bool hit = mouse->IsTouched(TOUCH_PHASE_BEGAN, pos, size, &t) == 1 ||
                         mouse->IsTouched(TOUCH_PHASE_MOVED, pos, size, &t) == 1;
        if (hit) {
            if (!stick.m_iPressed) stick.m_iTouched = 1;
            stick.m_fPressX = t.x;
            stick.m_fPressY = t.y;
            stick.m_iPressed = 1;
            if (!s.bControlling) s.bTakeControl = true;
        }
    }
    const PVRTVec2 held(stick.m_fPressX, stick.m_fPressY);
    // Once pressed, the stick follows touches near its last point instead of its box, so the thumb
    // may leave the base without losing it.
    if (stick.m_iPressed && mouse->IsTouchedEx(TOUCH_PHASE_MOVED, held, 300, &t) == 1) {
        stick.m_fPressX = t.x;
        stick.m_fPressY = t.y;
    }
    float a = std::atan2(stick.m_fPressY - kStickCentre.y, stick.m_fPressX - kStickCentre.x) * 180 / kPi;
    // atan2 gives negative angles for half the circle; they are shifted into 0 to 360, so a point
    // straight along negative y reads 270 rather than -90.
    if (a < 0) a += 360;
    if (stick.m_iPressed) {
        const int q = GetQuarter(a);
        // Must run before the new angle is stored, because it compares against the previous one.
        // Turning into another quarter restarts the hold count; an angle in no quarter leaves it
        // alone.
        if (q >= 0 && q != GetQuarter(m_fAngle)) stick.m_iExtra = 0;
        m_fAngle = a;
        if (mouse->IsTouchedEx(TOUCH_PHASE_ENDED, PVRTVec2(stick.m_fPressX, stick.m_fPressY), 300, nullptr) == 1) {
            stick.m_iReserved01 = 1;
            // The last point is kept on release, so the angle goes on showing the last direction;
            // readers must check the pressed flag too.
            stick.m_iPressed = 0;
        }
    } else {
        m_fAngle = a;
    }
}

// Looks for a tap on the field while no player is touched. Dragging or a moving camera cancels the
// pending touch state, so that scrolling isn't taken for a tap.
void CXGameUIJoyStick::SetEnablePlayerTouched() {
    CXRenderCamera* cam = Camera();
    CXMouse* mouse = CXSystems::GetMouse();
    if (!cam || !mouse || cam->m_pTouchedPlayer.Get()) return;
    const XTouchControl* last = nullptr;
    for (const XTouchControl& t : mouse->GetMoved()) {
        last = &t;
        const bool inBand = t.x >= 0 && t.x <= 1136 && t.y >= 70 && t.y <= 510;
        // Vertical travel beyond about 1.5 units counts as a drag: 2 units give 3.3 and cancel, 1
        // unit gives 1.65 and passes.
        if (inBand && std::fabs(t.y - t.prevY) * 1.65f > 2.5f) {
            m_iTouchedState[0] = m_iTouchedState[1] = 0;
            return;
        }
    }
    const bool follows = cam->IsTargetSlot(0) || cam->IsTargetSlot(1) || cam->IsTargetSlot(2);
    if (follows && cam->m_vMoveDelta.x != 0) {
        m_iTouchedState[0] = m_iTouchedState[1] = 0;
        return;
    }
    // During manual control a moved touch inside the joystick rectangle is required; with no moved
    // touch the step ends here.
    if (cam->m_bManualControl && (!last || !IsInsideRect(c_vJoystickTouchRect, last->x, last->y))) return;
    CXButton& tap = m_pXButton[TAP_FIELD];
    tap.m_iTouched = 0;
    // Covers y from 70 to 510, the same band as the drag test above; change the two together.
    const PVRTVec2 band(0, 70), bandSize(1136, 440);
    mouse->IsButton(&tap, band, bandSize, 0, 0);
    XTouchControl t;
    if (tap.m_iTouched && mouse->IsTouched(TOUCH_PHASE_BEGAN, band, bandSize, &t) == 1) {
        m_XFieldTap = t;
        m_iTouchedState[0] = m_iTouchedState[1] = 0;
    }
}

// Runs even when MoveStep returned early, so the world then receives the values kept from before.
void CXGameUIJoyStick::FillInput() const {
    XBattleWorld* w = World();
    if (!w) return;
    XJoyStickInput& in = w->XJoyInput;
    const CXButton& stick = m_pXController[STICK];
    in.fAngle = m_fAngle;
    in.bPressed = stick.m_iPressed;
    in.iHoldCount = stick.m_iExtra;
    for (int k = 0; k < 3; ++k) {
        const CXButton& b = m_pXController[BUTTON_A + k];
        in.bButton[k] = b.m_iPressed;
        in.bButtonDown[k] = b.m_iTouched;
        in.iButtonHold[k] = b.m_iExtra;
    }
    // Only the frame halves of the two windows are published; their flags stay here.
    in.iComboStep[0] = m_XTapWindow[1];
    in.iComboStep[1] = m_XTapWindow[3];
    in.iTeamMode = m_iTeamMode;
}

void CXGameUIJoyStick::DrawSkillCombo() {
    // A pulse started at 1 lasts two calls: the first makes it 2, the second passes the limit and
    // clears it.
    if (m_iComboPulse != 0 && ++m_iComboPulse > 2) m_iComboPulse = 0;
    m_iComboCount = std::min(m_iComboCount, 9999);
    if (m_iComboCount >= 2) {
        // The text grows with the tick, from 40 at 0 through 50 at 5 to 60 from 10 onward.
        const float size = 40 + std::min(m_iComboTick, 10) * 2.0f;
        CXRender2D::DrawString(-999, CXSystemFilesText::GetComma(m_iComboCount) + " COMBO", PVRTVec2(568, 200), size,
                               PVRTVec3(1, 1, 1), 1, 1, nullptr);
    }
    // A tick started at 1 passes 60 on the sixtieth call and ends the combo; a tick of 0 doesn't
    // run, so the count then stays.
    if (m_iComboTick != 0 && ++m_iComboTick > 60) m_iComboCount = m_iComboTick = m_iComboPulse = 0;
}
