// The ad bonus: which amount the shop buttons offer, the amount itself, and the video request.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXSystemFiles.h"
#include "shell/CXGameInBuy.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"

#include <algorithm>

using namespace minishop;

namespace {

// The options-extension words of the two bonus periods (the record's layout leaves them free): period
// starts in seconds, the counts that raise the amounts and the first-bonus-taken words.
enum : int {
    OFS_BONUS_ADS_TIME = 1224,
    OFS_BONUS_ADS_TIME02 = 1232,
    OFS_BONUS_ADS_COUNT = 1240,
    OFS_BONUS_ADS_USED = 1248,
    OFS_BONUS_ADS_COUNT02 = 1256,
    OFS_BONUS_ADS_USED02 = 1264,
};
// Each length belongs to one start word: 480 goes with OFS_BONUS_ADS_TIME and 720 with
// OFS_BONUS_ADS_TIME02. MoveBonusAdsCount must keep these pairs together.
constexpr int c_iBonusPeriod = 480, c_iBonusPeriod02 = 720;

// Until the first gold bonus is marked as taken the amount is a flat 3000. After that it is 100
// plus 4 per count, so a count of 25 gives 200, and from 475 on it stays at 2000.
int GoldAmount() {
    if (OptionsExtWord(OFS_BONUS_ADS_USED) == 0) return 3000;
    const float count = static_cast<float>(static_cast<int32_t>(OptionsExtWord(OFS_BONUS_ADS_COUNT)));
    return static_cast<int>(std::min(100.0f + 4.0f * count, 2000.0f));
}

// Same scheme as GoldAmount with its own words: 30 at first, then 1 plus 2 per count. A count of 5
// gives 11; a count of 10 would give 21 and is held at 20.
int SecondAmount() {
    if (OptionsExtWord(OFS_BONUS_ADS_USED02) == 0) return 30;
    const float count = static_cast<float>(static_cast<int32_t>(OptionsExtWord(OFS_BONUS_ADS_COUNT02)));
    return static_cast<int>(std::min(1.0f + 2.0f * count, 20.0f));
}

} // namespace

// The gold period is tested first and wins when both have no time left. While both still have time
// remaining, neither branch sets the mode and the button keeps showing its previous amount.
void CXGameUIBattleMiniShop::MoveBonusAdsCount(PVRTVec3) {
    if (CXGameUINPCManager::GetRemainTime(static_cast<int32_t>(OptionsExtWord(OFS_BONUS_ADS_TIME)), c_iBonusPeriod) == 0) {
        m_iBonusADSMode = 0;
        return;
    }
    if (CXGameUINPCManager::GetRemainTime(static_cast<int32_t>(OptionsExtWord(OFS_BONUS_ADS_TIME02)), c_iBonusPeriod02) == 0)
        m_iBonusADSMode = 1;
}

// Drawing also updates state: the current gold amount is stored in lobby entry 327, even when this
// button shows the second amount. The gold text is then read back from that entry.
void CXGameUIBattleMiniShop::DrawBonusAdsCount(PVRTVec3 pos) {
    CXGameUIScene* scene = Scene();
    CXGameUIBattleMiniShop* shop = nullptr;
    if (scene)
        for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopLobby)
            if (b && b->m_iID == 327) {
                shop = b;
                b->m_iBonusGoldADS = GoldAmount();
                break;
            }
    // The prefix tells the two amounts apart: "+11" for the second amount, "x200" for gold.
    // Without entry 327 the gold text is "x0".
    const std::string text = m_iBonusADSMode == 1 ? "+" + CXSystemFiles::GetComma(SecondAmount())
                                                  : "x" + CXSystemFiles::GetComma(shop ? shop->m_iBonusGoldADS : 0);
    Text(kFontBold, text, pos.x, pos.y + 45, 35, c_vColorCream, 1, 1);
}

void CXGameUIBattleMiniShop::OnVisibleAdVideo() {
    // The request is counted before the purchase object is looked up, so the counter rises even
    // when no such object exists to show the video.
    if (CXGameUIParams* params = Params()) ++params->m_iAdVideoCount;
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleAdVideo();
}
