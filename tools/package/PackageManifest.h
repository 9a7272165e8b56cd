// The manifest of the demo package: every content file the library names, with the shape its
// reader expects. The maker writes from it and lists it in "manifest.txt" for the package tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace demo {

// The kind of plain art a sprite gets; it fixes the motions, frames and boxes (SpriteArt).
enum class EArt {
    Unit,       // battle actor: standing, walking, attacks, hits, dying; body box 2, attack box 0, tool points
    Shot,       // projectile: attack box 0 and body box 2 on every frame
    Item,       // pick-up: as a shot
    Box,        // box object: body box 2, attack box 0 its top surface
    Base,       // base building
    Effect,     // particle sheet: no boxes
    Ui,         // UI sheet: every frame a button picture with its collision box 0
    Background, // one picture, one frame
    Loading,    // the loading screen picture: motion 0 picture, 1 picture while loading, 2 touch prompt
    Bar,        // the loading bar: one frame
    Scene,      // cut-scene sheet: full-screen pictures, path marks, dialogue portraits and plates
    Cover,      // one button-sized dark picture: the screens draw its whole texture over a button
    Gauge,      // one bar fill picture: the screens draw its whole texture cut to a fraction
    Count
};

enum class ETexture { Png, Pkm };

struct SpriteEntry {
    std::string name; // without extension
    EArt art;
    std::string label; // written on the picture
    int number;        // picks the colour
    ETexture texture;
    bool bCompressed; // ".sdf.ccz" instead of ".sdf"
};

// A texture with no sprite file (zombie skins, the edit box, item textures of the second form).
struct TextureEntry {
    std::string name;
    std::string label;
    int number;
    int width, height;
};

struct TextEntry {
    std::string name;    // table name without ".txt"
    std::string caption; // placeholder lines read "<caption> line <n>"
    int lines;
    bool bCompressed; // ".txt.ccz"
    // Lines with words of their own (every language slot), in place of the placeholder.
    std::vector<std::pair<int, std::string>> named = {};
    // The Korean table's (language slot 1) words where they differ from named.
    std::vector<std::pair<int, std::string>> korean = {};
};

struct IdRange {
    int first, last;
};

// One of the five unit stat tables.
struct StatEntry {
    std::string name;
    int kind; // CXStateLoader table kind
    std::vector<IdRange> ids;
};

struct SoundEntry {
    std::string name; // without ".ogg"
    float seconds;
    float pitch; // Hz of the tone
};

struct FontEntry {
    std::string name;   // path inside the package
    std::string source; // system font file
};

struct Manifest {
    std::vector<SpriteEntry> sprites;
    std::vector<TextureEntry> textures;
    std::vector<TextEntry> texts;
    std::vector<StatEntry> stats;
    std::string layoutTable; // "state_global"
    std::vector<SoundEntry> sounds;
    std::vector<FontEntry> fonts;
};

const Manifest& GetManifest();

// Language slots written in every text table (slot 1 Korean, the others English).
constexpr int c_iTextLanguages = 9;

} // namespace demo
