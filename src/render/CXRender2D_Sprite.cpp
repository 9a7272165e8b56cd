// Sprite frames: per-module colour and blend mode from draw codes, effects and parts, then placement.
#include "render/CXRender2D.h"

#include "constants/LayoutConstants.h"
#include "render/CXGeometry.h"
#include "render/CXSprite.h"
#include "render/CXTransform.h"
#include "render/QuadMath.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXRenderDebugTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using quad::kDegToRad;
using quad::Rotate;
using quad::SquashX;
using quad::SquashY;

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Per-call values shared by every module of the frame.
struct FrameContext {
    const VXSPRITEFRAME* frame;
    const XRenderDESC* desc;
    _MyBitmap* bitmap;
    PVRTVec3 pos, rot;
    // The caller's scale with the frame's own percentage already added.
    float sx, sy;
    bool mirrored;
    // Holds the caller's rot.z only when bRotateModules is off; otherwise Place adds it to each
    // module's own turn.
    float frameRot;
    float tiltX, tiltY;
    float cosTiltX, cosTiltY; // caller's tilts plus the frame's, computed once
    float cosRotX, cosRotY;   // caller's tilts alone (rotation in space)
    CXGeometry::Rotation flatTurn; // the flat geometry's point rotation: the same for every module
};

// What the colour step decides for one module.
struct ModuleLook {
    bool draw = true;
    PVRTVec4 color;
    _MyBitmap* bitmap = nullptr;
    int blend = 0;
    const XPartsModule* part = nullptr;
    int flipH = 0;
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0; // source rectangle (part replacement applied)
    float dx = 0, dy = 0;                         // destination (part offset applied), in float so no sum overflows
};

// A part belongs to a module when their source corners match; sizes are not compared, and the
// first enabled match wins.
const XPartsModule* FindPart(const XRenderDESC& d, const VXSPRITEMODULE& m) {
    for (int i = 0; i < d.iPartsModuleCount; ++i) {
        const XPartsModule& p = d.pPartsModule[i];
        if (!p.bDisable && CXTransform::IsEpsilonCompare(p.vSrcPos.x, static_cast<float>(m.iSrcX1)) &&
            CXTransform::IsEpsilonCompare(p.vSrcPos.y, static_cast<float>(m.iSrcY1)))
            return &p;
    }
    return nullptr;
}

// A module's look: colour, bitmap and blend mode. alpha is the working alpha, kept across modules.
ModuleLook Look(const FrameContext& f, const VXSPRITEMODULE& m, float& alpha) {
    // Decisions are layered and later ones win: part replacement, draw code, effect, the
    // descriptor's override mode, then the part blend modes. GetBlendColor turns the resulting
    // mode into the final colour.
    const XRenderDESC& d = *f.desc;
    ModuleLook k;
    k.color = d.vColor;
    k.bitmap = f.bitmap;
    k.flipH = m.bFlipH;
    k.srcX = static_cast<float>(m.iSrcX1);
    k.srcY = static_cast<float>(m.iSrcY1);
    // In float: a damaged file's extreme edges would overflow an int difference.
    k.srcW = static_cast<float>(m.iSrcX2) - static_cast<float>(m.iSrcX1);
    k.srcH = static_cast<float>(m.iSrcY2) - static_cast<float>(m.iSrcY1);
    k.dx = static_cast<float>(m.iDstX);
    k.dy = static_cast<float>(m.iDstY);

    if (d.pPartsModule && d.iPartsModuleCount > 0) {
        k.part = FindPart(d, m);
        if (!k.part) {
            if (d.bPartsOnly) return k.draw = false, k;
        } else {
            const XPartsModule& p = *k.part;
            if (d.iPartsBlend == 0 && p.pBitmap) k.bitmap = p.pBitmap;
            // alpha is the caller's variable, so this value also reaches the modules after this
            // one until something overwrites it.
            if (p.iBlend) alpha = p.fAlpha;
            // The replacement width switches the whole block: with 0 there, the part's destination
            // offset is ignored too.
            if (p.vSrcReplaceSize.x != 0) {
                k.srcW = p.vSrcReplaceSize.x;
                k.srcH = p.vSrcReplaceSize.y;
                k.srcX = p.vSrcReplace.x;
                k.srcY = p.vSrcReplace.y;
                k.dx += static_cast<float>(p.vDstOffset[0]);
                k.dy += static_cast<float>(p.vDstOffset[1]);
            }
            // A matching part with neither bitmap nor blend mode hides its module, unless
            // iPartsBlend gives it a mode.
            if (d.iPartsBlend == 0 && !p.pBitmap && !p.iBlend) return k.draw = false, k;
            if (d.bPartsOnly && !p.iBlend) return k.draw = false, k;
        }
    }

    // Draw code: colour, module mode and whether the module is plain (takes the descriptor's mode).
    const int code = m.iCode, effect = d.iEffect;
    int mode = 0;
    bool plain = false, decided = false, noOverride = false;
    int plainBlend = d.iBlend;
    if (code == 0) {
        if (effect == 99) return k.draw = false, k;
        plain = true;
    } else if (code == 1) {
        mode = 1;
    } else if (code == 6) {
        plain = true;
        // Cancels the mirroring of the picture in Place: with bFlip 1, an even iMirror and flipH
        // 0, both flags become set, so lo is 0 and the picture keeps its direction while its
        // position is mirrored.
        if (d.bFlip) k.flipH = (k.flipH + 1) % 2;
    } else if (code == 10) {
        k.color = {0, 0, 0, 0.5f};
        mode = 2;
    } else if (code == 11) {
        const float a = d.vColor3.w;
        // The alpha of vColor3 doubles as a switch: negative hides the module, 0 means opaque
        // white, and above 0 the colour is used as given.
        if (a < 0) return k.draw = false, k;
        k.color = a == 0 ? PVRTVec4{1, 1, 1, 1} : d.vColor3;
        mode = 2;
    } else if (code == 12) {
        if (effect == 1 || effect == 4) {
            k.color = c_vColorGray70;
            mode = 2;
            // Keeps this gray even when the descriptor has an override mode.
            noOverride = true;
        } else if (effect == 95) {
            k.color = d.vColor2;
            mode = 2;
            k.blend = 2;
            decided = true;
        } else if (effect == 99 || effect == 100) {
            plain = true;
        } else if (effect == 101) {
            k.color = {0, 0, 0, 1};
            mode = 2;
        } else {
            plain = true;
            plainBlend = 0;
        }
    } else if (InRange(code, 2000, 2999)) {
        if (d.iPass == 20) return k.draw = false, k;
        // Code 2010 becomes mode 15, which GetBlendColor draws white at (15 - 5) / 15, about 0.67.
        // Codes from 2015 up give modes above 19, which keep the colour.
        mode = code - 1995;
    } else if (InRange(code, 3000, 3999)) {
        // Code 3128 sets alpha 128, about half white in mode 3. It is stored before the pass
        // check, so a module left out in pass 20 still changes the alpha of later ones.
        alpha = static_cast<float>(code - 3000);
        if (d.iPass == 20) return k.draw = false, k;
        mode = 3;
    } else if (InRange(code, 9000, 9999)) {
        const int v = code - 9000;
        // One decimal digit per channel, in tenths: 9705 gives red 0.7, green 0, blue 0.5 at full
        // alpha.
        k.color = {(v / 100) / 10.0f, (v / 10 % 10) / 10.0f, (v % 10) / 10.0f, 1};
        mode = 2;
    } else if (InRange(code, 10000, 19999)) {
        const int v = code - 10000;
        // As above with a fourth digit for alpha: 18421 gives 0.8, 0.4, 0.2 at alpha 0.1. A digit
        // reaches 0.9 at most, so these are never fully opaque.
        k.color = {(v / 1000) / 10.0f, (v / 100 % 10) / 10.0f, (v / 10 % 10) / 10.0f, (v % 10) / 10.0f};
        mode = 2;
    } else {
        plain = true;
    }

    if (plain) {
        k.blend = plainBlend;
    } else if (!decided) {
        k.blend = mode;
        // Plain modules never get here. The modes tested below come from the 2000 codes: 12 is
        // code 2007, 13 is 2008 and 17 is 2012.
        switch (effect) {
        case 0:
            if (mode == 12 && d.vColor2.w != 0) k.color = d.vColor2, k.blend = 2;
            break;
        case 5:
            if (mode == 12) return k.draw = false, k;
            break;
        case 95:
            if (mode != 3) k.color = d.vColor2, k.blend = 2;
            break;
        case 96:
            if (mode == 12 || mode == 13) k.blend = 0;
            break;
        case 97:
            if (mode == 17) k.blend = 0;
            break;
        case 98:
            if (mode == 12 || mode == 13 || mode == 17) k.blend = 0;
            break;
        case 101:
            if (mode != 3) k.color = {0, 0, 0, 1}, k.blend = 2;
            break;
        default: break;
        }
    }

    // The descriptor's override mode.
    const int o = d.iBlendEx;
    if (o != 0 && !noOverride) {
        // Saved because the next lines overwrite both, while the 3000 codes and the digit colours
        // still need their own values.
        const PVRTVec4 keptColor = k.color;
        const float keptAlpha = alpha;
        k.blend = o;
        alpha = d.fAlpha;
        k.color = d.vColor;
        if (effect == 95 && code == 12) k.color = d.vColor2, k.blend = 2;
        if (InRange(o, 5, 19)) {
            if (InRange(code, 3000, 3999)) {
                k.blend = 3;
                // The override mode scales the code's alpha: code 3200 under mode 10 gives 200 *
                // 10 / 19, about 105, and mode 19 leaves it whole.
                alpha = keptAlpha * static_cast<float>(o) / 19.0f;
            } else if (InRange(code, 9000, 19999)) {
                k.blend = 2;
                k.color = keptColor;
                // Keeps the digit colour but replaces its alpha, even one spelled out in a code
                // from 10000 up.
                k.color.w = static_cast<float>(o) / 19.0f;
            }
        }
        if (effect == 1 || effect == 4) {
            if (!plain) {
                // Puts the module's own mode back over the override, four steps fainter: mode 15
                // becomes 11, so white drops from 0.67 to 0.4. The floor of 5 keeps it in the
                // white range, where 5 itself has alpha 0.
                k.blend = InRange(mode, 5, 19) ? std::max(5, mode - 4) : mode;
                if (mode == 3) alpha = keptAlpha * 0.25f;
            }
        } else if (effect == 2) {
            if (!plain) return k.draw = false, k;
        } else if (effect == 3 || effect == 95 || effect == 101) {
            // Only modes 5 to 19 and plain modules follow the override; the others return to their
            // own mode.
            if (InRange(mode, 5, 19))
                k.blend = o;
            else if (!plain)
                k.blend = mode;
        }
    }

    // Part modes come after everything else, and a part's own iBlend beats the descriptor's
    // iPartsBlend.
    if (k.part && d.iPartsBlend) k.blend = d.iPartsBlend, k.color = d.vColor;
    if (k.part && k.part->iBlend) k.blend = k.part->iBlend, k.color = k.part->vColor;
    k.color = CXRender2D::GetBlendColor(k.blend, k.color, alpha);
    return k;
}

// A module's place: the quad in game coordinates.
tpoint Place(const FrameContext& f, const VXSPRITEMODULE& m, const ModuleLook& k) {
    // The order is size, anchor, rotation of the anchor in space, corners, then turns and squashes
    // of the finished quad. A geometry other than 0 or 1 gets only the module's own turn.
    const XRenderDESC& d = *f.desc;
    const VXSPRITEFRAME& fr = *f.frame;
    const float sx = f.sx, sy = f.sy;
    // The extra source size feeds both the quad and the texels, so it shows more of the bitmap
    // instead of stretching it.
    const float W0 = k.srcW + d.vSrcSize.x, H0 = k.srcH + d.vSrcSize.y;

    float w = sx * W0, h = sy * H0;
    // Geometry 1 takes the height percentage for both axes, so iScaleW has no effect there.
    // Percentages are offsets from 100: 50 gives 1.5 times, -100 gives zero size.
    const int p = d.iGeometry == 1 ? m.iScaleH : m.iScaleW;
    if (p != 0) w = w * (static_cast<float>(p) + 100) * 0.01f;
    if (m.iScaleH != 0) h = h * (static_cast<float>(m.iScaleH) + 100) * 0.01f;

    float ax = f.pos.x + sx * (static_cast<float>(fr.iOffsetX) + k.dx);
    float ay = f.pos.y + sy * (static_cast<float>(fr.iOffsetY) + k.dy);
    if (k.part && k.part->fScaleX != 0) {
        const float nw = k.part->fScaleX * w;
        // Widens round the centre: from 40 to 60 the left edge moves 10 left.
        ax -= (nw - w) / 2;
        w = nw;
    }
    if (k.part && k.part->fScaleY != 0) {
        const float nh = k.part->fScaleY * h;
        // Grows upward from a fixed bottom edge: from 40 to 60 the top rises by 20.
        ay -= nh - h;
        h = nh;
    }
    if (d.iGeometry == 1 && fr.iScale != 0) {
        const float g = (static_cast<float>(fr.iScale) + 100) * 0.01f;
        w *= g;
        h *= g;
    }

    float moduleRot = static_cast<float>(m.iRotate) + (d.bRotateModules ? f.rot.z : 0.0f);
    float pvx = 0, pvy = 0;
    if (d.iGeometry == 0) pvx = sx * static_cast<float>(m.iPivotX), pvy = sy * static_cast<float>(m.iPivotY);
    float frameRot = f.frameRot;

    if (d.iGeometry == 0 || d.iGeometry == 1) {
        float az = f.pos.z;
        // The axis must be set before OnRotationf. It is shifted by half the module's size because
        // ax, ay is a corner: turning the corner about the shifted axis moves the module's centre
        // about pos.
        CXGeometry::SetRotationAxis(f.pos.x - w / 2, f.pos.y - h / 2, f.pos.z);
        if (d.iGeometry == 0) {
            // Mirroring reverses the sense of a turn. frameRot is a local copy, so the shared
            // context keeps its sign for the next module.
            if (f.mirrored) moduleRot = -moduleRot, pvx = -pvx, frameRot = -frameRot;
            CXGeometry::OnRotationf(ax, ay, az, f.flatTurn);
        } else {
            if (f.mirrored) {
                float r = 360.0f - moduleRot;
                if (r < 0) r += 360.0f;
                moduleRot = std::fmod(r, 360.0f);
            }
            const float angX = static_cast<float>(m.iTiltX);
            // The half turn about y carries the module's anchor to the mirrored side.
            const float angY = static_cast<float>(m.iTiltY) + (f.mirrored ? 180.0f : 0.0f);
            CXGeometry::OnRotationf(ax, ay, az, angX * kDegToRad, angY * kDegToRad, moduleRot * kDegToRad);
        }
    }

    const float dir = f.mirrored ? -1.0f : 1.0f;
    const float left = ax + dir * sx * static_cast<float>(fr.iPivotX);
    const float top = ay + sy * static_cast<float>(fr.iPivotY);
    // Swapping left and right corners while the texels stay put mirrors the picture; a mirrored
    // frame and a flipped module cancel out.
    const float lo = (f.mirrored != (k.flipH != 0)) ? w : 0.0f;
    const float to = m.bFlipV ? h : 0.0f;
    // Added to the two corners of the unflipped top edge only, so the module leans while its other
    // edge stays.
    const float skew = dir * sx * static_cast<float>(m.iSkew);
    float sway = dir * sx * static_cast<float>(fr.iSkew);
    // The frame's lean grows with the module's vertical distance from the origin: 20 at distance
    // 40 with source height 20 gives 20 * 40 / 20 / 20 = 2. A zero height skips the division.
    if (sway != 0 && H0 != 0) sway = sway * std::fabs(k.dy + static_cast<float>(fr.iOffsetY)) / H0 / H0;

    const float tx0 = k.srcX + d.vSrcOffset.x, ty0 = k.srcY + d.vSrcOffset.y;
    const float tx1 = tx0 + W0, ty1 = ty0 + H0;
    tpoint q;
    q.v[0] = {left + lo + skew + sway, top + to, 0, tx0, ty0};
    q.v[1] = {left + lo, top + h - to, 0, tx0, ty1};
    q.v[2] = {left + w - lo, top + h - to, 0, tx1, ty1};
    q.v[3] = {left + w - lo + skew + sway, top + to, 0, tx1, ty0};

    if (moduleRot != 0) Rotate(q, moduleRot, left + w / 2 + pvx, top + h / 2 + pvy);

    if (d.iGeometry == 1) {
        // Uses the caller's tilt alone; the frame's own tilt is not applied in this geometry.
        if (f.rot.x != 0) SquashY(q, f.cosRotX, top + h / 2);
        if (f.rot.y != 0) SquashX(q, f.cosRotY, left + w / 2);
    } else if (d.iGeometry == 0) {
        const float fpx = d.bRotatePivot ? sx * static_cast<float>(fr.iPivotX) - d.vPivotOffset.x : 0.0f;
        const float fpy = d.bRotatePivot ? sy * static_cast<float>(fr.iPivotY) - d.vPivotOffset.y : 0.0f;
        // The turn must precede the squashes: squashing first would flatten the picture along its
        // own axes instead of the screen's.
        if (frameRot != 0) Rotate(q, frameRot, left + w / 2 - fpx, top + h / 2 - fpy);
        if (m.iTiltX != 0) SquashY(q, std::cos(static_cast<float>(m.iTiltX) * kDegToRad), top + h / 2 + pvy);
        if (f.tiltX != 0) SquashY(q, f.cosTiltX, top + h / 2 - fpy);
        if (m.iTiltY != 0) SquashX(q, std::cos(static_cast<float>(m.iTiltY) * kDegToRad), left + w / 2 + pvx);
        if (f.tiltY != 0) SquashX(q, f.cosTiltY, left + w / 2 - fpx);
    }

    // Comes last, on the final corners, since all turns above work in unprojected coordinates. The
    // four corners share one depth.
    if (d.bProjection)
        for (tvertex& v : q.v) {
            v.x = CXGeometry::PROJ_X(v.x + d.vProjectionOffset.x, d.fProjectionZ);
            v.y = CXGeometry::PROJ_Y(v.y + d.vProjectionOffset.y, d.fProjectionZ);
        }
    return q;
}

} // namespace

CXSprite* CXRender2D::m_pSpriteBank = nullptr;
CXFontManager* CXRender2D::m_pFontManager = nullptr;

void (*CXRender2D::m_pfnSpriteWatch)(const VXSPRITE*, PVRTVec3, PVRTVec3, PVRTVec3, const XRenderDESC&) = nullptr;

// Picks the frame, gathers what its modules share in a FrameContext, then for each module lets
// Look decide colour and mode, Place build the quad and DrawTexture draw it. Modules are drawn in
// array order, so later ones land on top.
void CXRender2D::DrawSpriteSDF(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 rot, PVRTVec3 scale, XRenderDESC* desc) {
    if (!sprite || !desc) return;
    if (m_pfnSpriteWatch) m_pfnSpriteWatch(sprite, pos, rot, scale, *desc);
    _MyBitmap* bitmap = desc->pBitmap ? desc->pBitmap : sprite->pBitmap;
    if (!bitmap || !sprite->pMotion || sprite->nSprCount <= 0) return;
    int motion = desc->iCurMotion;
    if (motion < 0) {
        CXRenderDebugTest::MessageBoxEXC("iCurMotion < 0");
        motion = 0;
    } else if (motion >= sprite->nSprCount) {
        CXRenderDebugTest::MessageBoxEXC("iCurMotion > pVxSprite->nSprCount-1");
        motion = sprite->nSprCount - 1;
    }
    const VXSPRITEMOTION& mo = sprite->pMotion[motion];
    if (mo.nFrameCount <= 0 || !mo.pFrame) return;
    // Unlike a bad motion, a frame out of range is clamped without a message.
    const int frameIndex = std::clamp(desc->iCurFrame, 0, mo.nFrameCount - 1);
    const VXSPRITEFRAME& fr = mo.pFrame[frameIndex];
    if (!fr.pModule || fr.iModuleEnd < fr.iModuleStart) return;
    // The start and end only give a count here; pModule is read from index 0, and the cap keeps
    // the loop within nModuleCount.
    const int n = std::min(fr.iModuleEnd - fr.iModuleStart, fr.nModuleCount);
    if (n < 1) return;

    FrameContext f;
    f.frame = &fr;
    f.desc = desc;
    f.bitmap = bitmap;
    f.pos = pos;
    f.rot = rot;
    // The percentage is added, not multiplied: iScale 20 turns scale 1 into 1.2 and scale 2 into
    // 2.2.
    f.sx = scale.x + static_cast<float>(fr.iScale) * 0.01f;
    f.sy = scale.y + static_cast<float>(fr.iScale) * 0.01f;
    // Parity of the sum, without the sum: a file value near the int limit must not overflow.
    f.mirrored = ((fr.iMirror & 1) ^ (desc->bFlip & 1)) != 0;
    f.frameRot = static_cast<float>(fr.iRotate) + (desc->bRotateModules ? 0.0f : rot.z);
    // Box 6 serves as storage here: its left and right edges hold the frame's tilts in degrees.
    f.tiltX = rot.x + static_cast<float>(fr.rcBoxLeft[6]);
    f.tiltY = rot.y + static_cast<float>(fr.rcBoxRight[6]);
    f.cosTiltX = std::cos(f.tiltX * kDegToRad);
    f.cosTiltY = std::cos(f.tiltY * kDegToRad);
    f.cosRotX = std::cos(rot.x * kDegToRad);
    f.cosRotY = std::cos(rot.y * kDegToRad);
    if (desc->iGeometry == 0) {
        const float angY = f.tiltY + (f.mirrored ? 180.0f : 0.0f);
        const float angZ = f.mirrored ? -f.frameRot : f.frameRot;
        f.flatTurn = CXGeometry::MakeRotation(f.tiltX * kDegToRad, angY * kDegToRad, angZ * kDegToRad);
    }

    // Look and Place read the caller's descriptor, never this copy, so one module's colour or
    // bitmap cannot leak into the next. Only alpha carries over.
    XRenderDESC work = *desc;
    float alpha = desc->fAlpha;
    for (int i = 0; i < n; ++i) {
        const VXSPRITEMODULE& m = fr.pModule[i];
        const ModuleLook k = Look(f, m, alpha);
        if (!k.draw) continue;
        work.iBlend = k.blend;
        work.vColor = k.color;
        work.pBitmap = k.bitmap;
        // Built afresh for each module because DrawTexture changes the quad in place.
        tpoint q = Place(f, m, k);
        DrawTexture(&q, &work);
    }
}

void CXRender2D::DrawSprite(int id, float x, float y, float sx, float sy, int motion, int tick, XRenderDESC* desc) {
    DrawSprite(m_pSpriteBank, id, x, y, sx, sy, motion, tick, desc);
}

void CXRender2D::DrawSprite(CXSprite* bank, int id, float x, float y, float sx, float sy, int motion, int tick,
                            XRenderDESC* desc) {
    if (!bank) return;
    VXSPRITE* sprite = bank->GetAppendSDF(id);
    if (!sprite || !sprite->pMotion || sprite->nSprCount <= 0) return;
    XRenderDESC work;
    if (desc) {
        work = *desc;
    } else {
        work.fAlpha = 0;
    }
    // A motion outside the sprite is clamped here as the draw clamps it (after its message).
    const VXSPRITEMOTION& mo = sprite->pMotion[std::clamp(motion, 0, sprite->nSprCount - 1)];
    if (mo.nFrameCount <= 0) return;
    const float delay = mo.fDelay != 0 ? mo.fDelay : 1.0f;
    // Tick 25 with delay 4 and 5 frames gives 6 % 5 = frame 1. A negative tick counts as 0, and a
    // delay of 0 as 1.
    const int frame = static_cast<int>(static_cast<float>(std::max(tick, 0)) / delay) % mo.nFrameCount;
    work.iCurMotion = motion;
    // With a descriptor its own frame is drawn, and the tick has no effect.
    work.iCurFrame = desc ? desc->iCurFrame : frame;
    DrawSpriteSDF(sprite, {x, y, 0}, {0, 0, 0}, {sx, sy, 1}, &work);
}

void CXRender2D::GetCollideBox(VXSPRITE* sprite, int motion, int frame, PVRTVec3 scale, PVRTVec4& box, int index) {
    if (!sprite || !sprite->pMotion || motion < 0 || motion >= sprite->nSprCount) return;
    const VXSPRITEMOTION& mo = sprite->pMotion[motion];
    if (!mo.pFrame || frame < 0 || frame >= mo.nFrameCount) return;
    // A bad index is moved to the nearest box, whereas a bad motion or frame leaves the result
    // untouched.
    index = std::clamp(index, 0, 7);
    const VXSPRITEFRAME& fr = mo.pFrame[frame];
    const float l = static_cast<float>(fr.rcBoxLeft[index]), t = static_cast<float>(fr.rcBoxTop[index]);
    const float r = static_cast<float>(fr.rcBoxRight[index]), b = static_cast<float>(fr.rcBoxBottom[index]);
    // Edges become a corner and a size: left -20 and right 30 at scale 2 give x -40 and width 100.
    // A negative scale gives a negative size.
    box = {scale.x * l, scale.y * t, scale.x * (r - l), scale.y * (b - t)};
}

void CXRender2D::GetBoxPos(PVRTVec3& pos, PVRTVec3& size, PVRTVec4 box) {
    // Moves the caller's position by the box corner, so a second call on the same pos shifts it
    // again; size is overwritten.
    pos.x += box.x;
    pos.y += box.y;
    size = {box.z, box.w, 0};
}
