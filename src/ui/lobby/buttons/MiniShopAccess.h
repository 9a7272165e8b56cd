// What the lobby buttons read of the scene, the stage, the shop panel and the save records, in one place.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

struct VXSPRITE;
struct XGameIO;
struct XPlayerLevelIO;
class CXFileIOGameExt;
class CXFileIOGameEquip;
class CXFileIOGameGift;
class CXFileIOGameMenuQuest;
class CXFileIOBattleShip;
class CXFileIOOptionsExt;
class CXGameUIParams;
class CXGameUIScene;
class CXGameUISingletons;
class CXGameUIShop;
class CXGameUIStage;

namespace minishop {

CXGameUIScene* Scene();
CXGameUIStage* Stage();
CXGameUIShop* Shop(); // the UI host's shop panel
CXGameUIParams* Params();
CXGameUISingletons* Singletons();
XGameIO* Game();
CXFileIOGameExt* GameExt();
CXFileIOGameEquip* Equip();
CXFileIOGameGift* Gift();
CXFileIOGameMenuQuest* MenuQuest();
CXFileIOBattleShip* BattleShip();
CXFileIOOptionsExt* OptionsExt();

// Unit record `index` of extended-record block `block` (0 heroes, 3 droids, 4 bugs, 5 devils); null outside.
XPlayerLevelIO* UnitRecord(int block, int index);
// The 64-bit word at a byte of the options-extension record; 0 without it.
int64_t OptionsExtWord(int byte);
// The saved progress of the current mode's slot; 0 without records.
int64_t Progress();
int GameMode();
bool IsPopUpOpen();
bool IsPauseMenu(); // the scene's pause flag
// The combat mode is offered: the save's PVP date-check word is set (nothing in the game sets it).
bool IsCombatOpen();
std::string Text(int table, int line);
// Bank sprite id (null without the bank) and scene sheet slot n (loaded on first use).
VXSPRITE* BankSprite(int id);
VXSPRITE* SceneSheet(int slot);

// A value of a record addressed by byte position; 0 past the record.
template <class T, class Record> T ReadAt(const Record* record, size_t byte) {
    T v{};
    if (record && byte + sizeof(T) <= sizeof(Record)) std::memcpy(&v, reinterpret_cast<const char*>(record) + byte, sizeof(T));
    return v;
}

} // namespace minishop
