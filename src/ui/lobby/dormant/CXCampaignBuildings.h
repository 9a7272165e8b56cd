// The buildings of a campaign map that nothing uses: a data holder and its income and cost formulas.
#pragma once

#include <cstdint>

class CXCampaignBuildings {
public:
    static constexpr int c_iBuildings = 128;

    CXCampaignBuildings();
    virtual ~CXCampaignBuildings() = default;

    // x + x * r * sqrt(n), raised by the building kind's share, truncated.
    static int GetEnableEarn(float x, float r, float n, int kind);
    // x + x * r * n^2, truncated.
    static int GetEnableCost(float x, float r, float n);

    int32_t m_iWords[27] = {};
    uint8_t m_XBlock01[512] = {};
    uint8_t m_XBuildings[c_iBuildings][124] = {};
    uint8_t m_XBlock02[512] = {};
};
