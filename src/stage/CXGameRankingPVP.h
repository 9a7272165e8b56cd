// One participant's row of a settled PVP-type battle, and the order the end screens list the rows in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CXGameRankingPVP {
public:
    CXGameRankingPVP() = default;
    virtual ~CXGameRankingPVP() = default;

    std::string strName;
    int iNation = 221;
    int64_t iKillCount = 0;
    int iRewardGold = 0;
    int iRewardGems = 0;
    int iSide = 0; // participant slot 0-5
    int iPortraitID = 0;
    int iPortraitKind = 0; // 0 hero, 1 droid, 2 bug, 3 devil
    int iCostume = 0;
    int iLevel = 0;
    int iSpare[2] = {};
    int bLost = 0; // the row belongs to the losing side

    // The losing side counts no kills.
    int32_t GetKillValue() const { return static_cast<int32_t>(iKillCount) * (1 - bLost); }
    int32_t GetRewardValue() const { return 100 * iRewardGems + iRewardGold; }

    // Orders rows by the ranking rule; equivalent rows keep their slot order, so every sort of the same
    // rows gives the same list.
    static void Sort(std::vector<CXGameRankingPVP*>& rows);
};

// Kills first, then the reward, both descending. The rule the rows were first given treated rows of
// equal sums as equivalent, which is no strict weak ordering; this one keeps its order wherever it
// defines one and puts kills ahead where it did not.
template <typename T> class CXGameRankingPVPSortList {
public:
    virtual ~CXGameRankingPVPSortList() = default;
    bool operator()(const T* a, const T* b) const {
        if (!a || !b) return a && !b;
        const int32_t va = a->GetKillValue(), vb = b->GetKillValue();
        if (va != vb) return va > vb;
        return a->GetRewardValue() > b->GetRewardValue();
    }
};
