// Clearing of an exchanged game-data record.
#include "state/XGameUploadDatas.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<XGameUploadValues>);

void XGameUploadDatas::Reset() {
    strUserID.clear();
    strNickname.clear();
    // A value-initialised temporary would be 650 KB on the stack.
    std::memset(static_cast<void*>(static_cast<XGameUploadValues*>(this)), 0, sizeof(XGameUploadValues));
}
