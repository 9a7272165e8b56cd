// The shop panel: a full-screen lobby overlay opened on a numbered page.
#pragma once

#include <cstdint>

class CXGameUIShop {
public:
    CXGameUIShop() = default;
    virtual ~CXGameUIShop() = default;

    // The panel's frame while a page is open; the pages themselves come with the shop's own work.
    void OnTransform() { ++m_iFrame; }
    void OnRender2D() {}
    // Opens a page; a busy pop-up still shown closes first.
    void Set(int tab);
    void Reset() { m_iTab = 0; }
    bool IsOpen() const { return m_iTab != 0; }

    // The server game code (second number of the version text) is above 8.
    static int IsPlayGameVersion();
    // Whether a hero shows in this build: with flag and a new server version always; else every hero
    // but 13-17, 51, 56 and 60.
    static int IsPlayGamePlayer(int id, int flag) {
        if (flag && IsPlayGameVersion()) return 1;
        switch (id) {
        case 13: case 14: case 15: case 16: case 17: case 51: case 56: case 60: return 0;
        default: return 1;
        }
    }
    // The server's Android version code is above 9.
    static bool IsNewGameVersion();
    static int IsGameBuyEventUnits(int entryID);
    static int IsGameBuyEventBases(int entryID) { return entryID == 232 || entryID == 234 ? 1 : 0; }
    // The first index 0..6 of c_iGameEventPackIndex holding key - 12 (0 for keys up to 12), else 7.
    static int GetGameEventIndexID(int key);
    static constexpr int c_iGameEventPackIndex[8] = {0, 0, 0, 0, 13, 25, 24, 24};

    void SetEventCashEnable() { m_bEventCashEnable = 1; }
    void ResetCashScroll() { m_fCashScroll = 0.0f; }

    int m_iTab = 0;
    int m_iFrame = 0;
    // Lobby selections the first-frame set-up presets.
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

    // The local month (0-based), day of month and year from 1900; nothing written when the clock fails.
    static void GetSystemMDay(int* month, int* day, int* year);
    // The current week of the month as a day range, the month and the four-digit year (button 373).
    int m_iWeekDay[2] = {};
    int m_iMonth = 0;
    int m_iYear = 0;
    // The panel's own currency rise of gold and gems after a grant: shown value, step, counter.
    struct XCountUp {
        int64_t fValue = 0;
        float fStep = 0;
        int32_t iCount = 0;
    };
    XCountUp m_XCountUp[2];
};
