// The Java side on a real Java VM: the app's static methods reached through JNI.
#pragma once

#include "platform/JavaBridge.h"

#include <jni.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat {

// Used by the bridge when a VM loaded the library. Classes and method ids are looked up once and
// kept (the class as a global reference); a class or method the VM lacks is logged once and every
// call to it answers false. A Java exception thrown by a call is logged and cleared.
class JniJavaHost : public JavaHost {
public:
    // The VM that loaded the library (kept by JNI_OnLoad); null when none did. Any thread.
    static void SetVM(JavaVM* vm);
    static JavaVM* GetVM();
    // The calling thread's env, attaching a thread the VM does not know yet; null without a VM.
    static JNIEnv* CurrentEnv();

    // How an export acts: at once on the GL thread or when a desktop host calls (it calls from the GL
    // thread), else handed to the GL thread to run inside the next frame.
    static void RunOnGLThread(JNIEnv* env, std::function<void()> call);

    bool HasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    bool CallStatic(const JavaMethodInfo& method, const std::vector<JavaArg>& args) override;

private:
    struct Method {
        jclass cls = nullptr;
        jmethodID id = nullptr;
    };
    jclass FindClass(JNIEnv* env, const std::string& classPath);
    const Method* Lookup(JNIEnv* env, const std::string& classPath, const std::string& method,
                         const std::string& signature);

    std::map<std::string, jclass> m_classes; // global references; null: not found
    std::map<std::string, Method> m_methods; // by "class.method signature"; null id: not found
};

} // namespace plat
