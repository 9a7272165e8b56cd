/*
 * Computes a building's income and cost, with income growing far more slowly in n.
 */
#include "ui/lobby/dormant/CXCampaignBuildings.h"

#include <cmath>

CXCampaignBuildings::CXCampaignBuildings() {
    m_iWords[19] = 10;
    m_iWords[24] = 221;
}

int CXCampaignBuildings::GetEnableEarn(float x, float r, float n, int kind) {
    float share = 0;
    switch (kind) {
    case 3: case 5: share = 0.2f; break;
    case 4: share = 0.4f; break;
    case 6: share = 0.1f; break;
    case 7: case 8: share = 0.05f; break;
    case 10: share = 0.3f; break;
    default: break;
    }
    // n must not be negative, as the root would be NaN.
    const float v = x + x * r * std::sqrt(n);
    return static_cast<int>(v * (1 + share));
}

// With x 100, r 0.5 and n 4 this gives 900.
int CXCampaignBuildings::GetEnableCost(float x, float r, float n) { return static_cast<int>(x + x * r * n * n); }
