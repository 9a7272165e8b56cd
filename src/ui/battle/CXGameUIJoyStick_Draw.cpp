// The joystick's drawing: stick, action buttons, the controlled hero's panel and the hint.
#include "ui/battle/CXGameUIJoyStick.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "platform/Texture.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIScene.h"

#include <string>

namespace {

// Portrait rows: the unit ids that share a placement.
struct XPortraitRow {
    // Rows with fewer than six ids are filled up with 0, so 0 can never stand for a unit here;
    // GetPortrait skips it.
    int ids[6];
    CXGameUIJoyStick::XPortrait look;
};
constexpr XPortraitRow kPortraits[] = {
    {{1, 5}, {-6, 186, 0.6f}},           {{3}, {-17, 180, 0.6f}},
    {{4, 20}, {-4, 183, 0.6f}},          {{6}, {-12, 193, 0.6f}},
    {{7}, {-17, 198, 0.6f}},             {{8, 9}, {-12, 202, 0.6f}},
    {{10}, {-6, 202, 0.6f}},             {{11}, {-15, 220, 0.6f}},
    {{12}, {-15, 198, 0.6f}},            {{13, 14, 15, 17}, {-4, 180, 0.6f}},
    {{16}, {-6, 185, 0.6f}},             {{19}, {-4, 188, 0.6f}},
    {{21}, {-7, 185, 0.6f}},             {{47}, {-10, 177, 0.45f}},
    {{48}, {-5, 180, 0.6f}},             {{49, 56}, {-10, 180, 0.39f}},
    {{50}, {-15, 185, 0.39f}},           {{51, 59, 60, 61, 62}, {-5, 195, 0.6f}},
    {{52, 53, 57}, {-10, 177, 0.39f}},   {{54}, {-10, 180, 0.33f}},
};
// Used for ids that no row lists: unit 2, for example, gets offset -7, y 188 and scale 0.6.
constexpr CXGameUIJoyStick::XPortrait kPortraitDefault{-7, 188, 0.6f};

// A null sheet draws nothing, so callers may pass the result of LoadSpriteGameBattle straight in.
void DrawFrame(VXSPRITE* s, int motion, int frame, PVRTVec3 pos, float scale, bool grey) {
    if (!s) return;
    XRenderDESC d;
    d.iCurMotion = motion;
    d.iCurFrame = frame;
    // Blend 11 with half colour is the disabled look; DrawHalf sets the same pair, and the two
    // must stay alike or the panel's bars and frames would differ in shade.
    if (grey) {
        d.iBlend = 11;
        d.vColor = PVRTVec4(0.5f, 0.5f, 0.5f, 1);
    }
    CXRender2D::DrawSpriteSDF(s, pos, PVRTVec3(), PVRTVec3(scale, scale, scale), &d);
}

// An append sprite at half its texture size from (x, y), cut to fill of its width.
void DrawHalf(int id, float x, float y, float fill, bool grey) {
    CXSprite* bank = CXGames::GetSprite();
    VXSPRITE* s = bank ? bank->GetAppendSDF(id) : nullptr;
    // A fill of zero or less also ends here, so a hero without HP shows only the bar's background.
    if (!s || !s->pBitmap || !s->pBitmap->pTexture || fill <= 0) return;
    const float tw = static_cast<float>(s->pBitmap->pTexture->GetPixelWidth());
    const float th = static_cast<float>(s->pBitmap->pTexture->GetPixelHeight());
    XRenderDESC d;
    d.pBitmap = s->pBitmap;
    if (grey) {
        d.iBlend = 11;
        d.vColor = PVRTVec4(0.5f, 0.5f, 0.5f, 1);
    }
    // The fill is capped at 1 so that the cut never reaches past the texture. A 200 wide texture
    // at fill 0.25 gives w = 50, drawn 25 wide with its left edge still at x, so the bar shrinks
    // from the right.
    const float w = tw * std::min(fill, 1.0f);
    CXRender2D::DrawSprite(x, y, w / 2, th / 2, 0, 0, w, th, &d, PVRTVec3());
}

} // namespace

// Searches the rows in order and takes the first match, so an id listed twice would use its
// earlier row.
CXGameUIJoyStick::XPortrait CXGameUIJoyStick::GetPortrait(int unitID) {
    for (const XPortraitRow& row : kPortraits)
        for (int id : row.ids)
            if (id != 0 && id == unitID) return row.look;
    return kPortraitDefault;
}

// Works out first whether the pad shows and in which shade, then draws stick, buttons, hero panel
// and hint. It is not a pure drawing step: the hint part at the end clears a stage flag and can
// advance the hint step.
void CXGameUIJoyStick::OnDrawJoyStick() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIStage* stage = host ? host->GetStage() : nullptr;
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    // Camera and scene are required, but a missing stage is tolerated and simply counts as a stage
    // that has not ended.
    if (!cam || !scene || (stage && stage->IsGameStageEnd())) return;
    CXPlayer* hero = LiveTouched();
    bool grey;
    // Full colour needs manual control and a camera target that is the world's controlled unit.
    // Without manual control the pad is grey while a live hero is picked, or while nobody is
    // picked and the pad is visible. Everything else draws nothing, such as a picked hero who is
    // dead, or manual control with another target.
    if (cam->m_bManualControl && cam->m_pTarget.Get() == World()->pJoyControl.Get())
        grey = false;
    else if (!cam->m_bManualControl && (hero || (!cam->m_pTouchedPlayer.Get() && m_bVisible)))
        grey = true;
    else
        return;
    VXSPRITE* s = scene->LoadSpriteGameBattle(37);
    if (!s) return;

    // With no live hero these defaults stand, so buttons B and C keep the shade of the whole pad.
    bool skill = true, jump = true, notHero = false;
    if (hero) {
        // Needs both a nonzero m_iSuitsLifeType and a type outside 1 to 106: type 120 with suit 5
        // sets it, type 50 with suit 5 does not.
        notHero = hero->m_iSuitsLifeType != 0 && (hero->m_iType < 1 || hero->m_iType > 106);
        // A nonzero m_iSuitsLifeType is enough by itself; otherwise one of the four attacks must
        // be enabled.
        skill = hero->m_iSuitsLifeType != 0 || hero->IsEnableAttackCount(11) || hero->IsEnableAttackCount(15) ||
                hero->IsEnableAttackCount(16) || hero->IsEnableAttackCount(19);
        jump = CXGameUIStage::IsPlayerTypeHasNotJump(hero->m_iType) == 0;
    }
    const CXButton& stick = m_pXController[STICK];
    const PVRTVec2 at = LayoutPos(JOY_STICK);
    // The slide offset is added to the layout position, so base, knob and hero panel travel
    // together when the panels move in or out.
    const PVRTVec3 c(at.x + m_vSlideStick.x, at.y + m_vSlideStick.y, 0);
    DrawFrame(s, 0, 0, c, c_fStickBaseScale, grey);
    PVRTVec3 knob = c;
    // The knob sits a fixed 40 points from the centre however far the finger is. The angle is in
    // degrees: 0 moves it to x + 40, 180 to x - 40.
    if (stick.m_iPressed) {
        const float a = m_fAngle * 3.14159265f / 180;
        knob.x += 40 * std::cos(a);
        knob.y += 40 * std::sin(a);
    }
    DrawFrame(s, 0, 1, knob, LayoutScale(JOY_STICK), grey);
    // Relies on A, B and C being consecutive both in m_pXController and in the layout rows; their
    // motions in the sheet are 1 to 3.
    for (int k = 0; k < 3; ++k) {
        const bool held = m_pXController[BUTTON_A + k].m_iPressed != 0;
        // Button A has no condition of its own, B needs a skill, and C needs a type that can jump
        // and is not ruled out by notHero. This only affects the shade.
        const bool off = (k == 1 && !skill) || (k == 2 && (!jump || notHero));
        const PVRTVec2 p = LayoutPos(JOY_BUTTON_A + k);
        const float scale = LayoutScale(JOY_BUTTON_A + k);
        DrawFrame(s, k + 1, 0, PVRTVec3(p.x + m_vSlideButtons.x, p.y + m_vSlideButtons.y, 0),
                  held ? scale * c_fHeldScale : scale, grey || off);
    }

    // Read once, so a step change made further down does not alter which parts this frame draws.
    const int hint = GetJoyStickHintStep();
    if (hero) {
        // A nonzero m_iSuitsLifeType replaces the type for both the portrait and the text next to
        // the level.
        const int id = hero->m_iSuitsLifeType != 0 ? hero->m_iSuitsLifeType : hero->m_iType;
        const float x = m_vSlideStick.x;
        DrawHalf(789, x + 65, 100, 1, grey);
        // The bar is laid over the full-width background drawn just before. 150 of 600 HP gives a
        // fill of 0.25; the test on the maximum avoids a division by zero.
        DrawHalf(788, x + 65, 100, hero->m_fHPMax > 0 ? static_cast<float>(hero->m_fHP) / hero->m_fHPMax : 0, grey);
        const PVRTVec3 frameAt(x + 35, 100, 0);
        DrawFrame(scene->LoadSpriteGameBattle(38), 1, 0, frameAt, 0.75f, grey);
        // The icon index is id - 1, so the range check keeps it within 0 to 105.
        if (id >= 1 && id <= 106) {
            // Only the x offset is relative to the frame, while y is absolute. With no slide the
            // frame is at 35, so unit 1 is drawn at x 29, y 186.
            const XPortrait p = GetPortrait(id);
            XRenderDESC d;
            d.iCurMotion = 1;
            scene->DrawRenderPlayerIcon(id - 1, PVRTVec3(frameAt.x + p.fOffsetX, p.fY, 0),
                                        PVRTVec3(p.fScale, p.fScale, p.fScale), d,
                                        PVRTVec4(frameAt.x - 23, 76, 46, 47), hero->m_iCurTick, 5, 1, 0, 0, nullptr);
        }
        // Levels are stored from zero: a stored 0 reads "LV 1".
        CXRender2D::DrawString(-1000, "LV " + std::to_string(hero->m_fLV + 1), PVRTVec2(x + 75, 88), 40,
                               PVRTVec3(1, 1, 1), 0, 1, nullptr);
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
            CXRender2D::DrawString(-1000, files->GetGameUIFileTXT(65, id - 1), PVRTVec2(x + 145, 88), 40,
                                   PVRTVec3(1, 1, 1), 0, 1, nullptr);
        // Both buttons take only the horizontal slide of the stick panel; their y stays at the
        // layout value.
        const PVRTVec2 back = LayoutPos(JOY_HANDBACK), follow = LayoutPos(JOY_FOLLOW);
        const float backScale = LayoutScale(JOY_HANDBACK), followScale = LayoutScale(JOY_FOLLOW);
        DrawFrame(s, 6, 0, PVRTVec3(back.x + x, back.y, 0),
                  m_pXButton[TAP_HANDBACK].m_iPressed ? backScale * c_fHeldScale : backScale, grey);
        // The follow toggle appears only once the hint step has reached 3; its frame is 1 while
        // the team mode is 0 and 0 otherwise.
        if (hint >= 3)
            DrawFrame(s, 7, m_iTeamMode == 0 ? 1 : 0, PVRTVec3(follow.x + x, follow.y, 0),
                      m_pXButton[TAP_FOLLOW].m_iPressed ? followScale * c_fHeldScale : followScale, grey);
    }
    // Stands outside the hero block, so the hint can show before any hero is picked.
    if ((hint == 1 || hint == 2) && m_bVisible) {
        // Cleared on each such frame, even before the 90 ticks below have passed.
        if (stage) stage->m_bJoyStickHint = 0;
        if (m_iTick > 90) {
            // Step 1 becomes 2 the first time the hint is really shown, with the save argument
            // false.
            if (hint == 1) SetJoyStickHintStep(2, false);
            const PVRTVec2 back = LayoutPos(JOY_HANDBACK);
            // Blinks with a period of 20 ticks: drawn on ticks 100 to 109, absent on 110 to 119.
            // It ignores the grey shade of the pad.
            if (m_iTick % 20 < 10) DrawFrame(s, 6, 0, PVRTVec3(back.x + m_vSlideStick.x, back.y, 0), 0.9f, false);
            CXSprite* bank = CXGames::GetSprite();
            if (VXSPRITE* hand = bank ? bank->GetAppendSDF(760) : nullptr) {
                XRenderDESC d;
                d.iCurMotion = 20;
                // Motion 20 exists only in a sheet with more than 20 motions; a smaller one falls
                // back to one frame and a delay of 1 rather than reading past the array.
                const int frames = hand->pMotion && hand->nSprCount > 20 ? hand->pMotion[20].nFrameCount : 1;
                d.iCurFrame = CXGameUIScene::GetFrameOfTick(m_iTick, hand->pMotion && hand->nSprCount > 20
                                                                          ? hand->pMotion[20].fDelay
                                                                          : 1,
                                                            frames);
                CXRender2D::DrawSpriteSDF(hand, PVRTVec3(60, 150, 0), PVRTVec3(), PVRTVec3(0.7f, 0.7f, 0.7f), &d);
            }
            if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
                CXRender2D::DrawString(-1000, files->GetGameUIFileTXT(0, 26), PVRTVec2(155, 150), 40, PVRTVec3(1, 1, 1),
                                       0, 1, nullptr);
        }
    }
}
