// The pause menu's resume step.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"

void CXGameUIBattleMiniShop::SetGamePlayResume() {
    if (CXGameUIScene* scene = minishop::Scene()) {
        // The buttons come back from the saved deck and upgrades that the pause screens may have changed.
        scene->ResetBattleCreateButtons();
        scene->ResetNewDeckBattleCreateButtons();
        for (int row = 0; row < 3; ++row)
            scene->SetNewDeckBattleCreateButtons(row);
        scene->SetNewDeckBattlePosition();
        scene->ResetUIPause();
    }
    if (CXMusic* music = CXMusic::ms_pSingleton) music->ResumeAll();
    CXMusic::OnPlayWave(62, -1, 0, -1);
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
}
