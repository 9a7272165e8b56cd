// A lobby scene with a server client whose requests are recorded and answered by the test, a player
// with hero 1 in his deck, and counters of the sounds that have a file in the package.
#pragma once

#include "ui/lobby/windows/WindowsFixture.h"

#include "net/NetFixture.h"

#include "formats/OggVorbisWriter.h"
#include "platform/AudioEngine.h"
#include "platform/FrameQueue.h"
#include "shell/CXGamesMain.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"

#include <cstring>
#include <string>
#include <vector>

namespace arcade_test {

class ArcadeTest : public windows_test::WindowsTest {
protected:
    ArcadeTest() {
        std::srand(11);
        m_engine->m_pGamesMain = new CXGamesMain();
        m_engine->OnCreateNetwork();
        Net().SetSender(std::make_unique<net_test::Recorder>(sent));
        SetNickname("Me");
        Own(1);
        Deck(0, 0, 1);
        Options().fSoundVolume = 100;
        Game().fStage[0] = 1; // the versus and arcade buttons come with the first cleared stage
    }
    ~ArcadeTest() override {
        CXGamesMain* layer = m_engine->m_pGamesMain;
        m_engine->m_pGamesMain = nullptr;
        layer->Release();
        plat::DrainAutoreleasePool();
        plat::FrameQueue::Get().Reset();
    }

    CXNetwork& Net() { return *CXEngine::GetNetwork(); }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    CXFileIOGameExt& GameExt() { return *IO().m_pXFileIOGameExt->m_pClass; }
    int64_t& ExtWord(int byte) { return Ext().Word(byte); }

    void SetNickname(const std::string& name) {
        std::memset(DeviceID().strNickname, 0, sizeof DeviceID().strNickname);
        std::memcpy(DeviceID().strNickname, name.data(), name.size());
        std::strcpy(DeviceID().strUserID, "me-id");
    }
    void Own(int hero, bool owned = true) { GameExt().m_XUnits[0][hero - 1].bOpen = owned ? 1 : 0; }
    void Deck(int row, int slot, int hero, bool open = true) {
        XBattleSlotExt& s = GameExt().m_XBattleSlot[row][slot];
        s.bOpen = open ? 1 : 0;
        s.iType = 44 + hero;
    }
    // Sound id's file in the package, so that its plays are counted.
    void Audible(int id) {
        ASSERT_TRUE(formats::WriteOggTone(package.File("wave" + Two(id + 1) + ".ogg"), 0.05));
    }
    static int Plays() { return plat::AudioEngine::GetPlayCount(); }

    // Requests handed over since `from`, whose URL holds `part`.
    std::vector<plat::HttpRequest> Sent(const std::string& part, size_t from = 0) const {
        std::vector<plat::HttpRequest> out;
        for (size_t i = from; i < sent.size(); ++i)
            if (sent[i].request.url.find(part) != std::string::npos) out.push_back(sent[i].request);
        return out;
    }
    void Answer(const plat::HttpRequest& request, const std::string& body) {
        plat::HttpResponse r;
        r.request = request;
        r.responseCode = 200;
        r.succeed = true;
        r.data = body;
        if (request.handler) request.handler(plat::HttpClient::Get(), r);
        plat::FrameQueue::Get().Pump();
    }
    // Another player's save text with its nickname and nation.
    std::string PlayerText(const std::string& name, int nation) {
        const std::string nick(DeviceID().strNickname);
        const int64_t mine = ExtWord(CXFileIOOptionsExt::OFS_NATION);
        SetNickname(name);
        ExtWord(CXFileIOOptionsExt::OFS_NATION) = nation;
        std::string text = CXNetwork::SetGameUploadDatas(XGameDataLinks{IO(), 0, 0}, nullptr);
        SetNickname(nick);
        ExtWord(CXFileIOOptionsExt::OFS_NATION) = mine;
        return text;
    }
    // Answers every recorded arcade download from `from` on: the list with 200 names, opponent k as
    // "Opp<k>" with nation 10 + k (`names` replaces them). The answers arrive in this frame.
    void AnswerDownloads(size_t from, const std::vector<std::string>& names = {}) {
        std::string list;
        for (int i = 0; i < 200; ++i) list += "p" + std::to_string(i) + ".txt\n";
        list += "#";
        for (const plat::HttpRequest& r : Sent("update/_Read_File.php", from)) Answer(r, list);
        int k = 0;
        for (const plat::HttpRequest& r : Sent("update/p", from)) {
            const std::string name = k < static_cast<int>(names.size()) ? names[k] : "Opp" + std::to_string(k);
            Answer(r, PlayerText(name, 10 + k));
            ++k;
        }
    }
    // Frames until the opponent downloads are settled (at most `limit`).
    int SettleDownloads(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (Scene().m_iVSModeMatch == 0 && !Scene().IsArcadeDownloadPending() && Scene().m_iGameModeArcade > 2) return i;
            Step();
        }
        return -1;
    }
    // A lobby whose menu buttons have their sheets (the load queue of a real view is not run here).
    CXGameUIScene& ArcadeLobby() {
        CXGameUIScene& s = NewLobby();
        for (int sheet : {12, 32, 33, 68}) s.LoadSpriteGameBattle(sheet);
        return s;
    }
    // The arcade opened at play count p, its downloads answered and settled.
    CXGameUIScene& OpenArcade(int p) {
        CXGameUIScene& s = ArcadeLobby();
        Data().m_iGameArcadePlayCount = p;
        from = sent.size();
        Tap(975, 290);
        Step(); // opening frame
        Step(); // set-up frame
        EXPECT_EQ(s.m_iGameModeArcade, 3) << "the arcade button opened the window";
        AnswerDownloads(from);
        EXPECT_GE(SettleDownloads(), 0);
        return s;
    }

    std::vector<net_test::Recorder::Sent> sent;
    size_t from = 0;
};

} // namespace arcade_test
