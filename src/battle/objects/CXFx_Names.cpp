// The effect's behaviour kind from its object name: the data singleton's name id, compared with the ids of
// the names the effect code knows, once per SetName.
#include "battle/objects/CXFx.h"

#include "state/CXGameUISingletons.h"

#include <array>

namespace {

constexpr const char* kNameText[CXFx::NAME_COUNT] = {
    "",
#define CXFX_NAME(kind, text) text,
#include "battle/objects/CXFxNames.inc"
#undef CXFX_NAME
};

// The singleton's id of each known name, taken again when the singleton changes.
const std::array<int, CXFx::NAME_COUNT>& KnownIDs(CXGameUISingletons* s) {
    static std::array<int, CXFx::NAME_COUNT> ids{};
    static CXGameUISingletons* from = nullptr;
    if (s != from) {
        from = s;
        for (int k = 1; k < CXFx::NAME_COUNT; ++k)
            ids[k] = s->GetObjectNameID(kNameText[k]);
    }
    return ids;
}

} // namespace

const char* CXFx::GetNameText(int iKind) {
    return iKind > 0 && iKind < NAME_COUNT ? kNameText[iKind] : "";
}

void CXFx::OnSetName() {
    m_iNameKind = NAME_NONE;
    if (m_szName.empty()) return;
    CXGameUISingletons* s = CXGameUISingletons::ms_pSingleton;
    const int id = s ? s->GetObjectNameID(m_szName) : 0;
    if (id == 0) {
        // Without the data singleton or its name table (tools, some tests) the names themselves are the keys.
        for (int k = 1; k < NAME_COUNT; ++k)
            if (m_szName == kNameText[k]) m_iNameKind = k;
        return;
    }
    const auto& ids = KnownIDs(s);
    for (int k = 1; k < NAME_COUNT; ++k)
        if (ids[k] == id) {
            m_iNameKind = k;
            return;
        }
}
