/*
 * Finds and calls static Java methods through JNI, on the VM that SetVM stored. Each call fetches
 * the env of its thread, looks the method up in a cache of classes and method ids, converts the
 * arguments and calls. Failed lookups are cached as well, so a missing class or method is searched
 * for and logged once. Pending Java exceptions are cleared before control returns to the caller,
 * because few JNI functions may be used while one is pending.
 */
#include "platform/JniJavaHost.h"

#include "platform/DesktopJniEnv.h"
#include "platform/FrameQueue.h"
#include "platform/JniStrings.h"
#include "platform/Log.h"

#include <atomic>

namespace plat {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// True (after logging it) when the last JNI call left an exception; the exception is cleared so
// the thread can go on calling into the VM.
bool ClearCallException(JNIEnv* env, const std::string& method) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe(); // prints the Java stack and clears
    env->ExceptionClear();
    LogWarning("JniJavaHost: %s raised a Java exception; cleared, the call answers false", method.c_str());
    return true;
}

// A failed lookup leaves NoClassDefFoundError or NoSuchMethodError behind: expected, and logged
// by the caller in its own words.
bool ClearLookupError(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

} // namespace

void JniJavaHost::SetVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* JniJavaHost::GetVM() {
    return g_vm.load();
}

JNIEnv* JniJavaHost::CurrentEnv() {
    JavaVM* vm = GetVM();
    if (!vm) return nullptr;
    void* env = nullptr;
    // An env belongs to one thread, so it is asked for at each call and not stored.
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (rc == JNI_EDETACHED) {
        // A native thread (the GL thread of a desktop window): it stays attached for the run.
        if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
            LogError("JniJavaHost: cannot attach this thread to the Java VM");
            return nullptr;
        }
    } else if (rc != JNI_OK) {
        LogError("JniJavaHost: the Java VM offers no JNI 1.6 env (%d)", int(rc));
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

// A posted call runs after this function has returned, so it must own whatever it uses, and it
// cannot rely on the env or local references of the calling thread.
void JniJavaHost::RunOnGLThread(JNIEnv* env, std::function<void()> call) {
    if (env == DesktopJniEnv::Get() || FrameQueue::Get().IsPumpThread())
        call();
    else
        FrameQueue::Get().Post(std::move(call));
}

jclass JniJavaHost::FindClass(JNIEnv* env, const std::string& classPath) {
    auto it = m_classes.find(classPath);
    // The stored value may be null, which records an earlier failure.
    if (it != m_classes.end()) return it->second;
    jclass global = nullptr;
    jclass local = env->FindClass(classPath.c_str());
    // The exception check stands first, so that a pending error is cleared in every case.
    if (ClearLookupError(env) || !local) {
        LogWarning("JniJavaHost: class %s not found; its calls answer false", classPath.c_str());
    } else {
        // A local reference ends with the native call it was made in. The global one stays usable
        // across calls and threads and keeps the class loaded, which the cached method ids depend
        // on.
        global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    m_classes[classPath] = global;
    return global;
}

const JniJavaHost::Method* JniJavaHost::Lookup(JNIEnv* env, const std::string& classPath, const std::string& method,
                                               const std::string& signature) {
    // The signature is part of the key, because overloaded methods share class and name.
    std::string key = classPath + "." + method + " " + signature;
    auto it = m_methods.find(key);
    if (it == m_methods.end()) {
        Method found;
        found.cls = FindClass(env, classPath);
        if (found.cls) {
            found.id = env->GetStaticMethodID(found.cls, method.c_str(), signature.c_str());
            if (ClearLookupError(env) || !found.id) {
                found.id = nullptr;
                LogWarning("JniJavaHost: no static method %s; its calls answer false", key.c_str());
            }
        }
        // Stored even when the lookup failed; the null id then makes later lookups answer null
        // without asking the VM.
        it = m_methods.emplace(key, found).first;
    }
    return it->second.id ? &it->second : nullptr;
}

bool JniJavaHost::HasStaticMethod(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    JNIEnv* env = CurrentEnv();
    return env && Lookup(env, classPath, method, signature);
}

bool JniJavaHost::CallStatic(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
    std::vector<JavaArg::Kind> params;
    char result = 'V';
    JNIEnv* env = CurrentEnv();
    const Method* method = env ? Lookup(env, info.classPath, info.methodName, info.signature) : nullptr;
    if (!method || !JavaBridge::ParseSignature(info.signature, params, result) || params.size() != args.size())
        return false;

    // The "A" call forms read this array by the types in the signature, not by any tag in the
    // values, so each kind is compared with its parameter before it is stored.
    std::vector<jvalue> values(args.size());
    // String references to release after the call. On a thread that does not return to Java they
    // would otherwise pile up.
    std::vector<jobject> locals;
    bool ready = true;
    for (size_t i = 0; ready && i < args.size(); ++i) {
        if (args[i].kind != params[i]) {
            ready = false;
        } else if (args[i].kind == JavaArg::Kind::Int) {
            values[i].i = jint(args[i].intValue);
        } else {
            // NewStringUTF expects modified UTF-8, which encodes the zero character and those
            // above U+FFFF differently from standard UTF-8. It returns null with an exception
            // pending when memory runs out.
            jstring text = env->NewStringUTF(Utf8ToJava(args[i].stringValue).c_str());
            ready = text != nullptr;
            if (text) locals.push_back(text);
            values[i].l = text;
        }
    }
    bool answer = false;
    if (ready) {
        if (result == 'Z')
            answer = env->CallStaticBooleanMethodA(method->cls, method->id, values.data()) == JNI_TRUE;
        else
            env->CallStaticVoidMethodA(method->cls, method->id, values.data());
    } else {
        LogWarning("JniJavaHost: arguments of %s %s not passed", info.methodName.c_str(), info.signature.c_str());
    }
    // Releasing local references is among the few things JNI allows while an exception is pending,
    // so this can come before the check.
    for (jobject local : locals)
        env->DeleteLocalRef(local);
    // After an exception the returned value means nothing, so false is answered instead. This also
    // clears an error left by a failed string creation.
    if (ClearCallException(env, info.methodName)) return false;
    return answer;
}

} // namespace plat
