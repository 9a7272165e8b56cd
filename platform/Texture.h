// A GL texture with its pixel size, the program it is drawn with and an optional alpha texture.
#pragma once

#include <GLES2/gl2.h>

#include <string>

namespace plat {

class GLProgram;
class Image;

enum class TextureFilter { Linear, Nearest };
// Pixel format for new textures; only the automatic choice (the file's own format) exists here.
enum class TexturePixelFormat { Auto };

class Texture {
public:
    // A texture of an RGBA8888 picture (top row first). Holds one reference. Needs a current context.
    // drawnInto: texels are written later (a glyph page), so nothing is known of them from rgba.
    static Texture* CreateWithRGBA(const unsigned char* rgba, int width, int height, bool premultiplied,
                                   bool drawnInto = false);
    // A texture of a decoded image: ETC1 is uploaded compressed where the GL offers
    // GL_OES_compressed_ETC1_RGB8_texture, else decoded in software. Null for an empty image.
    static Texture* CreateWithImage(const Image& image);

    // Off: ETC1 is always decoded in software (tests compare both paths). On by default.
    static void SetCompressedUploadEnabled(bool on) { s_compressedUpload = on; }

    static void SetDefaultPixelFormat(TexturePixelFormat format) { s_defaultFormat = format; }
    static TexturePixelFormat GetDefaultPixelFormat() { return s_defaultFormat; }

    // Reference counting: Release deletes the GL texture at zero (and releases the alpha texture).
    void Retain() { ++m_refCount; }
    void Release();
    int GetReferenceCount() const { return m_refCount; }

    int GetPixelWidth() const { return m_width; }
    int GetPixelHeight() const { return m_height; }
    GLuint GetName() const { return m_name; }
    bool HasPremultipliedAlpha() const { return m_premultiplied; }
    bool IsETC1() const { return m_etc1; }
    // Every texel is fully opaque as uploaded (ETC1 always; RGBA when no alpha is below 255). Textures
    // drawn into later (the glyph atlas) start transparent, so they never count as opaque.
    bool IsOpaque() const { return m_opaque; }
    // The texels that are not wholly zero (all four channels 0), as columns x0..x1 and rows y0..y1
    // (ends excluded, row 0 the picture's top row); the whole texture when that is not known (ETC1,
    // textures drawn into later), empty when every texel is zero. A blend that keeps the destination
    // for a zero source draws nothing outside it.
    struct TexelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    const TexelBox& GetContentBox() const { return m_content; }
    // True when the ETC1 blocks went to GL compressed (not decoded in software).
    bool IsCompressedUpload() const { return m_compressed; }

    // The program drawing uses; not owned (programs live in the program cache). Null draws nothing.
    GLProgram* GetGLProgram() const { return m_program; }
    void SetGLProgram(GLProgram* program) { m_program = program; }

    // The texture bound on unit 1 when this one is drawn; retained; null detaches.
    Texture* GetAlphaTexture() const { return m_alpha; }
    void SetAlphaTexture(Texture* alpha);

    // Minifying and magnifying filter (the alpha texture follows).
    void SetFilter(TextureFilter filter);
    TextureFilter GetFilter() const { return m_filter; }

    // The file it was made from ("" for textures made from memory).
    const std::string& GetPath() const { return m_path; }
    void SetPath(const std::string& path) { m_path = path; }

private:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static TexturePixelFormat s_defaultFormat;
    static bool s_compressedUpload;
    GLuint m_name = 0;
    int m_width = 0, m_height = 0;
    int m_refCount = 1;
    bool m_premultiplied = false;
    bool m_etc1 = false;
    bool m_opaque = false;
    bool m_compressed = false;
    TexelBox m_content;
    TextureFilter m_filter = TextureFilter::Linear;
    GLProgram* m_program = nullptr;
    Texture* m_alpha = nullptr;
    std::string m_path;
};

} // namespace plat
