// The server gift (exactly once, through its journal), the restriction flag and the cloud restore.
#include "net/CXNetwork.h"

#include "net/CXGiftJournal.h"
#include "net/CXNetworkRows.h"
#include "net/XNetNames.h"
#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "state/CXSaveTextTokenizer.h"
#include "state/SaveTextConstants.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <memory>
#include <utility>

namespace {

using netrows::Scene;

std::string Text(int line) {
    return netrows::UIText(1, line);
}

void Show(int id, const std::string& text) {
    netrows::Notice(id, text, 0);
}

// Why a gift file may not be merged (null when it may): it must read as a gift's save text and name
// this player, or it could be anyone's gift, or no gift at all, and its delete would lose the real one.
const char* GiftRefusal(std::string_view text) {
    std::string user;
    if (const char* why = CXNetwork::CheckSaveText(text, CXNetwork::XSaveTextUse::Gift, &user)) return why;
    std::string self;
    if (!netnames::UserID(false, self) || self.empty()) return "the player has no user id";
    if (user != self) return "it names another player";
    return nullptr;
}

void PostGiftDelete(CXNetwork& net) {
    XGameServerUpdate now;
    now.bImmediate = 1;
    net.OnPost(147, &now);
}

// The download window's game-id box leaves with the restore.
void RemoveCloudIDBox() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    plat::Node* box = engine && engine->m_pGamesMain ? engine->m_pGamesMain->GetChildByTag(5) : nullptr;
    if (!box) return;
    if (plat::Node* input = box->GetChildByTag(4)) input->SetVisible(false);
    box->SetVisible(false);
    box->RemoveFromParent();
}

// The records a refused restore replaced in memory are read again from what is saved.
void ReloadRestoredRecords(CXFileIO& io) {
    plat::Log("OnDownloadGameDownloadData: the records could not be saved; the old ones stay, and the server copy");
    io.m_pXFileIODeviceID->OnLoad();
    io.m_pXFileIOOptions->OnLoad();
    io.m_pXFileIOOptionsExt->OnLoad();
    io.m_pXFileIOGame->OnLoad();
    io.m_pXFileIOGameExt->OnLoad();
    io.m_pXFileIOGameEquip->OnLoad();
    io.m_pXFileIOBattleShip->OnLoad();
    io.m_pXFileIOGameParamsUint64->OnLoad();
}

// done(true) once the restore's group, or a copy of it that a plain save of a restored record queued
// after it failed, is on disk. Otherwise the group is given up first, so that no copy of it lands
// later nor is what the reload reads, and the old records are read again: done(false).
void AfterRestoreGroup(CXSavePoll& poll, CXFileIO& io, uint64_t group, uint64_t wait,
                       std::function<void(bool)> done) {
    poll.AfterGroup(wait, [&poll, &io, group, done = std::move(done)](bool ok) mutable {
        if (!ok) {
            if (const uint64_t copy = plat::files::SaveWriter::Get().DropGroup(group))
                return AfterRestoreGroup(poll, io, group, copy, std::move(done));
            ReloadRestoredRecords(io);
        }
        if (done) done(ok);
    });
}

} // namespace

bool CXNetwork::ApplyGift(const std::string& text, bool restore, std::function<void(bool)> done) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || m_XGiftSaves.Busy()) return false;
    // Kept records first, then the journal: a journal always finds the records it was made from.
    if (restore ? !CXGiftJournal::RestoreRecords(*io) : !CXGiftJournal::KeepRecords(*io)) return false;
    m_strGiftText = text;
    m_fnGiftDone = std::move(done);
    m_iGiftStep = 0;
    m_XGiftSaves.AfterSaves([this](bool ok) { OnGiftSaved(ok); });
    return true;
}

void CXNetwork::OnGiftSaved(bool ok) {
    const int step = m_iGiftStep++;
    // From the merge on, memory holds the gift whatever the disk got.
    const bool merged = step >= 2 || (step == 1 && ok);
    if (ok) {
        switch (step) {
        case 0:
            CXGiftJournal::Save(CXGiftJournal::RECEIVED, m_strGiftText);
            break;
        case 1:
            OnDownloadGameGiftData(m_strGiftText, ID_GIFT_SOURCE_USER);
            // The merge leaves the positive amounts in the gift list only: store them before the delete.
            CXGameUIScene::SaveGameGift(Scene());
            break;
        case 2:
            // Saves go through the writer thread: the journal says applied only once they are on disk.
            CXGiftJournal::Save(CXGiftJournal::APPLIED, m_strGiftText);
            break;
        default:
            break;
        }
    }
    if (ok && step < 3) {
        m_XGiftSaves.AfterSaves([this](bool saved) { OnGiftSaved(saved); });
        return;
    }
    // Once the merge may have reached the records, a retry first puts the kept ones back.
    if (!ok && merged) m_bGiftJournalChecked = 0;
    std::function<void(bool)> done = std::move(m_fnGiftDone);
    m_fnGiftDone = nullptr;
    if (done) done(ok);
    if (m_bGiftReplyWaiting && !m_XGiftSaves.Busy()) {
        m_bGiftReplyWaiting = false;
        OnGiftReply(std::exchange(m_strGiftReply, {}), m_iGiftReplyCode);
    }
}

int CXNetwork::OnDownloadGameGiftServer(std::string text) {
    XNetRequestState& state = m_XRequest[16];
    if (state.iValue != 0) {
        CXGameUIScene* scene = Scene();
        if (scene && scene->m_iGameServerGift == 0) scene->m_bGameServerGiftQuiet = 1;
    }
    state.iValue = 0;
    const bool started = ApplyGift(text.substr(0, text.find('\0')), false, [this](bool ok) {
        XNetRequestState& done = m_XRequest[16];
        if (ok) {
            done.bRecv = 1;
            PostGiftDelete(*this);
        } else {
            plat::Log("CXNetwork: the gift could not be kept; the server file stays");
        }
        done.bSend = 0;
    });
    return started ? 1 : 0;
}

void CXNetwork::OnFinishedGameGiftServer(const XNetReplyRow& row, const plat::HttpResponse& response) {
    m_iRecvID = row.id;
    OnGiftReply(std::string(GetResponseData(&response)), response.responseCode);
}

void CXNetwork::OnGiftReply(const std::string& text, int responseCode) {
    XNetRequestState& state = m_XRequest[16];
    auto wait = [&] {
        // The journal is the saving gift's until its last step: this reply is read after it.
        m_bGiftReplyWaiting = true;
        m_strGiftReply = text;
        m_iGiftReplyCode = responseCode;
    };
    if (m_XGiftSaves.Busy()) return wait();
    std::string journal;
    CXGiftJournal::State stage = CXGiftJournal::Load(journal);
    if (text.empty()) {
        // No gift file: a gift already applied was deleted after all.
        if (stage == CXGiftJournal::APPLIED && responseCode == 404) CXGiftJournal::Remove(CXSystemBasic::GetFileIO());
        Error(16);
        state = XNetRequestState();
        return;
    }
    if (const char* why = GiftRefusal(text)) {
        plat::Log("CXNetwork: the gift file is refused (%s); it is neither applied nor deleted", why);
        state.bSend = 0;
        return;
    }
    if (stage == CXGiftJournal::RECEIVED) {
        CheckGiftJournal();
        if (m_XGiftSaves.Busy()) return wait();
        stage = CXGiftJournal::Load(journal);
    }
    if (stage == CXGiftJournal::APPLIED && journal == text) {
        plat::Log("CXNetwork: the gift was applied before; only its delete is sent again");
        state.bRecv = 1;
        PostGiftDelete(*this);
        state.bSend = 0;
    } else if (OnDownloadGameGiftServer(text) != 1) {
        plat::Log("CXNetwork: the gift could not be kept; the server file stays");
        state.bSend = 0;
    }
}

void CXNetwork::CheckGiftJournal() {
    if (m_bGiftJournalChecked) return;
    m_bGiftJournalChecked = 1;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    std::string text;
    const CXGiftJournal::State stage = CXGiftJournal::Load(text);
    if (!io || stage == CXGiftJournal::NONE) return;
    if (stage == CXGiftJournal::APPLIED) {
        PostGiftDelete(*this);
        return;
    }
    plat::Log("CXNetwork: a gift was cut short; it is merged again from its journal");
    ApplyGift(text, true, [this](bool ok) {
        if (ok) PostGiftDelete(*this);
    });
}

int CXNetwork::OnDownloadGameDownloadData(std::string text, std::function<void(bool)> done) {
    text = text.substr(0, text.find('\0'));
    std::string user;
    // The whole text first: a restore overwrites the records and then deletes the server copy.
    if (const char* why = CheckSaveText(text, XSaveTextUse::Copy, &user)) {
        plat::Log("OnDownloadGameDownloadData: not a whole save text (%s); nothing restored", why);
        return 0;
    }
    std::string asked;
    if (!netnames::CloudID(asked) || asked != user) {
        plat::Log("OnDownloadGameDownloadData: the copy is of game id \"%s\", not of the one asked for; nothing restored",
                  user.c_str());
        return 0;
    }
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || netnames::Refusal(user, netnames::Use::Url) || user.size() >= sizeof(CXFileIODeviceID::strUserID)) {
        plat::Log("OnDownloadGameDownloadData: no records, or the user id \"%s\" is not a name", user.c_str());
        return 0;
    }
    auto d = std::make_unique<XGameUploadDatas>();
    d->Reset();
    io->m_pXFileIOGame->OnLoad();
    io->m_pXFileIOGameExt->OnLoad();
    io->m_pXFileIODeviceID->OnLoad();
    io->m_pXFileIOOptionsExt->OnLoad();
    io->m_pXFileIOGameParamsUint64->OnLoad();
    const XGameDataLinks links = netrows::LiveLinks(*io);
    SetGameLoadDatas(links, *d);
    CXSaveTextTokenizer tokens(text);
    const std::optional<std::string_view> first = tokens.Next(c_strSaveTextNumberDelimiters);
    SetGameDownloadDatas(*d, tokens, *first);
    SetGameSaveDatas(links, *d);
    CXFileIOOptions& options = *io->m_pXFileIOOptions->m_pClass;
    CXFileIOOptionsExt& ext = *io->m_pXFileIOOptionsExt->m_pClass;
    if (d->fBuyGold > 49999 || d->fBuyGems >= 500 || d->iSpeedPackA != 0 || d->iSpeedPackB != 0) options.bVIP = 1;
    options.bReviewOpened = 1;
    ext.Word(448) = 4;
    ext.Word(136) = 1;
    ext.Word(144) = 1;
    // One group: a cut restore leaves the old records or (after the next start's replay) the restored ones,
    // never a mix; the server copy may go once the group is on disk, which a frame polls.
    io->OnSaveGroup({CXFileIO::SLOT_DEVICEID, CXFileIO::SLOT_OPTIONS, CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAME,
                     CXFileIO::SLOT_GAMEEXT, CXFileIO::SLOT_GAMEEQUIP, CXFileIO::SLOT_BATTLESHIP,
                     CXFileIO::SLOT_GAMEPARAMSUINT64});
    AfterRestoreGroup(m_XRestoreSaves, *io, io->GetGroupID(), io->GetGroupID(), std::move(done));
    return 1;
}

void CXNetwork::OnFinishedGameRestore(const XNetReplyRow& row, const plat::HttpResponse& response) {
    const bool upload = row.id == 23;
    m_iRecvID = row.id;
    XGameServerUpdate next;
    std::string why;
    const std::string_view body = GetResponseData(&response, &why);
    XNetRequestState& state = m_XRequest[row.id];
    if (body.empty()) {
        Error(row.id);
        state = XNetRequestState();
        if (upload && response.responseCode == 404) {
            plat::LogDebug("CXNetwork: no uploaded copy; the update copy is asked for");
            OnSend(22, &next);
            return;
        }
        plat::Log("cloud download failed: %s (request %d): %s", upload ? "the uploaded copy" : "the update copy",
                  row.id, why.c_str());
        Show(0, upload ? "No.03 " + Text(28) : "No.01 " + Text(28) + "\n" + Text(55));
        return;
    }
    const int id = row.id;
    auto refused = [this, id, upload] {
        m_XRequest[id] = XNetRequestState();
        Show(0, (upload ? "No.04 " : "No.02 ") + Text(28));
    };
    // The server copy is deleted only once the restored records are on disk.
    const int restored = OnDownloadGameDownloadData(std::string(body), [this, id, upload, refused](bool saved) {
        if (!saved) return refused();
        XNetRequestState& done = m_XRequest[id];
        XGameServerUpdate post;
        done.bRecv = 1;
        RemoveCloudIDBox();
        OnPost(upload ? 145 : 136, &post);
        done.bSend = 0;
        Show(46, Text(27) + "\n" + Text(57));
    });
    if (restored != 1) refused();
}
