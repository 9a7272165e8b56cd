// The shop panel: a full-screen lobby overlay opened on a numbered page, the pack grants and the
// version queries many screens ask.
#pragma once

#include "render/PVRTVec.h"
#include "shell/CXButton.h"

#include <cstdint>
#include <list>
#include <string>

class CXGameUINPC;

class CXGameUIShop {
public:
    static constexpr int c_iButtons = 42;
    // Page 4: the free rewards; page 5: the speed page, which nothing opens.
    enum { ID_TAB_CLOSED = 0, ID_TAB_FREE = 4, ID_TAB_SPEED = 5 };

    CXGameUIShop();
    virtual ~CXGameUIShop();
    CXGameUIShop(const CXGameUIShop&) = delete;
    CXGameUIShop& operator=(const CXGameUIShop&) = delete;

    // ---- Panel (frame steps while a page is open) ----
    void OnTransform();
    void OnRender2D() { OnDraw(); }
    // Opens or switches to a page; a busy pop-up still shown closes first.
    void Set(int tab);
    // Closes the panel and frees what its pages loaded.
    void Reset();
    bool IsOpen() const { return m_iTab != 0; }
    void OnMove();
    void OnDraw();
    void OnDrawShop();
    // The scene's menu buttons 372-374, so they work over the shop and over the lobby windows.
    void OnMoveMiniShop();
    void OnDrawMiniShop();
    // The free-rewards page and the speed page: their offers are steps of their own.
    void OnMoveFreeGems();
    void OnDrawFreeGems();
    // Picks the booster of the booster video unless one is pending (two draws of the C generator).
    void SetBoosterIDVideoAD();
    // Presses of the 2X and the booster offer (offer number 2 or 3) and their per-frame completion checks.
    void MoveGamePack2XADS(int offer);
    void MoveGamePack3XADS(int offer);
    void OnMoveGamePack2XADS();
    void OnMoveGamePack3XADS();
    // The booster won by a finished booster video, for about 90 frames or until a touch.
    void DrawPopUpBoosterIDVideoAD();
    // The speed page (page 5), which nothing opens. Its button's press is not built: the ad it asks for
    // would credit triple speed into the saved options on a path no player reaches.
    void MoveGameSpeed3XButtons() {}
    // Draws the page on page 5 only: its video button.
    void OnDrawGameSpeed3X();
    void DrawGameSpeed3XButtons();

    // The local month (0-based), day of month and year from 1900; nothing written when the clock fails.
    static void GetSystemMDay(int* month, int* day, int* year);

    // ---- Pack grants (nothing drawn) ----
    // Grants pack n into the save records; saves only for packs 13 and 15 (callers commit the rest).
    void SetBuyPlayer(int pack);
    void SetBuySuits(int pack);
    // Discount days for every hero but 17, 18, 21 and 23; the production buttons follow.
    void GamePackMineral(int days, int notice);
    // Adds the three currencies with the scene's count-up; nothing saved.
    void GamePackGold(float gold, float gems, float stone, int notice);
    // Adds count to factory items 0, 2, 4, 6 and 10-19.
    void GamePackFactory(int count, int notice);
    // Preselects the first factory item the player has none of.
    void SetBuyFactoryItem();
    // The "NOTICE" pop-up "k. " + text (4, 5).
    static void SendPackNotice(int k);
    // Unused grants, kept with the rest.
    void SetBuyPlayerNewDeck();
    void SetBuyPlayerLV(int record, int level);
    void SetBuySuitsLV(int record, int level);
    int IsBuyFactory() const;
    void SetGamePackSpeed2XVisible() {}
    void MoveGameMoneyMini();
    void DrawGameMoneyMini();

    // ---- Queries ----
    // The server game code (second number of the version text) is above 8.
    static int IsPlayGameVersion();
    // The server game code is above 9.
    static int IsNewGameVersion();
    // Whether a hero may be played: with ask and a newer server always; heroes past 60 (and negative
    // ones, compared unsigned) always; else every hero but 13-17, 51, 56 and 60.
    static int IsPlayGamePlayer(int hero, int ask);
    static int IsGameBuyEventUnits(int entryID);
    static int IsGameBuyEventBases(int entryID) { return entryID == 232 || entryID == 234 ? 1 : 0; }
    // The first index 0..6 of c_iGameEventPackIndex holding key - 12 (0 for keys up to 12), else 7.
    static int GetGameEventIndexID(int key);
    static constexpr int c_iGameEventPackIndex[8] = {0, 0, 0, 0, 13, 25, 24, 24};
    // "" for 0, "%02d:%02d" below an hour, else "%02d:%02d:%02d".
    static std::string GetStringHMSTime(int seconds);

    // ---- The older options screen, which nothing opens ----
    void OnMoveOption();
    void OnDrawOption();
    void OnMoveBattleKeyType();
    void OnMoveFaceBook() {}
    void OnDrawFaceBook();
    void OnMoveButtonEmail();
    void OnDrawButtonEmail();
    void OnDrawBattleKeyType() {}
    void OnMoveEventButton() {}
    void OnMoveGameCouponsButton() {}
    void OnDrawGameCouponsButton() {}

    // ---- Panel fields ----
    int m_iBoosterPopUp = 0;
    int m_iBoosterPopUpID = 0;
    CXButton* m_pXButton = nullptr; // 42 records, owned; 0 the close button
    int m_iTab = 0;
    int m_iFrame = 0; // frames run since construction
    int m_bAdPreload = 0;
    PVRTVec3 m_vPos{568, 320, 0};
    float m_fPageX = 568;
    // The panel's own currency rise of gold and gems after a grant: shown value, step, counter.
    struct XCountUp {
        int64_t fValue = 0;
        float fStep = 0;
        int32_t iCount = 0;
    };
    XCountUp m_XCountUp[2];
    std::list<CXGameUINPC*> m_listXNPC; // owned; nothing adds to it

    // ---- Words the UI host's pop-up answers and the lobby's first frame use ----
    void SetEventCashEnable() { m_bEventCashEnable = 1; }
    void ResetCashScroll() { m_fCashScroll = 0.0f; }
    int m_iSelectID[2] = {};
    // The event page: index, pack, view flag, row, shown pack, page value and display value.
    int m_iGameEventIndex = 0;
    int m_iGameEventPack = 0;
    int m_bGameEventView = 0;
    int m_iGameEventRow = 0;
    int m_iGameEventShowPack = 0;
    int m_iGameEventPage = 0;
    int m_iGameEventDisplay = 0;
    // The offer last shown to the player (a lobby entry id).
    int m_iGameBuyOffer = 0;
    int m_bEventCashEnable = 0;
    float m_fCashScroll = 0.0f;
    // The current week of the month as a day range, the month and the four-digit year (button 373).
    int m_iWeekDay[2] = {};
    int m_iMonth = 0;
    int m_iYear = 0;
    // The options screen's state words (its toggles and the key-type question).
    int m_iOptionState = 0;
    int m_bOptionBusy = 0;
    int m_bBattleKeyType = 0;
    // Set by pack delivery once the player counts as VIP.
    int m_bVIP = 0;
};

// Day of the year from 1 of day `day` of month `month` (0-based; February has 29 days when leap is set),
// and year x 1000 + that day counted from 0, the form of the paid-event dates.
int GetDayOfYear(int month, int day, int leap);
int GetDayOfYearZeroBase(int month, int day, int leap, int year);
