// A battle world without stage tables: the map set-up's cameras and both bases, three heroes and three
// enemies, run frame by frame (logic, then drawing with animation and removals). The desktop program's
// --battlefield shows it; a battle start builds its units on the same steps.
#pragma once

#include "platform/Node.h"

#include <memory>

class CXGames;
class CXStateLoader;
class CXGameUIPlayType;
class CXGameUIManager;

class CXBattlefield : public plat::Layer {
public:
    // The heroes and enemies the field is set with.
    static constexpr int c_iHeroes[3] = {1, 2, 3};
    static constexpr int c_iEnemies[3] = {106, 107, 110};
    // The view shows the player's side for the first second, then pans to the enemy's.
    static constexpr int c_iPanStart = 60;
    static constexpr float c_fPanStep = 90;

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

private:
    std::unique_ptr<CXStateLoader> m_pXStateLoader;
    std::unique_ptr<CXGameUIPlayType> m_pXPlayType;
    std::unique_ptr<CXGameUIManager> m_pXGameUIManager;
    std::unique_ptr<CXGames> m_pXGames;
    int m_iFrame = 0;
};
