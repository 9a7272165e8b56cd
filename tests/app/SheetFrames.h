// The package's sprite frames as a traced run of the desktop program draws them: where a frame's modules lie,
// whether a frame is one of its sheet's plain cells with a sign, and where the drawn texts lie against them.
#pragma once

#include "DesktopProgram.h"

#include "platform/FileUtils.h"
#include "platform/FontFace.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace desktop_test {

// The package's files for the loaders while it lives.
struct XPackageFiles {
    XPackageFiles() { plat::files::SetSearchPaths({testing_support::PackageDir()}); }
    ~XPackageFiles() { plat::files::Reset(); }
    XPackageFiles(const XPackageFiles&) = delete;
    XPackageFiles& operator=(const XPackageFiles&) = delete;
};

// The game draws at 0.55 of the size it asks for, with Lilita One's outline of 2 around the text.
constexpr float c_fDrawnSize = 0.55f, c_fOutline = 2;

inline float TextWidth(plat::FontFace& face, const std::string& text, float size) {
    const int size64 = int(std::lround(size * c_fDrawnSize * 64));
    float w = 0;
    for (unsigned char c : text) w += face.GetAdvance(char32_t(c), size64);
    return w + 2 * c_fOutline;
}

inline float TextHeight(plat::FontFace& face, float size) {
    return face.GetLineHeight(int(std::lround(size * c_fDrawnSize * 64))) + 2 * c_fOutline;
}

struct XSpan {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool Overlaps(const XSpan& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// One module of a frame: where it lies in frame points and where its picture lies in the texture.
struct XFrameModule {
    XSpan at;
    int srcX = 0, srcY = 0;
    int srcW = 0, srcH = 0;
    bool flipH = false, flipV = false;
};

// The modules of a sheet's frame; none when the sheet or the frame is missing (an XPackageFiles must live).
inline std::vector<XFrameModule> FrameModules(const std::string& sheet, int motion, int frame) {
    auto* s = new VXSPRITE{};
    s->SetDefaults();
    std::vector<XFrameModule> modules;
    if (CXTextureLoader::SDF(sheet, s, 0, 0) && motion < s->nSprCount && frame < s->pMotion[motion].nFrameCount) {
        const VXSPRITEFRAME& f = s->pMotion[motion].pFrame[frame];
        for (int i = 0; i < f.nModuleCount; ++i) {
            const VXSPRITEMODULE& m = f.pModule[i];
            const float w = float(m.iSrcX2 - m.iSrcX1) * float(100 + m.iScaleW) / 100;
            const float h = float(m.iSrcY2 - m.iSrcY1) * float(100 + m.iScaleH) / 100;
            const float x = float(m.iDstX + f.iOffsetX), y = float(m.iDstY + f.iOffsetY);
            modules.push_back({{x, x + w, y, y + h}, m.iSrcX1, m.iSrcY1, m.iSrcX2 - m.iSrcX1, m.iSrcY2 - m.iSrcY1,
                               m.bFlipH != 0, m.bFlipV != 0});
        }
    }
    CXSprite::ReleaseSDF(s);
    return modules;
}

// Collision box n of a sheet's frame, in frame points; empty when the sheet or the frame is missing.
inline XSpan FrameBox(const std::string& sheet, int motion, int frame, int n) {
    auto* s = new VXSPRITE{};
    s->SetDefaults();
    XSpan box;
    if (CXTextureLoader::SDF(sheet, s, 0, 0) && motion < s->nSprCount && frame < s->pMotion[motion].nFrameCount) {
        const VXSPRITEFRAME& f = s->pMotion[motion].pFrame[frame];
        box = {float(f.rcBoxLeft[n]), float(f.rcBoxRight[n]), float(f.rcBoxTop[n]), float(f.rcBoxBottom[n])};
    }
    CXSprite::ReleaseSDF(s);
    return box;
}

// The left, right, top and bottom of a frame's modules, in frame points.
inline XSpan FrameSpan(const std::string& sheet, int motion, int frame) {
    const std::vector<XFrameModule> modules = FrameModules(sheet, motion, frame);
    if (modules.empty()) return {};
    XSpan span{1e9f, -1e9f, 1e9f, -1e9f};
    for (const XFrameModule& m : modules) {
        span.left = std::min(span.left, m.at.left);
        span.right = std::max(span.right, m.at.right);
        span.top = std::min(span.top, m.at.top);
        span.bottom = std::max(span.bottom, m.at.bottom);
    }
    return span;
}

// The share of the points of a frame's span (every other point) that one of its modules shows with an opaque
// texel: 1 for a panel that hides whatever lies under it, less where a see-through fill or a picture with clear
// corners lets it show. 0 when the frame or its texture is missing (an XPackageFiles must live).
inline double OpaqueShare(const std::string& sheet, int motion, int frame) {
    const std::vector<XFrameModule> modules = FrameModules(sheet, motion, frame);
    const plat::Image texture = ReadPicture(testing_support::PackageDir() + "/" + sheet + ".png");
    if (modules.empty() || texture.GetWidth() == 0) return 0;
    const XSpan span = FrameSpan(sheet, motion, frame);
    int opaque = 0, all = 0;
    for (float y = span.top + 0.5f; y < span.bottom; y += 2)
        for (float x = span.left + 0.5f; x < span.right; x += 2) {
            ++all;
            for (const XFrameModule& m : modules) {
                if (x < m.at.left || x >= m.at.right || y < m.at.top || y >= m.at.bottom) continue;
                int u = int((x - m.at.left) * float(m.srcW) / (m.at.right - m.at.left));
                int v = int((y - m.at.top) * float(m.srcH) / (m.at.bottom - m.at.top));
                if (m.flipH) u = m.srcW - 1 - u;
                if (m.flipV) v = m.srcH - 1 - v;
                const size_t at = (size_t(m.srcY + v) * size_t(texture.GetWidth()) + size_t(m.srcX + u)) * 4 + 3;
                if (at < texture.GetData().size() && texture.GetData()[at] == 255) {
                    ++opaque;
                    break;
                }
            }
        }
    return all ? double(opaque) / all : 0;
}

// The touch box (box 0) of a sheet's frame at touchScale, as the game reads it, covers the picture of another frame
// of the motion drawn at drawnScale on the same point.
inline void ExpectTouchCovers(const std::string& sheet, int motion, int touchFrame, float touchScale, int drawnFrame,
                              float drawnScale) {
    SCOPED_TRACE(sheet + " motion " + std::to_string(motion) + " frame " + std::to_string(touchFrame));
    auto* s = new VXSPRITE{};
    s->SetDefaults();
    PVRTVec4 box{0, 0, 0, 0};
    if (CXTextureLoader::SDF(sheet, s, 0, 0)) CXRender2D::GetCollideBox(s, motion, touchFrame, PVRTVec3(touchScale, touchScale, touchScale), box, 0);
    CXSprite::ReleaseSDF(s);
    const XSpan picture = FrameSpan(sheet, motion, drawnFrame);
    ASSERT_GT(box.z, 0) << "no touch box";
    ASSERT_LT(picture.left, picture.right) << "no picture";
    EXPECT_LE(box.x, picture.left * drawnScale);
    EXPECT_GE(box.x + box.z, picture.right * drawnScale);
    EXPECT_LE(box.y, picture.top * drawnScale);
    EXPECT_GE(box.y + box.w, picture.bottom * drawnScale);
}

// A UI sheet's texture starts with its grid of 4 x 4 cells of 64 points, each a plain tile with a sign, an effect
// sheet's ("fx_...") with its 2 x 2 cells of plain rings; the pictures, plates and words the frames show lie in
// strips below it. A cut-scene sheet's ("ui_scene...") plain cells (a labelled picture, numbered marks, a worded
// tile) fill its first 512 x 512. An item sheet's ("item...") plain cells are the two 32-point squares of its top
// row, its pictures the row below. True when the frame shows a cell.
inline bool IsSignTile(const std::string& sheet, int motion, int frame) {
    const std::vector<XFrameModule> modules = FrameModules(sheet, motion, frame);
    const bool bItem = sheet.rfind("item", 0) == 0;
    const int grid = sheet.rfind("fx_", 0) == 0 ? 128 : sheet.rfind("ui_scene", 0) == 0 ? 512 : bItem ? 64 : 256;
    const int rows = bItem ? 32 : grid;
    return std::any_of(modules.begin(), modules.end(),
                       [grid, rows](const XFrameModule& m) { return m.srcX < grid && m.srcY < rows; });
}

// A caption as the trace names it ("at X,Y size S") and the plate it is written on: a sheet's frame drawn at
// (plateX, plateY) and scale.
struct XCaption {
    const char* where;
    float x, size;
    int align; // 0 from x rightwards, 1 centred on x, 2 ending at x
    const char* sheet;
    int motion, frame;
    float plateX, scale;
    // Where a text's line also has to stay inside the plate from top to bottom: its y and the plate's y.
    float y = 0, plateY = 0;
    int valign = 1; // 1 centred on y, 0 from y downwards
    float scaleY = 0; // the plate's scale from top to bottom where it differs from its scale across
};

// The box a drawn text of a caption covers, in screen points; from top to bottom only where plateY is given.
inline XSpan CaptionBox(plat::FontFace& face, const XCaption& c, const std::string& text) {
    const float w = TextWidth(face, text, c.size), h = TextHeight(face, c.size);
    const float from = c.align == 1 ? c.x - w / 2 : c.align == 2 ? c.x - w : c.x;
    const float top = c.valign == 0 ? c.y : c.y - h / 2;
    return {from, from + w, top, top + h};
}

// Each drawn text at a caption's place and size, once.
inline std::vector<std::string> DrawnAt(const std::vector<std::string>& lines, const std::string& where) {
    std::vector<std::string> texts;
    const std::string key = " draw text: ";
    for (const std::string& line : lines) {
        const size_t at = line.find(key);
        if (at == std::string::npos || line.find(" " + where + " \"", at) == std::string::npos) continue;
        const size_t open = line.find('"', at), close = line.rfind('"');
        const std::string text = line.substr(open + 1, close - open - 1);
        if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    }
    return texts;
}

// Every text drawn at the caption's place lies inside its plate's modules, and clear of the plate's module
// `clearOf` (its picture) when that is not negative.
inline void ExpectFits(const std::vector<std::string>& lines, const XCaption& c, plat::FontFace& face, int clearOf = -1) {
    SCOPED_TRACE(c.where);
    const std::vector<std::string> texts = DrawnAt(lines, c.where);
    ASSERT_FALSE(texts.empty()) << "nothing drawn there";
    const std::vector<XFrameModule> modules = FrameModules(c.sheet, c.motion, c.frame);
    const XSpan span = FrameSpan(c.sheet, c.motion, c.frame);
    const float left = c.plateX + span.left * c.scale, right = c.plateX + span.right * c.scale;
    const float sy = c.scaleY != 0 ? c.scaleY : c.scale;
    ASSERT_LT(left, right) << c.sheet << " motion " << c.motion << " frame " << c.frame;
    for (const std::string& text : texts) {
        const XSpan box = CaptionBox(face, c, text);
        EXPECT_GE(box.left, left) << "\"" << text << "\" runs out of its plate on the left";
        EXPECT_LE(box.right, right) << "\"" << text << "\" runs out of its plate on the right";
        if (c.plateY == 0) continue;
        EXPECT_GE(box.top, c.plateY + span.top * sy) << "\"" << text << "\" runs out of its plate at the top";
        EXPECT_LE(box.bottom, c.plateY + span.bottom * sy) << "\"" << text << "\" runs out of its plate at the bottom";
        if (clearOf < 0) continue;
        ASSERT_LT(size_t(clearOf), modules.size()) << c.sheet << " motion " << c.motion << " frame " << c.frame;
        const XSpan& m = modules[size_t(clearOf)].at;
        const XSpan picture{c.plateX + m.left * c.scale, c.plateX + m.right * c.scale, c.plateY + m.top * sy,
                            c.plateY + m.bottom * sy};
        EXPECT_FALSE(box.Overlaps(picture)) << "\"" << text << "\" runs over the plate's picture";
    }
}

// A sprite frame the traced run drew, as its trace line gives it.
struct XSpriteDraw {
    std::string sheet; // the texture's name without ".png"
    int motion, frame;
    float x, y, scale;
    bool operator<(const XSpriteDraw& o) const {
        return std::tie(sheet, motion, frame, x, y, scale) < std::tie(o.sheet, o.motion, o.frame, o.x, o.y, o.scale);
    }
};

// Each distinct sprite draw of the log, once.
inline std::vector<XSpriteDraw> SpritesDrawn(const std::vector<std::string>& lines) {
    static const std::regex draw(R"(draw sprite: \S+ motion (\d+) at (-?[\d.]+),(-?[\d.]+),\S+ scale ([\d.]+) frame (\d+) sheet (\S+)\.png)");
    std::set<XSpriteDraw> seen;
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_search(line, m, draw)) continue;
        seen.insert({m[6], std::stoi(m[1]), std::stoi(m[5]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4])});
    }
    return {seen.begin(), seen.end()};
}

// A sheet's frames that a screen draws: the motion and its frames (frame -1: any frame of the motion).
struct XScreenFrames {
    const char* screen;
    const char* sheet;
    int motion;
    std::vector<int> frames;
};

// Each of the screens' frames was drawn in the traced run and none is a cell with a sign.
inline void ExpectPicturesNotSigns(const std::vector<std::string>& lines, const std::vector<XScreenFrames>& screens) {
    const std::vector<XSpriteDraw> draws = SpritesDrawn(lines);
    for (const XScreenFrames& s : screens) {
        std::set<int> drawn;
        for (const XSpriteDraw& d : draws)
            if (d.sheet == s.sheet && d.motion == s.motion) drawn.insert(d.frame);
        const bool bEvery = std::find(s.frames.begin(), s.frames.end(), -1) != s.frames.end();
        if (bEvery) {
            EXPECT_FALSE(drawn.empty()) << s.screen << ": " << s.sheet << " motion " << s.motion << " not drawn";
        }
        for (const int frame : s.frames) {
            if (frame < 0) continue;
            EXPECT_TRUE(drawn.count(frame)) << s.screen << ": " << s.sheet << " motion " << s.motion << " frame " << frame << " not drawn";
        }
        for (const int frame : drawn) {
            if (!bEvery && std::find(s.frames.begin(), s.frames.end(), frame) == s.frames.end()) continue;
            EXPECT_FALSE(IsSignTile(s.sheet, s.motion, frame))
                << s.screen << ": " << s.sheet << " motion " << s.motion << " frame " << frame << " is a tile with a sign";
        }
    }
}

} // namespace desktop_test
