// A battle world without stage tables: the map set-up's cameras and both bases, three heroes and three
// enemies, run frame by frame (logic, then drawing with animation and removals). The desktop program's
// --battlefield shows it; a battle start builds its units on the same steps.
#pragma once

#include "platform/Node.h"

#include "battle/core/CXObjLink.h"

#include <map>
#include <memory>

class CXGames;
class CXStateLoader;
class CXGameUIPlayType;
class CXGameUIManager;
struct VXSPRITE;

class CXBattlefield : public plat::Layer {
public:
    // The heroes and enemies the field is set with.
    static constexpr int c_iHeroes[3] = {1, 2, 3};
    static constexpr int c_iEnemies[3] = {106, 107, 110};
    // The view shows the player's side for the first second, then pans to the enemy's.
    static constexpr int c_iPanStart = 60;
    static constexpr float c_fPanStep = 90;
    // Off, the view stays with the camera's own target (a bout watching one unit).
    void SetPan(bool bOn) { m_bPan = bOn ? 1 : 0; }

    CXBattlefield();
    ~CXBattlefield() override;

    // Loads the stat tables, makes the world and places cameras, bases and units.
    bool Init() override;
    void Draw() override;

    // One world frame: the camera and the objects' logic, their drawing, then the frame's removals.
    void OnFrame();
    // Places the six units: heroes walk from the player base, enemies from the enemy base.
    void CreateUnits();

    CXGames* GetGames() const { return m_pXGames.get(); }

    // ---- The player base at work ----
    // With the base walk on, a defence object waits before the player base, the base walks out at
    // c_iWalkOutFrame (taking the waiting object along to its new front) and back c_iWalkBackDelay frames after
    // it arrived; on the arrival the waiting object's install button is pressed and it installs itself.
    static constexpr int c_iWalkOutFrame = 120;
    static constexpr int c_iWalkBackDelay = 180;
    static constexpr int c_iDefenceType = 496;
    void SetBaseWalk(bool bOn);
    // Asks the player base to walk out (bOut) or back to its start.
    void RequestBaseWalk(bool bOut);
    // A defence object of that type before the player base, waiting to install; null without a base.
    class CXBox* PlaceDefence(int iType);

    // The battle UI sheet n that a unit's script asks the world for. Without a scene the field holds only
    // the sheets filled by their own loaders (the heroes' effect sheets), each loaded on its first ask;
    // null for any other number or a missing file.
    VXSPRITE* GetSpriteGameBattle(int n);

private:
    std::unique_ptr<CXStateLoader> m_pXStateLoader;
    std::unique_ptr<CXGameUIPlayType> m_pXPlayType;
    std::unique_ptr<CXGameUIManager> m_pXGameUIManager;
    std::unique_ptr<CXGames> m_pXGames;
    int m_iFrame = 0;
    int m_bBaseWalk = 0;
    int m_bPan = 1;
    int m_iArrivedFrame = 0; // the frame the walking base arrived (0 = not yet)
    CXObjLink m_pDefence;    // the defence object placed by the base walk
    std::map<int, VXSPRITE*> m_mapSpriteUI; // sheets asked for so far (null: the file is missing)
};
