// The demo package made by the build: every manifest entry reads back through the library's own
// loaders, buttons can be touched, and the maker is deterministic.
#include "platform/FileUtils.h"
#include "platform/FontFace.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXStateGlobalLoader.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayType.h"
#include "support/TestSupport.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/HeroIconRows.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One line of the package's "manifest.txt": kind, name and the words after them.
struct Entry {
    std::string kind;
    std::string name;
    std::vector<std::string> words;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Entry> ReadManifest(const std::string& dir) {
    std::vector<Entry> entries;
    std::istringstream in(ReadAll(fs::path(dir) / "manifest.txt"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Entry e;
        words >> e.kind >> e.name;
        for (std::string w; words >> w;)
            e.words.push_back(w);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<Entry> EntriesOf(const std::vector<Entry>& all, const std::string& kind) {
    std::vector<Entry> out;
    for (const Entry& e : all)
        if (e.kind == kind) out.push_back(e);
    return out;
}

bool HasBox(const VXSPRITEFRAME& f, int i) {
    return f.rcBoxRight[i] > f.rcBoxLeft[i] && f.rcBoxBottom[i] > f.rcBoxTop[i];
}

struct SpriteDeleter {
    void operator()(VXSPRITE* s) const { CXSprite::ReleaseSDF(s); }
};
using SpritePtr = std::unique_ptr<VXSPRITE, SpriteDeleter>;

SpritePtr ReadSprite(const std::string& name) {
    SpritePtr s(new VXSPRITE{});
    s->SetDefaults();
    if (!CXTextureLoader::SDF(name, s.get(), 0, 0)) return nullptr;
    return s;
}

// The advance of a UTF-8 text in a face at a size in 64ths of a point.
float AdvanceOf(plat::FontFace& face, const std::string& text, int size64) {
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + size_t(k) < text.size(); ++k) code = code << 6 | (text[i + size_t(k)] & 0x3F);
        width += face.GetAdvance(code, size64);
        i += size_t(n);
    }
    return width;
}

class DemoPackage : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testing_support::PackageDir();
        ASSERT_FALSE(m_dir.empty()) << "GAME_PACKAGE_DIR is not set";
        ASSERT_TRUE(fs::exists(fs::path(m_dir) / "manifest.txt")) << "the build makes the package first";
        m_entries = ReadManifest(m_dir);
        plat::files::SetSearchPaths({m_dir});
    }
    void TearDown() override { plat::files::Reset(); }

    // Each of a text table's lines in English (Lilita One) and in Korean (Nanum Gothic at 0.92 of the size),
    // with its advance at size as the game draws it (0.55 of the size it asks for).
    void ForEachLanguageLine(const char* table, const std::vector<int>& lines, float size,
                             const std::function<void(int slot, int line, const std::string& text, float width)>& check) const {
        CXSystemFiles files;
        files.SetTrace(false);
        int slot = 0;
        files.SetLanguageCodeSource([&slot] { return slot; });
        files.LoadFileTXT(table, 0);
        for (slot = 0; slot <= 1; ++slot) {
            const auto face = plat::FontFace::Open(
                (fs::path(m_dir) / "fonts" / (slot == 0 ? "LilitaOne-Regular.ttf" : "NanumGothicBold.ttf")).string());
            ASSERT_NE(face, nullptr);
            const int size64 = int(std::lround(size * (slot == 0 ? 1 : 0.92f) * 0.55f * 64));
            for (int line : lines) {
                const std::string text = files.GetGameUIFileTXT(0, line);
                check(slot, line, text, AdvanceOf(*face, text, size64));
            }
        }
    }

    std::string m_dir;
    std::vector<Entry> m_entries;
};

TEST_F(DemoPackage, ListsEveryKindAndWritesEveryFileItNames) {
    std::map<std::string, int> kinds;
    for (const Entry& e : m_entries) {
        ++kinds[e.kind];
        for (const std::string& w : e.words) {
            if (w.find('.') != std::string::npos && !std::isdigit(static_cast<unsigned char>(w[0]))) {
                EXPECT_TRUE(fs::exists(fs::path(m_dir) / w)) << e.name << ": " << w;
            }
        }
    }
    EXPECT_GT(kinds["sprite"], 1000);
    EXPECT_EQ(kinds["stat"], 6); // players, enemies, bases, boxes, shots, mechanics
    EXPECT_EQ(kinds["layout"], 1);
    EXPECT_EQ(kinds["font"], 3); // the two faces and the display face under the name the labels ask for
    // 89 effects (01-85, 101-104) and the music.
    EXPECT_EQ(kinds["sound"], 89 + 10);
    for (const char* f : {"wave01.ogg", "wave85.ogg", "wave101.ogg", "wave104.ogg", "music01.ogg"})
        EXPECT_TRUE(fs::exists(fs::path(m_dir) / f)) << f;
    for (const char* f : {"wave86.ogg", "wave100.ogg"})
        EXPECT_FALSE(fs::exists(fs::path(m_dir) / f)) << f;
}

TEST_F(DemoPackage, SpritesReadBackWithTheirMotionsFramesAndBoxes) {
    for (const Entry& e : EntriesOf(m_entries, "sprite")) {
        SCOPED_TRACE(e.name);
        SpritePtr s = ReadSprite(e.name);
        ASSERT_TRUE(s);
        const std::string& art = e.words[0];
        ASSERT_EQ(s->nSprCount, std::stoi(e.words[1]));
        // Actors take motion ids up to 515; the loading picture shows motions 0, 1 and 2.
        if (art == "unit") {
            EXPECT_EQ(s->nSprCount, 516);
        }
        if (art == "loading") {
            EXPECT_EQ(s->nSprCount, 3);
        }
        for (int m = 0; m < s->nSprCount; ++m) {
            const VXSPRITEMOTION& mo = s->pMotion[m];
            ASSERT_GT(mo.nFrameCount, 0) << "motion " << m;
            EXPECT_GT(mo.fDelay, 0.0f);
            bool bAttackBox = false;
            for (int f = 0; f < mo.nFrameCount; ++f) {
                const VXSPRITEFRAME& fr = mo.pFrame[f];
                ASSERT_GT(fr.nModuleCount, 0) << "motion " << m << " frame " << f;
                bAttackBox |= HasBox(fr, 0);
                if (art == "ui") {
                    ASSERT_TRUE(HasBox(fr, 0)) << "button motion " << m << " frame " << f;
                }
                if (art == "unit" || art == "box" || art == "base" || art == "shot" || art == "item") {
                    ASSERT_TRUE(HasBox(fr, 2)) << "body box, motion " << m << " frame " << f;
                }
            }
            // Attack motions of units carry an attack box; standing, walking and hits do not.
            if (art == "unit" && (m == 10 || m == 183 || m == 515)) {
                EXPECT_TRUE(bAttackBox) << "motion " << m;
            }
            if (art == "unit" && (m == 1 || m == 2 || m == 32)) {
                EXPECT_FALSE(bAttackBox) << "motion " << m;
            }
        }
    }
}

TEST_F(DemoPackage, TheStatRowsAttackMotionHitsAndMovesTheToolPoint) {
    CXStateLoader loader;
    loader.SetDumpOutput(nullptr);
    loader.Load("state_player", 0);
    const XStatePlayer* row = loader.GetXState(0, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetAttack(0), nullptr);
    int motion = row->GetAttack(0)->iMotion - 1; // the row names its motion as id + 1
    SpritePtr s = ReadSprite("player01");
    ASSERT_TRUE(s);
    ASSERT_LT(motion, s->nSprCount);
    const VXSPRITEMOTION& attack = s->pMotion[motion];
    ASSERT_GE(attack.nFrameCount, 4);
    bool bAttackBox = false;
    for (int f = 0; f < attack.nFrameCount; ++f)
        bAttackBox |= HasBox(attack.pFrame[f], 0);
    EXPECT_TRUE(bAttackBox);
    EXPECT_GT(attack.pFrame[3].iPivotX, attack.pFrame[0].iPivotX);
}

TEST_F(DemoPackage, ButtonFramesHaveATouchArea) {
    // The campaign result buttons: motion 10 of UI sheet 32, frames 2, 4 and 5.
    SpritePtr s = ReadSprite("ui_battle32");
    ASSERT_TRUE(s);
    for (int frame : {2, 4, 5}) {
        PVRTVec4 box{0, 0, 0, 0};
        CXRender2D::GetCollideBox(s.get(), 10, frame, PVRTVec3{1, 1, 1}, box, 0);
        EXPECT_GT(box.z, 0.0f) << frame;
        EXPECT_GT(box.w, 0.0f) << frame;
    }
}

// Button covers and bar fills (sprite ids 783..789) are drawn as their whole texture: a sheet of many
// cells would show its whole grid over the button row.
TEST_F(DemoPackage, WholeTextureSheetsHoldOnePicture) {
    for (int n = 1; n <= 7; ++n) {
        const std::string name = "ui_battle12_0" + std::to_string(n);
        SCOPED_TRACE(name);
        SpritePtr s = ReadSprite(name);
        ASSERT_TRUE(s);
        ASSERT_GE(s->nSprCount, 1);
        const VXSPRITEFRAME& f = s->pMotion[0].pFrame[0];
        ASSERT_EQ(f.nModuleCount, 1);
        const Entry* e = nullptr;
        for (const Entry& x : m_entries)
            if (x.kind == "sprite" && x.name == name) e = &x;
        ASSERT_NE(e, nullptr);
        const int w = std::stoi(e->words[4]), h = std::stoi(e->words[5]);
        EXPECT_LE(w, 128) << "one button-sized picture";
        EXPECT_EQ(f.pModule[0].iSrcX2 - f.pModule[0].iSrcX1, w);
        EXPECT_EQ(f.pModule[0].iSrcY2 - f.pModule[0].iSrcY1, h);
    }
}

TEST_F(DemoPackage, TexturesLoadInBothForms) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    int pkm = 0;
    auto check = [&](const std::string& name, int w, int h) {
        SCOPED_TRACE(name);
        _MyBitmap* b = CXTextureLoader::Load(name, -1);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->pTexture, nullptr);
        EXPECT_EQ(b->pTexture->GetPixelWidth(), w);
        EXPECT_EQ(b->pTexture->GetPixelHeight(), h);
        if (b->strFileName.ends_with(".pkm")) {
            ++pkm;
            EXPECT_FALSE(b->strAlphaFileName.empty());
        }
        CXTextureLoader::FreeMyBitmap(b);
    };
    for (const Entry& e : EntriesOf(m_entries, "sprite"))
        check(e.name, std::stoi(e.words[4]), std::stoi(e.words[5]));
    for (const Entry& e : EntriesOf(m_entries, "texture"))
        check(e.name, std::stoi(e.words[0]), std::stoi(e.words[1]));
    EXPECT_GE(pkm, 2);
    CXTextureLoader::Release();
}

TEST_F(DemoPackage, TextTablesHoldEveryLineInEnglishAndKorean) {
    CXSystemFiles files;
    files.SetTrace(false);
    int slot = 0;
    files.SetLanguageCodeSource([&slot] { return slot; });
    for (const Entry& e : EntriesOf(m_entries, "text")) {
        SCOPED_TRACE(e.name);
        int lines = std::stoi(e.words[0]);
        files.LoadFileTXT(e.name, 0);
        ASSERT_EQ(files.GetGameUIFileTXTCount(0, 0), lines);
        EXPECT_EQ(files.GetGameUIFileTXTCount(0, 1), lines);
        EXPECT_EQ(files.GetGameUIFileTXTCount(0, 8), lines);
        // A placeholder line in each language, or a line with words of its own in each.
        slot = 0;
        const std::string en = files.GetGameUIFileTXT(0, 3);
        slot = 1;
        const std::string ko = files.GetGameUIFileTXT(0, 3);
        const bool placeholder = en.ends_with(" line 3") && ko.ends_with(" 줄 3");
        const bool words = !en.empty() && !ko.empty() && !en.ends_with(" line 3") && !ko.ends_with(" 줄 3");
        EXPECT_TRUE(placeholder || words) << en << " / " << ko;
        files.ResetGameUIFileTXT(0);
    }
    // The basic tables the load queue reads.
    files.LoadFileContextBasic();
    slot = 0;
    EXPECT_EQ(files.GetGameUIFileTXT(19, 42), "text 20 line 42");
    EXPECT_EQ(files.GetGameUIFileTXT(23, 0), "wave 1 line 0");
    // The words the lobby's stat rows and panels show.
    EXPECT_EQ(files.GetGameUIFileTXT(15, 13), "HP");
    EXPECT_EQ(files.GetGameUIFileTXT(12, 8), "STAGE");
    // The battle screens' captions, in English and in the Korean table.
    EXPECT_EQ(files.GetGameUIFileTXT(1, 40), "LOBBY");
    EXPECT_EQ(files.GetGameUIFileTXT(19, 41), "No network connection");
    slot = 1;
    EXPECT_EQ(files.GetGameUIFileTXT(1, 40), "로비");
    // The result screen's and the gift window's review question (table 19 lines 19 to 21).
    slot = 0;
    EXPECT_EQ(files.GetGameUIFileTXT(19, 19), "Enjoying the game?");
    EXPECT_EQ(files.GetGameUIFileTXT(19, 21), "in the store?");
}

// The story scene types every line of its table it reaches, and the story and map scenes show the
// information table's caption and place names, the map's six dialogues their two pages each, the speech
// bubbles, the quest panel its title, goals and time caption: none of them may read as a numbered placeholder.
TEST_F(DemoPackage, SceneTextsAreSentencesNotPlaceholders) {
    CXSystemFiles files;
    files.SetTrace(false);
    int slot = 0;
    files.SetLanguageCodeSource([&slot] { return slot; });
    struct Range {
        const char* table;
        int first, last; // last -1: every line of the table
    };
    for (const Range& r : {Range{"context_battlestory01", 0, -1}, Range{"context_battleinformation01", 4, 33},
                          Range{"context_battleinformation02", 0, 11},
                          Range{"context_stagequest01", 0, 35}, Range{"context_comments01", 0, -1}}) {
        files.LoadFileTXT(r.table, 0);
        const int last = r.last < 0 ? files.GetGameUIFileTXTCount(0, 0) - 1 : r.last;
        ASSERT_GT(last, r.first) << r.table;
        for (slot = 0; slot <= 1; ++slot)
            for (int line = r.first; line <= last; ++line) {
                const std::string text = files.GetGameUIFileTXT(0, line), n = std::to_string(line);
                EXPECT_FALSE(text.empty() || text.ends_with(" line " + n) || text.ends_with(" 줄 " + n))
                    << r.table << " slot " << slot << " line " << line << ": " << text;
            }
        slot = 0;
        files.ResetGameUIFileTXT(0);
    }
}

// The map scene types a dialogue page at size 55 from x 238, wrapping at 660 points, over the box that ends at the
// name plates: each page of the six dialogues keeps to one line there, in English (Lilita One) and in Korean
// (Nanum Gothic at 0.92 of the size), so no page wraps onto the speakers' names.
TEST_F(DemoPackage, TheMapDialoguePagesFitOneLineOfTheirBox) {
    ForEachLanguageLine("context_battleinformation02", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 55,
                        [](int slot, int line, const std::string& text, float width) {
                            EXPECT_LE(width, 660) << "slot " << slot << " line " << line << ": " << text;
                        });
}

TEST_F(DemoPackage, StatTablesGiveAPlayableRowForEveryId) {
    for (const Entry& e : EntriesOf(m_entries, "stat")) {
        SCOPED_TRACE(e.name);
        CXStateLoader loader;
        loader.SetDumpOutput(nullptr);
        int kind = std::stoi(e.words[0]);
        loader.Load(e.name, kind);
        int total = 0;
        for (size_t i = 2; i < e.words.size(); ++i) {
            int first = 0, last = 0;
            ASSERT_EQ(std::sscanf(e.words[i].c_str(), "%d-%d", &first, &last), 2);
            for (int id = first; id <= last; ++id, ++total) {
                const XStatePlayer* row = loader.GetXState(kind, id);
                ASSERT_NE(row, nullptr) << id;
                EXPECT_GT(row->fHP, 0.0f);
                EXPECT_GT(row->vCollide.x, 0.0f);
                const XAttack* a = row->GetAttack(0);
                ASSERT_NE(a, nullptr) << id;
                EXPECT_GT(a->fAP, 0.0f);
                EXPECT_GT(a->fMaxDist, 0.0f);
            }
        }
        EXPECT_EQ(loader.GetXStateCount(kind), total);
    }
}

TEST_F(DemoPackage, LayoutTableFillsEveryGroup) {
    CXStateGlobalLoader layout; // reads "state_global" at once
    ASSERT_TRUE(layout.m_pXClipping && layout.m_pXJoyStick && layout.m_pXGroup03 && layout.m_pXGroup04 &&
                layout.m_pFadeFrames && layout.m_pXGroup06);
    EXPECT_EQ(*layout.m_pFadeFrames, 30.0f);
    EXPECT_GT(layout.m_pXClipping->vRender.x, 0.0f);
    const auto& area = layout.m_pXJoyStick->vArea;
    EXPECT_GT(area[0].w, 0.0f);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_GT(area[size_t(i)].w, 0.0f) << i; // touch radius
        EXPECT_GT(area[size_t(i)].x, 568.0f) << i;
    }
}

TEST_F(DemoPackage, SoundsAreOggVorbisThatDecode) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    for (const Entry& e : EntriesOf(m_entries, "sound")) {
        SCOPED_TRACE(e.name);
        std::string bytes = ReadAll(fs::path(m_dir) / e.words[0]);
        ASSERT_GT(bytes.size(), 64u);
        EXPECT_EQ(bytes.substr(0, 4), "OggS");
        EXPECT_EQ(bytes.substr(28, 7), std::string("\x01vorbis", 7));
        Mix_Chunk* chunk = Mix_LoadWAV((fs::path(m_dir) / e.words[0]).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        EXPECT_GT(chunk->alen, 1000u);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(DemoPackage, FontsAreTrueType) {
    for (const Entry& e : EntriesOf(m_entries, "font")) {
        std::string bytes = ReadAll(fs::path(m_dir) / e.words[0]);
        ASSERT_GE(bytes.size(), 4u) << e.name;
        EXPECT_EQ(bytes.substr(0, 4), std::string("\0\1\0\0", 4)) << e.name;
    }
}

std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& it : fs::recursive_directory_iterator(root))
        if (it.is_regular_file()) files[fs::relative(it.path(), root).string()] = ReadAll(it.path());
    return files;
}

// The maker in the build tree: GAME_BINARY_DIR, else the folder above the package it made.
std::string MakerPath() {
    const char* bin = std::getenv("GAME_BINARY_DIR");
    fs::path build = bin ? fs::path(bin) : fs::path(testing_support::PackageDir()).parent_path();
    return (build / "tools" / "package" / "make_package").string();
}

TEST(DemoPackageMaker, TwoRunsGiveIdenticalFilesAndDropWhatAFormerRunListed) {
    std::string maker = MakerPath();
    ASSERT_TRUE(fs::exists(maker)) << maker;
    testing_support::TempDir a, b;
    // The second folder holds a former package: a texture its manifest listed, which this run no
    // longer makes, and a file of someone else's.
    b.Write("pkg/manifest.txt", std::string("texture gone 16 16 gone.pkm\n"));
    b.Write("pkg/gone.pkm", std::string("PKM 10"));
    b.Write("pkg/notes.md", std::string("mine"));
    ASSERT_EQ(std::system((maker + " " + a.Path() + "/pkg > /dev/null").c_str()), 0);
    ASSERT_EQ(std::system((maker + " " + b.Path() + "/pkg > /dev/null").c_str()), 0);
    EXPECT_FALSE(fs::exists(b.File("pkg/gone.pkm")));
    EXPECT_TRUE(fs::exists(b.File("pkg/notes.md")));
    fs::remove(b.File("pkg/notes.md"));
    std::map<std::string, std::string> first = ReadTree(a.Path() + "/pkg");
    std::map<std::string, std::string> second = ReadTree(b.Path() + "/pkg");
    ASSERT_GT(first.size(), 1000u);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name;
    }
}

TEST(DemoPackageMaker, RefusesAMissingOutputArgument) {
    std::string maker = MakerPath();
    ASSERT_TRUE(fs::exists(maker)) << maker;
    EXPECT_NE(std::system((maker + " 2> /dev/null").c_str()), 0);
}

TEST_F(DemoPackage, BaseAndDefenceRowsCarryWhatTheBoxesRead) {
    CXStateLoader loader;
    loader.SetDumpOutput(nullptr);
    loader.LoadBase();
    loader.LoadBox();
    for (int id = 0; id <= 12; ++id) {
        const XStatePlayer* row = loader.GetXState(2, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->iAttackMax, 4) << id; // one per base attack motion group
        EXPECT_GT(row->fScale, 0.0f);
        EXPECT_GT(row->fDP, 0.0f);
        // The two skill attacks carry no cool-down of their own (a unit's before-attack delay would make
        // the skill buttons charge in a few frames), so the buttons keep their 2400 and 800.
        for (int k : {0, 1}) EXPECT_EQ(row->GetAttack(k)->iDelayMinInit, 0) << id << " skill " << k;
    }
    for (int id = 54; id <= 62; ++id) {
        const XStatePlayer* row = loader.GetXState(3, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GE(row->fBuildCoolDown, 150.0f) << id;
        EXPECT_GT(row->fHP, 0.0f);
    }
    // Base sheets reach the wreck's motions 35 and 36 and the walk back in 44.
    SpritePtr base = ReadSprite("base01");
    ASSERT_NE(base, nullptr);
    EXPECT_GE(base->nSprCount, 45);
}

// The lifting base (type 547, sheet base07) lands, rises and falls in its motions 19-21: each frame is the base
// itself, with the body of its standing motion, not one of the small pieces other bases' effects draw. The dust it
// raises at lift-off and landing (motion 26) is a cloud from outside the base's picture, not a small copy of the
// base, in the boxes of its other effects.
TEST_F(DemoPackage, TheLiftingBasesLiftMotionsAreTheWholeBaseAndItsDustACloud) {
    SpritePtr base = ReadSprite("base07");
    ASSERT_NE(base, nullptr);
    ASSERT_GE(base->nSprCount, 22);
    const VXSPRITEFRAME& stand = base->pMotion[1].pFrame[0];
    for (int m = 19; m <= 21; ++m)
        for (int f = 0; f < base->pMotion[m].nFrameCount; ++f) {
            const VXSPRITEFRAME& fr = base->pMotion[m].pFrame[f];
            EXPECT_EQ(fr.rcBoxLeft[2], stand.rcBoxLeft[2]) << m << " " << f;
            EXPECT_EQ(fr.rcBoxTop[2], stand.rcBoxTop[2]) << m << " " << f;
            EXPECT_EQ(fr.rcBoxRight[2], stand.rcBoxRight[2]) << m << " " << f;
            EXPECT_EQ(fr.rcBoxBottom[2], stand.rcBoxBottom[2]) << m << " " << f;
        }
    ASSERT_GE(base->nSprCount, 27);
    const VXSPRITEFRAME& effect = base->pMotion[18].pFrame[0];
    const VXSPRITEFRAME& picture = base->pMotion[1].pFrame[0];
    ASSERT_GT(picture.nModuleCount, 0);
    const VXSPRITEMODULE& body = picture.pModule[0];
    for (int f = 0; f < base->pMotion[26].nFrameCount; ++f) {
        const VXSPRITEFRAME& dust = base->pMotion[26].pFrame[f];
        ASSERT_GT(dust.nModuleCount, 0) << f;
        for (int k = 0; k < dust.nModuleCount; ++k)
            EXPECT_TRUE(dust.pModule[k].iSrcX1 >= body.iSrcX2 || dust.pModule[k].iSrcY1 >= body.iSrcY2) << "frame " << f;
        for (int b : {0, 2}) {
            EXPECT_EQ(dust.rcBoxLeft[b], effect.rcBoxLeft[b]) << f;
            EXPECT_EQ(dust.rcBoxTop[b], effect.rcBoxTop[b]) << f;
            EXPECT_EQ(dust.rcBoxRight[b], effect.rcBoxRight[b]) << f;
            EXPECT_EQ(dust.rcBoxBottom[b], effect.rcBoxBottom[b]) << f;
        }
    }
}

// What a battle draws from a base's own sheet beside the base (the rain shell of motion 22, the rubble that hits
// and a burning base throw in motion 25, the flash of motion 27 over a unit a base strikes, the scorch of motion
// 31 where a shell lands) is cut from outside the building's picture, in the hit area the shots and effects had;
// they were copies of the building. The shared sheets' smoke (sprite 604 motions 0, 1 and 3, sprite 628 motion
// 2) is grey puffs and their debris (sprite 621 motions 0 to 3) stones, where the sheets' coloured rings stood.
TEST_F(DemoPackage, TheBasesEffectsAreNoCopiesOfTheBuildingAndTheSmokeIsGrey) {
    int bases = 0;
    for (const Entry& e : EntriesOf(m_entries, "sprite")) {
        if (e.words[0] != "base") continue;
        SCOPED_TRACE(e.name);
        ++bases;
        SpritePtr base = ReadSprite(e.name);
        ASSERT_NE(base, nullptr);
        ASSERT_GE(base->nSprCount, 32);
        ASSERT_GT(base->pMotion[1].pFrame[0].nModuleCount, 0);
        const VXSPRITEMODULE& body = base->pMotion[1].pFrame[0].pModule[0];
        const VXSPRITEFRAME& piece = base->pMotion[18].pFrame[0];
        for (int m : {22, 25, 27, 31})
            for (int f = 0; f < base->pMotion[m].nFrameCount; ++f) {
                const VXSPRITEFRAME& fr = base->pMotion[m].pFrame[f];
                ASSERT_GT(fr.nModuleCount, 0) << m << " " << f;
                for (int k = 0; k < fr.nModuleCount; ++k)
                    EXPECT_TRUE(fr.pModule[k].iSrcX1 >= body.iSrcX2 || fr.pModule[k].iSrcY1 >= body.iSrcY2)
                        << "motion " << m << " frame " << f;
                if (m == 31) continue;
                for (int b : {0, 2}) {
                    EXPECT_EQ(fr.rcBoxLeft[b], piece.rcBoxLeft[b]) << m << " " << f;
                    EXPECT_EQ(fr.rcBoxTop[b], piece.rcBoxTop[b]) << m << " " << f;
                    EXPECT_EQ(fr.rcBoxRight[b], piece.rcBoxRight[b]) << m << " " << f;
                    EXPECT_EQ(fr.rcBoxBottom[b], piece.rcBoxBottom[b]) << m << " " << f;
                }
            }
    }
    EXPECT_GE(bases, 12);

    struct XSheet {
        const char* name;
        std::vector<int> motions;
        bool grey; // smoke; else stones, any colour but the ring's
    };
    for (const XSheet& sheet : {XSheet{"fx_particle06", {0, 1, 3}, true}, XSheet{"fx_particle30", {2}, true},
                                XSheet{"fx_particle23", {0, 1, 2, 3}, false}}) {
        SCOPED_TRACE(sheet.name);
        SpritePtr s = ReadSprite(sheet.name);
        ASSERT_NE(s, nullptr);
        const std::string png = ReadAll(fs::path(m_dir) / (std::string(sheet.name) + ".png"));
        plat::Image image;
        ASSERT_TRUE(
            image.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), sheet.name, true));
        ASSERT_EQ(image.GetFormat(), plat::Image::Format::RGBA8888);
        const std::vector<unsigned char>& px = image.GetData();
        // The ring's colour: the first cell's opaque pixel at its rim.
        const size_t ringAt = (size_t(32) * image.GetWidth() + 4) * 4;
        ASSERT_GT(px[ringAt + 3], 0);
        for (int m : sheet.motions)
            for (int f = 0; f < s->pMotion[m].nFrameCount; ++f) {
                const VXSPRITEFRAME& fr = s->pMotion[m].pFrame[f];
                ASSERT_EQ(fr.nModuleCount, 1) << m << " " << f;
                const VXSPRITEMODULE& mod = fr.pModule[0];
                int shown = 0, off = 0;
                for (int y = mod.iSrcY1; y < mod.iSrcY2; ++y)
                    for (int x = mod.iSrcX1; x < mod.iSrcX2; ++x) {
                        const unsigned char* p = &px[(size_t(y) * image.GetWidth() + x) * 4];
                        if (p[3] == 0) continue;
                        ++shown;
                        const bool ring = std::abs(p[0] - px[ringAt]) < 12 && std::abs(p[1] - px[ringAt + 1]) < 12 &&
                                          std::abs(p[2] - px[ringAt + 2]) < 12;
                        const bool grey = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 24;
                        off += ring || (sheet.grey && !grey);
                    }
                EXPECT_GT(shown, 200) << "motion " << m << " frame " << f;
                EXPECT_EQ(off, 0) << "motion " << m << " frame " << f;
            }
    }
}

// No item sheet holds a labelled cell: every frame of an item sheet ("item..." sprites) cuts its picture from the
// lower row of its texture, whose upper row stays clear, and so does the texture item02_05, drawn with item02's
// frames in its place. Each sheet was two plain tiles with a sign in that upper row, item02_05 a tile with "I2-5".
TEST_F(DemoPackage, ItemSheetsHoldPicturesAndNoLabelledCell) {
    constexpr int c_iRow = 32;
    // The opaque pixels of a PNG texture above and below its first row's end.
    auto opaque = [&](const std::string& file, int& above, int& below) {
        const std::string png = ReadAll(fs::path(m_dir) / file);
        plat::Image image;
        ASSERT_TRUE(image.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), file, true));
        ASSERT_EQ(image.GetFormat(), plat::Image::Format::RGBA8888);
        const std::vector<unsigned char>& px = image.GetData();
        above = below = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (px[(size_t(y) * image.GetWidth() + x) * 4 + 3] != 0) ++(y < c_iRow ? above : below);
    };
    int sheets = 0;
    for (const Entry& e : EntriesOf(m_entries, "sprite")) {
        if (e.words[0] != "item") continue;
        SCOPED_TRACE(e.name);
        ++sheets;
        SpritePtr s = ReadSprite(e.name);
        ASSERT_NE(s, nullptr);
        int frames = 0, tiles = 0;
        for (int m = 0; m < s->nSprCount; ++m)
            for (int f = 0; f < s->pMotion[m].nFrameCount; ++f, ++frames) {
                const VXSPRITEFRAME& fr = s->pMotion[m].pFrame[f];
                ASSERT_GT(fr.nModuleCount, 0) << m << " " << f;
                for (int k = 0; k < fr.nModuleCount; ++k) tiles += fr.pModule[k].iSrcY1 < c_iRow;
            }
        EXPECT_GT(frames, 0);
        EXPECT_EQ(tiles, 0) << "modules cut from the upper row";
        if (!e.words[3].ends_with(".png")) continue; // an ETC1 texture's pixels are not read here
        int above = 0, below = 0;
        opaque(e.words[3], above, below);
        EXPECT_EQ(above, 0);
        EXPECT_GT(below, 400);
    }
    EXPECT_GE(sheets, 60);
    int above = 0, below = 0;
    opaque("item02_05.png", above, below);
    EXPECT_EQ(above, 0) << "item02_05";
    EXPECT_GT(below, 400) << "item02_05";
}

// The battle items' sheet (ui_battle21) shows a picture, not a tile of its grid with a sign, in every frame the
// battle draws: each item type's button in the item row (frame 0 of its motion), the items lying in the field,
// flying to the row or carried by a box and the icons over the units and bases an item reaches (every frame, as
// they play their motion through), the bomb's countdown and the burst over a hero whose suit falls away (every
// frame), and the timers of the stun, the cooling time and the stimpack (motion 35 frames 0, 1 and 3). An item lying in the field
// and a timer show their item's button, and no two items' buttons are alike.
TEST_F(DemoPackage, TheBattleItemsAndTheirTimersArePicturesInEveryFrameTheBattleDraws) {
    SpritePtr s = ReadSprite("ui_battle21");
    ASSERT_NE(s, nullptr);
    const std::string png = ReadAll(fs::path(m_dir) / "ui_battle21.png");
    plat::Image texture;
    ASSERT_TRUE(texture.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), "ui_battle21.png", true));
    ASSERT_EQ(texture.GetFormat(), plat::Image::Format::RGBA8888);
    constexpr int c_iGrid = 256; // the 4 x 4 tiles of 64 points
    // The texels a frame's modules cut, in order; empty when the frame is missing or cuts a tile.
    auto picture = [&](int motion, int frame) {
        std::vector<unsigned char> texels;
        if (motion >= s->nSprCount || frame >= s->pMotion[motion].nFrameCount) {
            ADD_FAILURE() << "motion " << motion << " frame " << frame << " is missing";
            return texels;
        }
        const VXSPRITEFRAME& f = s->pMotion[motion].pFrame[frame];
        EXPECT_GT(f.nModuleCount, 0) << "motion " << motion << " frame " << frame;
        for (int k = 0; k < f.nModuleCount; ++k) {
            const VXSPRITEMODULE& m = f.pModule[k];
            if (m.iSrcX1 < c_iGrid && m.iSrcY1 < c_iGrid) {
                ADD_FAILURE() << "motion " << motion << " frame " << frame << " is a tile with a sign";
                return std::vector<unsigned char>{};
            }
            for (int y = m.iSrcY1; y < m.iSrcY2; ++y)
                for (int x = m.iSrcX1; x < m.iSrcX2; ++x)
                    for (int c = 0; c < 4; ++c)
                        texels.push_back(texture.GetData()[(size_t(y) * size_t(texture.GetWidth()) + size_t(x)) * 4 + size_t(c)]);
        }
        return texels;
    };
    auto everyFrame = [&](int motion, const std::vector<unsigned char>& button) {
        for (int f = 0; f < s->pMotion[motion].nFrameCount; ++f) {
            const std::vector<unsigned char> lying = picture(motion, f);
            if (!button.empty()) {
                EXPECT_TRUE(lying == button) << "motion " << motion << " frame " << f << " is not its button";
            }
        }
    };
    // Each item type with the motion it lies in the field in (0: it never lies there); the timer frame it shows.
    struct XItem {
        int type, lying, timer = -1;
    };
    constexpr XItem c_Items[] = {
        {1, 8},   {2, 9},   {3, 11},  {5, 10},  {6, 13},  {7, 12},      {8, 14},  {9, 16},      {10, 18},
        {11, 21}, {12, 23}, {13, 27}, {14, 0},  {15, 0},  {16, 30},     {17, 31, 0}, {18, 32, 1}, {19, 33},
        {20, 34, 3}, {23, 0},
    };
    std::vector<std::vector<unsigned char>> buttons;
    for (const XItem& item : c_Items) {
        SCOPED_TRACE("item type " + std::to_string(item.type));
        const std::vector<unsigned char> button = picture(CXGameUIItem::GetIconMotion(item.type), 0);
        for (const std::vector<unsigned char>& other : buttons) EXPECT_FALSE(!button.empty() && button == other) << "a button alike";
        buttons.push_back(button);
        if (item.lying != 0) everyFrame(item.lying, button);
        if (item.timer >= 0) {
            EXPECT_TRUE(picture(35, item.timer) == button) << "its timer";
        }
    }
    everyFrame(CXGameUIItem::c_iCountDownMotion, {});
    everyFrame(19, {});
}

} // namespace

namespace {

// The new hero card rates a hero's attack, health and speed with frame n of ui_battle20's motion 2 for a rating
// of n (0 to 4): four stars in a row, the first n cut from one picture (gold) and the rest from another (grey),
// where each frame was one tile with a sign whatever the rating.
TEST_F(DemoPackage, TheNewHeroCardsRatingsShowThatManyStarsOfFour) {
    SpritePtr card = ReadSprite("ui_battle20");
    ASSERT_NE(card, nullptr);
    ASSERT_GT(card->nSprCount, 2);
    ASSERT_GE(card->pMotion[2].nFrameCount, 5);
    auto source = [](const VXSPRITEMODULE& m) { return std::pair{m.iSrcX1, m.iSrcY1}; };
    const VXSPRITEFRAME& none = card->pMotion[2].pFrame[0];
    const VXSPRITEFRAME& full = card->pMotion[2].pFrame[4];
    ASSERT_EQ(none.nModuleCount, 4);
    ASSERT_EQ(full.nModuleCount, 4);
    const auto grey = source(none.pModule[0]), gold = source(full.pModule[0]);
    EXPECT_NE(grey, gold);
    for (int rating = 0; rating <= 4; ++rating) {
        const VXSPRITEFRAME& f = card->pMotion[2].pFrame[rating];
        ASSERT_EQ(f.nModuleCount, 4) << rating;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(source(f.pModule[k]), k < rating ? gold : grey) << "rating " << rating << ", star " << k;
            if (k > 0) {
                EXPECT_GT(f.pModule[k].iDstX, f.pModule[k - 1].iDstX) << "rating " << rating << ": in a row";
            }
        }
    }
}

} // namespace

namespace {

// The PVP victory's streak panel shows the medals won toward the next reward box with frame 3 + n of
// ui_battle04's motion 61 for n medals (1 to 3): three stars in a row, the first n gold and the rest grey, where
// each frame was one tile with a sign whatever the count.
TEST_F(DemoPackage, TheStreakPanelsMedalRowShowsThatManyGoldStarsOfThree) {
    SpritePtr sheet = ReadSprite("ui_battle04");
    ASSERT_NE(sheet, nullptr);
    ASSERT_GT(sheet->nSprCount, 61);
    ASSERT_GE(sheet->pMotion[61].nFrameCount, 7);
    auto source = [](const VXSPRITEMODULE& m) { return std::pair{m.iSrcX1, m.iSrcY1}; };
    const VXSPRITEFRAME& one = sheet->pMotion[61].pFrame[4];
    const VXSPRITEFRAME& three = sheet->pMotion[61].pFrame[6];
    ASSERT_EQ(one.nModuleCount, 3);
    ASSERT_EQ(three.nModuleCount, 3);
    const auto grey = source(one.pModule[2]), gold = source(three.pModule[0]);
    EXPECT_NE(grey, gold);
    for (int medals = 1; medals <= 3; ++medals) {
        const VXSPRITEFRAME& f = sheet->pMotion[61].pFrame[3 + medals];
        ASSERT_EQ(f.nModuleCount, 3) << medals;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(source(f.pModule[k]), k < medals ? gold : grey) << medals << " medals, star " << k;
            if (k > 0) {
                EXPECT_GT(f.pModule[k].iDstX, f.pModule[k - 1].iDstX) << medals << " medals: in a row";
            }
        }
    }
}

} // namespace

// A base's building stands with its foot on its origin, where its ground shadow and its hit area lie, in the
// motions the lobby and the battle draw it in: the frame's tool point, which the draw adds to every module, is
// laid back in the module's place. The lobby's base stood 160 points over its shadow.
TEST_F(DemoPackage, ABasesBuildingStandsOnItsOrigin) {
    for (const char* sheet : {"base01", "base06", "base07"}) {
        SpritePtr base = ReadSprite(sheet);
        ASSERT_NE(base, nullptr) << sheet;
        for (int m : {0, 1, 10})
            for (int f = 0; f < base->pMotion[m].nFrameCount; ++f) {
                const VXSPRITEFRAME& fr = base->pMotion[m].pFrame[f];
                ASSERT_GT(fr.nModuleCount, 0) << sheet << " " << m << " " << f;
                const VXSPRITEMODULE& body = fr.pModule[0];
                EXPECT_EQ(body.iDstY + (body.iSrcY2 - body.iSrcY1) + fr.iPivotY, 0) << sheet << " motion " << m << " frame " << f;
                EXPECT_EQ(2 * (body.iDstX + fr.iPivotX) + (body.iSrcX2 - body.iSrcX1), 0) << sheet << " motion " << m << " frame " << f;
            }
    }
}

namespace {

// A frame's modules as rectangles of frame points, each with where it reads its texture.
struct Placed {
    float left, right, top, bottom;
    const VXSPRITEMODULE* m;
};

std::vector<Placed> PlacedModules(const VXSPRITEFRAME& f) {
    std::vector<Placed> out;
    for (int i = 0; i < f.nModuleCount; ++i) {
        const VXSPRITEMODULE& m = f.pModule[i];
        const float x = float(m.iDstX + f.iOffsetX), y = float(m.iDstY + f.iOffsetY);
        out.push_back({x, x + float(m.iSrcX2 - m.iSrcX1) * float(100 + m.iScaleW) / 100, y,
                       y + float(m.iSrcY2 - m.iSrcY1) * float(100 + m.iScaleH) / 100, &m});
    }
    return out;
}

// The frame's extent, and the share of its points (every other one) a module shows with an opaque texel.
Placed Extent(const std::vector<Placed>& modules) {
    Placed e{1e9f, -1e9f, 1e9f, -1e9f, nullptr};
    for (const Placed& p : modules) {
        e.left = std::min(e.left, p.left), e.right = std::max(e.right, p.right);
        e.top = std::min(e.top, p.top), e.bottom = std::max(e.bottom, p.bottom);
    }
    return e;
}

double OpaqueShare(const std::vector<Placed>& modules, const plat::Image& texture) {
    const Placed e = Extent(modules);
    int opaque = 0, all = 0;
    for (float y = e.top + 0.5f; y < e.bottom; y += 2)
        for (float x = e.left + 0.5f; x < e.right; x += 2, ++all)
            for (const Placed& p : modules) {
                if (x < p.left || x >= p.right || y < p.top || y >= p.bottom) continue;
                const int w = p.m->iSrcX2 - p.m->iSrcX1, h = p.m->iSrcY2 - p.m->iSrcY1;
                int u = int((x - p.left) * float(w) / (p.right - p.left)), v = int((y - p.top) * float(h) / (p.bottom - p.top));
                if (p.m->bFlipH) u = w - 1 - u;
                if (p.m->bFlipV) v = h - 1 - v;
                const size_t at = (size_t(p.m->iSrcY1 + v) * size_t(texture.GetWidth()) + size_t(p.m->iSrcX1 + u)) * 4 + 3;
                if (at < texture.GetData().size() && texture.GetData()[at] == 255) {
                    ++opaque;
                    break;
                }
            }
    return all ? double(opaque) / all : 0;
}

} // namespace

// The window panels no desktop walk opens (the suits window's list, the level-up window's PVP notices, the
// new-costume-set notice) hide what they are drawn over and hold what the windows draw on them: each was a small
// tile where its window's lines and what the window covers showed around it. The notices' lines fit their panel in
// English and in Korean; the costume notice takes its close on the close mark in its own corner.
TEST_F(DemoPackage, TheWindowPanelsNoWalkOpensHideWhatTheyCoverAndHoldTheirLines) {
    const struct {
        const char* window;
        const char* sheet;
        int motion, frame;
        float left, right, top, bottom; // frame points the panel reaches at least
    } c_Panels[] = {
        // At 0.75 over the list's touch area, 250 x 380 from (110, 120), drawn at (238, 312).
        {"the suits list", "ui_battle09", 0, 1, -171, 163, -256, 251},
        // Under "PVP" 75 above its centre, the confirm button's bottom 186 below it.
        {"the PVP notices", "ui_battle06", 14, 8, -200, 200, -95, 186},
        {"the costume notice", "ui_shop16", 0, 0, -250, 250, -100, 100},
    };
    for (const auto& c : c_Panels) {
        SCOPED_TRACE(c.window);
        SpritePtr sheet = ReadSprite(c.sheet);
        ASSERT_NE(sheet, nullptr);
        ASSERT_LT(c.motion, sheet->nSprCount);
        ASSERT_LT(c.frame, sheet->pMotion[c.motion].nFrameCount);
        const std::string png = ReadAll(fs::path(m_dir) / (std::string(c.sheet) + ".png"));
        plat::Image texture;
        ASSERT_TRUE(texture.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), c.sheet, true));
        const std::vector<Placed> modules = PlacedModules(sheet->pMotion[c.motion].pFrame[c.frame]);
        const Placed e = Extent(modules);
        EXPECT_GT(OpaqueShare(modules, texture), 0.99);
        EXPECT_LE(e.left, c.left);
        EXPECT_GE(e.right, c.right);
        EXPECT_LE(e.top, c.top);
        EXPECT_GE(e.bottom, c.bottom);
    }

    // The PVP notices (text table 38 lines 17 and 18) at (568, 320), size 35 in the language's face.
    SpritePtr sheet = ReadSprite("ui_battle06");
    ASSERT_NE(sheet, nullptr);
    const Placed notice = Extent(PlacedModules(sheet->pMotion[14].pFrame[8]));
    ForEachLanguageLine("context_findfriend01", {17, 18}, 35, [&](int slot, int line, const std::string& text, float width) {
        EXPECT_FALSE(text.empty() || text.ends_with(" line " + std::to_string(line)) || text.ends_with(" 줄 " + std::to_string(line)))
            << text;
        EXPECT_LT(width / 2 + 20, std::min(-notice.left, notice.right)) << "slot " << slot << ": " << text;
    });

    // The costume notice's close area is its close mark, inside the panel's corner.
    SpritePtr costume = ReadSprite("ui_shop16");
    ASSERT_NE(costume, nullptr);
    const VXSPRITEFRAME& f = costume->pMotion[0].pFrame[0];
    const std::vector<Placed> modules = PlacedModules(f);
    const Placed panel = Extent(modules);
    const Placed box{float(f.rcBoxLeft[0]), float(f.rcBoxRight[0]), float(f.rcBoxTop[0]), float(f.rcBoxBottom[0]), nullptr};
    EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [&](const Placed& p) {
        return p.left == box.left && p.right == box.right && p.top == box.top && p.bottom == box.bottom;
    })) << "no picture on the close area";
    EXPECT_GE(box.left, panel.left);
    EXPECT_LE(box.right, panel.right);
    EXPECT_GE(box.top, panel.top);
    EXPECT_GT(box.left, 0) << "in the right half";
    EXPECT_LT(box.bottom, 0) << "in the upper half";
}

// Every unit stands on its origin, where its ground shadow lies, in every frame of every motion of its sheet:
// standing, stepping, attacking, struck and lying. The frame's tool point, which the draw adds to every module,
// stays where the figure's hand is (14 in front of it, 56 above its feet while it stands), and the figure is laid
// back by it; a falling figure turns and sinks so that its lowest opaque point keeps to the ground. Units stood
// 56 points over their shadows, and a fallen one lay 40 over the ground.
TEST_F(DemoPackage, EveryUnitFigureStandsAndLiesOnItsOrigin) {
    int sheets = 0;
    for (const Entry& e : EntriesOf(m_entries, "sprite")) {
        if (e.words.empty() || e.words[0] != "unit") continue;
        SCOPED_TRACE(e.name);
        ++sheets;
        SpritePtr s = ReadSprite(e.name);
        ASSERT_TRUE(s);
        const std::string png = ReadAll(fs::path(m_dir) / (e.name + ".png"));
        plat::Image texture;
        ASSERT_TRUE(texture.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), e.name, true));
        ASSERT_EQ(texture.GetFormat(), plat::Image::Format::RGBA8888);
        // The lowest and the leftmost and rightmost opaque points of a module turned as the draw turns it (about
        // its middle moved by its own pivot), from the module's drawn top left corner; kept by the module's look.
        struct Reach {
            float bottom, left, right;
        };
        std::map<std::tuple<int, int, int, int, int, int>, Reach> reaches;
        auto reach = [&](const VXSPRITEMODULE& m) {
            const auto key = std::tuple{m.iSrcX1, m.iSrcY1, m.iSrcX2, m.iRotate, m.iPivotY, m.iScaleH};
            if (auto it = reaches.find(key); it != reaches.end()) return it->second;
            const int w = m.iSrcX2 - m.iSrcX1, h = m.iSrcY2 - m.iSrcY1;
            const float kx = float(100 + m.iScaleW) / 100, ky = float(100 + m.iScaleH) / 100;
            const float a = float(m.iRotate) * 3.14159265f / 180, c = std::cos(a), sn = std::sin(a);
            const float cx = kx * float(w) / 2 + float(m.iPivotX), cy = ky * float(h) / 2 + float(m.iPivotY);
            Reach r{-1e9f, 1e9f, -1e9f};
            for (int v = 0; v < h; ++v)
                for (int u = 0; u < w; ++u) {
                    const size_t at =
                        (size_t(m.iSrcY1 + v) * size_t(texture.GetWidth()) + size_t(m.iSrcX1 + u)) * 4 + 3;
                    if (texture.GetData()[at] != 255) continue;
                    for (float dx : {0.0f, 1.0f})
                        for (float dy : {0.0f, 1.0f}) {
                            const float px = kx * (float(u) + dx) - cx, py = ky * (float(v) + dy) - cy;
                            const float x = cx + px * c - py * sn, y = cy + px * sn + py * c;
                            r.bottom = std::max(r.bottom, y), r.left = std::min(r.left, x),
                            r.right = std::max(r.right, x);
                        }
                }
            return reaches[key] = r;
        };
        for (int mo = 0; mo < s->nSprCount; ++mo) {
            if (mo >= 22 && mo <= 27) continue; // the unit's shots and effects, centred on their own origin
            const VXSPRITEMOTION& motion = s->pMotion[mo];
            for (int f = 0; f < motion.nFrameCount; ++f) {
                const VXSPRITEFRAME& fr = motion.pFrame[f];
                ASSERT_EQ(fr.nModuleCount, 1) << "motion " << mo << " frame " << f;
                const VXSPRITEMODULE& m = fr.pModule[0];
                const Reach r = reach(m);
                const float left = float(m.iDstX + fr.iPivotX), top = float(m.iDstY + fr.iPivotY);
                ASSERT_LE(std::fabs(top + r.bottom), 2.5f)
                    << "motion " << mo << " frame " << f << ": lowest point " << top + r.bottom << " from the ground";
                ASSERT_LT(left + r.left, -10.0f) << "motion " << mo << " frame " << f;
                ASSERT_GT(left + r.right, 10.0f) << "motion " << mo << " frame " << f << ": over its origin";
                if (mo == 0) {
                    ASSERT_EQ(fr.iPivotX, 14);
                    ASSERT_EQ(fr.iPivotY, -56);
                }
            }
        }
    }
    EXPECT_GT(sheets, 700);
}

// A deck card draws its hero's walk (motion 1 of the sheet the hero fights with) standing on the card's point plus
// the hero's offset, at the hero's scale, unclipped: every hero's head shows inside the card's box and the box
// shows the figure from the head down through its body, the feet below the box's lower edge. The plain figure
// showed its head alone, or nothing, over the box's edge.
TEST_F(DemoPackage, EveryHerosDeckCardShowsItsHeadAndBody) {
    using namespace hero_icon;
    for (int hero = 1; hero <= 62; ++hero) {
        const std::string name = CXGameUIPlayType::GetBattlePlayerName(hero);
        SCOPED_TRACE(testing::Message() << "hero " << hero << " " << name);
        SpritePtr s = ReadSprite(name);
        ASSERT_TRUE(s);
        const std::string png = ReadAll(fs::path(m_dir) / (name + ".png"));
        plat::Image texture;
        ASSERT_TRUE(texture.InitWithData(reinterpret_cast<const unsigned char*>(png.data()), png.size(), name, true));
        const XHeroIconRow& row = HeroIconRow(hero);
        const VXSPRITEFRAME& f = s->pMotion[1].pFrame[0];
        ASSERT_EQ(f.nModuleCount, 1);
        const VXSPRITEMODULE& m = f.pModule[0];
        const float k = float(100 + m.iScaleH) / 100;
        // The figure's opaque rows, in card points from the card's point.
        float top = 1e9f, bottom = -1e9f;
        for (int v = 0; v < m.iSrcY2 - m.iSrcY1; ++v)
            for (int u = 0; u < m.iSrcX2 - m.iSrcX1; ++u)
                if (texture.GetData()[(size_t(m.iSrcY1 + v) * size_t(texture.GetWidth()) + size_t(m.iSrcX1 + u)) * 4 +
                                      3] == 255) {
                    const float y = row.fY + row.fScale * (float(m.iDstY + f.iPivotY) + k * float(v));
                    top = std::min(top, y), bottom = std::max(bottom, y + row.fScale * k);
                }
        const float boxTop = c_fCardTop, boxBottom = c_fCardTop + c_fCardHeight;
        EXPECT_GE(top, boxTop) << "the head inside the card";
        EXPECT_LE(top, boxTop + 30) << "the head in the card's upper part";
        EXPECT_GT(bottom, boxBottom) << "the feet below the card";
        EXPECT_GE((boxBottom - top) / (bottom - top), 0.45f)
            << "the card shows the figure from the head through its body";
    }
}
