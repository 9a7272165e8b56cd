/*
 * Checks calls to static Java methods against their JNI signatures and passes matching ones to the
 * host in use. A caller gets a JavaMethodInfo from GetStaticMethodInfo and hands it, with the
 * arguments, to one of the two Call methods. The signature is parsed again at each call, so the
 * info carries nothing but strings. The chosen host and its frame hook are process-wide state,
 * changed together by SetHost.
 */
#include "platform/JavaBridge.h"

#include "platform/DesktopJavaHost.h"
#include "platform/FrameQueue.h"
#include "platform/JniJavaHost.h"
#include "platform/Log.h"

#include <set>

namespace plat {

namespace {

// Null while the default host answers.
JavaHost* g_host = nullptr;
// Id of the host's hook in the frame queue; 0 when there is none.
int g_frameHook = 0;

// Chosen once, at the first call: a library that a Java VM loaded talks to that VM (JNI_OnLoad
// ran before any call can arrive), anything else to the desktop host.
JavaHost& DefaultHost() {
    static DesktopJavaHost desktop;
    static JniJavaHost jni;
    static JavaHost* host = JniJavaHost::GetVM() ? static_cast<JavaHost*>(&jni) : &desktop;
    return *host;
}

// Sets result only when the signature parses. Count, order and kinds must all agree: "(I)V" takes
// exactly one Int.
bool ArgsMatch(const JavaMethodInfo& info, const std::vector<JavaArg>& args, char& result) {
    std::vector<JavaArg::Kind> params;
    if (!JavaBridge::ParseSignature(info.signature, params, result)) return false;
    bool ok = params.size() == args.size();
    for (size_t i = 0; ok && i < params.size(); ++i)
        ok = params[i] == args[i].kind;
    if (!ok) LogWarning("JavaBridge: arguments do not match %s %s", info.methodName.c_str(), info.signature.c_str());
    return ok;
}

} // namespace

void JavaBridge::SetHost(JavaHost* host) {
    g_host = host;
    // The old hook goes first, so a replaced host gets no more frame calls. The new hook keeps a
    // bare pointer, so a host must live until it is replaced.
    if (g_frameHook) FrameQueue::Get().RemoveHook(g_frameHook);
    g_frameHook = 0;
    if (host) g_frameHook = FrameQueue::Get().AddHook([host] { host->OnFrame(); });
    if (host) host->OnTakenUp();
}

JavaHost& JavaBridge::GetHost() {
    return g_host ? *g_host : DefaultHost();
}

// "(ILjava/lang/String;)V" gives the kinds Int and String and the result 'V'. After a failure
// params may hold the kinds read so far.
bool JavaBridge::ParseSignature(const std::string& signature, std::vector<JavaArg::Kind>& params, char& result) {
    static const std::string kString = "Ljava/lang/String;";
    params.clear();
    // The shortest callable signature, "()V", has three characters.
    if (signature.size() < 3 || signature[0] != '(') return false;
    size_t i = 1;
    while (i < signature.size() && signature[i] != ')') {
        if (signature[i] == 'I') {
            params.push_back(JavaArg::Kind::Int);
            ++i;
        } else if (signature.compare(i, kString.size(), kString) == 0) {
            params.push_back(JavaArg::Kind::String);
            i += kString.size();
        } else {
            return false;
        }
    }
    // Here i is at the ')' or, if there is none, at the end. Exactly one character must follow:
    // for "()V" i is 1 and the size 3.
    if (i + 2 != signature.size()) return false;
    result = signature[i + 1];
    return result == 'V' || result == 'Z';
}

bool JavaBridge::GetStaticMethodInfo(JavaMethodInfo& info, const std::string& classPath, const std::string& method,
                                     const std::string& signature) {
    std::vector<JavaArg::Kind> params;
    char result;
    if (!ParseSignature(signature, params, result) || !GetHost().HasStaticMethod(classPath, method, signature)) {
        // Once per method: a missing method may be asked for every frame.
        static std::set<std::string> logged;
        if (logged.insert(classPath + "." + method + " " + signature).second)
            LogWarning("JavaBridge: no static method %s.%s %s", classPath.c_str(), method.c_str(), signature.c_str());
        return false;
    }
    info = {classPath, method, signature};
    return true;
}

void JavaBridge::CallStaticVoidMethod(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
    char result;
    // The result type is not checked here: a "Z" method is called too, and its answer is dropped.
    if (ArgsMatch(info, args, result)) GetHost().CallStatic(info, args);
}

bool JavaBridge::CallStaticBooleanMethod(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
    char result;
    if (!ArgsMatch(info, args, result)) return false;
    // A "V" method is refused before the host is asked, so it does not run at all.
    if (result != 'Z') {
        LogWarning("JavaBridge: %s %s does not answer a boolean", info.methodName.c_str(), info.signature.c_str());
        return false;
    }
    return GetHost().CallStatic(info, args);
}

} // namespace plat
