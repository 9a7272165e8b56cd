// The demo package's art where the battle and the lobby lay covers, plates and captions of their own over it: the
// skill buttons' cool-down covers over their pictures, the result screen's plates that the field must not show
// through, and the bottom row's captions under their pictures, in both languages.
#include "platform/FileUtils.h"
#include "platform/FontFace.h"
#include "platform/Image.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SpriteDeleter {
    void operator()(VXSPRITE* s) const { CXSprite::ReleaseSDF(s); }
};
using SpritePtr = std::unique_ptr<VXSPRITE, SpriteDeleter>;

// Left, right, top, bottom in screen points.
struct Span {
    float left, right, top, bottom;
    bool Meets(const Span& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // Within a hundredth of a point: the spans are sums of scaled floats.
    bool Holds(const Span& o) const {
        constexpr float e = 0.01f;
        return left <= o.left + e && o.right <= right + e && top <= o.top + e && o.bottom <= bottom + e;
    }
};

std::ostream& operator<<(std::ostream& out, const Span& s) {
    return out << "[" << s.left << ", " << s.right << "] x [" << s.top << ", " << s.bottom << "]";
}

class HudArt : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testing_support::PackageDir();
        ASSERT_TRUE(fs::exists(fs::path(m_dir) / "manifest.txt")) << "the build makes the package first";
        plat::files::SetSearchPaths({m_dir});
    }
    void TearDown() override { plat::files::Reset(); }

    static SpritePtr Sheet(const std::string& name) {
        SpritePtr s(new VXSPRITE{});
        s->SetDefaults();
        if (!CXTextureLoader::SDF(name, s.get(), 0, 0)) return nullptr;
        return s;
    }

    plat::Image Texture(const std::string& name) const {
        std::ifstream in(fs::path(m_dir) / (name + ".png"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        plat::Image image;
        if (!image.InitWithData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), name, true))
            return {};
        return image;
    }

    // Where a frame's modules lie on the screen, drawn at (x, y) and scale.
    static std::vector<Span> Modules(const VXSPRITE& s, int motion, int frame, float x, float y, float scale) {
        std::vector<Span> out;
        const VXSPRITEFRAME& f = s.pMotion[motion].pFrame[frame];
        for (int i = 0; i < f.nModuleCount; ++i) {
            const VXSPRITEMODULE& m = f.pModule[i];
            const float w = float(m.iSrcX2 - m.iSrcX1) * float(100 + m.iScaleW) / 100;
            const float h = float(m.iSrcY2 - m.iSrcY1) * float(100 + m.iScaleH) / 100;
            const float l = float(m.iDstX + f.iOffsetX), t = float(m.iDstY + f.iOffsetY);
            out.push_back({x + scale * l, x + scale * (l + w), y + scale * t, y + scale * (t + h)});
        }
        return out;
    }

    static Span Bounds(const std::vector<Span>& spans) {
        Span b{1e9f, -1e9f, 1e9f, -1e9f};
        for (const Span& s : spans)
            b = {std::min(b.left, s.left), std::max(b.right, s.right), std::min(b.top, s.top),
                 std::max(b.bottom, s.bottom)};
        return b;
    }

    static Span TouchBox(VXSPRITE& s, int motion, int frame, float x, float y, float scale) {
        PVRTVec4 box{0, 0, 0, 0};
        CXRender2D::GetCollideBox(&s, motion, frame, PVRTVec3{scale, scale, 1}, box, 0);
        return {x + box.x, x + box.x + box.z, y + box.y, y + box.y + box.w};
    }

    std::string m_dir;
};

// A base's skill buttons as the battle lays them, in the order it draws them (the blast, the bolt, the move), at
// both base layouts: the move at (1032, 515, scale 0.6) above the bolt, or, for the lifting base, at (1030, 575,
// 0.7), 20 points right of the bolt. A button's cool-down cover is the whole cover texture (sprite 785) at its
// scale centred on its point. In every frame each picture lies under its own cover, no cover drawn after a
// picture darkens it, and the touch boxes (each over its picture) stay apart and take the taps the play-throughs
// make: 990,600 and 1010,585 fire the bolt, 1030,575 moves the lifting base. The covers were 56-point squares
// while the bolt's and the move's pictures lay left and right of their points, so the move's cover lay over the
// bolt.
TEST_F(HudArt, EachSkillButtonsCoolDownCoverLiesOverItsOwnPicture) {
    SpritePtr s = Sheet("ui_battle12");
    ASSERT_TRUE(s);
    const plat::Image cover = Texture("ui_battle12_03");
    ASSERT_GT(cover.GetWidth(), 0);
    struct Place {
        int motion, frames;
        float x, y, scale;
        std::vector<std::pair<float, float>> taps;
    };
    const std::vector<std::vector<Place>> layouts = {{{2, 2, 1085, 565, 0.7f, {{1085, 565}}},
                                                      {3, 2, 1010, 585, 0.7f, {{990, 600}, {1010, 585}}},
                                                      {10, 3, 1032, 515, 0.6f, {}}},
                                                     {{2, 2, 1085, 565, 0.7f, {{1085, 565}}},
                                                      {3, 2, 1010, 585, 0.7f, {{990, 600}, {1010, 585}}},
                                                      {10, 3, 1030, 575, 0.7f, {{1030, 575}}}}};
    for (size_t layout = 0; layout < layouts.size(); ++layout) {
        const std::vector<Place>& buttons = layouts[layout];
        std::vector<Span> covers, pictures, boxes;
        for (const Place& p : buttons) {
            const float w = float(cover.GetWidth()) * p.scale, h = float(cover.GetHeight()) * p.scale;
            covers.push_back({p.x - w / 2, p.x + w / 2, p.y - h / 2, p.y + h / 2});
        }
        for (int frame = 0; frame < 3; ++frame) {
            pictures.clear();
            boxes.clear();
            for (size_t i = 0; i < buttons.size(); ++i) {
                const Place& p = buttons[i];
                SCOPED_TRACE(testing::Message() << "layout " << layout << " motion " << p.motion << " frame " << frame);
                const int shown = std::min(frame, p.frames - 1);
                ASSERT_LT(p.motion, s->nSprCount);
                ASSERT_GE(s->pMotion[p.motion].nFrameCount, p.frames);
                pictures.push_back(Bounds(Modules(*s, p.motion, shown, p.x, p.y, p.scale)));
                boxes.push_back(TouchBox(*s, p.motion, shown, p.x, p.y, p.scale));
                EXPECT_TRUE(covers[i].Holds(pictures[i]))
                    << "the cover " << covers[i] << " leaves out the picture " << pictures[i];
                EXPECT_TRUE(boxes[i].Holds(pictures[i]))
                    << "the touch box " << boxes[i] << " leaves out the picture " << pictures[i];
                for (const auto& [x, y] : p.taps)
                    EXPECT_TRUE(boxes[i].Holds({x, x, y, y})) << "a tap at " << x << "," << y << " misses " << boxes[i];
            }
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    EXPECT_FALSE(covers[j].Meets(pictures[i]))
                        << "layout " << layout << " frame " << frame << ": button " << j << "'s cover " << covers[j]
                        << " darkens button " << i << "'s picture " << pictures[i];
                    EXPECT_FALSE(boxes[i].Meets(boxes[j]))
                        << "layout " << layout << " frame " << frame << ": the touch boxes " << boxes[i] << " and "
                        << boxes[j] << " meet";
                }
        }
    }
}

// The result screen draws its gold-and-gem plate (ui_battle03_01 motion 3 frame 0) and its table's back (motion 4
// frame 0) at blend 16, 73 % alpha: at every point of a plate the field keeps less than a 255th of its light
// under the plate's modules laid one over another. One layer let a hero's body and its caption show through.
TEST_F(HudArt, TheResultScreensPlatesHideTheField) {
    SpritePtr s = Sheet("ui_battle03_01");
    ASSERT_TRUE(s);
    const plat::Image texture = Texture("ui_battle03_01");
    ASSERT_EQ(texture.GetFormat(), plat::Image::Format::RGBA8888);
    const float alpha = float(16 - 5) / 15; // the renderer's blend modes 5..19
    const VXSPRITEFRAME* frames[] = {&s->pMotion[3].pFrame[0], &s->pMotion[4].pFrame[0]};
    for (const VXSPRITEFRAME* f : frames) {
        SCOPED_TRACE(f == frames[0] ? "the gold-and-gem plate" : "the table's back");
        const std::vector<Span> modules = Modules(*s, f == frames[0] ? 3 : 4, 0, 0, 0, 1);
        ASSERT_FALSE(modules.empty());
        const Span plate = Bounds(modules);
        double worst = 0;
        for (float y = plate.top + 0.5f; y < plate.bottom; y += 2)
            for (float x = plate.left + 0.5f; x < plate.right; x += 2) {
                double through = 1;
                for (int i = 0; i < f->nModuleCount; ++i) {
                    const Span& at = modules[size_t(i)];
                    if (x < at.left || x >= at.right || y < at.top || y >= at.bottom) continue;
                    const VXSPRITEMODULE& m = f->pModule[i];
                    const int u = m.iSrcX1 + int((x - at.left) * float(m.iSrcX2 - m.iSrcX1) / (at.right - at.left));
                    const int v = m.iSrcY1 + int((y - at.top) * float(m.iSrcY2 - m.iSrcY1) / (at.bottom - at.top));
                    const unsigned char a =
                        texture.GetData()[(size_t(v) * size_t(texture.GetWidth()) + size_t(u)) * 4 + 3];
                    through *= 1 - alpha * float(a) / 255;
                }
                worst = std::max(worst, through);
            }
        EXPECT_LT(worst, 1.0 / 255) << "the field shows through at " << worst * 100 << " %";
    }
}

// The lobby's and the pause menu's bottom row (scale 1.1 at y 565): each caption, centred 23 points below its
// button, in English (Lilita One) and in Korean (Nanum Gothic at 0.92 of the size), at the size the row draws it
// (40 x the scale; the boosters' and the defence's 36 x the scale from eight characters), as wide as its font's
// advances and as tall as its line with the outline of 2, lies below its own picture, clear of the pictures beside
// it and at least a letter's height (the drawn size) from the captions beside it. "HEROES" covered the lower third
// of its helmet, and "BATTLESHIPS" ran up to "DEFENCE".
TEST_F(HudArt, TheBottomRowsCaptionsStayClearOfThePicturesAndOfEachOther) {
    SpritePtr s = Sheet("ui_battle01");
    ASSERT_TRUE(s);
    struct Button {
        float x;
        int motion, line;
        bool bLongRule;
    };
    const Button row[] = {
        {140, 33, 2, false}, {290, 48, 28, true}, {440, 2, 1, true}, {590, 3, 15, false}, {740, 4, 3, false}};
    constexpr float y = 565, scale = 1.1f, outline = 2;
    CXSystemFiles files;
    files.SetTrace(false);
    int slot = 0;
    files.SetLanguageCodeSource([&slot] { return slot; });
    files.LoadFileTXT("context13", 12);
    std::vector<Span> pictures;
    for (const Button& b : row)
        pictures.push_back(Bounds(Modules(*s, b.motion, 0, b.x, y, scale)));
    for (slot = 0; slot <= 1; ++slot) {
        const auto face = plat::FontFace::Open(
            (fs::path(m_dir) / "fonts" / (slot == 0 ? "LilitaOne-Regular.ttf" : "NanumGothicBold.ttf")).string());
        ASSERT_NE(face, nullptr);
        std::vector<Span> captions;
        std::vector<float> sizes;
        for (const Button& b : row) {
            const std::string text = files.GetGameUIFileTXT(12, b.line);
            ASSERT_FALSE(text.empty());
            const float asked = scale * (b.bLongRule && CXSystemFilesText::GetConvertStringLength(text) >= 8 ? 36 : 40);
            const float drawn = asked * (slot == 0 ? 1 : 0.92f) * 0.55f;
            const int size64 = int(std::lround(drawn * 64));
            float w = 2 * outline;
            for (size_t i = 0; i < text.size();) {
                const unsigned char c = static_cast<unsigned char>(text[i]);
                const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                char32_t code = n == 1 ? c : c & (0x3F >> (n - 1));
                for (int k = 1; k < n && i + size_t(k) < text.size(); ++k)
                    code = code << 6 | (text[i + size_t(k)] & 0x3F);
                w += face->GetAdvance(code, size64);
                i += size_t(n);
            }
            const float h = face->GetLineHeight(size64) + 2 * outline;
            captions.push_back({b.x - w / 2, b.x + w / 2, y + 23 - h / 2, y + 23 + h / 2});
            sizes.push_back(drawn);
        }
        for (size_t i = 0; i < std::size(row); ++i) {
            SCOPED_TRACE(testing::Message() << "language slot " << slot << ", the caption at x " << row[i].x << " "
                                            << files.GetGameUIFileTXT(12, row[i].line) << " " << captions[i]);
            EXPECT_LE(pictures[i].bottom, captions[i].top) << "over its picture " << pictures[i];
            for (size_t j = 0; j < std::size(row); ++j) {
                if (j == i) continue;
                EXPECT_FALSE(captions[i].Meets(pictures[j])) << "over the picture at x " << row[j].x;
                if (j == i + 1) {
                    EXPECT_GE(captions[j].left - captions[i].right, std::max(sizes[i], sizes[j]))
                        << "beside the caption " << files.GetGameUIFileTXT(12, row[j].line) << " " << captions[j];
                }
            }
        }
    }
}

} // namespace
