/*
 * Cuts a picture into three columns and three rows and draws the cells as textured quads that fill
 * a rectangle. Create takes the texture from the cache and holds a reference that the destructor
 * gives back. Insets and rectangle are merely stored; Draw works out the grid from them anew and
 * uses the rectangle as it stands, with no offset from a parent node.
 */
#include "platform/NineSliceSprite.h"

#include "platform/GLProgramCache.h"
#include "platform/Primitives.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"

#include <algorithm>

namespace plat {

NineSliceSprite* NineSliceSprite::Create(const std::string& file) {
    Texture* texture = TextureCache::Get().AddImage(file);
    if (!texture) return nullptr;
    auto* sprite = new NineSliceSprite;
    texture->Retain();
    sprite->m_texture = texture;
    // The program is set on the texture, which other users of the cached image share, so one
    // already there is kept.
    if (!texture->GetGLProgram())
        texture->SetGLProgram(GLProgramCache::Get().GetProgram(
            texture->GetAlphaTexture() ? kProgramETC1Alpha : kProgramPositionTextureColor));
    sprite->m_rect = {0, 0, float(texture->GetPixelWidth()), float(texture->GetPixelHeight())};
    return sprite;
}

NineSliceSprite::~NineSliceSprite() {
    if (m_texture) m_texture->Release();
}

void NineSliceSprite::SetCapInsets(float left, float right, float top, float bottom) {
    m_left = std::max(0.0f, left);
    m_right = std::max(0.0f, right);
    m_top = std::max(0.0f, top);
    m_bottom = std::max(0.0f, bottom);
}

void NineSliceSprite::Draw() {
    if (!m_texture || m_rect.width <= 0 || m_rect.height <= 0) return;
    const float tw = float(m_texture->GetPixelWidth()), th = float(m_texture->GetPixelHeight());
    float l = m_left, r = m_right, t = m_top, b = m_bottom;
    // Thirds apply when all four insets are zero. With just left and right set, t and b stay 0,
    // the outer rows have no height and are skipped below, and the picture is cut into three
    // columns.
    if (l + r <= 0 && t + b <= 0) l = r = tw / 3, t = b = th / 3;
    // Caps larger than the picture or the box are scaled down to fit, so parts never overlap.
    if (l + r > tw) l = r = tw / 2;
    if (t + b > th) t = b = th / 2;
    // Insets of 20 and 20 in a box 30 wide give sx = 30 / 40 = 0.75: both caps become 15 wide and
    // the middle column vanishes.
    float sx = l + r > m_rect.width ? m_rect.width / (l + r) : 1;
    float sy = t + b > m_rect.height ? m_rect.height / (t + b) : 1;

    // Column and row edges on the screen (x left to right, y bottom to top) and in the picture
    // (u left to right, v top to bottom, as the rows were uploaded).
    const float xs[4] = {m_rect.x, m_rect.x + l * sx, m_rect.x + m_rect.width - r * sx, m_rect.x + m_rect.width};
    const float ys[4] = {m_rect.y, m_rect.y + b * sy, m_rect.y + m_rect.height - t * sy, m_rect.y + m_rect.height};
    // Taken from the insets before sx and sy, so a shrunk cap still shows its whole part of the
    // picture.
    const float us[4] = {0, l / tw, 1 - r / tw, 1};
    const float vs[4] = {1, 1 - b / th, t / th, 0};
    unsigned char colors[16];
    for (int i = 0; i < 4; ++i) {
        colors[i * 4] = m_color.r;
        colors[i * 4 + 1] = m_color.g;
        colors[i * 4 + 2] = m_color.b;
        colors[i * 4 + 3] = m_color.a;
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const float pos[8] = {xs[col], ys[row],     xs[col + 1], ys[row],
                                  xs[col], ys[row + 1], xs[col + 1], ys[row + 1]};
            const float tex[8] = {us[col], vs[row],     us[col + 1], vs[row],
                                  us[col], vs[row + 1], us[col + 1], vs[row + 1]};
            draw::DrawTexturedQuad(m_texture, pos, tex, colors);
        }
}

} // namespace plat
