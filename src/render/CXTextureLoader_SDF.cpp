// The sprite-file reader: ".sdf" / ".sdf.ccz" bytes into a VXSPRITE.
#include "render/CXTextureLoader.h"

#include "render/CXSprite.h"
#include "render/CXSpriteEngine.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Texture.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

int CXTextureLoader::m_bPassSDF = 0;
int CXTextureLoader::m_bAlignScale = 0;
float CXTextureLoader::m_fAlignScale = 100.0f;

namespace {

// A parse's log lines: said at once, or kept by a worker's parse and said when the GL thread takes it,
// so that the log reads as if the parse had run there.
class XParseLog {
public:
    explicit XParseLog(bool keep) : m_keep(keep) {}
    void Say(plat::LogLevel level, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    void Replay() const {
        for (const auto& [level, text] : m_lines)
            plat::LogText(level, text);
    }

private:
    bool m_keep;
    std::vector<std::pair<plat::LogLevel, std::string>> m_lines;
};

void XParseLog::Say(plat::LogLevel level, const char* fmt, ...) {
    if (!plat::LogEnabled(level)) return;
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string text(size_t(std::max(n, 0)) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, again);
    va_end(again);
    text.pop_back();
    if (m_keep)
        m_lines.emplace_back(level, std::move(text));
    else
        plat::LogText(level, text);
}

// What a parse gives the record, the checks against its texture aside: nothing for a damaged file, no
// motions for an empty one, else the motions, owned here until handed to the record.
struct XSdfParse {
    enum class Result { Damaged, Empty, Parsed };
    Result result = Result::Damaged;
    int nSprCount = 0, iAlignScale = 0;
    VXSPRITEMOTION* pMotion = nullptr;

    XSdfParse() = default;
    XSdfParse(XSdfParse&& other) noexcept { *this = std::move(other); }
    XSdfParse& operator=(XSdfParse&& other) noexcept {
        std::swap(result, other.result);
        std::swap(nSprCount, other.nSprCount);
        std::swap(iAlignScale, other.iAlignScale);
        std::swap(pMotion, other.pMotion);
        return *this;
    }
    ~XSdfParse() {
        if (!pMotion) return;
        VXSPRITE owner{};
        owner.SetDefaults();
        owner.pMotion = pMotion;
        owner.nSprCount = nSprCount;
        CXSprite::ReleaseSDFData(owner);
    }
};

// The align every file's own is replaced by, when one is set.
std::optional<int> ForcedAlign() {
    if (!CXTextureLoader::m_bAlignScale) return std::nullopt;
    return static_cast<int>(CXTextureLoader::m_fAlignScale);
}

XSdfParse ParseMotions(const unsigned char* data, int size, const std::string& path, int iMaxMotions, bool hasBitmap,
                       std::optional<int> align, XParseLog& log);

// A sprite file's bytes as read, and inflated for a compressed one: SDF's reading step, on whichever
// thread runs it. A worker also parses them, as a record with a texture and no motion limit takes them.
struct XSdfBytes {
    std::vector<unsigned char> file, inflated;
    const std::vector<unsigned char>& Bytes() const { return inflated.empty() ? file : inflated; }
    bool parsed = false;
    std::optional<int> align; // what the parse was made with
    XSdfParse parse;
    XParseLog log{true};
};

XSdfBytes ReadSdfBytes(const std::string& path, bool compressed) {
    XSdfBytes read;
    plat::files::ReadFile(path, read.file);
    if (compressed && !read.file.empty()) plat::files::Inflate(read.file.data(), read.file.size(), read.inflated);
    return read;
}

XSdfBytes ReadAndParseSdf(const std::string& path, bool compressed, std::optional<int> align) {
    XSdfBytes read = ReadSdfBytes(path, compressed);
    const std::vector<unsigned char>& bytes = read.Bytes();
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return read;
    read.parse = ParseMotions(bytes.data(), static_cast<int>(bytes.size()), path, 0, true, align, read.log);
    read.parsed = true;
    read.align = align;
    return read;
}

// name + ".sdf", else name + ".sdf.ccz"; false when neither exists.
bool FindSdf(const std::string& name, std::string& path, bool& compressed) {
    path = name + ".sdf";
    compressed = false;
    if (plat::files::IsFileExist(path)) return true;
    path = name + ".sdf.ccz";
    compressed = true;
    return plat::files::IsFileExist(path);
}

// Reads started on workers, by path; GL thread only.
std::map<std::string, std::future<XSdfBytes>>& Prefetched() {
    static std::map<std::string, std::future<XSdfBytes>> reads;
    return reads;
}
// At most this many reads at once: their threads run beside the GL thread only while a batch loads.
constexpr size_t kPrefetchLimit = 8;

constexpr int64_t kHeaderSize = sizeof(_tagSprFileHeader) + sizeof(_tagSprColorKey);
constexpr int64_t kInfoSize = sizeof(_tagSprInfoHeader);
constexpr int64_t kRecordSize = sizeof(_tagSprFrame);

int32_t ValueAt(const unsigned char* data, int64_t offset) {
    int32_t v;
    std::memcpy(&v, data + offset, sizeof(v));
    return v;
}

// Walks every motion block and the trailer without reading them: false when the counts the headers
// announce run past the data or a frame's module range is reversed.
bool CheckLayout(const unsigned char* data, int64_t size, int32_t motions, const char*& fault) {
    if (motions < 0) {
        fault = "negative motion count";
        return false;
    }
    int64_t at = kHeaderSize;
    for (int32_t i = 0; i < motions; ++i) {
        if (size - at < 2 * kInfoSize) {
            fault = "motion header past the end";
            return false;
        }
        const int32_t frames = ValueAt(data, at + offsetof(_tagSprInfoHeader, nFrameCount));
        at += 2 * kInfoSize;
        if (frames < 0 || frames > (size - at) / kRecordSize) {
            fault = "frame count past the end";
            return false;
        }
        for (int32_t f = 0; f < frames; ++f) {
            if (size - at < kRecordSize) {
                fault = "frame record past the end";
                return false;
            }
            const int64_t start = ValueAt(data, at + 4 * SprFrameValue::ModuleStart);
            const int64_t end = ValueAt(data, at + 4 * SprFrameValue::ModuleEnd);
            at += kRecordSize;
            if (end < start) {
                fault = "module end below module start";
                return false;
            }
            if (end - start > (size - at) / kRecordSize) {
                fault = "module records past the end";
                return false;
            }
            at += (end - start) * kRecordSize;
        }
    }
    if ((size - at) / kInfoSize < motions) {
        fault = "trailer past the end";
        return false;
    }
    return true;
}

int Scaled(float s, int32_t v) {
    const float scaled = s * static_cast<float>(v);
    // A damaged align or value can scale past the int range, where the conversion is undefined:
    // such values are held at the limit.
    if (scaled >= 2147483648.0f) return INT32_MAX;
    if (scaled < -2147483648.0f) return INT32_MIN;
    return static_cast<int>(scaled);
}

void ReadFrame(const _tagSprFrame& rec, float s, VXSPRITEFRAME& frame) {
    namespace F = SprFrameValue;
    const int32_t* v = rec.nValue;
    frame.iOffsetX = 0;
    frame.iOffsetY = 0;
    frame.iMirror = v[F::Mirror];
    frame.iRotate = (v[F::Rotate] < 0 || v[F::Rotate] == 10000) ? 0 : v[F::Rotate];
    frame.iSkew = v[F::Skew] <= -1001 ? 0 : v[F::Skew];
    frame.iModuleStart = v[F::ModuleStart];
    frame.iModuleEnd = v[F::ModuleEnd];
    frame.iPivotX = Scaled(s, v[F::PivotX]);
    frame.iPivotY = Scaled(s, v[F::PivotY]);
    frame.iScale = Scaled(s, v[F::Scale]);
    frame.iExtra = Scaled(s, v[F::Extra]);
    for (int k = 0; k < F::BoxCount; ++k) {
        const bool used = v[F::BoxRight + k] > v[F::BoxLeft + k];
        frame.rcBoxLeft[k] = used ? Scaled(s, v[F::BoxLeft + k]) : 0;
        frame.rcBoxTop[k] = used ? Scaled(s, v[F::BoxTop + k]) : 0;
        frame.rcBoxRight[k] = used ? Scaled(s, v[F::BoxRight + k]) : 0;
        frame.rcBoxBottom[k] = used ? Scaled(s, v[F::BoxBottom + k]) : 0;
    }
    const int32_t delay = v[F::BoxLeft + F::DelayBox];
    if (delay >= 100 && delay <= 9999) frame.rcBoxLeft[F::DelayBox] = delay;
}

void ReadModule(const _tagSprFrame& rec, float s, bool hasBitmap, VXSPRITEMODULE& m) {
    namespace M = SprModuleValue;
    const int32_t* v = rec.nValue;
    int32_t code = v[M::Code];
    if (code >= 100000 && code <= 199999)
        code -= 100000;
    else if (code == 200000)
        code = 0;
    m.iSrcX1 = Scaled(s, v[M::SrcX1]);
    m.iSrcY1 = Scaled(s, v[M::SrcY1]);
    m.iSrcX2 = Scaled(s, v[M::SrcX2]);
    m.iSrcY2 = Scaled(s, v[M::SrcY2]);
    m.iDstX = Scaled(s, v[M::DstX]);
    m.iDstY = Scaled(s, v[M::DstY]);
    m.iRotate = v[M::Rotate];
    m.iTiltX = v[M::TiltX];
    m.iTiltY = v[M::TiltY];
    m.iSkew = Scaled(s, v[M::Skew]);
    m.bFlipV = v[M::FlipV];
    m.bFlipH = v[M::FlipH];
    m.iCode = code;
    m.iScaleW = v[M::ScaleW];
    m.iScaleH = v[M::ScaleH];
    m.iPivotX = Scaled(s, v[M::PivotX]);
    m.iPivotY = Scaled(s, v[M::PivotY]);
    if (hasBitmap) {
        if (m.iSrcX1 < 1) m.iSrcX1 = 0;
        if (m.iSrcY1 < 1) m.iSrcY1 = 0;
    }
}

// Reads one motion block at the cursor; frames stays null when frames is 0.
void ReadMotion(const unsigned char* data, int& cursor, float s, bool hasBitmap, VXSPRITEMOTION* motion, int index,
                XParseLog& log) {
    _tagSprInfoHeader info{}, second{};
    CXSpriteEngine::Load(data, cursor, info);
    CXSpriteEngine::Load(data, cursor, second);
    const int frames = info.nFrameCount;
    if (frames == 0) {
        if (motion) log.Say(plat::LogLevel::Debug, "(%d) FrameInfoHeader.nFrameCount (%d) \n", index, 0);
        return;
    }
    VXSPRITEFRAME* pFrame = motion ? new VXSPRITEFRAME[frames] : nullptr;
    for (int f = 0; f < frames; ++f) {
        _tagSprFrame rec;
        CXSpriteEngine::Load(data, cursor, rec);
        const int modules = rec.nValue[SprFrameValue::ModuleEnd] - rec.nValue[SprFrameValue::ModuleStart];
        if (!pFrame) { // a motion past the limit: skip its records
            cursor += modules * static_cast<int>(kRecordSize);
            continue;
        }
        VXSPRITEFRAME& frame = pFrame[f];
        frame.Reset();
        ReadFrame(rec, s, frame);
        frame.nModuleCount = modules;
        if (modules == 0) continue;
        frame.pModule = new VXSPRITEMODULE[modules]();
        for (int m = 0; m < modules; ++m) {
            _tagSprFrame mrec;
            CXSpriteEngine::Load(data, cursor, mrec);
            ReadModule(mrec, s, hasBitmap, frame.pModule[m]);
        }
    }
    if (motion) {
        motion->nFrameCount = frames;
        motion->pFrame = pFrame;
        int64_t iEdge = 0, iWidth = 0;
        for (int f = 0; f < frames; ++f)
            for (int k = 2; k <= 4; ++k) {
                const int64_t v = pFrame[f].rcBoxRight[k];
                iEdge = std::max(iEdge, v < 0 ? -v : v);
                const int64_t w = v - pFrame[f].rcBoxLeft[k];
                iWidth = std::max(iWidth, w < 0 ? -w : w);
            }
        motion->iBodyEdgeBound = iEdge < std::numeric_limits<int>::max() ? static_cast<int>(iEdge) + 1 : 0;
        // Past the int range the radius's own difference overflows: no bound is kept.
        motion->iBodyWidthBound = iWidth < std::numeric_limits<int>::max() ? static_cast<int>(iWidth) + 1 : 0;
    }
}

// A sheet whose modules cut from outside its texture was paired with the wrong or a damaged picture (a PNG
// header of 1 x 1, say). It still loads: the draw clamps every cut to the texture, so this is only said once.
void CheckSheetSize(const VXSPRITE& sprite, const std::string& path) {
    const plat::Texture* texture = sprite.pBitmap ? sprite.pBitmap->pTexture : nullptr;
    if (!texture) return;
    int64_t right = 0, bottom = 0;
    for (int i = 0; i < sprite.nSprCount; ++i) {
        const VXSPRITEMOTION& motion = sprite.pMotion[i];
        for (int f = 0; f < motion.nFrameCount; ++f) {
            const VXSPRITEFRAME& frame = motion.pFrame[f];
            for (int m = 0; m < frame.nModuleCount; ++m) {
                const VXSPRITEMODULE& module = frame.pModule[m];
                right = std::max<int64_t>({right, module.iSrcX1, module.iSrcX2});
                bottom = std::max<int64_t>({bottom, module.iSrcY1, module.iSrcY2});
            }
        }
    }
    const int w = texture->GetPixelWidth(), h = texture->GetPixelHeight();
    if (right <= w && bottom <= h) return;
    const std::string& picture =
        sprite.pBitmap->strFileName.empty() ? std::string("its texture") : sprite.pBitmap->strFileName;
    plat::LogWarning("CXTextureLoader::SDF: %s: the modules cut up to %lld x %lld from %s of %d x %d; drawn clamped "
                     "to the texture",
                     path.c_str(), static_cast<long long>(right), static_cast<long long>(bottom), picture.c_str(), w,
                     h);
}

} // namespace

namespace {

XSdfParse ParseMotions(const unsigned char* data, int size, const std::string& path, int iMaxMotions, bool hasBitmap,
                       std::optional<int> align, XParseLog& log) {
    XSdfParse parse;
    if (size < kHeaderSize) {
        log.Say(plat::LogLevel::Warning, "CXTextureLoader::SDF, damaged file (%s): header past the end", path.c_str());
        return parse;
    }
    int cursor = 0;
    _tagSprFileHeader header{};
    _tagSprColorKey key{};
    CXSpriteEngine::Load(data, cursor, header);
    CXSpriteEngine::Load(data, cursor, key);
    if (header.nSprCount == 0) {
        log.Say(plat::LogLevel::Debug, "SprFileHeader.nSprCount (%d) \n", 0);
        parse.result = XSdfParse::Result::Empty;
        return parse;
    }
    const char* fault = "";
    if (!CheckLayout(data, size, header.nSprCount, fault)) {
        log.Say(plat::LogLevel::Warning, "CXTextureLoader::SDF, damaged file (%s): %s", path.c_str(), fault);
        return parse;
    }

    const int total = header.nSprCount;
    const int n = iMaxMotions > 0 ? std::min(total, iMaxMotions) : total;
    parse.result = XSdfParse::Result::Parsed;
    parse.nSprCount = n;
    parse.iAlignScale = align ? *align : header.nAlign;
    parse.pMotion = new VXSPRITEMOTION[n]();
    const float s = static_cast<float>(parse.iAlignScale) * 0.01f;
    for (int i = 0; i < total; ++i)
        ReadMotion(data, cursor, s, hasBitmap, i < n ? &parse.pMotion[i] : nullptr, i, log);
    for (int i = 0; i < n; ++i) {
        _tagSprInfoHeader info{};
        CXSpriteEngine::Load(data, cursor, info);
        parse.pMotion[i].fDelay = static_cast<float>(info.nDelay) * 0.01f;
    }
    return parse;
}

// Hands a parse's motions to the record and checks them against its texture.
VXSPRITE* ApplyParse(XSdfParse& parse, VXSPRITE* sprite, const std::string& path) {
    switch (parse.result) {
    case XSdfParse::Result::Damaged: return nullptr;
    case XSdfParse::Result::Empty:
        sprite->pMotion = nullptr;
        sprite->nSprCount = 0;
        return nullptr;
    case XSdfParse::Result::Parsed: break;
    }
    sprite->nSprCount = parse.nSprCount;
    sprite->iAlignScale = parse.iAlignScale;
    sprite->pMotion = std::exchange(parse.pMotion, nullptr);
    CheckSheetSize(*sprite, path);
    sprite->bLoaded = 1;
    return sprite;
}

} // namespace

VXSPRITE* CXTextureLoader::SDF(std::string name, VXSPRITE* sprite, int bCopyName, int iMaxMotions) {
    if (m_bPassSDF) {
        m_bPassSDF = 0;
        return nullptr;
    }
    if (!sprite || name.empty()) return nullptr;

    std::string path;
    bool compressed = false;
    if (!FindSdf(name, path, compressed)) {
        plat::LogWarning("2-2. SDF is null (%s)", name.c_str());
        return nullptr;
    }
    plat::LogDebug("CXTextureLoader::SDF, (%s)", path.c_str());
    XSdfBytes read;
    auto started = Prefetched().find(path);
    if (started != Prefetched().end()) {
        read = started->second.get();
        Prefetched().erase(started);
    } else {
        read = ReadSdfBytes(path, compressed);
    }
    const std::vector<unsigned char>& bytes = read.Bytes();
    if (bytes.empty()) {
        plat::LogWarning("not find sdf, CXTextureLoader::SDF, (%s)", path.c_str());
        return nullptr;
    }
    if (bCopyName) {
        delete[] sprite->pFileName;
        sprite->pFileName = new char[name.size() + 1];
        std::memcpy(sprite->pFileName, name.c_str(), name.size() + 1);
    }
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        plat::LogWarning("CXTextureLoader::SDF, file too large (%s)", path.c_str());
        return nullptr;
    }
    // The worker's parse holds when the record is as the worker took it to be.
    if (read.parsed && sprite->pBitmap && iMaxMotions <= 0 && read.align == ForcedAlign()) {
        plat::LogDebug("CXTextureLoader::SDF %s, parsed on a worker", path.c_str());
        read.log.Replay();
        return ApplyParse(read.parse, sprite, path);
    }
    return ParseSDF(bytes.data(), static_cast<int>(bytes.size()), sprite, path, iMaxMotions);
}

void CXTextureLoader::PrefetchSDF(const std::string& name) {
    std::string path;
    bool compressed = false;
    if (name.empty() || Prefetched().size() >= kPrefetchLimit || !FindSdf(name, path, compressed) ||
        Prefetched().count(path))
        return;
    Prefetched().emplace(path, std::async(std::launch::async, ReadAndParseSdf, path, compressed, ForcedAlign()));
}

void CXTextureLoader::DropPrefetchedSDF() {
    Prefetched().clear();
}

VXSPRITE* CXTextureLoader::ParseSDF(const unsigned char* data, int size, VXSPRITE* sprite, const std::string& path,
                                    int iMaxMotions) {
    XParseLog log(false);
    XSdfParse parse = ParseMotions(data, size, path, iMaxMotions, sprite->pBitmap != nullptr, ForcedAlign(), log);
    return ApplyParse(parse, sprite, path);
}
