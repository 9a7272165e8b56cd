// The fifteen JNI exports of the app's Java class; each converts its arguments and calls the
// native function of the same name.
#include "shell/CXNativeFunctions.h"

#include "platform/DesktopJniEnv.h"

#include <jni.h>

#include <string>

namespace {

std::string FromJava(JNIEnv* env, jstring s) { return plat::JStringToUtf8(env, s); }

} // namespace

#define ZIZODA_EXPORT(name) JNIEXPORT void JNICALL Java_com_vodividive_zezorararavirezivid_zizoda_##name

extern "C" {

ZIZODA_EXPORT(GetUUID)(JNIEnv* env, jclass, jstring id) { native::GetUUID(FromJava(env, id)); }
ZIZODA_EXPORT(GetLanguage)(JNIEnv* env, jclass, jstring code) { native::GetLanguage(FromJava(env, code)); }
ZIZODA_EXPORT(SetVideoCompleted)(JNIEnv*, jclass, jint v) { native::SetVideoCompleted(v); }
ZIZODA_EXPORT(SetVideoUse)(JNIEnv*, jclass, jint v) { native::SetVideoUse(v); }
ZIZODA_EXPORT(SetInterstitialAdUse)(JNIEnv*, jclass, jint v) { native::SetInterstitialAdUse(v); }
ZIZODA_EXPORT(SetRewardedAdCompleted)(JNIEnv*, jclass, jint v) { native::SetRewardedAdCompleted(v); }
ZIZODA_EXPORT(SetRewardedAdUse)(JNIEnv*, jclass, jint v) { native::SetRewardedAdUse(v); }
ZIZODA_EXPORT(CreateAcknowledged)(JNIEnv* env, jclass, jstring t) { native::CreateAcknowledged(FromJava(env, t)); }
ZIZODA_EXPORT(ReleaseAcknowledged)(JNIEnv* env, jclass, jstring t) { native::ReleaseAcknowledged(FromJava(env, t)); }
ZIZODA_EXPORT(GetUsingVideoAdsID)(JNIEnv*, jclass) { native::GetUsingVideoAdsID(); }
ZIZODA_EXPORT(SetInitializeBuildVersionSdk)(JNIEnv*, jclass, jint v) { native::SetInitializeBuildVersionSdk(v); }
ZIZODA_EXPORT(SetInitializeAdmobAds)(JNIEnv*, jclass, jint v) { native::SetInitializeAdmobAds(v); }
ZIZODA_EXPORT(SetDisableCountryCode)(JNIEnv*, jclass, jint v) { native::SetDisableCountryCode(v); }
ZIZODA_EXPORT(SetGDPRMessage)(JNIEnv*, jclass, jint v) { native::SetGDPRMessage(v); }
ZIZODA_EXPORT(SetLoadDatas)(JNIEnv*, jclass) { native::SetLoadDatas(); }

} // extern "C"

#define ZIZODA_REGISTER(name) plat::DesktopJniEnv::RegisterExport(#name, &Java_com_vodividive_zezorararavirezivid_zizoda_##name)

void native::RegisterNatives() {
    ZIZODA_REGISTER(GetUUID);
    ZIZODA_REGISTER(GetLanguage);
    ZIZODA_REGISTER(SetVideoCompleted);
    ZIZODA_REGISTER(SetVideoUse);
    ZIZODA_REGISTER(SetInterstitialAdUse);
    ZIZODA_REGISTER(SetRewardedAdCompleted);
    ZIZODA_REGISTER(SetRewardedAdUse);
    ZIZODA_REGISTER(CreateAcknowledged);
    ZIZODA_REGISTER(ReleaseAcknowledged);
    ZIZODA_REGISTER(GetUsingVideoAdsID);
    ZIZODA_REGISTER(SetInitializeBuildVersionSdk);
    ZIZODA_REGISTER(SetInitializeAdmobAds);
    ZIZODA_REGISTER(SetDisableCountryCode);
    ZIZODA_REGISTER(SetGDPRMessage);
    ZIZODA_REGISTER(SetLoadDatas);
}
