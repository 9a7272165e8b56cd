// The scenery of a campaign battle started as the game starts it: the background pieces take the stage's
// tint as they set up, while the view loads.
#include "ui/battle/CampaignFixture.h"

#include "battle/core/CXBackGnd.h"

#include <gtest/gtest.h>

namespace {

// Stage 1's background record gives tint 777 and the stage has no rain: the far layers (601, 603) take the
// tint as it is, the others the tint times 1.5, held at 0.999.
class Stage1Scenery : public campaign_test::CampaignTest {};

TEST_F(Stage1Scenery, ThePiecesTakeTheStagesTint) {
    int far = 0, near = 0;
    for (const auto& list : Objects()->m_listObj)
        for (const CXObj* o : list) {
            const auto* piece = dynamic_cast<const CXBackGnd*>(o);
            if (!piece || piece->m_vColor.x != 0 || piece->m_vColor.y != 0 || piece->m_vColor.z != 0) continue;
            const bool bFar = piece->m_iType == 601 || piece->m_iType == 603;
            const float c = bFar ? 0.7f : 0.999f;
            ++(bFar ? far : near);
            EXPECT_EQ(piece->m_XRenderDESC.iBlend, 2) << piece->m_iType;
            EXPECT_FLOAT_EQ(piece->m_XRenderDESC.vColor.x, c) << piece->m_iType;
            EXPECT_FLOAT_EQ(piece->m_XRenderDESC.vColor.y, c) << piece->m_iType;
            EXPECT_FLOAT_EQ(piece->m_XRenderDESC.vColor.z, c) << piece->m_iType;
        }
    EXPECT_GT(far, 0);
    EXPECT_GT(near, 0);
}

} // namespace
