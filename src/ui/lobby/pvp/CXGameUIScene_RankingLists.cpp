// The scene's eight ranking lists, the ranking scores the game uploads and the ranking window group,
// whose state nothing opens.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "shell/CXEngine.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"
#include "ui/battle/SceneRecords.h"

namespace {

constexpr int kUserInfoStage = 19;
constexpr int kRequestUserInfo = 116;
constexpr int kRequestRankingUpload = 139; // + ranking kind 0..3

// Options-extension words of the scores: PVP wins and losses (low 32 bits), rating, arcade, Zoruzirazov.
constexpr int kOfsPVPRating = 840;
constexpr int kOfsArcadeScore = 896;
constexpr int kOfsZoruzirazovScore = 696;

int32_t Low32(int offset) {
    return static_cast<int32_t>(scene_records::OptionsExtWord(offset));
}

// The ranking states each step of the window group runs in, and whether the pause flag holds it.
struct XRankingRange {
    int first, last;
    bool bPauseHolds;
};
constexpr XRankingRange kButtonPanel{5, 10, false}, kButtonPanelDraw{4, 10, false}, kPage{4, 10, false},
    kNation{11, 11, true}, kCreate{1, 3, true};

bool IsRankingState(const CXGameUIScene& s, const XRankingRange& r) {
    if (r.bPauseHolds && s.m_bUIPause != 0) return false;
    return s.m_iUIRanking >= r.first && s.m_iUIRanking <= r.last;
}

} // namespace

CXGameUIGameServer* CXGameUIScene::CreateRanking(int n) {
    if (n < 0 || n >= c_iRankingLists) {
        plat::Log("CreateRanking, %d: no such list", n);
        return nullptr;
    }
    auto* entry = new CXGameUIGameServer();
    entry->m_iRankingType = n;
    m_tGameRankingList[n].push_back(entry);
    return entry;
}

void CXGameUIScene::OnSetUserInfo() {
    m_iUIRankingUserInfo = 0;
    if (scene_records::GetCampaignProgress() < kUserInfoStage) return;
    XGameServerUpdate request;
    if (CXNetwork* net = CXEngine::GetNetwork()) net->OnSend(kRequestUserInfo, &request);
}

float CXGameUIScene::GetRankingScoreStage() {
    return static_cast<float>(scene_records::GetCampaignProgress());
}

float CXGameUIScene::GetRankingScorePVP() {
    const int32_t wins = Low32(CXFileIOOptionsExt::OFS_PVPWIN);
    const int32_t losses = Low32(CXFileIOOptionsExt::OFS_PVPLOSE);
    const int64_t sum = static_cast<int64_t>(wins) + losses;
    const float d = sum > 1 ? static_cast<float>(sum) : 1.0f;
    return static_cast<float>(wins) * 100.0f / d + static_cast<float>(scene_records::OptionsExtWord(kOfsPVPRating));
}

float CXGameUIScene::GetRankingScoreArcade() {
    return static_cast<float>(scene_records::OptionsExtWord(kOfsArcadeScore));
}

float CXGameUIScene::GetRankingScoreZoruzirazov() {
    return static_cast<float>(scene_records::OptionsExtWord(kOfsZoruzirazovScore));
}

void CXGameUIScene::GameDataUploadRankings() {
    CXNetwork* net = CXEngine::GetNetwork();
    if (!net) return;
    const float scores[] = {GetRankingScoreStage(), GetRankingScorePVP(), GetRankingScoreArcade(),
                            GetRankingScoreZoruzirazov()};
    for (int k = 0; k < 4; ++k) {
        XGameServerUpdate upload;
        upload.iMode = 1; // an own-score upload
        upload.fValue[0] = scores[k];
        net->OnPost(kRequestRankingUpload + k, &upload);
    }
}

// The ranking windows: no reader the client asks for ever sets m_iUIRanking, so each step ends at its
// state test and the lobby chain goes on.
void CXGameUIScene::OnMoveUIRankingButton() {
    if (!IsRankingState(*this, kButtonPanel)) return;
}

void CXGameUIScene::OnMoveUIRanking() {
    if (!IsRankingState(*this, kPage)) return;
}

void CXGameUIScene::OnMoveUINation() {
    if (!IsRankingState(*this, kNation)) return;
}

void CXGameUIScene::OnMoveUIRankingCreate() {
    if (!IsRankingState(*this, kCreate)) return;
}

void CXGameUIScene::OnDrawUIRankingButton() {
    if (!IsRankingState(*this, kButtonPanelDraw)) return;
}

void CXGameUIScene::OnDrawUINation() {
    if (!IsRankingState(*this, kNation)) return;
}

void CXGameUIScene::OnDrawUIRankingCreate() {
    if (!IsRankingState(*this, kCreate)) return;
}

// The zombies battle lobby: nothing sets its open flag, so neither step ever reaches the set-up.
void CXGameUIScene::OnMoveUIBattleZombiesMode() {
    if (m_bUIPause != 0 || m_iBattleZombiesMode == 0) return;
}

void CXGameUIScene::OnDrawUIBattleZombiesMode() {
    if (m_bUIPause != 0 || m_iBattleZombiesMode == 0) return;
}

void CXGameUIScene::OnSetBattleZombeisMode() {}
