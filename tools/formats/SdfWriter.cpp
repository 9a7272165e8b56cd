// Sprite-file writer: the exact inverse layout of the game's reader.
#include "SdfWriter.h"

#include "render/SprFile.h"

#include <zlib.h>

#include <cstring>
#include <fstream>

namespace formats {

namespace {

// Copies the record's bytes just as they lie in memory, byte order and any padding included, so T
// must be a plain struct without pointers.
template <class T> void Append(std::vector<unsigned char>& out, const T& record) {
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    out.insert(out.end(), p, p + sizeof(T));
}

// moduleStart counts modules across the whole file. ModuleEnd is one past the frame's last module:
// a start of 5 with 3 modules gives 5 and 8, and a frame without modules gets two equal values.
_tagSprFrame FrameRecord(const SdfFrame& f, int moduleStart) {
    namespace V = SprFrameValue;
    _tagSprFrame r{};
    int32_t* v = r.nValue;
    v[V::ModuleStart] = moduleStart;
    v[V::ModuleEnd] = moduleStart + static_cast<int>(f.modules.size());
    v[V::Skew] = f.skew;
    v[V::Mirror] = f.mirror;
    v[V::Rotate] = f.rotate;
    v[V::PivotX] = f.pivotX;
    v[V::PivotY] = f.pivotY;
    v[V::Scale] = f.scale;
    v[V::Extra] = f.extra;
    for (int k = 0; k < V::BoxCount; ++k) {
        v[V::BoxLeft + k] = f.boxes[k].left;
        v[V::BoxTop + k] = f.boxes[k].top;
        v[V::BoxRight + k] = f.boxes[k].right;
        v[V::BoxBottom + k] = f.boxes[k].bottom;
    }
    // These must follow the box loop, since they overwrite slots it has just filled. A 0 keeps the
    // box's own number, so with tiltX 0 and boxes[6].left 7 the file holds 7.
    if (f.tiltX) v[V::BoxLeft + V::TiltBox] = f.tiltX;
    if (f.tiltY) v[V::BoxRight + V::TiltBox] = f.tiltY;
    if (f.delayPercent) v[V::BoxLeft + V::DelayBox] = f.delayPercent;
    return r;
}

// Modules use the same record type as frames, but SprModuleValue gives the slots other meanings.
// Nothing written here marks which kind a record is; a reader has to tell from its position and
// the module range of the frame before it.
_tagSprFrame ModuleRecord(const SdfModule& m) {
    namespace V = SprModuleValue;
    _tagSprFrame r{};
    int32_t* v = r.nValue;
    v[V::SrcX1] = m.srcX1;
    v[V::SrcY1] = m.srcY1;
    v[V::SrcX2] = m.srcX2;
    v[V::SrcY2] = m.srcY2;
    v[V::DstX] = m.dstX;
    v[V::DstY] = m.dstY;
    v[V::Rotate] = m.rotate;
    v[V::Skew] = m.skew;
    v[V::FlipV] = m.flipV;
    v[V::FlipH] = m.flipH;
    v[V::Code] = m.code;
    v[V::ScaleW] = m.scaleW;
    v[V::ScaleH] = m.scaleH;
    v[V::PivotX] = m.pivotX;
    v[V::PivotY] = m.pivotY;
    v[V::TiltX] = m.tiltX;
    v[V::TiltY] = m.tiltY;
    return r;
}

} // namespace

std::vector<unsigned char> WriteSdf(const SdfFile& file) {
    std::vector<unsigned char> out;
    _tagSprFileHeader header{};
    header.nSprCount = static_cast<int32_t>(file.motions.size());
    header.nWidth = file.width;
    header.nHeight = file.height;
    header.nAlign = file.align;
    Append(out, header);
    Append(out, _tagSprColorKey{});
    // Runs on across motions and is not reset: frames of 2 and 3 modules get the ranges 0-2 and
    // 2-5, and the next motion's first frame starts at 5.
    int moduleIndex = 0;
    for (const SdfMotion& motion : file.motions) {
        _tagSprInfoHeader info{};
        info.nFrameCount = static_cast<int32_t>(motion.frames.size());
        Append(out, info);
        Append(out, _tagSprInfoHeader{});
        for (const SdfFrame& frame : motion.frames) {
            Append(out, FrameRecord(frame, moduleIndex));
            for (const SdfModule& m : frame.modules)
                Append(out, ModuleRecord(m));
            moduleIndex += static_cast<int>(frame.modules.size());
        }
    }
    // Delays go in a second pass, after the last motion block. A trailer carries no motion number,
    // so this loop must keep the order of the first.
    for (const SdfMotion& motion : file.motions) {
        _tagSprInfoHeader trailer{};
        trailer.nDelay = motion.delayPercent;
        Append(out, trailer);
    }
    return out;
}

std::vector<unsigned char> WriteSdfCompressed(const SdfFile& file) {
    const std::vector<unsigned char> raw = WriteSdf(file);
    // compressBound gives the worst-case length. compress2 takes size as the room available and
    // replaces it with the length used, hence the resize afterwards.
    uLongf size = compressBound(raw.size());
    std::vector<unsigned char> out(size);
    if (compress2(out.data(), &size, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK) return {};
    out.resize(size);
    return out;
}

bool SaveSdf(const std::string& path, const SdfFile& file, bool compressed) {
    const std::vector<unsigned char> bytes = compressed ? WriteSdfCompressed(file) : WriteSdf(file);
    std::ofstream os(path, std::ios::binary | std::ios::trunc);
    if (!os) return false;
    os.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(os);
}

// Builds from the inside out because push_back stores a copy: a module changed after its push
// would not reach the frame. Fields not set here keep their defaults, such as align and
// delayPercent at 100.
SdfFile SingleModuleSdf(int w, int h) {
    SdfModule m;
    m.srcX2 = w;
    m.srcY2 = h;
    SdfFrame frame;
    frame.boxes[0] = {0, 0, w, h};
    frame.modules.push_back(m);
    SdfMotion motion;
    motion.frames.push_back(frame);
    SdfFile file;
    file.width = w;
    file.height = h;
    file.motions.push_back(motion);
    return file;
}

} // namespace formats
