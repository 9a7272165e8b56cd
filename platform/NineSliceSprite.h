// A picture stretched to any size in nine parts: corners kept, edges stretched one way, centre both.
#pragma once

#include "platform/Node.h"
#include "platform/Types.h"

#include <string>

namespace plat {

class Texture;

class NineSliceSprite : public Node {
public:
    // A sprite of an image file through the texture cache. Holds one reference. Null (logged by the
    // cache) when the file cannot be loaded.
    static NineSliceSprite* Create(const std::string& file);

    // The parts: insets in texture pixels from each side. Zero insets (the default) take a third of
    // the picture on every side.
    void SetCapInsets(float left, float right, float top, float bottom);

    // Where and how large, in design units, y up: the lower-left corner and the size.
    void SetRect(Rect rect) { m_rect = rect; }
    Rect GetRect() const { return m_rect; }
    void SetColor(Color4B color) { m_color = color; }

    Texture* GetTexture() const { return m_texture; }

    // Draws now with the current projection and blend factors.
    void Draw() override;

private:
    NineSliceSprite() = default;
    ~NineSliceSprite() override;

    Texture* m_texture = nullptr; // retained
    float m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    Rect m_rect;
    Color4B m_color;
};

} // namespace plat
