// Game services through the Java bridge.
#include "state/XGameUISharing.h"

#include "constants/ConstantSettings.h"
#include "constants/StringConstants.h"

#include "platform/JavaBridge.h"

#include <vector>

namespace {

// JNI signatures: the argument types in parentheses, then the result, with V for void. They must
// match the Java declaration exactly or the lookup fails.
constexpr const char* kVoid = "()V";
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";

bool Find(plat::JavaMethodInfo& info, const char* method, const char* signature) {
    return plat::JavaBridge::GetStaticMethodInfo(info, c_strJavaClassPath, method, signature);
}

// The arguments must agree in number, order and type with the signature, as nothing here compares
// the two.
void CallVoid(const char* method, const char* signature, const std::vector<plat::JavaArg>& args = {}) {
    plat::JavaMethodInfo info;
    if (Find(info, method, signature)) plat::JavaBridge::CallStaticVoidMethod(info, args);
}

} // namespace

void XGameUISharing::InitializePlayGameSDK() {
    if (m_bInitializePlayGameSDK) return;
    m_bInitializePlayGameSDK = true;
    CallVoid("InitializePlayGameSDK", kVoid);
}

// False also when the Java method is not found, so PlayGameGoogleSignIn then goes on to try the
// sign-in.
bool XGameUISharing::IsPlayGameSignedIn() {
    plat::JavaMethodInfo info;
    return Find(info, "IsPlayGameSignedIn", "()Z") && plat::JavaBridge::CallStaticBooleanMethod(info);
}

void XGameUISharing::PlayGameGoogleSignIn() {
    if (IsPlayGameSignedIn()) return;
    CallVoid("PlayGameGoogleSignIn", kVoid);
}

void XGameUISharing::PlayGameSetAchievements(const std::string& id) {
    if (id.empty()) return;
    CallVoid("PlayGameSetAchievements", kStringVoid, {plat::JavaArg::String(id)});
}

void XGameUISharing::PlayGameShowAchievements() {
    CallVoid("PlayGameShowAchievements", kVoid);
}

void XGameUISharing::PlayGameSetScore(const std::string& id, int64_t score) {
    if (id.empty()) return;
    const int low = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(score)));
    CallVoid("PlayGameSetScore", "(Ljava/lang/String;I)V", {plat::JavaArg::String(id), plat::JavaArg::Int(low)});
}

// Unlike the achievement and score calls, an empty id is still passed on to Java.
void XGameUISharing::PlayGameShowLeaderBoards(const std::string& id) {
    CallVoid("PlayGameShowLeaderBoards", kStringVoid, {plat::JavaArg::String(id)});
}

void XGameUISharing::SetGameStartTick(int tick) {
    CallVoid("SetGameStartTick", "(I)V", {plat::JavaArg::Int(tick)});
}

// The range is checked first, so GetGameServiceId gets only indices below kGameServiceIdCount.
std::string XGameUISharing::GetLeaderBordsID(int index) {
    if (index < 0 || index >= constants::kGameServiceIdCount) return "";
    return constants::GetGameServiceId(index);
}
