#include <jni.h> // the bridge's headers must sit beside the JDK's

#include "platform/DesktopJavaHost.h"
#include "platform/DesktopJniEnv.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/Log.h"
#include "platform/ScriptedJavaHost.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using plat::JavaArg;
using plat::JavaBridge;
using plat::JavaNatives;
const std::string kClass = plat::DesktopJavaHost::kClassPath;

// Global because the exported functions below are plain C functions with no object to record into.
std::string g_echoed;
int g_number = 0;

} // namespace

// Shaped as the library's exports are: the VM (or a desktop host) calls it with its JNIEnv.
extern "C" JNIEXPORT void JNICALL Java_com_vodividive_zezorararavirezivid_zizoda_TestEcho(JNIEnv* env, jclass,
                                                                                          jstring text) {
    g_echoed = plat::JStringToUtf8(env, text);
}

extern "C" JNIEXPORT void JNICALL Java_com_vodividive_zezorararavirezivid_zizoda_TestNumber(JNIEnv*, jclass,
                                                                                            jint value) {
    g_number = value;
}

namespace {

// Installs a scripted host and recording natives for each test. A test may put another host in
// place; the recorders keep working, since natives are registered apart from the host.
class JavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tasks and natives left from earlier code are dropped before the recorders go in, so they
        // cannot add entries to this test's list.
        plat::FrameQueue::Get().Reset();
        JavaNatives::Reset();
        JavaBridge::SetHost(&host);
        // Every native the hosts may call records its name, arguments and the frame it ran in.
        for (const char* name : {"SetLoadDatas", "GetUUID", "SetInitializeAdmobAds", "SetRewardedAdCompleted",
                                 "SetRewardedAdUse", "SetVideoCompleted"}) {
            // The recorder captures the fixture itself, so it has to be unregistered before the
            // fixture is destroyed; TearDown does that. The name is a pointer to a string literal,
            // which stays valid.
            JavaNatives::Register(name, [this, name](const std::vector<JavaArg>& args) {
                std::string text = name;
                for (const JavaArg& a : args)
                    text += " " + (a.kind == JavaArg::Kind::Int ? std::to_string(a.intValue) : a.stringValue);
                // Gives texts such as "SetRewardedAdUse 0": the name, then each argument after a
                // space.
                natives.push_back({text, frame});
            });
        }
    }
    void TearDown() override {
        // The host is a member of the fixture, so the bridge has to let go of it before it is
        // destroyed.
        JavaBridge::SetHost(nullptr);
        JavaNatives::Reset();
        plat::FrameQueue::Get().Reset();
        // Undoes the writable path that the desktop host test points at its temporary directory.
        plat::files::Reset();
    }

    void Frame() {
        // Counted before the pump, so a native run by the first pump records frame 1, and 0 means
        // that no frame had started yet.
        ++frame;
        plat::FrameQueue::Get().Pump();
    }
    // Looks the method up and calls it the way the game does; the boolean answer for "Z" methods.
    bool CallJava(const std::string& method, const std::string& signature, const std::vector<JavaArg>& args = {}) {
        plat::JavaMethodInfo info;
        if (!JavaBridge::GetStaticMethodInfo(info, kClass, method, signature)) return false;
        // The last character of a signature is its return type when that type is primitive or
        // void. A false result also comes from a failed lookup and from a void method.
        if (signature.back() == 'Z') return JavaBridge::CallStaticBooleanMethod(info, args);
        JavaBridge::CallStaticVoidMethod(info, args);
        return false;
    }

    struct NativeCall {
        std::string text;
        int frame;
    };
    plat::ScriptedJavaHost host;
    std::vector<NativeCall> natives;
    int frame = 0;
};

TEST_F(JavaTest, LookupIsByClassNameAndSignatureAndCallsAreRecorded) {
    CallJava("OnUsingVideoAdsID", "(I)V", {JavaArg::Int(7)});
    CallJava("SetClipboardText", "(Ljava/lang/String;)V", {JavaArg::String("id-42")});
    CallJava("PlayGameSetScore", "(Ljava/lang/String;I)V", {JavaArg::String("board"), JavaArg::Int(900)});
    // No answer was scripted for this query, so the host says false; the call is recorded all the
    // same.
    EXPECT_FALSE(CallJava("IsPlayGameSignedIn", "()Z"));

    plat::LogCapture log;
    plat::JavaMethodInfo info;
    EXPECT_FALSE(JavaBridge::GetStaticMethodInfo(info, kClass, "OnUsingVideoAdsID", "()V"));   // wrong signature
    EXPECT_FALSE(JavaBridge::GetStaticMethodInfo(info, "com/other/zizoda", "OnVideo", "()V")); // wrong class
    EXPECT_FALSE(JavaBridge::GetStaticMethodInfo(info, kClass, "NoSuchMethod", "()V"));
    EXPECT_FALSE(JavaBridge::GetStaticMethodInfo(info, kClass, "OnUsingVideoAdsID", "(J)V")); // not callable
    EXPECT_TRUE(log.Contains("no static method com/vodividive/zezorararavirezivid/zizoda.NoSuchMethod ()V"));

    // Arguments that do not fit the signature call nothing; a void method answers no boolean.
    ASSERT_TRUE(JavaBridge::GetStaticMethodInfo(info, kClass, "OnUsingVideoAdsID", "(I)V"));
    // The lookup succeeded, so it is the arguments that stop these calls: a string where the
    // signature wants an int, then none at all.
    JavaBridge::CallStaticVoidMethod(info, {JavaArg::String("7")});
    JavaBridge::CallStaticVoidMethod(info, {});
    EXPECT_FALSE(JavaBridge::CallStaticBooleanMethod(info, {JavaArg::Int(1)}));

    // The four calls at the top and nothing else: failed lookups and mismatched calls leave no
    // record.
    ASSERT_EQ(host.Calls().size(), 4u);
    EXPECT_EQ(host.Count("OnUsingVideoAdsID", "(I)V"), 1);
    // Overloads are counted apart, so the same name with another signature is not mixed in.
    EXPECT_EQ(host.Count("OnUsingVideoAdsID", "()V"), 0);
    EXPECT_EQ(host.Calls()[0].args[0].intValue, 7);
    EXPECT_EQ(host.Calls()[1].args[0].stringValue, "id-42");
    EXPECT_EQ(host.Calls()[2].signature, "(Ljava/lang/String;I)V");
    EXPECT_EQ(host.Calls()[2].args[1].intValue, 900);
    EXPECT_EQ(host.GetClipboardTexts(), std::vector<std::string>{"id-42"});
}

TEST_F(JavaTest, ScriptedAdOutcomesArriveAfterTheirFrameCount) {
    struct Case {
        const char* show;
        plat::ScriptedJavaHost::AdOutcome outcome;
        int frames;
        std::vector<std::string> expected;
    } cases[] = {
        {"OnRewardedAd", plat::ScriptedJavaHost::AdOutcome::Completed, 3, {"SetRewardedAdCompleted 1"}},
        {"OnRewardedInterstitialAd",
         plat::ScriptedJavaHost::AdOutcome::Cancelled,
         2,
         {"SetRewardedAdUse 0", "SetRewardedAdCompleted 0"}},
        {"OnVideo", plat::ScriptedJavaHost::AdOutcome::Completed, 0, {"SetVideoCompleted 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        // The list is cleared for each case but the frame number runs on, so the expected frame is
        // worked out from the moment the ad is shown.
        natives.clear();
        host.SetAdReady(false);
        EXPECT_FALSE(CallJava("IsRewardedAdRequest", "()Z"));
        host.SetAdReady(true);
        EXPECT_TRUE(CallJava("IsRewardedAdRequest", "()Z"));
        EXPECT_TRUE(CallJava("IsRewardedInterstitialAdRequest", "()Z"));
        // The outcome is scripted before the ad is shown, since the show call is what starts the
        // countdown.
        host.SetAdOutcome(c.outcome, c.frames);
        int shownAt = frame;
        CallJava(c.show, "()V");
        // More frames than the longest delay of 3, so an answer that came a second time soon
        // afterwards would be noticed too.
        for (int i = 0; i < 5; ++i)
            Frame();
        ASSERT_EQ(natives.size(), c.expected.size());
        for (size_t i = 0; i < natives.size(); ++i) {
            EXPECT_EQ(natives[i].text, c.expected[i]);
            // A delay of 3 reports in the third frame after the show. A delay of 0 still waits for
            // the next frame, as an answer never arrives inside the call itself.
            EXPECT_EQ(natives[i].frame, shownAt + std::max(c.frames, 1));
        }
    }
    // Without an outcome the ad never reports back.
    natives.clear();
    host.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::None, 0);
    CallJava("OnRewardedAd", "()V");
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(natives.empty());
}

TEST_F(JavaTest, ConnectivityAdsAndTheLoadHandshake) {
    EXPECT_TRUE(CallJava("IsConnectedNetwork", "()Z"));
    host.SetConnected(false);
    EXPECT_FALSE(CallJava("IsConnectedNetwork", "()Z"));

    // The hand-shake answer runs in the next frame, never inside the call.
    CallJava("OnGameDataLoaded", "()V");
    CallJava("OnInitializeAdmobAds", "()V");
    EXPECT_TRUE(natives.empty());
    Frame();
    ASSERT_EQ(natives.size(), 2u);
    // Answers run in the order the calls were made. The 0 says that ads are not available, which
    // is this host's state until the test changes it.
    EXPECT_EQ(natives[0].text, "SetLoadDatas");
    EXPECT_EQ(natives[1].text, "SetInitializeAdmobAds 0");

    host.SetAdsAvailable(true);
    host.SetAnswer("IsPlayGameSignedIn", true);
    EXPECT_TRUE(CallJava("IsPlayGameSignedIn", "()Z"));
    CallJava("OnInitializeAdmobAds", "()V");
    Frame();
    // Two answers from the earlier frame are still in the list, so the new one is at the end.
    EXPECT_EQ(natives.back().text, "SetInitializeAdmobAds 1");
    // The host keeps its own list of the natives it called, with arguments in brackets, unlike the
    // fixture's text.
    EXPECT_EQ(host.NativeCalls(),
              (std::vector<std::string>{"SetLoadDatas", "SetInitializeAdmobAds(0)", "SetInitializeAdmobAds(1)"}));
}

TEST_F(JavaTest, DesktopHostAnswersWithoutAdsAndKeepsItsDeviceId) {
    testing_support::TempDir save;
    // Set before the host is used, because the device id is kept in a file under this path.
    plat::files::SetWritablePath(save.Path());
    plat::DesktopJavaHost desktop;
    JavaBridge::SetHost(&desktop);

    EXPECT_TRUE(CallJava("IsConnectedNetwork", "()Z"));
    for (const char* query : {"IsRewardedAdRequest", "IsInterstitialAdRequest", "IsBannerViewAdRequest",
                              "IsRewardedInterstitialAdRequest", "IsPlayGameSignedIn"})
        EXPECT_FALSE(CallJava(query, "()Z")) << query;
    // Every method of the Java class can be looked up.
    for (const auto& m : plat::DesktopJavaHost::Methods()) {
        // A method that is listed but cannot be looked up would fail only when the game first
        // called it; this loop finds it here by name.
        plat::JavaMethodInfo info;
        EXPECT_TRUE(JavaBridge::GetStaticMethodInfo(info, kClass, m.name, m.signature)) << m.name;
    }

    // The id is answered within the call, and the same id comes back in a later run.
    CallJava("OnGetUniqueDeviceID", "()V");
    ASSERT_EQ(natives.size(), 1u);
    // Cuts the native's name and the space off the recorded text, leaving the bare id.
    std::string first = natives[0].text.substr(std::string("GetUUID ").size());
    EXPECT_EQ(first.size(), 32u);
    // No frame has been pumped, so 0 shows that the native ran inside the call and not from the
    // queue.
    EXPECT_EQ(natives[0].frame, 0);
    // A second host object stands for a later start of the game: it has nothing but the saved file
    // to take the id from.
    plat::DesktopJavaHost nextRun;
    EXPECT_EQ(nextRun.GetDeviceId(), first);
    // A damaged id file gives a new id rather than passing its text on.
    save.Write("desktop_device_id.txt", "../../etc\n");
    // The file's text does not have the shape of an id, so it must be replaced. The new id has the
    // usual 32 characters and differs from the first one.
    plat::DesktopJavaHost damaged;
    EXPECT_NE(damaged.GetDeviceId(), first);
    EXPECT_EQ(damaged.GetDeviceId().size(), 32u);

    // Capturing starts here, so the log checks see just the calls that follow.
    plat::LogCapture log;
    CallJava("DrawTextToast", "(Ljava/lang/String;)V", {JavaArg::String("Saved")});
    CallJava("PlayGameSetAchievements", "(Ljava/lang/String;)V", {JavaArg::String("ach01")});
    EXPECT_EQ(desktop.GetToasts(), std::vector<std::string>{"Saved"});
    EXPECT_TRUE(log.Contains("toast: Saved"));
    EXPECT_TRUE(log.Contains("game services: PlayGameSetAchievements ach01"));
    CallJava("SetGameStartTick", "(I)V", {JavaArg::Int(42)});
    EXPECT_FALSE(log.Contains("SetGameStartTick")) << "the per-frame tick is not logged";
}

TEST_F(JavaTest, NativesPostedFromAnyThreadRunOnTheGLThreadThroughAJniEnv) {
    // Exports compiled against jni.h, called by the host with the desktop env.
    plat::DesktopJniEnv::RegisterExport("TestEcho", Java_com_vodividive_zezorararavirezivid_zizoda_TestEcho);
    plat::DesktopJniEnv::RegisterExport("TestNumber", Java_com_vodividive_zezorararavirezivid_zizoda_TestNumber);
    std::thread::id ranOn;
    JavaNatives::Register("Where", [&](const std::vector<JavaArg>&) { ranOn = std::this_thread::get_id(); });
    std::thread other([] {
        // The two escaped bytes are one accented letter in UTF-8, so this also checks that text
        // outside ASCII survives the way into a jstring and back.
        JavaNatives::Post("TestEcho", {JavaArg::String("h\xc3\xa9llo")});
        JavaNatives::Post("Where");
        JavaNatives::Post("TestNumber", {JavaArg::Int(-5)});
        JavaNatives::Post("TestNumber", {JavaArg::String("wrong kind")});
    });
    // Joining first means that all four posts are queued before the frame, and that the globals
    // can be read without a race. The text still being empty shows that posting ran nothing on the
    // other thread.
    other.join();
    EXPECT_TRUE(g_echoed.empty());
    Frame();
    EXPECT_EQ(g_echoed, "h\xc3\xa9llo");
    EXPECT_EQ(g_number, -5); // the mismatched second call did not reach the export
    // Pump was called on this thread, so the native ran here and not on the thread that posted it.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // The string argument needed a local reference for its call; none may be left once the frame
    // is done.
    EXPECT_EQ(plat::DesktopJniEnv::LiveLocals(), 0u);

    plat::LogCapture log;
    // Call, unlike Post, reports at once whether the name is registered, and logs the one it could
    // not find.
    EXPECT_FALSE(JavaNatives::Call("Missing"));
    EXPECT_TRUE(log.Contains("no native function Missing"));
}

} // namespace
