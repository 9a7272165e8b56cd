/*
 * Reads a friend's id from the box, removes blanks, converts it and keeps it both in m_strText and
 * in the searched-id field of the saved device-id record. Empty input ends the work before either
 * is touched.
 */
#include "shell/CEditBoxSearching.h"

#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"

namespace {

// The searched-id field of the device-id record (bytes 532-659).
constexpr size_t kSearchOffset = 532;
constexpr size_t kFieldSize = 128;

} // namespace

void CEditBoxSearching::Initialize() {
    Build({290, 50, 400, 340, {255, 0, 0, 255}, 24,
           {static_cast<unsigned char>(c_vEditBoxTextColor.x), static_cast<unsigned char>(c_vEditBoxTextColor.y),
           static_cast<unsigned char>(c_vEditBoxTextColor.z), 255}, 64, c_iTag});
    m_strText.clear();
}

void CEditBoxSearching::editBoxReturn(plat::EditBox* box) {
    LogEvent(box, "was return  ");
    const std::string typed = TakeText();
    if (typed.empty()) return;
    m_strText = ToGameID(RemoveBlanks(typed), c_iFieldBytes);
    CXFileIO* io = CXSystemBasic::GetFileIO();
    // m_strText is already set here, so without a record the id still serves in memory and only
    // the save is skipped.
    if (!io || !io->m_pXFileIODeviceID || !io->m_pXFileIODeviceID->m_pClass) return;
    CopyField(reinterpret_cast<char*>(io->m_pXFileIODeviceID->m_pClass) + kSearchOffset, kFieldSize, m_strText);
    io->m_pXFileIODeviceID->OnSave();
}
