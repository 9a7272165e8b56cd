// The game's use of the platform game services (sign-in, achievements, leaderboards, the start tick),
// forwarded to static methods of the app's Java class. A method the Java side lacks is skipped.
#pragma once

#include <cstdint>
#include <string>

class XGameUISharing {
public:
    // Only the first call in a run reaches the Java side, even when its lookup fails.
    static void InitializePlayGameSDK();
    // Signs in unless the player already is.
    static void PlayGameGoogleSignIn();
    static bool IsPlayGameSignedIn();
    // An empty id posts nothing.
    static void PlayGameSetAchievements(const std::string& id);
    static void PlayGameShowAchievements();
    // The score goes over as its low 32 bits.
    static void PlayGameSetScore(const std::string& id, int64_t score);
    static void PlayGameShowLeaderBoards(const std::string& id);
    static void SetGameStartTick(int tick);
    // Game-services id 0..14; "" for any other index.
    static std::string GetLeaderBordsID(int index);
    static void Release() {}

    inline static bool m_bInitializePlayGameSDK = false;
};
