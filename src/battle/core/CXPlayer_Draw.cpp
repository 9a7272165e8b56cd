// Actor drawing: glow, core, colour and duplicate passes, the suit silhouette and the HP bar.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/MyBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

// Draws an actor as a stack of passes over one sprite, then its bars. A pass goes through
// DrawPass, which saves the render descriptor, scale and position, lets the lambda alter them,
// draws through the base class and puts the three back. Passes can therefore change those members
// freely, but any other member a lambda writes stays changed. OnRender2D sets the order: glow,
// core, then colour and duplicates, or the suit silhouette in place of everything but the core.
// The bars build descriptors of their own and leave the actor's untouched.
template <class F> void CXPlayer::DrawPass(F fn) {
    const XRenderDESC desc = m_XRenderDESC;
    const PVRTVec3 scale = m_vScale, pos = m_vTransform;
    fn();
    CXObj::OnRender2D();
    m_XRenderDESC = desc;
    m_vScale = scale;
    m_vTransform = pos;
}

int CXPlayer::IsSuitsAlpha() const {
    return m_iSuitState == 1 && m_bSuitsStart && m_bShieldOn ? 1 : 0;
}

void CXPlayer::OnRender2D() {
    if (IsDeactive() || !m_bVisible || !m_bActive) return;
    // Blinking hides the actor for two ticks out of four: ticks 8 and 9 are skipped, 10 and 11 are
    // drawn.
    if (m_bBlink && m_iCurTick % 4 < 2) return;
    PVRTVec4 clip;
    SetDrawAttackClipSize(clip);
    // A zero w means no clip was set. Begin and end must stay paired, so nothing between them may
    // return early.
    const bool bClip = clip.w != 0;
    if (bClip) CXSurface::OnBeginClip(clip);
    int bSuits = 0;
    SetDrawSuitsAlpha(bSuits);
    if (!bSuits) OnDrawFxBackgound();
    OnDrawPlayerCore();
    if (!bSuits) {
        if (m_iColourBlend != 0) {
            DrawPass([&] {
                m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iColourBlend;
                m_XRenderDESC.vColor = m_vColourPass;
                const bool b99 =
                    (m_iDrawEffectMode == 2 && m_bColoredAlpha) || (m_XRenderDESC.iBlend == 0 && m_iTintMode == 2);
                m_XRenderDESC.iEffect = b99 ? 99 : 2;
            });
        }
        OnDrawDuplicate();
    } else {
        OnDrawSuitsAlpha();
    }
    if (bClip) CXSurface::OnEndClip(clip);
    // Drawn after the clip has ended, so an attack clip never cuts the bar.
    OnDrawPlayerHPBar();
}

// Only ever raises the flag, so the caller must pass it in as 0. An actor refused here for its
// distance takes the ordinary glow, colour and duplicate branch instead.
void CXPlayer::SetDrawSuitsAlpha(int& bFlag) const {
    const XBattleWorld* w = GetWorld();
    // A crowded battle draws no silhouette for the actors far back.
    const bool bFar = w && w->bBattleUnits && m_vTransform.z > 640;
    if (IsSuitsAlpha() && !bFar) bFlag = 1;
}

// Two passes laid over the core. The larger black one goes first, so that it shows as a rim around
// the grey one, which is drawn at the actor's own size.
void CXPlayer::OnDrawSuitsAlpha() {
    DrawPass([&] {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 2;
        m_XRenderDESC.iEffect = 3;
        m_vScale *= 1.12f;
        m_XRenderDESC.vColor = PVRTVec4(0, 0, 0, 0.7f);
        // Uses the scale already enlarged above: with a collide height of 100 and a scale of 1,
        // the shift is 0.08 * 100 * 1.12 = 8.96.
        m_vTransform.y += 0.08f * m_vCollide.y * m_vScale.y;
    });
    DrawPass([&] {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 2;
        m_XRenderDESC.iEffect = 3;
        m_XRenderDESC.vColor = PVRTVec4(0.7f, 0.7f, 0.7f, 1);
    });
}

void CXPlayer::OnDrawPlayerOutline() {
    if (m_iTintMode != 2 || m_XRenderDESC.iBlend != 0) return;
    DrawPass([&] {
        m_vScale *= 1.05f;
        m_vTransform.y += 3 * m_vScale.y;
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 2;
        // fAlpha runs to 255 while the colour takes 0 to 1, hence the division; the outline fades
        // along with the actor.
        m_XRenderDESC.vColor = PVRTVec4(0.5f, 0.5f, 0.5f, m_XRenderDESC.fAlpha / 255);
    });
}

void CXPlayer::OnDrawColoredBack() {
    if (!IsGroupPlayer()) return;
    DrawPass([&] {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 2;
        m_XRenderDESC.iEffect = 1;
        m_XRenderDESC.vColor = PVRTVec4(0, 0, 0, 1);
    });
}

void CXPlayer::OnDrawBossHPBar() {
    // Hidden at full health as well as at zero; the test for a zero maximum also protects the
    // division below.
    if (!m_bBoss || m_fHP == 0 || m_fHP == m_fHPMax || m_fHPMax == 0) return;
    const float top = m_vTransform.y - 120 - m_vCollide.y;
    XRenderDESC frame;
    frame.bProjection = m_bProjection;
    frame.fProjectionZ = m_vTransform.z;
    frame.iCurFrame = 3;
    CXRender2D::DrawSprite(749, m_vTransform.x - 38, top, 1, 1, 0, 0, &frame);
    CXSprite* bank = CXRender2D::m_pSpriteBank;
    VXSPRITE* s = bank ? bank->GetAppendSDF(788) : nullptr;
    if (!s || !s->pBitmap || !s->pBitmap->pTexture) return;
    const float W = static_cast<float>(s->pBitmap->pTexture->GetPixelWidth());
    const float H = static_cast<float>(s->pBitmap->pTexture->GetPixelHeight());
    const float f = std::clamp(static_cast<float>(m_fHP) / static_cast<float>(m_fHPMax), 0.0f, 1.0f);
    XRenderDESC fill;
    fill.pBitmap = s->pBitmap;
    fill.bProjection = m_bProjection;
    fill.fProjectionZ = m_vTransform.z - 1;
    // The fraction cuts both the source and the drawn width, so the bar is cropped from the right
    // and not squeezed. With W = 200 and a quarter of the HP left, 50 source pixels are drawn 38.8
    // wide.
    CXRender2D::DrawSprite(m_vTransform.x + 5 - W / 11 - W / 2, top + 7 - 0.75f * H, 0.776f * W * f, 0.776f * H, 0, 0,
                           W * f, H, &fill, PVRTVec3());
}

void CXPlayer::OnDrawFxBackgound() {
    if (m_iGlowTick == 0) return;
    const XBattleWorld* w = GetWorld();
    if (w && w->bBattleUnits && m_vTransform.z > 640) return;
    DrawPass([&] {
        m_vScale *= 1.15f;
        m_vTransform.y += 10 * m_vScale.y;
        m_XRenderDESC.iEffect = 2;
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 11;
        if (m_bBusterSuits) {
            const int d = m_iBusterTick;
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 3;
            // Fades in by 5 a tick and reaches 255 at tick 51.
            m_XRenderDESC.fAlpha = m_iGlowTick <= 51 ? 5.0f * static_cast<float>(m_iGlowTick) : 255.0f;
            // The fade-out overrides the fade-in and joins it without a jump: tick 310 would give
            // 255, tick 311 gives 250, and from tick 359 on it rests at 10.
            if (d > 310) m_XRenderDESC.fAlpha = static_cast<float>(std::max(10, 1805 - 5 * d));
        }
        // Shakes the glow during the first 12 of every 30 ticks, by 0 to 4.5 in steps of 0.5.
        // DrawPass restores the position, so the offsets never add up.
        if (m_iCurTick % 30 <= 11) {
            m_vTransform.x += static_cast<float>(std::rand() % 10) * 0.5f;
            const float r = static_cast<float>(std::rand() % 10) * 0.5f;
            m_vTransform.y += r;
            m_vTransform.z += r;
        }
    });
}

void CXPlayer::OnDrawPlayerCore() {
    DrawPass([&] {
        // The tint applies only when no other blend is set, so a blend already chosen for the
        // actor wins over it.
        if (m_XRenderDESC.iBlend == 0 && m_iTintMode == 2) {
            m_XRenderDESC.iBlend = 2;
            m_XRenderDESC.vColor = m_vTintColour;
            m_XRenderDESC.vColor2 = c_vColorMinusAlpha;
            m_XRenderDESC.iEffect = m_iTintEffect;
        }
        if (m_bDrawUnflipped) m_XRenderDESC.bFlip = 0;
        // A dead unit's wait and fade: the figure itself is drawn darker, no black pass over it, so dying
        // units side by side stay in one batch.
        if (m_iDarkenMode == 2 && m_fDarken > 0) m_XRenderDESC.fDarken = std::min(m_fDarken, 1.0f);
    });
}

// Close to the colour pass inside OnRender2D, but effect 99 depends here on m_pXStatePlayer and
// not on m_bColoredAlpha; a change to one does not reach the other.
void CXPlayer::OnDrawColoredAlpha() {
    if (m_iColourBlend == 0) return;
    DrawPass([&] {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iColourBlend;
        m_XRenderDESC.vColor = m_vColourPass;
        const bool b99 = (m_iDrawEffectMode == 2 && m_pXStatePlayer) || (m_XRenderDESC.iBlend == 0 && m_iTintMode == 2);
        m_XRenderDESC.iEffect = b99 ? 99 : 2;
    });
}

void CXPlayer::DrawPlainWithDuplicate() {
    if (!m_bDraw) return;
    // Drawn without DrawPass, so the actor's current descriptor, scale and position are used as
    // they stand.
    CXObj::OnRender2D();
    OnDrawDuplicate();
}

void CXPlayer::OnDrawDuplicate() {
    const XBattleWorld* w = GetWorld();
    if (w && w->bBattleUnits) return;
    if (m_iDupBlend != 0) {
        DrawPass([&] {
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iDupBlend;
            m_XRenderDESC.iEffect = 100;
            if (m_bDupColour) {
                m_XRenderDESC.vColor = m_vDupColour;
                // The colour serves one draw and must be requested again for the next. DrawPass
                // does not restore this flag, and it stays raised while the duplicate pass is
                // skipped.
                m_bDupColour = 0;
            }
        });
    }
    if (m_iDupBlend2 != 0) {
        DrawPass([&] {
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iDupBlend2;
            m_XRenderDESC.iEffect = 2;
        });
    }
}

// Draws one cropped bar whose left edge stays put while the right one moves. With W = 100, sx = 1,
// x = 300 and a fraction of 0.4, it spans 250 to 290. Without a loaded bitmap it draws nothing.
void CXPlayer::DrawGauge(int iSpriteID, const PVRTVec3& vPos, float sx, float sy, float fFraction, int iBlend) {
    CXSprite* bank = CXRender2D::m_pSpriteBank;
    VXSPRITE* s = bank ? bank->GetAppendSDF(iSpriteID) : nullptr;
    if (!s || !s->pBitmap || !s->pBitmap->pTexture) return;
    const float W = static_cast<float>(s->pBitmap->pTexture->GetPixelWidth());
    const float H = static_cast<float>(s->pBitmap->pTexture->GetPixelHeight());
    const float f = std::clamp(fFraction, 0.0f, 1.0f);
    XRenderDESC desc;
    desc.pBitmap = s->pBitmap;
    desc.iBlend = iBlend;
    desc.bProjection = m_bProjection;
    desc.fProjectionZ = vPos.z - 1;
    CXRender2D::DrawSprite(vPos.x - sx * W / 2, vPos.y + 11 - H * sy / 2, sx * W * f, H * sy, 0, 0, W * f, H, &desc,
                           PVRTVec3());
}

// Works in two stages: any one reason below can switch the bar on, then the early returns can
// still veto it by motion frame, group or empty HP.
void CXPlayer::OnDrawPlayerHPBar() {
    const XBattleWorld* w = GetWorld();
    const bool bBox54 = m_iGroup == 7 && m_iBoxKind == 54;
    bool bShow = (w && w->bShowBars) || m_iHitDisplayTick != 0;
    const bool bSpecial = m_iInfected != 0 || m_bConvertReturned || m_bBusterSuits || m_iSuitState != 0 ||
                          m_fSuitsLife != 0 || m_fTeamOffset != 0;
    // A special state shows the bar, except while the reflect hold runs on a unit that has a
    // produce kind.
    if (bSpecial && (m_iReflectHoldTick == 0 || (m_iProduceKind == 0 && m_iProduceKind2 == 0))) bShow = true;
    if (w && w->iGameMode == 2 && !w->bMode2Bars) bShow = true;
    if (bBox54) bShow = true;
    if (m_iDPRefillTick != 0 || (w && w->bAlwaysShowBars == 1)) bShow = true;
    if (!bShow) return;
    const int m = GetMotion(), f = GetFrame();
    if (IsGroupPlayer() && (m_iType == 17 || m_iType == 129) && m == 13 && f >= 8 && f <= 19) return;
    if (IsGroupPlayer() && m_iType == 46 && m == 11 && f >= 10 && f <= 22) return;
    if (!IsGroupPlayer() && !bBox54) return;
    if (m_fHP == 0 || m_fHPMax == 0) return;

    float sx = m_vHPBarScale.x, sy = m_vHPBarScale.y, oy = m_fHPBarOffsetY;
    if (bBox54) {
        sx *= 1.5f;
        sy *= 1.5f;
        if (m_fAir != 0) oy = 0.25f * m_vCollide.y;
    }
    PVRTVec3 off;
    SetHitPosFromTools(off);
    const PVRTVec3 P(m_vTransform.x + off.x, m_vTransform.y + oy + off.y, m_vTransform.z);
    const bool bRefill = m_iDPRefillTick != 0;
    // During a refill the frame and gauges give way to the percentage and icon alone.
    if (!bRefill) {
        XRenderDESC frame;
        frame.bProjection = m_bProjection;
        frame.fProjectionZ = P.z;
        CXRender2D::DrawSprite(749, P.x, P.y + 12, sx, sy, 4, 0, &frame);
        // This gauge is drawn before the HP gauge, at the same place. It is full width when the
        // suit has a life of its own, otherwise it marks the reference HP as a share of the
        // maximum.
        if (m_bBusterSuits && static_cast<float>(m_fHP) > m_fBusterHPRef / 2) {
            const float fr =
                m_fSuitsLifeMax != 0 ? 1.0f : m_fBusterHPRef / std::max(0.1f, static_cast<float>(m_fHPMax));
            DrawGauge(763, P, sx, sy, fr, 11);
        }
        const double hp = static_cast<double>(std::max<int64_t>(0, m_fHP));
        const double fr = hp / std::max(static_cast<double>(m_fHPMax), 0.1);
        DrawGauge(m_iGroup == 9 ? 789 : 786, P, sx, sy, static_cast<float>(std::min(fr, 1.0)), 0);
        if (m_fSuitsLife > 0) {
            const float sl = std::max(0.0f, std::min(m_fSuitsLife, m_fSuitsLifeMax));
            DrawGauge(759, P, sx, sy, sl / std::max(m_fSuitsLifeMax, 0.1f), 0);
        }
    }
    // The negative factor moves the percentage and icon to the other side of the bar and farther
    // out: at s = 1 the text offset turns from -110 to +165.
    const float k = m_iBossFlag == -1 ? -1.5f : 1.0f;
    // Shown only while partly filled. Integer division rounds down, so 30 of 40 gives 75% and 1 of
    // 200 gives 0%.
    if (m_fDP > 0 && m_fDP < m_fDPMax) {
        const int64_t mx = m_fDPMax < 2 ? 1 : m_fDPMax;
        const int p = static_cast<int>(std::clamp<int64_t>(m_fDP * 100 / mx, 0, 100));
        float s = sx, py = P.y;
        if (m_iHitDisplayHold == 1 && sx > 0.3f) {
            s = 0.3f;
            py = P.y - 5 * k;
        }
        PVRTVec3 colour = c_vColorCream;
        if (bRefill) {
            colour = PVRTVec3(0, 0.99999994f, 0.99999994f);
            s *= 1.2f;
        }
        XRenderDESC text;
        text.fProjectionZ = P.z - 0.05f;
        CXRender2D::DrawString(-999, std::to_string(p) + "%", PVRTVec2(P.x + 70 * s, py - 110 * s * k), 160 * s, colour,
                               1, 1, &text);
        XRenderDESC icon;
        icon.bProjection = m_bProjection;
        icon.fProjectionZ = P.z;
        CXRender2D::DrawSprite(601, P.x - 147 * s, py - 105 * s * k, s, s, 7, 0, &icon);
    }
    if (m_iBossFlag == -1) {
        XRenderDESC text;
        text.fProjectionZ = P.z - 0.05f;
        CXRender2D::DrawString(-999, "BOSS", PVRTVec2(P.x, P.y + 11 - 50), 50, c_vColorCream, 1, 1, &text);
    }
}
