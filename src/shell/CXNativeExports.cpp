// The JNI exports of the app's Java class; each converts its arguments and calls the
// native function of the same name on the GL thread.
#include "shell/CXNativeFunctions.h"

#include "platform/DesktopJniEnv.h"
#include "platform/JniJavaHost.h"

#include <jni.h>

#include <functional>
#include <string>

namespace {

std::string FromJava(JNIEnv* env, jstring s) {
    return plat::JStringToUtf8(env, s);
}

// Java may call from a thread of its own; the game's state lives on the GL thread. Arguments are
// converted here, while the caller's env and references are valid.
void OnGLThread(JNIEnv* env, std::function<void()> call) {
    plat::JniJavaHost::RunOnGLThread(env, std::move(call));
}

} // namespace

#define ZIZODA_EXPORT(name) JNIEXPORT void JNICALL Java_com_vodividive_zezorararavirezivid_zizoda_##name
// The three shapes of export: no argument, one int, one string.
#define ZIZODA_EXPORT_VOID(name)                                                                                       \
    ZIZODA_EXPORT(name)(JNIEnv * env, jclass) {                                                                        \
        OnGLThread(env, [] { native::name(); });                                                                       \
    }
#define ZIZODA_EXPORT_INT(name)                                                                                        \
    ZIZODA_EXPORT(name)(JNIEnv * env, jclass, jint v) {                                                                \
        OnGLThread(env, [v] { native::name(v); });                                                                     \
    }
#define ZIZODA_EXPORT_STRING(name)                                                                                     \
    ZIZODA_EXPORT(name)(JNIEnv * env, jclass, jstring s) {                                                             \
        OnGLThread(env, [text = FromJava(env, s)] { native::name(text); });                                            \
    }

extern "C" {

ZIZODA_EXPORT_STRING(GetUUID)
ZIZODA_EXPORT_STRING(GetLanguage)
ZIZODA_EXPORT_INT(SetVideoCompleted)
ZIZODA_EXPORT_INT(SetVideoUse)
ZIZODA_EXPORT_INT(SetInterstitialAdUse)
ZIZODA_EXPORT_INT(SetRewardedAdCompleted)
ZIZODA_EXPORT_INT(SetRewardedAdUse)
ZIZODA_EXPORT_STRING(CreateAcknowledged)
ZIZODA_EXPORT_STRING(ReleaseAcknowledged)
ZIZODA_EXPORT_VOID(GetUsingVideoAdsID)
ZIZODA_EXPORT_INT(SetInitializeBuildVersionSdk)
ZIZODA_EXPORT_INT(SetInitializeAdmobAds)
ZIZODA_EXPORT_INT(SetDisableCountryCode)
ZIZODA_EXPORT_INT(SetGDPRMessage)
ZIZODA_EXPORT_VOID(SetLoadDatas)
ZIZODA_EXPORT_INT(SetCompleteInApps)

} // extern "C"

#define ZIZODA_REGISTER(name)                                                                                          \
    plat::DesktopJniEnv::RegisterExport(#name, &Java_com_vodividive_zezorararavirezivid_zizoda_##name)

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
    ZIZODA_REGISTER(SetCompleteInApps);
}
