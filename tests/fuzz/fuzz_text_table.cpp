// The UI text-table reader on any text, then every line of every language slot read back.
#include "FuzzSupport.h"
#include "render/CXSystemFiles.h"

#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The store holds 690 line lists; making one per input would cost more than the parse.
    static auto files = std::make_unique<CXSystemFiles>();
    constexpr int kTable = 4;
    files->SetTrace(false);
    files->LoadFileTXTData(std::string_view(reinterpret_cast<const char*>(data), size), kTable);
    size_t bytes = 0;
    bool any = false;
    for (int slot = 0; slot < CXSystemFiles::c_iLanguageCount; ++slot) {
        files->SetLanguageCodeSource([slot] { return slot; });
        const int count = files->GetGameUIFileTXTCount(kTable, slot);
        any = any || count > 0;
        for (int line = 0; line < count; ++line)
            bytes += files->GetGameUIFileTXT(kTable, line).size();
    }
    fuzz::Keep(int64_t(bytes));
    // Reset only empties a table whose first slot has lines; otherwise start from a new store.
    if (files->IsLoadedTXT(kTable))
        files->ResetGameUIFileTXT(kTable);
    else if (any)
        files = std::make_unique<CXSystemFiles>();
    return 0;
}
