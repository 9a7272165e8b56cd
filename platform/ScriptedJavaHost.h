// A Java side for tests: scripted ad answers and outcomes, connectivity, and a record of every call.
#pragma once

#include "platform/DesktopJavaHost.h"

#include <map>
#include <string>
#include <vector>

namespace plat {

class ScriptedJavaHost : public DesktopJavaHost {
public:
    enum class AdOutcome { None, Completed, Cancelled };

    struct Call {
        std::string method;
        std::string signature;
        std::vector<JavaArg> args;
    };

    bool CallStatic(const JavaMethodInfo& method, const std::vector<JavaArg>& args) override;
    void OnFrame() override;

    // Every "Is...AdRequest" query answers this (false at first).
    void SetAdReady(bool ready) { m_adReady = ready; }
    // "OnInitializeAdmobAds" is answered with SetInitializeAdmobAds(1) when available, else (0).
    void SetAdsAvailable(bool available) { m_adsAvailable = available; }
    // A shown rewarded ad, rewarded interstitial or video ends after this many frames: completed
    // (SetRewardedAdCompleted(1) / SetVideoCompleted(1)) or cancelled (the same with 0, and
    // SetRewardedAdUse(0) for rewarded ads). None: no answer ever comes.
    void SetAdOutcome(AdOutcome outcome, int frames) {
        m_outcome = outcome;
        m_outcomeFrames = frames < 0 ? 0 : frames;
    }
    // A fixed answer for one boolean method, ahead of every other rule.
    void SetAnswer(const std::string& method, bool answer) { m_answers[method] = answer; }

    const std::vector<Call>& Calls() const { return m_calls; }
    // Calls of a method; with a signature, only those made with it.
    int Count(const std::string& method, const std::string& signature = "") const;
    // Native functions this host called, as "Name" or "Name(arg,...)", in order.
    const std::vector<std::string>& NativeCalls() const { return m_nativeCalls; }
    long Frames() const { return m_frames; }
    void ClearCalls() {
        m_calls.clear();
        m_nativeCalls.clear();
    }

private:
    struct Scheduled {
        int framesLeft;
        std::string native;
        std::vector<JavaArg> args;
    };
    void Schedule(int frames, const std::string& native, std::vector<JavaArg> args);
    void CallNative(const std::string& native, const std::vector<JavaArg>& args);

    bool m_adReady = false;
    bool m_adsAvailable = false;
    AdOutcome m_outcome = AdOutcome::None;
    int m_outcomeFrames = 0;
    std::map<std::string, bool> m_answers;
    std::vector<Call> m_calls;
    std::vector<std::string> m_nativeCalls;
    std::vector<Scheduled> m_scheduled;
    long m_frames = 0;
};

} // namespace plat
