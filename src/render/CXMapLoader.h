// The battle map loader: lays out every battle (cameras and the two bases) and keeps the tile map store.
#pragma once

#include <string>
#include <vector>

// Keeps a tile map as three integer grids and a list of object records, next to the camera and
// battle world it was given. SetTile with a name only forwards to Load, and destruction always
// goes through Release.
class CXObj;
class CXRenderCamera;
struct XBattleWorld;

class CXMapLoader {
public:
    // One object record of the tile map.
    struct XMapObject {
        int iID = 0;
        int bSkip = 0;
        int iCreateID = 0;
        int iItemID = 0;
        int iValue = 0;
    };
    using Layer = std::vector<std::vector<int>>;

    static constexpr float c_fGroundY = 1728;
    static constexpr float c_fCameraX = 702, c_fCameraY = 1620, c_fDepth = 600;
    static constexpr float c_fPlayerBaseX = 810, c_fEnemyBaseX = 4833;

    CXMapLoader() = default;
    CXMapLoader(CXRenderCamera* pCamera, XBattleWorld* pWorld) : m_pXRenderCamera(pCamera), m_pXWorld(pWorld) {}
    // Release also runs here after an explicit call and on a loader that never loaded, so it must
    // cope with empty members.
    virtual ~CXMapLoader() { Release(); }

    void OnCreate() {}
    void SetMap();
    void LoadData(const std::string& text);
    void Load(const std::string& name);
    void SetTile(const std::string& name) { Load(name); }
    void SetTile();
    void Release();
    void ReleaseBlock();
    void ReleaseBlockAtt();
    void InitBlock();
    void InitBlockAtt(int i);
    void InitObj() {}
    void ReleaseObj() {}

    int m_iTileY = 0;
    int m_iTileX = 0;
    float m_fTileSize = 54;
    int m_iObjectCount = 0;
    int m_bNoTile = 0;
    std::vector<XMapObject> m_pObject;
    Layer m_pLayer0, m_pLayer1, m_pLayer2;

    // Both stay null after default construction, and the other constructor stores its arguments
    // unchecked.
    CXRenderCamera* m_pXRenderCamera = nullptr;
    XBattleWorld* m_pXWorld = nullptr;

private:
    CXObj* Create(int iType);
};
