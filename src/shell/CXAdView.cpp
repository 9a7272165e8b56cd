/*
 * Passes the show value on unchanged as the argument of OnBannerView.
 */
#include "shell/CXAdView.h"

#include "shell/CXGameInBilling.h"

void CXAdView::OnShow(int show) { CXGameInBilling::CallVoidInt("OnBannerView", show); }
