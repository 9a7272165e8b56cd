// The boosters', the defence items' and the labs tools' sheets of the demo package: each item a picture of its
// own in every frame the screens draw, where every booster was one potion, every tool one torch and the defence
// items four pictures in turn.
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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

class LobbyItemSheets : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testing_support::PackageDir();
        ASSERT_FALSE(m_dir.empty()) << "GAME_PACKAGE_DIR is not set";
        ASSERT_TRUE(fs::exists(fs::path(m_dir) / "manifest.txt")) << "the build makes the package first";
        plat::files::SetSearchPaths({m_dir});
    }
    void TearDown() override { plat::files::Reset(); }

    // A sheet's frames and its texture, and the texels each frame's modules cut, in order.
    struct Sheet {
        SpritePtr sprite;
        plat::Image texture;
    };
    Sheet Read(const std::string& name) const {
        Sheet s{SpritePtr(new VXSPRITE{}), {}};
        s.sprite->SetDefaults();
        if (!CXTextureLoader::SDF(name, s.sprite.get(), 0, 0)) s.sprite.reset();
        std::ifstream in(fs::path(m_dir) / (name + ".png"), std::ios::binary);
        const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!s.texture.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), name, true) ||
            s.texture.GetFormat() != plat::Image::Format::RGBA8888)
            s.texture = plat::Image();
        return s;
    }

    // The texels of the frame; empty (and a failure) where the frame is missing or cuts a tile of the grid of
    // signs that the sheet's upper 256 rows hold.
    static std::vector<unsigned char> Picture(const Sheet& s, int motion, int frame) {
        std::vector<unsigned char> texels;
        if (motion >= s.sprite->nSprCount || frame >= s.sprite->pMotion[motion].nFrameCount) {
            ADD_FAILURE() << "motion " << motion << " frame " << frame << " is missing";
            return texels;
        }
        const VXSPRITEFRAME& f = s.sprite->pMotion[motion].pFrame[frame];
        EXPECT_GT(f.nModuleCount, 0) << "motion " << motion << " frame " << frame;
        for (int k = 0; k < f.nModuleCount; ++k) {
            const VXSPRITEMODULE& m = f.pModule[k];
            if (m.iSrcY1 < 256) {
                ADD_FAILURE() << "motion " << motion << " frame " << frame << " is a tile with a sign";
                return {};
            }
            for (int y = m.iSrcY1; y < m.iSrcY2; ++y)
                for (int x = m.iSrcX1; x < m.iSrcX2; ++x)
                    for (int c = 0; c < 4; ++c)
                        texels.push_back(
                            s.texture
                                .GetData()[(size_t(y) * size_t(s.texture.GetWidth()) + size_t(x)) * 4 + size_t(c)]);
        }
        return texels;
    }

    // Each motion shows one picture in all its frames (the grid's buttons and the pop-ups draw frame 0, the
    // toasts play theirs through), and no two motions show the same; their frame-0 pictures in order.
    static std::vector<std::vector<unsigned char>> ExpectOwnPictures(const Sheet& s, const std::vector<int>& motions) {
        std::vector<std::vector<unsigned char>> seen;
        for (int motion : motions) {
            SCOPED_TRACE("motion " + std::to_string(motion));
            std::vector<unsigned char> first = Picture(s, motion, 0);
            EXPECT_FALSE(first.empty());
            for (int f = 1; f < s.sprite->pMotion[motion].nFrameCount; ++f)
                EXPECT_TRUE(Picture(s, motion, f) == first) << "frame " << f << " shows another picture";
            for (const auto& other : seen)
                EXPECT_FALSE(!first.empty() && first == other) << "a picture alike";
            seen.push_back(std::move(first));
        }
        return seen;
    }

    // The share of a 64 x 64 picture's texels within radius r of its centre that are opaque.
    static double OpaqueWithin(const std::vector<unsigned char>& texels, int r) {
        int in = 0, opaque = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > r * r) continue;
                ++in;
                opaque += texels[(size_t(y) * 64 + size_t(x)) * 4 + 3] == 255;
            }
        return in ? double(opaque) / in : 0;
    }

    std::string m_dir;
};

// The boosters sheet (ui_battle08_01) by the motion each booster's item number gives it, the motion the
// BOOSTERS grid and panel, the prize, quest and calendar pop-ups and the battle's toasts all draw: 0 Medkit,
// 1 Clone Kit, 2 Base Guard, 3 Haste, 4 Power Cell, 5 Repair Kit, 6 Magnet, 7 Stun Gun, 9 Bomb, 10 Flash,
// 11 Smoke, 12 Airstrike, 13 Grenade, 14 Decoy. Motion 15 is the plate a calendar cell and the battle's
// booster display lay under one at the same scale: a picture unlike any booster, whole round the middle.
TEST_F(LobbyItemSheets, EachBoosterIsAPictureOfItsOwnAndThePlateUnderOneIsWhole) {
    const Sheet s = Read("ui_battle08_01");
    ASSERT_NE(s.sprite, nullptr);
    ASSERT_GT(s.texture.GetHeight(), 256);
    const std::vector<std::vector<unsigned char>> pictures =
        ExpectOwnPictures(s, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15});
    ASSERT_EQ(pictures.size(), 15u);
    for (size_t k = 0; k < pictures.size(); ++k)
        ASSERT_EQ(pictures[k].size(), size_t(64 * 64 * 4)) << "picture " << k;
    EXPECT_EQ(OpaqueWithin(pictures.back(), 28), 1.0) << "the plate";
    for (size_t k = 0; k + 1 < pictures.size(); ++k)
        EXPECT_LT(OpaqueWithin(pictures[k], 28), 0.9) << "booster " << k << " would hide its plate";
}

// The labs tools' sheet (ui_battle08_05) by the motion a tool's place in the LABS grid gives it, the motion
// its panel draws too: 0 the Welder (gold), 1 the Battery (mineral maximum), 2 the Magnet (mineral rate),
// 3 the Laser (minerals earned), 4 the Lens (cool-down), 5 the Turbine (items). The defence items' sheet
// (ui_battle08_02) by the item number, the motion the DEFENCE grid and panel, the prize, quest, daily and PVP
// supply pop-ups and the install buttons over the objects placed in a battle draw: 0 Wall (296), 1 Spikes
// (297), 2 Cannon (298), 3 Moat (302), 4 Trap (303), 7 Sentry (304); 5 is the Trap's tower rebuilding its
// turret, 6 the turret's button that lets its troops go. A calendar cell lays a defence item over the
// boosters' plate: none hides it.
TEST_F(LobbyItemSheets, EachLabsToolAndDefenceItemIsAPictureOfItsOwn) {
    const struct {
        const char* sheet;
        std::vector<int> motions;
        bool bOverPlate;
    } c_Sheets[] = {{"ui_battle08_05", {0, 1, 2, 3, 4, 5}, false}, {"ui_battle08_02", {0, 1, 2, 3, 4, 5, 6, 7}, true}};
    for (const auto& row : c_Sheets) {
        SCOPED_TRACE(row.sheet);
        const Sheet s = Read(row.sheet);
        ASSERT_NE(s.sprite, nullptr);
        ASSERT_GT(s.texture.GetHeight(), 256);
        const std::vector<std::vector<unsigned char>> pictures = ExpectOwnPictures(s, row.motions);
        EXPECT_EQ(pictures.size(), row.motions.size());
        for (size_t k = 0; row.bOverPlate && k < pictures.size(); ++k) {
            ASSERT_EQ(pictures[k].size(), size_t(64 * 64 * 4)) << "motion " << row.motions[k];
            EXPECT_LT(OpaqueWithin(pictures[k], 28), 0.9) << "motion " << row.motions[k] << " would hide its plate";
        }
    }
}

} // namespace
