/*
 * Turns a downloaded text into the device-id list held by the loader singleton. Load fetches the
 * text from the package, Tokens cuts it into words, and LoadGameDeviceID reads them in order as
 * blocks of five header numbers followed by the announced ids. Each block replaces the one before
 * it, so the last block read is the one that stays. The notice loader follows the same load and
 * release steps, but its parser is empty.
 */
#include "shell/CXGameDeviceIDLoader.h"

#include "platform/Log.h"
#include "render/PackageTXT.h"

#include <cstdlib>
#include <cstring>

namespace {

// Cuts at tab, CR, LF and "/"; empty tokens do not exist.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\t' || c == '\r' || c == '\n' || c == '/') {
            // Clearing after the move matters, since a moved-from string has no promised content.
            // "1//2" gives just "1" and "2".
            if (!cur.empty()) out.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

constexpr int32_t c_iMaxDeviceIDs = 65536;

// Reads the digits a token starts with: "12ab" gives 12, "ab" gives 0.
int32_t LeadingInt(const std::string& token) {
    return static_cast<int32_t>(std::strtol(token.c_str(), nullptr, 10));
}

} // namespace

XGameDeviceIDLoad::~XGameDeviceIDLoad() {
    for (XGameDeviceID* id : vecDeviceID)
        delete id;
}

XGameNoticeLoad::~XGameNoticeLoad() {
    for (XGameNotice* n : vecNotice)
        delete n;
}

void CXGameDeviceIDLoader::Release() {
    delete m_pXGameDeviceIDLoad;
    m_pXGameDeviceIDLoad = nullptr;
}

void CXGameDeviceIDLoader::Load(const std::string& name) {
    std::string text;
    // A failed read returns before any release, so an earlier list stays in place.
    if (!LoadPackageTXT(name, text)) return;
    LoadGameDeviceID(text);
}

void CXGameDeviceIDLoader::LoadGameDeviceID(const std::string& text) {
    std::vector<std::string> tokens = Tokens(text);
    size_t next = 0;
    auto take = [&](std::string& out) {
        if (next >= tokens.size()) return false;
        out = tokens[next++];
        return true;
    };
    // Declared outside the block loop because a missing id copies whatever was read last; before
    // any id it is all zeros.
    char buffer[128] = {};
    for (;;) {
        Release();
        m_pXGameDeviceIDLoad = new XGameDeviceIDLoad();
        int32_t values[5] = {};
        std::string token;
        for (int i = 0; i < 5; ++i) {
            if (!take(token)) return; // an unfinished header stays all 0
            values[i] = LeadingInt(token);
            if (i == 0) plat::LogDebug("GameDeviceIDLoad.bEnable: %d ", values[0]);
            if (i == 1) plat::LogDebug("GameDeviceIDLoad.iTotal: %d ", values[1]);
        }
        XGameDeviceIDLoad* list = m_pXGameDeviceIDLoad;
        list->bEnable = values[0];
        list->iTotal = values[1];
        list->iGems = values[2];
        list->iGold = values[3];
        list->iReserved = values[4];
        // A count from outside cannot make the game allocate without bound.
        int32_t total = list->iTotal;
        // Only the loop bound is lowered; iTotal keeps the announced number. A zero or negative
        // total reads no ids.
        if (total > c_iMaxDeviceIDs) {
            plat::LogWarning("GameDeviceIDLoad: %d ids announced, reading %d", total, c_iMaxDeviceIDs);
            total = c_iMaxDeviceIDs;
        }
        for (int32_t i = 0; i < total; ++i) {
            auto* id = new XGameDeviceID();
            list->vecDeviceID.push_back(id);
            // A missing id repeats the previous one; a longer id is cut to fit its record.
            if (take(token)) {
                // Copies at most 127 characters, so the last byte stays 0 and the text is always
                // terminated.
                std::strncpy(buffer, token.c_str(), sizeof buffer - 1);
                plat::LogDebug("%s", buffer);
            }
            std::memcpy(id->strDeviceID, buffer, sizeof buffer);
        }
        if (!take(token)) return;
        if (token == "#") {
            plat::LogDebug("#end ");
            return;
        }
        --next; // the token starts the next block
    }
}

void CXGameNoticeLoader::Release() {
    delete m_pXGameNoticeLoad;
    m_pXGameNoticeLoad = nullptr;
}

void CXGameNoticeLoader::Load(const std::string& name, int flag) {
    std::string text;
    if (!LoadPackageTXT(name, text)) return;
    if (flag == 0) LoadGameMore01(text);
}
