// The global layout table "state_global": clipping margins, controller layout, fade length.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct XStateVec2 {
    float x, y;
};

struct XClipping {
    XStateVec2 vMapSort;
    XStateVec2 vDeleteEnemy;
    XStateVec2 vCreateEnemy;
    XStateVec2 vRender; // margin of the effects' clipping test
    XStateVec2 vCollide;
    int iClipDeleteEnemy;
};

// One rectangle of the controller: x, y, width, height in game coordinates.
struct XJoyStickArea {
    float x, y, w, h;
};

struct XJoyStick {
    // 0 direction pad, 1 tutorial arrows, 2-5 action buttons, 6 unused (never read from the file), 7.
    std::array<XJoyStickArea, 8> vArea;
    // A hook the battle UI calls when the controller changes; it has no effect.
    static void SetStation() {}
};

class CXStateGlobalLoader {
public:
    static constexpr int c_iValueCount = 56;
    // Fade length used when the table does not give a positive one: the view fade divides by it.
    static constexpr float c_fDefaultFadeFrames = 30.0f;

    // Reads "state_global" at once.
    CXStateGlobalLoader();
    virtual ~CXStateGlobalLoader();
    CXStateGlobalLoader(const CXStateGlobalLoader&) = delete;
    CXStateGlobalLoader& operator=(const CXStateGlobalLoader&) = delete;

    // Reads the table by the package rule; a missing table leaves the groups as they are (then
    // fills what is still missing, see SetMissingDefaults).
    void Load(const std::string& name);
    // Parses the values into the groups; every further set replaces the groups as it goes.
    // name says which file a damage line is about.
    void LoadData(std::string_view text, std::string_view name = "state_global");
    void Release();

    std::unique_ptr<XClipping> m_pXClipping;
    std::unique_ptr<XJoyStick> m_pXJoyStick;
    std::unique_ptr<std::array<float, 4>> m_pXGroup03;
    std::unique_ptr<std::array<float, 4>> m_pXGroup04;
    std::unique_ptr<float> m_pFadeFrames;
    std::unique_ptr<std::array<float, 9>> m_pXGroup06;

private:
    // Readers expect every group: groups the table never reached are made with zeros, and a fade
    // length that is not positive becomes c_fDefaultFadeFrames. Each repair is logged.
    void SetMissingDefaults();
};
