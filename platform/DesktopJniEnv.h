// A JNI environment for the desktop: enough of JNIEnv for the exported natives to read and make strings.
#pragma once

#include <jni.h>

#include <string>

namespace plat {

// On the phone the VM hands each native export its JNIEnv. Here the hosts call the same exports
// with this one, whose string functions (NewStringUTF, GetStringUTFChars, ReleaseStringUTFChars,
// GetStringUTFLength, DeleteLocalRef, ExceptionCheck) work on strings it made itself; no other
// function of the table is set. GL thread only.
class DesktopJniEnv {
public:
    static JNIEnv* Get();
    // A local string reference, valid until DeleteLocalRef or ReleaseLocals.
    static jstring NewString(const std::string& utf8);
    // Frees every local reference still alive.
    static void ReleaseLocals();
    static size_t LiveLocals();

    // Makes an exported native reachable through JavaNatives under name: the entry checks the
    // arguments (none, one int, one string), then calls the export with this env, as the VM would.
    static void RegisterExport(const std::string& name, void (*fn)(JNIEnv*, jclass));
    static void RegisterExport(const std::string& name, void (*fn)(JNIEnv*, jclass, jint));
    static void RegisterExport(const std::string& name, void (*fn)(JNIEnv*, jclass, jstring));
};

// The UTF-8 text of a Java string, through whatever env it came with; "" for null.
std::string JStringToUtf8(JNIEnv* env, jstring text);

} // namespace plat
