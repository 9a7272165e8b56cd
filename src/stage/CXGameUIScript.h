// The battle's scene script panel; here the two helpers the server client's uploads use.
#pragma once

#include <cstdint>
#include <string>

class CXGameUIScript {
public:
    virtual ~CXGameUIScript() = default;

    // "%09lld_%lld_%s.txt" of the score, the clock in milliseconds and the user id.
    static std::string GetRankingsScoreMillisUUID(int64_t score, const std::string& userID);
    // The owned hero of the greatest levelled HP (the earlier hero on a tie): its type index 0..61
    // and its level; 0 and 0 without an owned hero.
    static void GetBattleHeroLvMax(int& heroIndex, int& level);

    // The intro pair (the battle set-up raises both; the HUD slide-in clears them with two further
    // words) and the scene-playing flag.
    int m_bIntro[2] = {};
    int m_iIntroWords[2] = {};
    int m_bScenePlaying = 0;
    void ResetIntro() { m_bIntro[0] = m_bIntro[1] = m_iIntroWords[0] = m_iIntroWords[1] = 0; }
    // Stop flags of the units of each side and the boss script's tick; the end screens set and clear them.
    int m_bStopPlayer = 0;
    int m_bStopEnemy = 0;
    int m_iBossScriptTick = 0;
    // Frame steps: the drawing ends with the battle scene overlay's fade while the manager holds one.
    void OnTransform() {}
    void OnRender2D();
    int m_iTick = 0;
    // The move-stop value of every live unit of the two battle unit lists (0 releases them).
    void SetMoveStopPlayers(int stop);

    // Game-map set-up of the stage table (kind 35).
    int m_bMapSceneOff = 0;
    int m_bMapSceneForced = 0;
    int m_iMapLayout = 0;
    int m_iMapFrame = 0;
    int m_iDialogue = 0;
};
