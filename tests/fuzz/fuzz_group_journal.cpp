// A group journal of any bytes, replayed as a start after a cut group commit does: either every record
// it names is written at its full size, what else it names is told to the store and the journal goes, or
// (damaged) it goes and no record file is touched. A first byte of 1 makes the target close the rest
// with its right hash, so that changed entries reach the entry checks; 0 takes the rest as the whole file.
#include "FuzzSupport.h"
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "render/CityHash.h"
#include "state/CXFileIO.h"
#include "state/SaveTextConstants.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The store a replay tells what landed: every note is a line of its own.
struct XStore : plat::files::SaveWriter::GroupNotes {
    std::vector<std::string> PendingNotes() override { return {}; }
    bool NotesLanded(const std::vector<std::string>& notes) override {
        for (const std::string& n : notes)
            if (n.empty() || n.find('\n') != std::string::npos) std::abort();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    static XStore store;
    plat::files::SaveWriter::Get().SetGroupNotes(&store);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || data[0] > 1) return 0;
    // Made once, before any journal is there: every input starts from no record files.
    static CXFileIO io;
    const size_t kRecordSizes[CXFileIO::SLOT_COUNT] = {
        sizeof(*io.m_pXFileIOGame->m_pClass),           sizeof(*io.m_pXFileIOGameExt->m_pClass),
        sizeof(*io.m_pXFileIOGameEquip->m_pClass),      sizeof(*io.m_pXFileIOOptions->m_pClass),
        sizeof(*io.m_pXFileIOOptionsExt->m_pClass),     sizeof(*io.m_pXFileIOGameGiftServer->m_pClass),
        sizeof(*io.m_pXFileIOGameParamsUint64->m_pClass), sizeof(*io.m_pXFileIODeviceID->m_pClass),
        sizeof(*io.m_pXFileIOGameGift->m_pClass),       sizeof(*io.m_pXFileIOBattleShip->m_pClass),
        sizeof(*io.m_pXFileIOGameMenuQuest->m_pClass)};
    const auto recordName = [](int slot) { return std::string(CXFileIO::GetSlotName(slot)) + c_strFileIOSuffix; };
    for (int slot = 0; slot < CXFileIO::SLOT_COUNT; ++slot)
        fuzz::RemoveScratchFile(recordName(slot));

    std::vector<unsigned char> journal(data + 1, data + size);
    if (data[0] == 1) {
        const uint64_t hash = CityHash64(reinterpret_cast<const char*>(journal.data()), journal.size());
        unsigned char bytes[sizeof hash];
        std::memcpy(bytes, &hash, sizeof hash);
        journal.insert(journal.end(), bytes, bytes + sizeof hash);
    }
    const std::string journalName = std::filesystem::path(CXFileIO::GetGroupJournalPath()).filename().string();
    fuzz::WriteScratchFile(journalName, journal.data(), journal.size());

    const int written = io.ReplayGroupJournal();
    // The scratch folder takes every write: a replayed or a damaged journal is gone afterwards.
    if (plat::files::FileSize(CXFileIO::GetGroupJournalPath()) >= 0) std::abort();
    int present = 0;
    for (int slot = 0; slot < CXFileIO::SLOT_COUNT; ++slot) {
        const long long fileSize = plat::files::FileSize(fuzz::ScratchDir() + "/" + recordName(slot));
        if (fileSize < 0) continue;
        if (uint64_t(fileSize) != kRecordSizes[slot]) std::abort(); // a record file is always whole
        ++present;
    }
    if (present != written) std::abort();
    return 0;
}
