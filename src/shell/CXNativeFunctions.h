// The native functions the app's Java part calls, as plain calls on the GL thread.
// The JNI exports convert their arguments and call these; the desktop hosts reach them by name.
#pragma once

#include <string>

namespace native {

void GetUUID(const std::string& deviceID);
void GetLanguage(const std::string& countryCode);
void SetVideoCompleted(int value);
void SetVideoUse(int value);
void SetInterstitialAdUse(int value);
void SetRewardedAdCompleted(int value);
void SetRewardedAdUse(int value);
void CreateAcknowledged(const std::string& text);
void ReleaseAcknowledged(const std::string& text);
void GetUsingVideoAdsID();
void SetInitializeBuildVersionSdk(int value);
void SetInitializeAdmobAds(int value);
void SetDisableCountryCode(int value);
void SetGDPRMessage(int value);
void SetLoadDatas();
// The store reports a completed purchase of pack number `pack`: the pack is delivered and saved.
void SetCompleteInApps(int pack);

// Enters the JNI exports in the platform's table of natives under their names, so that a
// host without a VM calls the very exports a VM would.
void RegisterNatives();

// Texts from the Java side are bounded before they reach fixed-size fields.
constexpr size_t c_iMaxNativeText = 127;

} // namespace native
