// The bridge to the app's Java part: static methods looked up by class path, name and JNI signature.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

// One argument of a static-method call: an int ("I") or a string ("Ljava/lang/String;").
struct JavaArg {
    enum class Kind { Int, String };
    Kind kind = Kind::Int;
    int intValue = 0;
    std::string stringValue;

    static JavaArg Int(int v) { return {Kind::Int, v, {}}; }
    static JavaArg String(std::string v) { return {Kind::String, 0, std::move(v)}; }
};

// A method found by JavaBridge::GetStaticMethodInfo.
struct JavaMethodInfo {
    std::string classPath;
    std::string methodName;
    std::string signature;
};

// What answers the calls: the desktop host, the scripted test host, or a real VM behind JNI.
// Every call arrives on the GL thread.
class JavaHost {
public:
    virtual ~JavaHost() = default;
    // True when the class has a static method of this name and signature.
    virtual bool HasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) = 0;
    // Calls a method HasStaticMethod accepted; the answer of a "Z" method, false for a "V" one.
    virtual bool CallStatic(const JavaMethodInfo& method, const std::vector<JavaArg>& args) = 0;
    // Once per frame, before the frame's other work (timers of scripted answers).
    virtual void OnFrame() {}
    // The bridge has taken this host up (SetHost): it answers the game from now on.
    virtual void OnTakenUp() {}
};

class JavaBridge {
public:
    // The host in use (not owned). Null goes back to the default: the VM's when a Java VM loaded the
    // library, else the desktop host. GL thread.
    static void SetHost(JavaHost* host);
    static JavaHost& GetHost();

    // Lookup: false (and a log line) when the host has no such method or the signature is not one
    // the bridge can call: "(" + any of "I" and "Ljava/lang/String;" + ")" + "V" or "Z".
    static bool GetStaticMethodInfo(JavaMethodInfo& info, const std::string& classPath, const std::string& method,
                                    const std::string& signature);
    // Calls; the arguments must match the signature, else nothing is called (logged).
    static void CallStaticVoidMethod(const JavaMethodInfo& info, const std::vector<JavaArg>& args = {});
    // The Java answer; false for a method that does not return boolean, or a mismatch.
    static bool CallStaticBooleanMethod(const JavaMethodInfo& info, const std::vector<JavaArg>& args = {});

    // The argument kinds of a signature; false when it is not callable through the bridge.
    static bool ParseSignature(const std::string& signature, std::vector<JavaArg::Kind>& params, char& result);
};

} // namespace plat
