// The ranking requests behind the friends-and-ranking window: opening it, the one-shot upload of the
// player's entry and the own-entry request of the arcade and Zoruzirazov rankings.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/ranking/RankingList.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstring>

void CXGameUIScene::SetBattlePVPFriends(int slot) {
    m_bOpenPVPFriends = 1;
    m_pPVPFriendsFocus = nullptr;
    m_iPVPFriendsSlot = slot;
    // After the first PVP notice was confirmed, the friends window opens under the second one.
    if (m_pXGameUIStage && m_pXGameUIStage->m_bPVPNotice != 0) {
        m_pXGameUIStage->m_bPVPNotice = 0;
        m_iConfirmLevelUpID = 332;
    }
}

void CXGameUIScene::SetBattlePlayerRanking(int n) {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (data && data->m_bGameRestrictions != 0) {
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) {
            auto* p = new CXGameUIPopUp();
            p->m_iType = CXGameUIPopUp::TYPE_QUESTION_STAY;
            p->m_iID = 12;
            // Set directly: this notice comes without the message sound.
            p->m_strText = "If you would like to resume, \nplease email us your game ID.";
            host->OBM_SendAddObjMsg(p);
        }
        return;
    }
    SetBattlePVPFriends(1);
    CXNetwork* net = CXEngine::GetNetwork();
    if (n >= 0 && n <= 3 && m_tGameRankingList[n].empty() && net) {
        net->EraseContestsType(n);
        XGameServerUpdate upload;
        if (n == 0) upload.fValue[0] = GetRankingScoreStage();
        if (n == 1) upload.fValue[0] = GetRankingScorePVP();
        net->OnPost(139 + n, &upload);
        if (n >= 2) {
            std::string target = ranking_list::OwnUserID() + ".txt";
            CXSystemFilesText::SetConvertStringLength(target, 64);
            // A user id too long for the target leaves it empty, and an empty target would fetch the
            // whole folder: the own entry is not asked for then.
            if (!target.empty()) {
                XGameServerUpdate own;
                own.iMode = 2;
                std::strncpy(own.szUserID, target.c_str(), sizeof own.szUserID - 1);
                net->OnSend(n == 2 ? 47 : 48, &own);
            } else {
                plat::Log("SetBattlePlayerRanking, %d: the user id is too long for its own entry", n);
            }
        }
    }
    // The list centres on the player's row again on its next draw.
    ranking_list::Recentre(*this);
}

void CXGameUIScene::ReleaseRanking() {
    for (int list = 0; list < c_iRankingLists; ++list) ReleaseRanking(list);
}
