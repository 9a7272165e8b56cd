// The library's native functions as the Java side reaches them: by name, run on the GL thread.
#pragma once

#include "platform/JavaBridge.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {

// The shell registers one entry per exported native function; hosts call them by name. On the phone
// the VM calls the exports directly; here a host does it through this table, which hands the call
// to the GL thread as the exports expect.
class JavaNatives {
public:
    using Native = std::function<void(const std::vector<JavaArg>& args)>;

    // GL thread. Replaces an earlier entry of the name.
    static void Register(const std::string& name, Native native);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);

    // GL thread: runs at once (a Java method that answers within its call). False when unknown.
    static bool Call(const std::string& name, const std::vector<JavaArg>& args = {});
    // Any thread: runs on the GL thread inside the next frame.
    static void Post(const std::string& name, std::vector<JavaArg> args = {});

    // Drops every entry (tests).
    static void Reset();
};

} // namespace plat
