// Writes the seed corpora of the fuzz targets with the format writers: make_fuzz_seeds OUT_DIR SOURCE_DIR.
// Small, valid files of every form a reader accepts, so the fuzzer starts past the format checks.
#include "formats/CczWriter.h"
#include "formats/LayoutTableWriter.h"
#include "formats/PkmWriter.h"
#include "formats/SdfWriter.h"
#include "formats/StatTableWriter.h"
#include "formats/TextTableWriter.h"
#include "platform/FileUtils.h"
#include "platform/Screenshot.h"
#include "state/CXFileIO.h"
#include "state/CXNetwork.h"
#include "state/SaveTextConstants.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Of(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Prefixed(unsigned char first, const Bytes& rest) {
    Bytes b{first};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SeedWriter {
public:
    explicit SeedWriter(std::string root) : m_root(std::move(root)) {}

    void Add(const std::string& target, const Bytes& bytes) {
        const std::filesystem::path dir = std::filesystem::path(m_root) / target;
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / ("seed" + std::to_string(++m_count[target]));
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) m_ok = false;
    }
    bool Ok() const { return m_ok; }

private:
    std::string m_root;
    std::map<std::string, int> m_count;
    bool m_ok = true;
};

std::string TextTable() {
    return formats::WriteTextTable({{"Start", "Continue //main menu", "Line one\nLine two", "#"},
                                    {"Debut", "Suite"},
                                    {"\xe5\xa7\x8b\xe3\x82\x81\xe3\x82\x8b"}});
}

std::string StatTable() {
    formats::StatRow a;
    a.row.iID = 1;
    a.row.fScale = 1.25f;
    a.row.vCollide = {40.0f, 80.0f, 10.0f};
    a.row.iMoveID = 3;
    a.row.fHP = 1200.0f;
    a.row.fSpeed = 2.5f;
    a.row.fAttackMin = 0.5f;
    a.row.fAttackMax = 1.25f;
    a.parts = {{-2, 1.5f, -3.25f, 50.0f}, {4, 0.0f, 2.0f, 25.0f}};
    a.frameDelays = {{7, 150.0f}};
    for (int i = 1; i <= 4; ++i) {
        XAttack attack{};
        attack.iMotion = 10 + i;
        attack.fAP = 100.0f * float(i);
        attack.fMaxDist = 300.0f;
        attack.iLV = i;
        a.attacks.push_back(attack);
    }
    formats::StatRow b;
    b.row.iID = 2;
    b.row.fHP = 10.0f;
    return formats::WriteStatTable({a, b});
}

std::string LayoutTable(bool headings, int sets) {
    std::vector<formats::LayoutSet> list;
    for (int s = 0; s < sets; ++s) {
        formats::LayoutSet set;
        set.clipping.vMapSort = {100.0f + float(s), 50.0f};
        set.clipping.iClipDeleteEnemy = 3;
        for (XJoyStickArea& a : set.joyStick.vArea)
            a = {10.0f, 20.0f, 64.0f, 64.0f};
        set.group03 = {1.0f, 2.0f, 4.0f};
        set.fadeFrames = 30.0f;
        set.group06[4] = 0.5f;
        list.push_back(set);
    }
    return formats::WriteLayoutTable(list, headings);
}

formats::SdfFile RichSprite() {
    formats::SdfFile file = formats::SingleModuleSdf(32, 16);
    file.align = 50;
    formats::SdfFrame frame;
    frame.rotate = 90;
    frame.boxes[1] = {-10, -40, 12, 0};
    frame.tiltX = 15;
    frame.delayPercent = 250;
    for (int m = 0; m < 3; ++m) {
        formats::SdfModule module;
        module.srcX2 = 8 + m;
        module.srcY2 = 8;
        module.code = m == 2 ? 100003 : m;
        module.flipH = m & 1;
        frame.modules.push_back(module);
    }
    file.motions.push_back({.delayPercent = 150, .frames = {frame, frame}});
    file.motions.push_back({.delayPercent = 100, .frames = {}});
    return file;
}

void AddTables(SeedWriter& seeds) {
    const std::string text = TextTable(), stat = StatTable(), layout = LayoutTable(true, 1);
    seeds.Add("fuzz_text_table", Of(text));
    seeds.Add("fuzz_text_table", Of(formats::WriteTextTable({{"a", "b"}, {"c"}}, true)));
    seeds.Add("fuzz_text_table", Of("first\nsecond\n}\n{\nx{y\n }\n}\n#\n"));
    seeds.Add("fuzz_stat_table", Of(stat));
    seeds.Add("fuzz_layout_table", Of(layout));
    seeds.Add("fuzz_layout_table", Of(LayoutTable(false, 2)));

    seeds.Add("fuzz_package_txt", Prefixed(0, Of(text)));
    seeds.Add("fuzz_package_txt", Prefixed(1, formats::WriteCcz(stat)));
    seeds.Add("fuzz_package_txt", Prefixed(1, formats::WriteCcz(layout, true)));
    seeds.Add("fuzz_inflate", formats::WriteCcz(text));
    seeds.Add("fuzz_inflate", formats::WriteCcz(stat, true));
    seeds.Add("fuzz_inflate", formats::WriteCcz(""));
}

void AddSprites(SeedWriter& seeds) {
    for (const formats::SdfFile& file : {formats::SingleModuleSdf(4, 4), RichSprite()}) {
        seeds.Add("fuzz_sdf", formats::WriteSdf(file));
        seeds.Add("fuzz_sdf_ccz", formats::WriteSdfCompressed(file));
        seeds.Add("fuzz_inflate", formats::WriteSdfCompressed(file));
    }
    seeds.Add("fuzz_sdf_ccz", formats::WriteSdf(RichSprite())); // not a stream: read as it is
}

// A picture of w x h with a few colours and a soft alpha edge.
Bytes Picture(int w, int h, int channels) {
    Bytes px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char rgba[4] = {static_cast<unsigned char>(x * 40), static_cast<unsigned char>(y * 60),
                                           static_cast<unsigned char>((x + y) & 1 ? 255 : 0),
                                           static_cast<unsigned char>(x == 0 ? 128 : 255)};
            px.insert(px.end(), rgba, rgba + channels);
        }
    return px;
}

void AddPictures(SeedWriter& seeds, const std::string& scratch) {
    for (auto [w, h] : {std::pair{1, 1}, {4, 4}, {7, 3}}) {
        const std::string path = scratch + "/seed.png";
        const Bytes rgba = Picture(w, h, 4);
        if (plat::WritePNG(path, rgba.data(), w, h)) seeds.Add("fuzz_png", ReadAll(path));
        const Bytes rgb = Picture(w, h, 3);
        seeds.Add("fuzz_pkm", formats::MakePKM(rgb.data(), w, h));
    }
    const Bytes alpha(6 * 5, 200);
    seeds.Add("fuzz_pkm", formats::MakeAlphaPKM(alpha.data(), 6, 5));
}

void AddSaves(SeedWriter& seeds, const std::string& scratch, const std::string& sourceDir) {
    plat::files::SetWritablePath(scratch);
    CXFileIO io;
    CXFileIODeviceID& device = *io.m_pXFileIODeviceID->GetClass();
    std::strcpy(device.strUserID, "player-0001");
    std::strcpy(device.strNickname, "Ace");
    io.m_pXFileIOGame->GetClass()->m_XGameIO.fGold = 12345;
    const XGameDataLinks links{io, 0, 900};
    const XGameUploadExt ext{12.5f, 3.0f};
    seeds.Add("fuzz_save_text", Of(CXNetwork::SetGameUploadDatas(links, &ext)));
    seeds.Add("fuzz_save_text", ReadAll(sourceDir + "/tests/state/data/savetext_golden.txt"));

    // A few of the smaller records as they are saved. The loader reads every size the same way, and
    // large seeds would fill the fuzzer's memory with megabyte copies; it grows inputs from these.
    io.OnSaveAll();
    for (int slot : {4, 7, 10}) {
        const std::string name = std::string(CXFileIO::GetSlotName(slot)) + c_strFileIOSuffix;
        seeds.Add("fuzz_save_record", ReadAll(plat::files::GetWritablePath() + name));
    }
    seeds.Add("fuzz_save_record", Bytes{});
    plat::files::Reset();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUT_DIR SOURCE_DIR\n");
        return 2;
    }
    SeedWriter seeds(argv[1]);
    testing_support::TempDir scratch;
    // The readers and writers log every value; none of it belongs in the build output. A fault still
    // fails the step through the exit code.
    const int savedStderr = ::dup(2);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    AddTables(seeds);
    AddSprites(seeds);
    AddPictures(seeds, scratch.Path());
    AddSaves(seeds, scratch.Path(), argv[2]);
    ::dup2(savedStderr, 2);
    ::close(devNull);
    ::close(savedStderr);
    if (!seeds.Ok()) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write the seeds under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
