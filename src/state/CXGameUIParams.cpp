// The parameter block's own operations: language, ad flags, suit factors and the battle resets.
#include "state/CXGameUIParams.h"

#include "state/CXGameUINetWork.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/GameRecords.h"

#include "platform/Device.h"

#include <algorithm>
#include <cstring>

CXGameUIParams::CXGameUIParams() {
    ms_pSingleton = this;
    SetCurrentLanguage();
}

CXGameUIParams::~CXGameUIParams() {
    // The block owns this object, and its destructor in turn frees the three bitmaps it holds.
    delete m_pXGameUINetWork;
    m_pXGameUINetWork = nullptr;
}

int CXGameUIParams::GetDeviceLanguageCode(const std::string& language) {
    // The device reports an ISO 639-1 code; languages without a text slot fall back to English.
    static const struct {
        const char* name;
        int code;
    } kCodes[] = {{"fr", 8}, {"de", 7}, {"es", 6}, {"ru", 2}, {"ko", 1}, {"pt", 3}};
    // Only the first two characters count, so "de-AT" becomes "de" and gives 7. The match is
    // case-sensitive, and an empty string matches no entry and gives 0.
    const std::string head = language.substr(0, 2);
    for (const auto& entry : kCodes)
        if (head == entry.name) return entry.code;
    return 0;
}

void CXGameUIParams::SetCurrentLanguage() {
    m_iLanguageCode = GetDeviceLanguageCode(plat::Device::GetCurrentLanguage());
    CXFileIOOptionsExt* options = LoadOptionsExt();
    // Without the record the device language set above stays in force.
    if (!options) return;
    const int64_t saved = options->Word(OFS_OPTIONSEXT_LANGUAGE);
    // The record stores the slot plus one, which leaves 0 free to mean no choice: a saved 7 gives
    // slot 6, and a saved 12 is clamped to 9 and gives slot 8.
    if (saved != 0) m_iLanguageCode = static_cast<int32_t>(std::clamp<int64_t>(saved, 1, 9) - 1);
}

int CXGameUIParams::GetLanguageCode() {
    // SetLanguageCode stores its argument unchecked, so the range is enforced here on reading.
    m_iLanguageCode = std::clamp(m_iLanguageCode, 0, 8);
    return m_iLanguageCode;
}

int CXGameUIParams::GetGameADV(int placement) const {
    if (placement < 0 || placement >= ID_ADV_PLACEMENTS) return 0;
    // The ad flags follow the seven switch words of the same array: placement 6 reads index 13,
    // the last one.
    return m_iGameADV_IOS[ID_OS_ADV_FLAGS + placement];
}

namespace {

bool InTable(int slot, int entry) {
    return slot >= 0 && slot < 8 && entry >= 0 && entry < XGAME_PLAYER_UNITS;
}

// Both suit tables scale the same eight values; a zero factor leaves its value alone.
void ApplyEquipSuits(const XGameSuitFactors& s, float* w[8]) {
    for (int i = 0; i < 7; ++i)
        if (s.k[i] != 0) *w[i] *= 1 + s.k[i];
    // This factor lowers the eighth value and keeps it at 10 or more: 12 with a factor of 0.25
    // falls to 9 and is set to 10.
    if (s.k[8] != 0) {
        *w[7] -= *w[7] * s.k[8];
        if (*w[7] < 10) *w[7] = 10;
    }
    // Compounds with k[0] on the first value: 100 with 0.1 and then 0.2 becomes 110, then 132.
    if (s.k[17] != 0) *w[0] *= 1 + s.k[17];
}

void ReduceBy(float& value, float factor) {
    if (factor == 0) return;
    value -= value * factor;
    if (value < 0) value = 0;
}

} // namespace

void CXGameUIParams::SetEquipSuits(int group, int suit, float& w1, float& w2, float& w3, float& w4, float& w5,
                                   float& w6, float& w7, float& w8) const {
    // An index outside the table leaves all eight values as the caller passed them.
    if (!InTable(group, suit)) return;
    float* w[8] = {&w1, &w2, &w3, &w4, &w5, &w6, &w7, &w8};
    ApplyEquipSuits(m_XPlayerSuits[group][suit], w);
}

void CXGameUIParams::SetEnemyEquipSuits(int slot, int suit, float& w1, float& w2, float& w3, float& w4, float& w5,
                                        float& w6, float& w7, float& w8) const {
    if (!InTable(slot, suit)) return;
    float* w[8] = {&w1, &w2, &w3, &w4, &w5, &w6, &w7, &w8};
    ApplyEquipSuits(m_XEnemySuits[slot][suit].XFactors, w);
}

void CXGameUIParams::SetAttackParams(int group, int suit, float& a1, float& a2, float& a3) const {
    if (!InTable(group, suit)) return;
    const XGameSuitFactors& s = m_XPlayerSuits[group][suit];
    ReduceBy(a1, s.k[18]);
    ReduceBy(a2, s.k[10]);
    ReduceBy(a3, s.k[11]);
}

void CXGameUIParams::ResetSuitsAbility() {
    // Zeroed factors are neutral, because the apply functions skip a zero. The byte-wise clear
    // needs XGameSuitFactors to stay a plain data type.
    std::memset(m_XPlayerSuits, 0, sizeof(m_XPlayerSuits));
}

void CXGameUIParams::ResetGetSuits() {
    for (int slot = 0; slot <= 5; ++slot) {
        std::memset(m_XEnemySuits[slot], 0, sizeof(m_XEnemySuits[slot]));
        std::memset(m_iEnemySuitsCount[slot], 0, sizeof(m_iEnemySuitsCount[slot]));
    }
    // Starts at 1, so slot 0 keeps its factory and defense items while its suits are cleared
    // above. The Saved copies of these tables are not touched.
    for (int slot = 1; slot <= 5; ++slot) {
        std::memset(m_XFactoryItems[slot], 0, sizeof(m_XFactoryItems[slot]));
        std::memset(m_XDefenseItems[slot], 0, sizeof(m_XDefenseItems[slot]));
    }
}

void CXGameUIParams::ResetBattleGameParams() {
    m_iStageType = 0;
    m_iStageTypeSpare = 0;
    // The same value as the member's initializer, so a reset block matches a new one here.
    m_iBattleLimit = 99;
    m_XMission = {};
}
