/*
 * Fakes the JNI string calls by letting a jstring be the address of a LocalString held in one
 * process-wide list. Get builds the function table once; NewString adds to the list, and the
 * table's functions look a reference up there before using it. RegisterExport wraps an export in a
 * JavaNatives entry that checks the arguments, supplies this env and a null class, and frees the
 * string it made once the export returns.
 */
#include "platform/DesktopJniEnv.h"

#include "platform/JavaNatives.h"
#include "platform/JniStrings.h"
#include "platform/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace plat {

namespace {

// Stands behind every jstring the desktop env makes.
struct LocalString {
    std::string text;
};

// Held by pointer so that a string keeps its address, which is its reference, when the vector
// grows.
std::vector<std::unique_ptr<LocalString>>& Locals() {
    static std::vector<std::unique_ptr<LocalString>> locals;
    return locals;
}

// Compares addresses without dereferencing ref, so null or an already deleted reference yields
// nullptr.
LocalString* Find(jobject ref) {
    for (auto& l : Locals())
        if (reinterpret_cast<jobject>(l.get()) == ref) return l.get();
    return nullptr;
}

jstring JNICALL NewStringUTF(JNIEnv*, const char* utf8) {
    return DesktopJniEnv::NewString(utf8 ? utf8 : "");
}

const char* JNICALL GetStringUTFChars(JNIEnv*, jstring text, jboolean* isCopy) {
    // The caller gets the stored text itself, valid until the reference is deleted; that is why
    // ReleaseStringUTFChars has nothing to free.
    if (isCopy) *isCopy = JNI_FALSE;
    LocalString* s = Find(text);
    return s ? s->text.c_str() : nullptr;
}

void JNICALL ReleaseStringUTFChars(JNIEnv*, jstring, const char*) {}

jsize JNICALL GetStringUTFLength(JNIEnv*, jstring text) {
    LocalString* s = Find(text);
    return s ? jsize(s->text.size()) : 0;
}

void JNICALL DeleteLocalRef(JNIEnv*, jobject ref) {
    auto& locals = Locals();
    locals.erase(std::remove_if(locals.begin(), locals.end(),
                                [ref](const auto& l) { return reinterpret_cast<jobject>(l.get()) == ref; }),
                 locals.end());
}

jboolean JNICALL ExceptionCheck(JNIEnv*) {
    return JNI_FALSE;
}

} // namespace

JNIEnv* DesktopJniEnv::Get() {
    static JNINativeInterface_ table = [] {
        // Value-initialised, so each entry not set below is null and calling it would crash.
        JNINativeInterface_ t{};
        t.NewStringUTF = NewStringUTF;
        t.GetStringUTFChars = GetStringUTFChars;
        t.ReleaseStringUTFChars = ReleaseStringUTFChars;
        t.GetStringUTFLength = GetStringUTFLength;
        t.DeleteLocalRef = DeleteLocalRef;
        t.ExceptionCheck = ExceptionCheck;
        return t;
    }();
    static JNIEnv env = [] {
        JNIEnv e{};
        e.functions = &table;
        return e;
    }();
    return &env;
}

jstring DesktopJniEnv::NewString(const std::string& utf8) {
    Locals().push_back(std::make_unique<LocalString>(LocalString{utf8}));
    return reinterpret_cast<jstring>(Locals().back().get());
}

void DesktopJniEnv::ReleaseLocals() {
    Locals().clear();
}

size_t DesktopJniEnv::LiveLocals() {
    return Locals().size();
}

namespace {

bool ArgsAre(const std::string& name, const std::vector<JavaArg>& args, std::initializer_list<JavaArg::Kind> kinds) {
    bool ok = args.size() == kinds.size();
    auto kind = kinds.begin();
    // The size test comes first and ok stops the loop, so kind never runs past its end. An int
    // export called with no arguments gives 0 against 1, and its args[0] is never read.
    for (size_t i = 0; ok && i < args.size(); ++i, ++kind)
        ok = args[i].kind == *kind;
    if (!ok) LogWarning("DesktopJniEnv: wrong arguments for %s", name.c_str());
    return ok;
}

} // namespace

void DesktopJniEnv::RegisterExport(const std::string& name, void (*fn)(JNIEnv*, jclass)) {
    JavaNatives::Register(name, [name, fn](const std::vector<JavaArg>& args) {
        if (ArgsAre(name, args, {})) fn(Get(), nullptr);
    });
}

void DesktopJniEnv::RegisterExport(const std::string& name, void (*fn)(JNIEnv*, jclass, jint)) {
    JavaNatives::Register(name, [name, fn](const std::vector<JavaArg>& args) {
        if (ArgsAre(name, args, {JavaArg::Kind::Int})) fn(Get(), nullptr, jint(args[0].intValue));
    });
}

void DesktopJniEnv::RegisterExport(const std::string& name, void (*fn)(JNIEnv*, jclass, jstring)) {
    JavaNatives::Register(name, [name, fn](const std::vector<JavaArg>& args) {
        if (!ArgsAre(name, args, {JavaArg::Kind::String})) return;
        JNIEnv* env = Get();
        jstring text = env->NewStringUTF(args[0].stringValue.c_str());
        fn(env, nullptr, text);
        // The reference ends with the call: an export that needs the text later must copy it.
        env->DeleteLocalRef(text);
    });
}

std::string JStringToUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return "";
    // Copied before the release, since chars belongs to the env.
    std::string out = JavaToUtf8(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

} // namespace plat
