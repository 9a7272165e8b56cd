// Blend modes and textured quads: the last step of every sprite and picture draw.
#include "render/CXRender2D.h"

#include "render/CXGeometry.h"
#include "render/CXSpriteEngine.h"
#include "render/CXSurface.h"
#include "render/MyBitmap.h"
#include "render/QuadMath.h"
#include "render/XRenderDESC.h"

#include "platform/GLState.h"
#include "platform/Primitives.h"
#include "platform/Texture.h"

#include <algorithm>
#include <cmath>

// Turns a draw descriptor into one blended textured quad. DrawSprite builds the corners, resolves
// mode and tint into a local descriptor and passes both to DrawTexture, which shades the colour,
// has the vertex arrays filled, sets the blend factors and issues the draw. GetBlendColor and
// SetBlendFunc read the same mode number, so a mode's tint and its factors must be changed
// together.
PVRTVec4 CXRender2D::GetBlendColor(int mode, PVRTVec4 color, float alpha) {
    // Modes 0, 1, 3 and 5 to 19 discard the caller's colour; the remaining modes, such as 2 and 4,
    // return it unchanged.
    if (mode == 0) return {1, 1, 1, 1};
    if (mode == 1) return {1, 1, 1, 0.5f};
    if (mode == 3) return {1, 1, 1, alpha / 255.0f};
    // The mode number itself carries the opacity: 5 gives 0, 10 gives 5/15 = 0.33 and 19 gives
    // 14/15 = 0.93, so this range never reaches full opacity.
    if (mode >= 5 && mode <= 19) return {1, 1, 1, static_cast<float>(mode - 5) / 15.0f};
    return color;
}

void CXRender2D::SetBlendFunc(XRenderDESC* desc) {
    // These factors also serve a null descriptor, mode 0 and mode 2 with a colour that is neither
    // white nor black.
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
    if (desc) {
        const int m = desc->iBlend;
        const PVRTVec4& c = desc->vColor;
        // Exact comparison: a white that has been shaded even slightly no longer counts as white
        // and would lose the additive factors below.
        const bool white = c.x == 1 && c.y == 1 && c.z == 1;
        const bool black = c.x == 0 && c.y == 0 && c.z == 0;
        if (m == 1 || (m >= 5 && m <= 19)) {
            src = GL_SRC_ALPHA;
        } else if (m == 3) {
            src = GL_SRC_ALPHA, dst = GL_ONE;
        } else if (m == 2 || m == 4) {
            if (white)
                src = GL_SRC_ALPHA, dst = GL_ONE;
            else if (black)
                src = GL_ZERO;
            else if (m == 4)
                src = GL_SRC_ALPHA;
        }
    }
    plat::gl::BlendFunc(src, dst);
}

void CXRender2D::SetAlpha(XRenderDESC& desc) {
    desc.vColor = GetBlendColor(desc.iBlend, desc.vColor, desc.fAlpha);
}

void CXRender2D::DrawTexture(tpoint* quad, XRenderDESC* desc) {
    if (!quad || !desc || !desc->pBitmap || !desc->pBitmap->pTexture) return;
    const plat::Texture* texture = desc->pBitmap->pTexture;
    const float w = static_cast<float>(texture->GetPixelWidth());
    const float h = static_cast<float>(texture->GetPixelHeight());
    // An empty texture leaves before its size is passed on for the texture coordinates.
    if (w <= 0 || h <= 0) return;
    CXSurface::OnLandScape(quad);
    float uv[8], positions[8];
    unsigned char colours[16];
    PVRTVec4 colour = desc->vColor;
    if (desc->fDarken > 0) {
        // A darken value of 0.25 scales red, green and blue by 0.75; values above 1 are capped, so
        // the factor can't turn negative. Alpha is left alone, and the descriptor too, since
        // colour is a copy.
        const float k = 1 - std::min(desc->fDarken, 1.0f);
        colour.x *= k;
        colour.y *= k;
        colour.z *= k;
    }
    CXSpriteEngine::DrawTexture(w, h, desc->vUVExpand.x, desc->vUVExpand.y, quad, uv, positions, colours, colour);
    if (!texture->GetGLProgram()) return;
    // The factors come from the colour before the shade: an additive white module stays additive.
    SetBlendFunc(desc);
    plat::draw::DrawTexturedQuad(texture, positions, uv, colours);
}

void CXRender2D::DrawSprite(float x, float y, float w, float h, float srcX, float srcY, float srcW, float srcH,
                            XRenderDESC* desc, PVRTVec3 rot) {
    if (!desc || !desc->pBitmap || !desc->pBitmap->pTexture) return;
    // Mode and colour are resolved in a copy, so the caller's descriptor can be reused for the
    // next draw.
    XRenderDESC local = *desc;
    const float tw = static_cast<float>(desc->pBitmap->pTexture->GetPixelWidth());
    const float th = static_cast<float>(desc->pBitmap->pTexture->GetPixelHeight());
    // The source rectangle is cut to the texture. With srcX = -4 and srcW = 20, left becomes 0 and
    // right 16, because right is computed from the uncut srcX.
    const float left = std::max(srcX, 0.0f), top = std::max(srcY, 0.0f);
    const float right = std::min(srcX + srcW, tw), bottom = std::min(srcY + srcH, th);
    // A flip swaps the x of the two edges while their texels stay put: x = 10 and w = 20 give xl =
    // 30 and xr = 10, which mirrors the picture in place.
    const float xl = desc->bFlip ? x + w : x;
    const float xr = desc->bFlip ? x : x + w;
    tpoint q;
    q.v[0] = {xl, y, 0, left, top};
    q.v[1] = {xl, y + h, 0, left, bottom};
    q.v[2] = {xr, y + h, 0, right, bottom};
    q.v[3] = {xr, y, 0, right, top};

    // A non-zero iBlendEx overrides iBlend. The result must be stored in local, because
    // DrawTexture picks the blend factors from it.
    local.iBlend = desc->iBlendEx ? desc->iBlendEx : desc->iBlend;
    local.vColor = GetBlendColor(local.iBlend, desc->vColor, desc->fAlpha);

    const float cx = x + w / 2, cy = y + h / 2;
    // The steps don't commute: the roll turns the flat quad about its centre, the tilt then scales
    // heights around cy (60 degrees gives a factor of 0.5), and projection comes last, on the
    // final corners.
    if (rot.z != 0) quad::Rotate(q, rot.z, cx, cy);
    if (rot.x != 0) quad::SquashY(q, std::cos(rot.x * quad::kDegToRad), cy);
    if (desc->bProjection)
        for (tvertex& v : q.v) {
            v.x = CXGeometry::PROJ_X(v.x, desc->fProjectionZ);
            v.y = CXGeometry::PROJ_Y(v.y, desc->fProjectionZ);
        }
    DrawTexture(&q, &local);
}
