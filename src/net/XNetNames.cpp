/*
 * Encodes and vets names for requests and reads the player's ids out of the device record. Both id
 * readers go through DeviceRecord, which gives null while a link of the chain is absent, then
 * through FieldText. A failure at either step returns false and leaves the output string as it
 * was.
 */
#include "net/XNetNames.h"

#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"

#include <cstring>

namespace {

CXFileIODeviceID* DeviceRecord(bool reload) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIODeviceID || !io->m_pXFileIODeviceID->m_pClass) return nullptr;
    if (reload) io->m_pXFileIODeviceID->OnLoad();
    return io->m_pXFileIODeviceID->m_pClass;
}

} // namespace

namespace netnames {

std::string UrlEncode(std::string_view name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    // Unsigned, so a byte such as 0xE9 indexes kHex with 14 and 9 and becomes "%E9"; a negative
    // char would index before the table.
    for (unsigned char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

const char* Refusal(std::string_view name, Use use) {
    if (name.empty()) return "empty name";
    if (name == "." || name == "..") return "dot name";
    // As unsigned values, UTF-8 bytes from 0x80 up do not fall under the control-byte test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return "path separator";
        if (c < 0x20 || c == 0x7f) return "control byte";
        if (c == '"' && use == Use::Form) return "double quote";
    }
    return nullptr;
}

bool FieldText(const char* field, size_t size, std::string& out) {
    // The search is bounded by size, so an unterminated field is not read past its end.
    const void* end = std::memchr(field, '\0', size);
    if (!end) return false;
    out.assign(field, static_cast<const char*>(end));
    return true;
}

bool UserID(bool reload, std::string& out) {
    const CXFileIODeviceID* rec = DeviceRecord(reload);
    return rec && FieldText(rec->strUserID, out);
}

bool CloudID(std::string& out) {
    // The download window's box keeps the typed game id here.
    constexpr size_t kCloudOffset = 400, kCloudSize = 128;
    const CXFileIODeviceID* rec = DeviceRecord(false);
    return rec && FieldText(reinterpret_cast<const char*>(rec) + kCloudOffset, kCloudSize, out);
}

} // namespace netnames
