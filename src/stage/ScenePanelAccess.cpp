/*
 * Each function looks its target up again on every call, through a singleton pointer or the
 * stage_end helpers, and holds no pointer between calls. When the target is absent, setters do
 * nothing and getters return false, null or 0, so callers need no check of their own. The state
 * changed here lives in the scene, the view, the music object and the shared system font.
 */
#include "stage/ScenePanelAccess.h"

#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFont.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXViewEntry.h"
#include "stage/StageEndAccess.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"

namespace scene_panel {

bool IsBattleRunning() {
    const CXGameUIScene* s = stage_end::Scene();
    return s && s->m_bBattleRunning != 0;
}

void SetBattleRunning(int running) {
    if (CXGameUIScene* s = stage_end::Scene()) s->m_bBattleRunning = running;
}

void SetGameSpeed(int speed) {
    if (CXGameUIPlayType* p = CXGameUIPlayType::ms_pSingleton) p->SetGameSpeed(speed);
}

void RestartFade(int mode) {
    CXViewEntry* v = stage_end::View();
    if (!v) return;
    v->m_iFadeMode = mode;
    v->m_bFade = 1;
    // The tick goes back to 0 with the mode, so a fade already under way starts over instead of
    // carrying on from its old tick.
    v->m_iFadeTick = 0;
    v->m_bFadeRect = 1;
}

bool IsFadingOut() {
    const CXViewEntry* v = stage_end::View();
    return v && v->m_iFadeMode == 1;
}

void PlayLoopAlone(int iWave) {
    if (CXMusic* m = CXMusic::ms_pSingleton) {
        m->PauseAll();
        m->StopLoop();
    }
    // The call is static and runs even without a music object; only the pausing above depends on
    // one.
    CXMusic::OnPlayWave(iWave, -1, 1, -1.0f);
}

VXSPRITE* LoadSheet(int n, const std::string& name) {
    CXGameUIScene* s = stage_end::Scene();
    if (!s || n < 0 || n >= CXGameUIScene::c_iSpriteUICount) return nullptr;
    // A filled slot is returned as it stands and name is ignored, so asking for another sheet in
    // the same slot needs FreeSheet first.
    return s->m_pXSpriteUI[n] ? s->m_pXSpriteUI[n] : s->SetSpriteUI(n, name);
}

VXSPRITE* GetSheet(int n) {
    CXGameUIScene* s = stage_end::Scene();
    return s && n >= 0 && n < CXGameUIScene::c_iSpriteUICount ? s->m_pXSpriteUI[n] : nullptr;
}

void FreeSheet(int n) {
    if (CXGameUIScene* s = stage_end::Scene()) s->ReleaseSpriteGameBattle(n);
}

void DrawStyledText(int iFont, const std::string& text, PVRTVec2 vPos, float fSize, PVRTVec3 vColor, int hAlign,
                    int vAlign, const XTextStyle& style) {
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    CXSystemFont* font = fonts ? fonts->m_pXSystemFont : nullptr;
    if (font) {
        // An outline of 0 keeps the font's current one, while the four settings below are written
        // whatever their value.
        if (style.iOutline > 0) font->m_iOutlineSize = style.iOutline;
        font->m_iLineSpacing = style.iLineSpacing;
        font->m_iMaxLineWidth = style.iMaxLineWidth;
        font->m_vScale = style.vScale;
        font->m_fOpacity = style.fOpacity;
    }
    CXRender2D::DrawString(iFont, text, vPos, fSize, vColor, hAlign, vAlign, nullptr);
    // The font object is shared, so without this reset the style would carry over into the next
    // text drawn.
    if (font) font->ResetSystemFont();
}

long long CurrentStage() {
    const CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
    return p ? p->GetCurrentStage() : 0;
}

} // namespace scene_panel
