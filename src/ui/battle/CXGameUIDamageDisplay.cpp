// The damage display's life, fade and the boss bar's three bands.
#include "ui/battle/CXGameUIDamageDisplay.h"

#include "battle/core/CXPlayer.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "platform/Texture.h"
#include "render/CXRenderCamera.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <string>

namespace {

// Shows one unit's HP as a panel or bar and removes itself when that unit is gone. OnTransform
// watches the bound target, starts the fade on its loss and asks the manager for deletion at the
// fade's end. OnRender2D draws the panel of the display's kind, runs the level-up timer and then
// advances m_iTick, the clock behind both the fade and the boss entrance. The panels read the live
// target and fall back to the display's own HP, full HP and level fields when there is none.
CXGameUIManager* Manager() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
}

VXSPRITE* Append(int id) {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // An existing scene has the last word: if it returns null, the shared sprite bank is not
    // tried.
    if (CXGameUIScene* scene = host ? host->GetScene() : nullptr) return scene->GetAppendSpriteUI(id);
    CXSprite* bank = CXGames::GetSprite();
    return bank ? bank->GetAppendSDF(id) : nullptr;
}

float TextureWidth(const VXSPRITE* s) {
    return s && s->pBitmap && s->pBitmap->pTexture ? static_cast<float>(s->pBitmap->pTexture->GetPixelWidth()) : 0;
}

float TextureHeight(const VXSPRITE* s) {
    return s && s->pBitmap && s->pBitmap->pTexture ? static_cast<float>(s->pBitmap->pTexture->GetPixelHeight()) : 0;
}

// Draws the left fill part of a picture's texture at its own size from pos (top-left).
void DrawBand(int sprite, float fill, PVRTVec3 pos, PVRTVec2 scale, int fade) {
    VXSPRITE* s = Append(sprite);
    const float tw = TextureWidth(s), th = TextureHeight(s);
    // A width of 0 also stands for a null sprite, bitmap or texture, so this test must come before
    // s is dereferenced.
    if (tw <= 0 || fill <= 0) return;
    XRenderDESC d;
    d.pBitmap = s->pBitmap;
    d.iBlend = fade;
    // Source and drawn width are cut alike, so the picture is cropped and not squeezed: a fill of
    // 0.25 on a 200 wide texture draws its left 50 columns at 50 * scale.x.
    const float w = std::min(fill, 1.0f) * tw;
    CXRender2D::DrawSprite(pos.x, pos.y, w * scale.x, th * scale.y, 0, 0, w, th, &d, PVRTVec3());
}

} // namespace

CXPlayer* CXGameUIDamageDisplay::GetTarget() const {
    return m_pTarget.As<CXPlayer>();
}

void CXGameUIDamageDisplay::SetTarget(CXPlayer* p) {
    m_pTarget = p;
    // Remembers that a target was set, which lets OnTransform tell a lost target from a display
    // that never had one.
    m_bBound = p != nullptr;
    // Seeded here so that a target deleted before the first step still leaves an HP value.
    if (p) m_fSeenHP = static_cast<float>(p->m_fHP);
}

bool CXGameUIDamageDisplay::IsTargetGone(const CXPlayer& t) const {
    // Objects are also gone when their state turns negative, even with HP left.
    if (m_iKind == KIND_OBJECT) return t.m_fHP <= 0 || t.m_iState < 0;
    return t.m_fHP <= 0;
}

void CXGameUIDamageDisplay::OnTransform() {
    if (m_bBound) {
        CXPlayer* t = GetTarget();
        // A target deleted without dying counts as dead with the HP it last showed.
        if (!t || IsTargetGone(*t)) {
            m_fHP = t ? static_cast<float>(t->m_fHP) : m_fSeenHP;
            // With the link dropped, the panels draw from the display's own fields. Clearing
            // m_bBound makes this block run once per target.
            m_pTarget.Reset();
            m_bBound = false;
            // A start of 0 means no fade, so a target lost at tick 0 gets 20, the earliest tick at
            // which a fade may run.
            m_iFadeStart = m_iTick != 0 ? m_iTick : 20;
        } else {
            m_fSeenHP = static_cast<float>(t->m_fHP);
        }
    }
    if (m_iFadeStart != 0 && m_iTick >= 20 && m_iTick >= m_iFadeStart) {
        // Counts down from 19: with a start of 90, tick 90 gives 19 and tick 105 gives 4, which
        // ends the display. The field's default of 90 starts this even without a lost target.
        const int a = m_iFadeStart + 19 - m_iTick;
        m_iFade = std::min(a, 19);
        if (a <= 4) {
            if (CXGameUIManager* m = Manager()) m->OBM_SendDelObjMsg(this);
            // Hides the panel from this step on, whenever the manager acts on the message.
            m_bVisible = 0;
        }
    }
}

void CXGameUIDamageDisplay::OnRender2D() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIStage* stage = host ? host->GetStage() : nullptr;
    // A set result or game over stops the drawing only. The level-up timer and m_iTick go on, so a
    // fade still reaches its end.
    if (!stage || !(stage->m_bGameResultSet || stage->m_bGameOverSet || stage->m_iGameOverFrame != 0)) OnDraw();
    OnDrawCheck();
    ++m_iTick;
}

void CXGameUIDamageDisplay::OnDraw() {
    // Each of these returns at once unless m_iKind is its own, so at most one panel is drawn and
    // their order does not matter.
    DrawEnemy();
    DrawObject();
    DrawBoss();
    DrawNPC();
    DrawPlayer();
}

void CXGameUIDamageDisplay::OnDrawCheck() {
    if (m_iLevelUpTick == 0) return;
    // The tests below use the value before the increment: a timer set to 1 gives 8 on the eighth
    // call and 60 on the sixtieth.
    const int old = m_iLevelUpTick++;
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    CXPlayer* followed = cam ? cam->m_pTarget.As<CXPlayer>() : nullptr;
    // The skill-up goes to the unit the camera follows, which need not be this display's target.
    if (old == 8 && followed) {
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        if (!params || params->m_bOverlayLock == 0) followed->SetPlayerSkillUp();
    }
    if (old >= 60) {
        m_iLevelUpTick = 0;
        // The flag is cleared on the display's own target first, and on the followed unit only
        // when there is no target.
        CXPlayer* who = GetTarget() ? GetTarget() : followed;
        if (who) who->m_bLevelUp = 0;
    }
}

void CXGameUIDamageDisplay::DrawHP(int backSprite, int fillSprite, float hp, float fullHP, float scaleX, float scaleY,
                                   PVRTVec3 pos) {
    // Sprite 0 means no back, which lets a caller draw a fill alone.
    if (backSprite != 0) {
        if (VXSPRITE* s = Append(backSprite); s && s->pBitmap) {
            XRenderDESC d;
            d.pBitmap = s->pBitmap;
            d.iBlend = m_iFade;
            CXRender2D::DrawSprite(pos.x, pos.y, 410 * scaleX, 48 * scaleY, 0, 0, 410, 48, &d, PVRTVec3());
        }
    }
    // A full HP of 0 skips the fill and so the division. HP above full is cut to a whole bar, and
    // HP at or below 0 gives a fill that DrawBand leaves out.
    if (fullHP != 0) DrawBand(fillSprite, std::min(hp, fullHP) / fullHP, pos, PVRTVec2(scaleX, scaleY), m_iFade);
}

int CXGameUIDamageDisplay::GetBossBands(float h, float f, int tick, XBand (&bands)[2]) {
    // No full HP means no bands, which also protects the divisions below.
    if (f == 0) return 0;
    if (tick <= 59) {
        // The entrance ignores the real HP and fills by time alone: tick 30 shows half a bar.
        bands[0] = {742, std::min(f * static_cast<float>(tick) / 60, f) / f};
        return 1;
    }
    if (tick == 60) {
        // For this single frame one band shows the real HP share, before the bar splits into bands
        // at tick 61.
        bands[0] = {742, std::min(h, f) / f};
        return 1;
    }
    const float p = h * 100 / f;
    if (p < 30) {
        // Below 30% one band covers the lowest 30%: 200 of 1000 fills about 0.67 of it.
        bands[0] = {740, std::min(h, 0.3f * f) / (0.3f * f)};
        return 1;
    }
    if (p < 60) {
        // From 30% the lowest band stays full and the next is drawn over it: 450 of 1000 gives 150
        // / 300, a fill of 0.5.
        bands[0] = {740, 1};
        bands[1] = {741, std::min(h - 0.3f * f, 0.3f * f) / (0.3f * f)};
        return 2;
    }
    if (p <= 100) {
        // The top band covers the last 40%: 800 of 1000 gives 200 / 400, again 0.5, over a full
        // middle band.
        bands[0] = {741, 1};
        bands[1] = {742, std::min(h - 0.6f * f, 0.4f * f) / (0.4f * f)};
        return 2;
    }
    // Reached when HP is above full: the top band alone, filled.
    bands[0] = {742, 1};
    return 1;
}

void CXGameUIDamageDisplay::DrawBoss() {
    if (m_iKind != KIND_BOSS || !m_bVisible) return;
    if (VXSPRITE* frame = Append(739)) {
        XRenderDESC d;
        d.iBlend = m_iFade;
        CXRender2D::DrawSpriteSDF(frame, c_vDamageBossPos[0], PVRTVec3(), PVRTVec3(1, 1, 1), &d);
    }
    const CXPlayer* t = GetTarget();
    const float F = t ? static_cast<float>(t->m_fHPMax) : m_fFullHP;
    const float H = t ? static_cast<float>(t->m_fHP) : m_fHP;
    // m_iTick grows once per OnRender2D, so this equality holds for one frame.
    if (m_iTick == 60) {
        // The entrance is over: the HUD sequence restarts once and the units may move again.
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        if (CXGameUIScene* scene = host ? host->GetScene() : nullptr; scene && scene->m_iStartSequence == 0)
            scene->m_iStartSequence = 1;
        if (CXGameUIManager* m = Manager(); m && m->m_pXGameUIScript) m->m_pXGameUIScript->SetMoveStopPlayers(0);
    }
    XBand bands[2];
    const int n = GetBossBands(H, F, m_iTick, bands);
    // Bands share one position, so the later one covers the earlier from the left and the order
    // from GetBossBands matters.
    for (int i = 0; i < n; ++i)
        DrawBand(bands[i].iSprite, bands[i].fFill, c_vDamageBossPos[1], PVRTVec2(1, 1), m_iFade);
}

void CXGameUIDamageDisplay::DrawEnemy() {
    if (m_iKind != KIND_ENEMY || !m_bVisible) return;
    const CXPlayer* t = GetTarget();
    const float F = t ? static_cast<float>(t->m_fHPMax) : m_fFullHP;
    const float H = t ? static_cast<float>(t->m_fHP) : m_fHP;
    // The bar has a fixed scale of 0.4, about 164 x 19 for the back. m_vScale sizes only sprite
    // 738 below.
    DrawHP(739, 740, H, F, 0.4f, 0.4f, m_vPos);
    if (VXSPRITE* s = Append(738)) {
        XRenderDESC d;
        d.iBlend = m_iFade;
        CXRender2D::DrawSpriteSDF(s, m_vPos + PVRTVec3(-40, 60, 0), PVRTVec3(),
                                  PVRTVec3(m_vScale[0], m_vScale[1], m_vScale[2]), &d);
    }
    // The stored level counts from 0, so a level of 4 is shown as "Lv5".
    const int lv = static_cast<int>(t ? static_cast<float>(t->m_fLV) : m_fLV) + 1;
    CXRender2D::DrawString(-999, "Lv" + std::to_string(lv) + ":" + "Shadow", PVRTVec2(m_vPos.x, m_vPos.y + 40), 35,
                           PVRTVec3(1, 1, 1), 0, 1, nullptr);
}

// The object panel from the display's point: its frame, then the two fills in their places.
void CXGameUIDamageDisplay::DrawObject() {
    if (m_iKind != KIND_OBJECT || !m_bVisible) return;
    const CXPlayer* t = GetTarget();
    const float F = t ? static_cast<float>(t->m_fHPMax) : m_fFullHP;
    const float H = t ? static_cast<float>(t->m_fHP) : m_fHP;
    // The zero fill sprite and zero full HP leave only the frame. The two calls below pass back
    // sprite 0 and add only fills.
    DrawHP(748, 0, H, 0, m_vScale[0], m_vScale[1], m_vPos + c_vDamageObjectPos[0]);
    DrawHP(0, 755, H, F, m_vScale[0], m_vScale[1], m_vPos + c_vDamageObjectPos[1]);
    DrawHP(0, 756, H, F, m_vScale[0], m_vScale[1], m_vPos + c_vDamageObjectPos[2]);
}

void CXGameUIDamageDisplay::DrawNPC() {
    if (m_iKind != KIND_NPC || !m_bVisible) return;
    const CXPlayer* t = GetTarget();
    const float F = t ? static_cast<float>(t->m_fHPMax) : m_fFullHP;
    const float H = t ? static_cast<float>(t->m_fHP) : m_fHP;
    // The last digit of the type picks the picture: type 23 gives 3 and back sprite 797. A
    // negative type or no target uses 794.
    const int number = t ? std::max(0, t->m_iType % 10) : 0;
    DrawHP(794 + number, 754, H, F, m_vScale[0], m_vScale[1], m_vPos);
    CXRender2D::DrawString(-999, std::to_string(static_cast<long long>(H)), PVRTVec2(m_vPos.x, m_vPos.y), 30,
                           PVRTVec3(1, 1, 1), 0, 1, nullptr);
    plat::LogDebug("Player Alpha HP = %.2f \n", H);
}

// The player panel from the display's point: the frame with its HP fill, the portrait, and the HP and the
// experience of the unit's level as values.
void CXGameUIDamageDisplay::DrawPlayer() {
    if (m_iKind != KIND_PLAYER || !m_bVisible) return;
    const CXPlayer* t = GetTarget();
    const float F = t ? static_cast<float>(t->m_fHPMax) : m_fFullHP;
    const float H = t ? static_cast<float>(t->m_fHP) : m_fHP;
    const float level = t ? static_cast<float>(t->m_fLV) : m_fLV;
    DrawHP(753, 754, H, F, m_vScale[0], m_vScale[1], m_vPos + c_vDamagePlayerPos[0]);
    // The portrait follows the type's last digit from 793 on, with 793 itself when there is no
    // target.
    if (VXSPRITE* s = Append(793 + (t ? std::max(0, t->m_iType % 10) : 0))) {
        XRenderDESC d;
        d.iBlend = m_iFade;
        CXRender2D::DrawSpriteSDF(s, m_vPos + c_vDamagePlayerPos[1], PVRTVec3(),
                                  PVRTVec3(m_vScale[0], m_vScale[1], m_vScale[2]), &d);
    }
    const PVRTVec3 hp = m_vPos + c_vDamagePlayerPos[2], exp = m_vPos + c_vDamagePlayerPos[5];
    // The cast drops the fraction, so 99.7 HP is shown as 99.
    CXRender2D::DrawString(-999, std::to_string(static_cast<long long>(H)), PVRTVec2(hp.x, hp.y), 33,
                           PVRTVec3(1, 1, 1), 0, 1, nullptr);
    CXRender2D::DrawString(-999, std::to_string(static_cast<long long>(CXGameUIPlayer::GetExp(level))),
                           PVRTVec2(exp.x, exp.y), 33, PVRTVec3(1, 1, 1), 0, 1, nullptr);
    plat::LogDebug("Player Alpha HP = %.2f \n", H);
}
