// The arcade's fixed data: the commander faces, the eight map points, the battle backgrounds and the
// reward of a map point.
#pragma once

#include "constants/SceneConstants.h"
#include "render/PVRTVec.h"

#include <algorithm>

namespace arcade {

inline constexpr int c_iFaces = 28;
inline constexpr int c_iArcadeFaceList[c_iFaces] = {1,  7,  3,  6,  9,  10, 5,  4,  8,  2,  11, 12, 46, 47,
                                                    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60, 61, 62};
inline constexpr int c_iPoints = 8;
// The map's points are the first eight of the scene's arcade list.
inline constexpr const PVRTVec3* c_vArcadeMapPoints = c_vSceneArcadeList;
inline constexpr int c_iArcadeBackGround[c_iPoints] = {6, 0, 7, 1, 8, 2, 9, 3};
inline constexpr PVRTVec3 c_vFaceGridOrigin = c_vSceneArcadePos[0];
inline constexpr int c_iFaceColumns = 7;
inline constexpr float c_fFaceCell = 75;

// The map point a play count stands on (the count never goes below 0, but a damaged one must not
// index outside the table).
inline int PointOf(int playCount) { return ((playCount % c_iPoints) + c_iPoints) % c_iPoints; }

inline PVRTVec3 FaceCell(int i) {
    return PVRTVec3(c_vFaceGridOrigin.x + c_fFaceCell * (i % c_iFaceColumns),
                    c_vFaceGridOrigin.y + c_fFaceCell * (i / c_iFaceColumns), 0);
}

// Reward of point k for play count p: gold on odd points, gems on even ones.
struct XReward {
    int amount;
    bool gems;
};
inline XReward PointReward(int k, int p) {
    const int v = std::min((k + p / 8) * 10, 450) + 50;
    if (k % 2 != 0) return {v, false};
    return {std::max(static_cast<int>(v * 0.01), 2), true};
}

} // namespace arcade
