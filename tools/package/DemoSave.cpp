#include "DemoSave.h"

#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"

#include <cstdio>
#include <filesystem>

namespace demo {

namespace {

// Options-extension words: the guide step, the lobby hints done, the age choice made.
constexpr int c_iGuideStep = 88, c_iHintState = 448, c_iAgeChoice = 360;

void Fill(CXFileIO& io, int64_t progress) {
    XGameIO& game = io.m_pXFileIOGame->GetClass()->m_XGameIO;
    game.fStage[0] = progress;
    game.fGold = 125000;
    game.fGems = 3400;
    // The player holds what his progress opens, as one who got there would: a booster and lab tools once
    // three stages are cleared, a defence item and a battleship once nine are. Below that the lobby keeps
    // those pages shut, as it does for a new player.
    const bool early = progress <= 2, beforeNine = progress <= 8;
    if (!early) {
        game.XTableA[0] = {1, 0, 3, 1}; // a booster: three held, level 1
        for (int lab : {3, 4}) {
            game.XUnitsB[lab].bOpen = 1;
            game.XUnitsB[lab].fUnitLV = 2;
        }
    }
    if (!beforeNine) game.XTableB[0] = {1, 0, 1, 2}; // a defence item at level 2
    CXFileIOGameExt& ext = *io.m_pXFileIOGameExt->GetClass();
    for (int s = 0; s < CXFileIOGameExt::SLOTS_PER_DECK && s < 8; ++s) {
        ext.m_XUnits[0][s].bOpen = 1;
        ext.m_XUnits[0][s].fUnitLV = s;
        ext.m_XBattleSlot[0][s] = {1, 45 + s, 0};
    }
    CXFileIOOptionsExt& options = *io.m_pXFileIOOptionsExt->GetClass();
    options.Word(c_iGuideStep) = 1;
    options.Word(c_iHintState) = 2;
    options.Word(c_iAgeChoice) = 1;
    // The guided deck step done, as its swipe leaves it without a second deck bought: the deck bar still
    // swipes, and the hero window takes every tap (1 would leave the player inside the step).
    options.Word(CXFileIOOptionsExt::OFS_DECK2COUNT) = 2;
    CXFileIOBattleShip& ships = *io.m_pXFileIOBattleShip->GetClass();
    ships.m_XBattleShips[0].bOpen = beforeNine ? 0 : 1; // battleship 223, the one in use
    ships.iBattleShip = 0;
    // The demo server's first player: its gift waits on the loopback server.
    CXFileIODeviceID& device = *io.m_pXFileIODeviceID->GetClass();
    std::snprintf(device.strUserID, sizeof device.strUserID, "%s", "demo-0001");
    device.bGameID = 1;
}

} // namespace

bool WriteDemoSave(const std::string& dir, int64_t progress) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    plat::files::SetWritablePath(dir);
    CXFileIO io;
    Fill(io, progress);
    const bool queued = io.OnSaveAll();
    const bool written = plat::files::SaveWriter::Get().Wait() && queued;
    if (!written) std::fprintf(stderr, "make_package: the demo save in %s was not written\n", dir.c_str());
    return written;
}

} // namespace demo
