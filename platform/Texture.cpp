/*
 * Creates GL textures from raw RGBA pixels or Image objects, and records their opacity and content
 * box, which the sprite batch reads to skip blending and trim clear margins. Both creation paths
 * start with NewTexture, which leaves the new name bound for the upload that follows. Lifetime is
 * by reference count: Release deletes the object at zero, and the destructor lets go of the alpha
 * texture it retained.
 */
#include "platform/Texture.h"

#include "platform/GLState.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteBatch.h"

#include <cstring>

namespace plat {

namespace {

constexpr GLenum kETC1Format = 0x8D64; // GL_ETC1_RGB8_OES

bool HasETC1Upload() {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return ext && std::strstr(ext, "GL_OES_compressed_ETC1_RGB8_texture");
}

GLuint NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    gl::BindTexture2D(name);
    // Pictures need not be powers of two: no mipmaps, clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are uploaded without padding. Under GL's default alignment of 4, an RGB row 5 texels
    // wide (15 bytes) would be read as 16, shearing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return name;
}

// The box of the texels that are not wholly zero. Rows wholly zero at the top and the bottom are
// passed whole; a row in between is read from each end only up to the columns already in the box.
Texture::TexelBox ContentBox(const unsigned char* rgba, int width, int height) {
    // All four bytes count, not alpha alone: a texel with colour but zero alpha still changes the
    // destination under an additive or premultiplied blend.
    auto zero = [&](int x, int y) {
        const unsigned char* t = rgba + 4 * (size_t(y) * size_t(width) + size_t(x));
        return (t[0] | t[1] | t[2] | t[3]) == 0;
    };
    auto rowZero = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (!zero(x, y)) return false;
        return true;
    };
    Texture::TexelBox box;
    int y0 = 0;
    while (y0 < height && rowZero(y0))
        ++y0;
    if (y0 == height) return box; // every texel is zero
    int y1 = height;
    // Needs no lower bound: row y0 holds a nonzero texel, so the loop stops at y0 + 1 at the
    // latest.
    while (rowZero(y1 - 1))
        --y1;
    int x0 = width, x1 = 0;
    for (int y = y0; y < y1; ++y) {
        // The right edge is exclusive. In a picture 8 wide, a first row with content in columns 2
        // to 5 gives x0 = 2 and x1 = 6; the next row then reads at most columns 0 and 1 from the
        // left, 7 and 6 from the right.
        for (int x = 0; x < x0; ++x)
            if (!zero(x, y)) {
                x0 = x;
                break;
            }
        for (int x = width - 1; x >= x1; --x)
            if (!zero(x, y)) {
                x1 = x + 1;
                break;
            }
    }
    return {x0, y0, x1, y1};
}

} // namespace

TexturePixelFormat Texture::s_defaultFormat = TexturePixelFormat::Auto;
bool Texture::s_compressedUpload = true;

Texture* Texture::CreateWithRGBA(const unsigned char* rgba, int width, int height, bool premultiplied,
                                 bool drawnInto) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture* t = new Texture;
    t->m_name = NewTexture();
    t->m_width = width;
    t->m_height = height;
    t->m_premultiplied = premultiplied;
    // The whole picture counts as content unless a scan below narrows it. Textures without pixels
    // or drawn into later keep this, since their final texels are not known here.
    t->m_content = {0, 0, width, height};
    if (rgba && !drawnInto) {
        const size_t texels = size_t(width) * size_t(height);
        size_t i = 0;
        // Stops at the first texel that is not fully opaque; only then is the box scan worthwhile,
        // as an opaque picture has no zero texels.
        while (i < texels && rgba[4 * i + 3] == 255)
            ++i;
        t->m_opaque = i == texels;
        if (!t->m_opaque) t->m_content = ContentBox(rgba, width, height);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

Texture* Texture::CreateWithImage(const Image& image) {
    switch (image.GetFormat()) {
    case Image::Format::RGBA8888:
        return CreateWithRGBA(image.GetData().data(), image.GetWidth(), image.GetHeight(),
                              image.HasPremultipliedAlpha());
    case Image::Format::ETC1: break;
    case Image::Format::None: return nullptr;
    }
    Texture* t = new Texture;
    t->m_name = NewTexture();
    t->m_width = image.GetWidth();
    t->m_height = image.GetHeight();
    t->m_etc1 = true;
    t->m_opaque = true; // ETC1 holds colour only
    t->m_content = {0, 0, t->m_width, t->m_height};
    if (s_compressedUpload && HasETC1Upload()) {
        // Clears errors left by earlier calls, which the check after the upload would otherwise
        // take for a failure of this one.
        while (glGetError() != GL_NO_ERROR) {
        }
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, kETC1Format, t->m_width, t->m_height, 0,
                               GLsizei(image.GetData().size()), image.GetData().data());
        t->m_compressed = glGetError() == GL_NO_ERROR;
    }
    // Reached when compressed upload is switched off, unsupported or refused by the driver; the
    // texture then holds plain RGB.
    if (!t->m_compressed) {
        std::vector<unsigned char> rgb = image.DecodeToRGB();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, t->m_width, t->m_height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    }
    return t;
}

Texture::~Texture() {
    if (m_alpha) m_alpha->Release();
    gl::DeleteTexture(m_name);
}

void Texture::Release() {
    if (--m_refCount == 0) delete this;
}

void Texture::SetAlphaTexture(Texture* alpha) {
    if (alpha == m_alpha) return;
    // Retained before the old one is released, since destroying the old texture could drop the
    // last reference to the new one if it was its own alpha texture.
    if (alpha) alpha->Retain();
    if (m_alpha) m_alpha->Release();
    m_alpha = alpha;
    if (m_alpha) m_alpha->SetFilter(m_filter);
}

void Texture::SetFilter(TextureFilter filter) {
    m_filter = filter;
    draw::FlushSpriteBatch(); // gathered quads were meant with the old filter
    GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    gl::BindTexture2D(m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    if (m_alpha) m_alpha->SetFilter(filter);
}

} // namespace plat
