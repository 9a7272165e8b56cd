// The JVM test's own natives: set-up, frames and queries of the game library it links. Kept out of
// the game library. The objects are made and read only through functions compiled in the game
// library, so this object shares its state instead of holding copies of it.
#include "platform/FrameQueue.h"
#include "platform/JavaBridge.h"
#include "platform/JniStrings.h"
#include "platform/Log.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "state/CXGameUIParams.h"
#include "state/XGameUISharing.h"

#include <jni.h>

#include <string>

namespace {

CXGameInBuy* g_buy = nullptr;
CXGameUIParams* g_params = nullptr;
plat::LogCapture* g_log = nullptr;

std::string FromJava(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return "";
    std::string out = plat::JavaToUtf8(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

jstring ToJava(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(plat::Utf8ToJava(text).c_str());
}

} // namespace

#define TEST_NATIVE(type, name) JNIEXPORT type JNICALL Java_com_vodividive_zezorararavirezivid_JniLibraryTest_##name

extern "C" {

// What the game has made by the time the Java side calls it: the platform-services singleton and
// the server's parameter block. The log is captured from here on (the calling thread logs).
TEST_NATIVE(void, TestStart)(JNIEnv*, jclass) {
    g_log = new plat::LogCapture();
    g_params = new CXGameUIParams();
    g_buy = new CXGameInBuy();
}

TEST_NATIVE(void, TestStop)(JNIEnv*, jclass) {
    delete g_buy;
    delete g_params;
    delete g_log;
    g_buy = nullptr;
    g_params = nullptr;
    g_log = nullptr;
}

// One frame's share of the GL thread: the calling thread becomes the GL thread.
TEST_NATIVE(void, TestRunFrame)(JNIEnv*, jclass) {
    plat::FrameQueue::Get().Pump();
}

TEST_NATIVE(void, TestSetServerParam)(JNIEnv*, jclass, jint index, jint value) {
    if (g_params && index >= 0 && index < CXGameUIParams::ID_SERVER_SWITCHES) g_params->m_iGameParams[index] = value;
}

// The ads-off flags: their common value, -1 when they differ.
TEST_NATIVE(jint, TestAdsOff)(JNIEnv*, jclass) {
    if (!g_buy) return -2;
    return g_buy->m_bDisableAds == g_buy->m_bDisableCountryCode ? g_buy->m_bDisableAds : -1;
}

TEST_NATIVE(jstring, TestDeviceID)(JNIEnv* env, jclass) {
    return ToJava(env, g_buy ? g_buy->OnDeviceID() : "");
}

// The game-id set-up's road: ask the Java side for the id, then read what it stored.
TEST_NATIVE(jstring, TestFetchDeviceID)(JNIEnv* env, jclass) {
    if (!g_buy) return ToJava(env, "");
    g_buy->GetUniqueDeviceID();
    return ToJava(env, g_buy->OnDeviceID());
}

TEST_NATIVE(jboolean, TestCallBool)(JNIEnv* env, jclass, jstring method) {
    return CXGameInBilling::CallBool(FromJava(env, method).c_str()) ? JNI_TRUE : JNI_FALSE;
}

// A text argument given as raw bytes, so that malformed UTF-8 can be passed on too.
TEST_NATIVE(jint, TestCallString)(JNIEnv* env, jclass, jstring method, jbyteArray bytes) {
    jsize n = env->GetArrayLength(bytes);
    std::string text(size_t(n), '\0');
    env->GetByteArrayRegion(bytes, 0, n, reinterpret_cast<jbyte*>(text.data()));
    return CXGameInBilling::CallVoidString(FromJava(env, method).c_str(), text);
}

// A lookup on a class path of the caller's choosing.
TEST_NATIVE(jboolean, TestFindMethod)(JNIEnv* env, jclass, jstring classPath, jstring method, jstring signature) {
    plat::JavaMethodInfo info;
    return plat::JavaBridge::GetStaticMethodInfo(info, FromJava(env, classPath), FromJava(env, method),
                                                 FromJava(env, signature))
               ? JNI_TRUE
               : JNI_FALSE;
}

// Two arguments, a string and an int, through the game-services road.
TEST_NATIVE(void, TestSetScore)(JNIEnv* env, jclass, jstring board, jlong score) {
    XGameUISharing::PlayGameSetScore(FromJava(env, board), int64_t(score));
}

TEST_NATIVE(jint, TestLogCount)(JNIEnv* env, jclass, jstring text) {
    return g_log ? g_log->Count(FromJava(env, text)) : -1;
}

} // extern "C"
