/*
 * Keeps a table of functions by name and runs them at once through Call or in a later frame
 * through Post. The table has no lock; Post touches only the frame queue, which leaves the lookup
 * to the GL thread. The name is therefore resolved when the frame runs, and an entry replaced or
 * removed in between counts as it stands then.
 */
#include "platform/JavaNatives.h"

#include "platform/FrameQueue.h"
#include "platform/Log.h"

#include <map>

namespace plat {

namespace {

std::map<std::string, JavaNatives::Native>& Table() {
    static std::map<std::string, JavaNatives::Native> table;
    return table;
}

} // namespace

void JavaNatives::Register(const std::string& name, Native native) {
    Table()[name] = std::move(native);
}

void JavaNatives::Unregister(const std::string& name) {
    Table().erase(name);
}

bool JavaNatives::IsRegistered(const std::string& name) {
    return Table().count(name) != 0;
}

bool JavaNatives::Call(const std::string& name, const std::vector<JavaArg>& args) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        LogWarning("JavaNatives: no native function %s", name.c_str());
        return false;
    }
    Native native = it->second; // the call may register or unregister entries
    native(args);
    return true;
}

void JavaNatives::Post(const std::string& name, std::vector<JavaArg> args) {
    FrameQueue::Get().Post([name, args = std::move(args)] { Call(name, args); });
}

void JavaNatives::Reset() {
    Table().clear();
}

} // namespace plat
