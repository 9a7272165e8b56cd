// The entry the Java VM calls when the app loads the library: the VM is kept, so that the bridge
// talks to the app's Java class through it instead of the desktop host.
#include "platform/JniJavaHost.h"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    plat::JniJavaHost::SetVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    plat::JniJavaHost::SetVM(nullptr);
}

} // extern "C"
