/*
 * Answers the game's Java calls from a script and replies through native functions, either at once
 * or from a queue that OnFrame counts down. CallStatic records each call, then tries the fixed
 * answers, the scripted rules and last DesktopJavaHost.
 */
#include "platform/ScriptedJavaHost.h"

#include "platform/JavaNatives.h"

namespace plat {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

int ScriptedJavaHost::Count(const std::string& method, const std::string& signature) const {
    int n = 0;
    for (const Call& c : m_calls)
        if (c.method == method && (signature.empty() || c.signature == signature)) ++n;
    return n;
}

// The text is recorded before the call, so native calls made from inside this one follow it in the
// list.
void ScriptedJavaHost::CallNative(const std::string& native, const std::vector<JavaArg>& args) {
    std::string text = native;
    if (!args.empty()) {
        text += "(";
        for (size_t i = 0; i < args.size(); ++i) {
            if (i) text += ",";
            text += args[i].kind == JavaArg::Kind::Int ? std::to_string(args[i].intValue) : args[i].stringValue;
        }
        text += ")";
    }
    m_nativeCalls.push_back(text);
    JavaNatives::Call(native, args);
}

// Counted in OnFrame passes: 0 and 1 both run in the next countdown, 3 in the third.
void ScriptedJavaHost::Schedule(int frames, const std::string& native, std::vector<JavaArg> args) {
    m_scheduled.push_back({frames, native, std::move(args)});
}

void ScriptedJavaHost::OnFrame() {
    DesktopJavaHost::OnFrame();
    ++m_frames;
    // Due calls run in the order they were scheduled; calls they schedule wait for later frames.
    std::vector<Scheduled> due;
    for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = m_scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the countdown loop because a native function may call back into Schedule, and
    // growing m_scheduled would invalidate the loop's iterator.
    for (const Scheduled& s : due)
        CallNative(s.native, s.args);
}

bool ScriptedJavaHost::CallStatic(const JavaMethodInfo& method, const std::vector<JavaArg>& args) {
    m_calls.push_back({method.methodName, method.signature, args});
    const std::string& name = method.methodName;
    auto fixed = m_answers.find(name);
    // A fixed answer also suppresses the scripted reply: with one set for OnVideo, no
    // SetVideoCompleted is scheduled.
    if (fixed != m_answers.end()) return fixed->second;

    if (name == "OnGameDataLoaded") {
        Schedule(0, "SetLoadDatas", {});
        return false;
    }
    if (name == "OnGetUniqueDeviceID") {
        // Unlike the scheduled replies, this one arrives before CallStatic returns.
        CallNative("GetUUID", {JavaArg::String(GetDeviceId())});
        return false;
    }
    if (name == "OnInitializeAdmobAds") {
        Schedule(0, "SetInitializeAdmobAds", {JavaArg::Int(m_adsAvailable ? 1 : 0)});
        return false;
    }
    if (name == "IsConnectedNetwork") return IsConnected();
    if (EndsWith(name, "AdRequest")) return m_adReady;
    // With outcome None these methods fall through to DesktopJavaHost.
    if ((name == "OnRewardedAd" || name == "OnRewardedInterstitialAd" || name == "OnVideo") &&
        m_outcome != AdOutcome::None) {
        int done = m_outcome == AdOutcome::Completed ? 1 : 0;
        if (name == "OnVideo") {
            Schedule(m_outcomeFrames, "SetVideoCompleted", {JavaArg::Int(done)});
        } else {
            // Both replies fall due in the same frame and keep this order: a cancelled ad gives
            // SetRewardedAdUse(0), then SetRewardedAdCompleted(0).
            if (!done) Schedule(m_outcomeFrames, "SetRewardedAdUse", {JavaArg::Int(0)});
            Schedule(m_outcomeFrames, "SetRewardedAdCompleted", {JavaArg::Int(done)});
        }
        return false;
    }
    return DesktopJavaHost::CallStatic(method, args);
}

} // namespace plat
