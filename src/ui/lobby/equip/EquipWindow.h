// The suits and mechanic windows are one machine; this row holds what tells them apart.
#pragma once

#include "render/PVRTVec.h"
#include "ui/battle/CXGameUIScene.h"

#include <vector>

class CXGameUISingletons;

struct CXGameUIScene::XEquipWindow {
    int CXGameUIScene::*open;
    int buttons;              // row of m_XEquipButton
    int sheet;                // the window's own sheet slot, loaded by name
    const char* sheetName;
    bool keepSheetWithHero;   // freed on close only while the hero window is closed (else: only outside a battle)
    float arrowX;             // left arrow; the right one lies 200 further
    float swipeX, previewX;   // the preview's swipe area (250 wide) and button (125 wide)
    int CXGameUIScene::*tick; // the equip animation counter the arrows clear
    int CXGameUIScene::*selected;
    PVRTVec3 CXGameUIScene::*scroll;
    float (CXGameUISingletons::*scrollSaved)[3];
    std::vector<CXGameUIBattleMiniShop*> CXGameUIScene::*entries;
    int listTab;              // m_iMiniShopScreen while the list is current
    bool dragList;            // the list drags and scrolls; otherwise its offset is only held in range
    float minScroll;          // the held range's lower end (held lists only)
    int menuButtons[2];
    int firstItem, lastShownItem, records, recordBlock;
    PVRTVec3 marker;
    int popUpAction, popUpLine;
    float previewPanelX;
    bool secondPanel;         // a second preview panel at (430, 380)
    float listPanelX;
    int titleLine;
    float selectX;
    const char* kindCaption;
    float kindCaptionX;
    bool kindCaptionHeroesOnly;
    float scrollMarkX;
    float deckCaptionX;
    bool statTexts;           // "STATS" and the two lines of table 18
};

namespace equip_window {

extern const CXGameUIScene::XEquipWindow c_XSuitsWindow;
extern const CXGameUIScene::XEquipWindow c_XMechanicWindow;

// The unit shown for tab 0..3 (a lobby id) and its remembered copy.
int ShownUnit(const CXGameUIScene& s, int tab);
int ShownUnitSaved(const CXGameUIScene& s, int tab);
// The tab's first lobby id and its unit count (62 heroes, two of each other family).
int FirstUnit(int tab);
int UnitCount(int tab);
bool IsUnitOwned(int tab, int index);
int SavedUnitTab();
bool IsShopPanelOpen();

} // namespace equip_window
