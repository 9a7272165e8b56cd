/*
 * Destroying a host hides the banner while the CXGameInBuy singleton still exists.
 */
#include "shell/CXRenderBaseUI.h"

#include "shell/CXGameInBuy.h"

CXRenderBaseUI::~CXRenderBaseUI() {
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnVisibleBannerView(0);
}
