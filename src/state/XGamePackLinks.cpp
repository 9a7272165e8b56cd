// The registered pack links and the do-nothing defaults.
#include "state/XGamePackLinks.h"

namespace {
XGamePackLinks g_defaultLinks;
XGamePackLinks* g_pLinks = nullptr;
} // namespace

XGamePackLinks& XGamePackLinks::Get() {
    return g_pLinks ? *g_pLinks : g_defaultLinks;
}

void XGamePackLinks::Set(XGamePackLinks* links) {
    g_pLinks = links;
}
