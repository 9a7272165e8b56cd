// Writes the seed corpora of the fuzz targets: make_fuzz_seeds OUT_DIR SOURCE_DIR PACKAGE_DIR.
// Small, valid files of every form a reader accepts (from the format writers, the tests' fixtures and the
// demo package), so the fuzzer starts past the format checks.
#include "platform/SaveWriter.h"
#include "formats/CczWriter.h"
#include "formats/LayoutTableWriter.h"
#include "formats/PkmWriter.h"
#include "formats/SdfWriter.h"
#include "formats/StatTableWriter.h"
#include "formats/TextTableWriter.h"
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/Screenshot.h"
#include "state/CXFileIO.h"
#include "net/CXNetwork.h"
#include "state/SaveTextConstants.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The shapes the tests read: a two-id list, a list that runs into a second block, a tiny map.
void AddShellLists(SeedWriter& seeds) {
    seeds.Add("fuzz_device_ids", Of("1/2/100/200/0/idA/idB/#"));
    seeds.Add("fuzz_device_ids", Of("1/1/5/6/0/a/1/1/7/8/0/b/#"));
    seeds.Add("fuzz_tile_map", Of("1 (7 0 0 0 1 2 3 4 0 0 0 0 0) Layer0 0 1 3 (4 5 6) Layer1 1 1 3 (1 0 0) "
                                  "Layer2 2 1 3 (0 0 1)"));
    seeds.Add("fuzz_tile_map", Of("2 (1 0 0 0 0 5 6 0 0 0 0 0 0) (2 0 0 0 1 5 6 0 0 0 0 0 0) Layer0 0 2 2 (-3 +4 5 "
                                  "7)\nLayer1 1 2 2 (1 1 1 1)\nLayer2 2 2 2 (0 1 0 1)\n"));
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

// Server replies as the loopback server and the demo folder give them.
void AddServerTexts(SeedWriter& seeds) {
    seeds.Add("fuzz_server_reply",
              Of(std::string("\x02\x00") + "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n#\n"));
    seeds.Add("fuzz_server_reply", Of(std::string("\x03\x00") + "20822 2974 743 1799193600 1799020800 0\n#\n"));
    seeds.Add("fuzz_server_reply", Of(std::string("\x04\x07") + "20270104 101500"));
    seeds.Add("fuzz_server_config", Of(std::string("\x00") + "itms-apps://a market://details?id=b\n#\n"));
    seeds.Add("fuzz_server_config", Of(std::string("\x01") + "9 10\n#\n"));
    seeds.Add("fuzz_server_config", Of(std::string("\x02") + "1000 0 30 0 0 0 0 150 0 0 0 0 0 3 120 1 0 0 1\n#\n"));
    seeds.Add("fuzz_server_date", Of(std::string("20822 2974 743 1799193600 1799020800 0\n#\n")));
    seeds.Add("fuzz_server_date", Of(std::string("100, 14, 3, 90000, 3600, 5\n#\n7 8 9 2147483647 -2147483648 1")));
    const std::string head("\x02\x00\x00\x00\x01\x00\x00\x00\x08\x07\x00\x00", 12);
    seeds.Add("fuzz_server_timer", Of(head + "20270104 101500"));
    // Listings (VS, arcade, shark, friend), ranking lines and a short save text for the entry readers.
    for (char reader : {'\x00', '\x01', '\x07', '\x08'})
        seeds.Add("fuzz_server_rankings", Of(std::string(1, reader) + "a.txt/b.txt\nme.txt\n#\nc.txt"));
    const std::string row = "|7|x|3|Nick|50|60|70|2|900|a|b|u1\n";
    seeds.Add("fuzz_server_rankings", Of("\x02TOP\n1" + row + "MYRANK\n2" + row + "AROUND\n2" + row));
    seeds.Add("fuzz_server_rankings", Of("\x0aplayer\n1, 12, 5000, 40, 0, \n0, 0, 0, \n\n0, 0, 0, 0, \n3, Nick\n"));
}

// The last group journal seen in place (the write observer takes no context).
Bytes g_journal;

// A store with one purchase delivered: the journals name it.
struct XOnePurchase : plat::files::SaveWriter::GroupNotes {
    std::vector<std::string> PendingNotes() override { return {"0123456789abcdef"}; }
    bool NotesLanded(const std::vector<std::string>&) override { return true; }
};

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
    seeds.Add("fuzz_server_restore", Of(CXNetwork::SetGameUploadDatas(links, nullptr)));
    seeds.Add("fuzz_server_gift", Of(std::string("u1\n0, 0, 500, 7, 0, \n")));
    seeds.Add("fuzz_server_gift", Of(std::string("u1\n1, 3, -50, 0, 2, 70000, 0, 0, 1, 0, 0, 0, 45, x\n")));

    // A few of the smaller records as they are saved. The loader reads every size the same way, and
    // large seeds would fill the fuzzer's memory with megabyte copies; it grows inputs from these.
    io.OnSaveAll();
    // The saves go through the writer thread: the files are there only once it is done.
    if (!plat::files::SaveWriter::Get().Wait()) std::exit(1);
    for (int slot : {4, 7, 10}) {
        const std::string name = std::string(CXFileIO::GetSlotName(slot)) + c_strFileIOSuffix;
        const Bytes record = ReadAll(plat::files::GetWritablePath() + name);
        if (record.empty()) std::exit(1); // an empty seed here would pass for a record
        seeds.Add("fuzz_save_record", record);
    }
    seeds.Add("fuzz_save_record", Bytes{});

    // Group journals as a group commit writes them, caught when the journal is in place: the small
    // records one and three at a time. Each is a seed as it stands and one whose hash the target
    // makes (first byte 1), so that changed entries get past the hash.
    plat::files::SetWriteObserver([](const std::string& path) {
        // The journal's removal comes here too, with the file gone.
        if (path != CXFileIO::GetGroupJournalPath()) return;
        if (Bytes bytes = ReadAll(path); !bytes.empty()) g_journal = std::move(bytes);
    });
    // The last one names a purchase too.
    XOnePurchase store;
    for (const std::vector<int32_t>& slots :
         {std::vector<int32_t>{7}, std::vector<int32_t>{4, 7, 10}, std::vector<int32_t>{7, 10}}) {
        g_journal.clear();
        if (slots.size() == 2) plat::files::SaveWriter::Get().SetGroupNotes(&store);
        // The writer thread writes the journal (and calls the observer) after the call returns.
        io.OnSaveGroup(slots);
        if (!plat::files::SaveWriter::Get().Wait() || g_journal.size() < 8) std::exit(1);
        seeds.Add("fuzz_group_journal", Prefixed(0, g_journal));
        seeds.Add("fuzz_group_journal", Prefixed(1, Bytes(g_journal.begin(), g_journal.end() - 8)));
    }
    plat::files::SaveWriter::Get().DropGroupNotes(&store);
    plat::files::SetWriteObserver(nullptr);
    seeds.Add("fuzz_group_journal", Prefixed(1, Bytes{}));

    // The first frames read the options-extension, options and game records in that order from one
    // input: the defaults, and a pending wave result at the limits on a rich player.
    CXFileIO limits;
    CXFileIOOptionsExt& pending = *limits.m_pXFileIOOptionsExt->GetClass();
    pending.Word(320) = 1;
    pending.Word(336) = INT64_MAX;
    pending.Word(344) = INT64_MIN;
    pending.Word(152) = INT64_MAX;
    limits.m_pXFileIOGame->GetClass()->m_XGameIO.fGold = INT64_MAX - 1;
    for (const CXFileIO* records : {&io, &limits}) {
        Bytes first;
        const auto append = [&first](const void* record, size_t size) {
            const auto* p = static_cast<const unsigned char*>(record);
            first.insert(first.end(), p, p + size);
        };
        append(records->m_pXFileIOOptionsExt->GetClass(), sizeof(CXFileIOOptionsExt));
        append(records->m_pXFileIOOptions->GetClass(), sizeof(CXFileIOOptions));
        append(records->m_pXFileIOGame->GetClass(), sizeof(CXFileIOGame));
        seeds.Add("fuzz_first_frames", first);
    }
    seeds.Add("fuzz_first_frames", Bytes{});
    plat::files::Reset();
}

// Texts from the Java side in both forms: plain, above U+FFFF (a 4-byte sequence and its surrogate
// pair), the VM's NUL, a lone surrogate and a cut sequence.
void AddJavaStrings(SeedWriter& seeds) {
    for (const std::string& text : {std::string("JP"), std::string("6f1c2b9e-0d4a-4c3e-9a57-2f0e8b1d7c44"),
                                   std::string("a\xf0\x9f\x98\x80\xc3\xa9"), std::string("a\xed\xa0\xbd\xed\xb8\x80"),
                                   std::string("x\xc0\x80y"), std::string("\xed\xa0\xbdz\xe2\x82")})
        seeds.Add("fuzz_java_strings", Of(text));
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The package's files of one kind, smallest first (name order among equal sizes).
std::vector<std::filesystem::path> FilesOfKind(const std::string& packageDir, const std::string& prefix,
                                               const std::string& suffix, size_t maxSize) {
    std::vector<std::pair<uintmax_t, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(packageDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.rfind(prefix, 0) != 0 || !EndsWith(name, suffix)) continue;
        if (suffix == ".txt" && EndsWith(name, ".txt.ccz")) continue;
        if (entry.file_size() <= maxSize) found.emplace_back(entry.file_size(), entry.path());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> paths;
    for (auto& [size, path] : found)
        paths.push_back(path);
    return paths;
}

// The smallest, the middle and the largest file of a kind: few seeds, but of every scale.
std::vector<std::filesystem::path> Spread(const std::vector<std::filesystem::path>& files) {
    if (files.size() <= 3) return files;
    return {files.front(), files[files.size() / 2], files.back()};
}

// A table's text: a compressed file inflated, and a long one cut after its last whole line within
// maxSize and closed with "#".
Bytes TableText(const std::filesystem::path& path, size_t maxSize) {
    Bytes bytes = ReadAll(path.string());
    Bytes plain;
    if (EndsWith(path.string(), ".ccz") && plat::files::Inflate(bytes.data(), bytes.size(), plain)) bytes = plain;
    if (bytes.size() > maxSize) {
        size_t cut = maxSize - 2;
        while (cut > 0 && bytes[cut - 1] != '\n')
            --cut;
        bytes.resize(cut);
        bytes.push_back('#');
        bytes.push_back('\n');
    }
    return bytes;
}

// Seeds taken from the demo package the build makes, as the game would read them.
void AddPackage(SeedWriter& seeds, const std::string& packageDir) {
    struct TableKind {
        const char* target;
        const char* prefix;
        size_t maxSize;
    };
    for (const TableKind& kind :
         {TableKind{"fuzz_text_table", "context", 16384}, TableKind{"fuzz_stat_table", "state_", 16384},
          TableKind{"fuzz_layout_table", "state_global", 8192}}) {
        for (const char* suffix : {".txt", ".txt.ccz"}) {
            std::vector<std::filesystem::path> files = FilesOfKind(packageDir, kind.prefix, suffix, SIZE_MAX);
            if (std::string(kind.target) == "fuzz_stat_table")
                std::erase_if(files, [](const auto& p) { return p.filename().string().rfind("state_global", 0) == 0; });
            for (const auto& path : Spread(files))
                seeds.Add(kind.target, TableText(path, kind.maxSize));
        }
    }
    for (const auto& path : Spread(FilesOfKind(packageDir, "", ".txt.ccz", 65536))) {
        seeds.Add("fuzz_package_txt", Prefixed(1, ReadAll(path.string())));
        seeds.Add("fuzz_inflate", ReadAll(path.string()));
    }
    struct FileKind {
        const char* target;
        const char* suffix;
        size_t maxSize;
    };
    for (const FileKind& kind : {FileKind{"fuzz_sdf", ".sdf", 32768}, FileKind{"fuzz_sdf_ccz", ".sdf.ccz", 32768},
                                 FileKind{"fuzz_png", ".png", 65536}, FileKind{"fuzz_pkm", ".pkm", 65536}})
        for (const auto& path : Spread(FilesOfKind(packageDir, "", kind.suffix, kind.maxSize)))
            seeds.Add(kind.target, ReadAll(path.string()));
}

// Inputs that once found a fault, kept in the source tree: every run replays them.
void AddRegressions(SeedWriter& seeds, const std::string& sourceDir) {
    std::error_code ec;
    for (const auto& target : std::filesystem::directory_iterator(sourceDir + "/tests/fuzz/regressions", ec))
        for (const auto& entry : std::filesystem::directory_iterator(target.path(), ec))
            if (entry.is_regular_file()) seeds.Add(target.path().filename().string(), ReadAll(entry.path().string()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUT_DIR SOURCE_DIR PACKAGE_DIR\n");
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
    AddShellLists(seeds);
    AddSprites(seeds);
    AddPictures(seeds, scratch.Path());
    AddSaves(seeds, scratch.Path(), argv[2]);
    AddServerTexts(seeds);
    AddJavaStrings(seeds);
    AddPackage(seeds, argv[3]);
    AddRegressions(seeds, argv[2]);
    ::dup2(savedStderr, 2);
    ::close(devNull);
    ::close(savedStderr);
    if (!seeds.Ok()) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write the seeds under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
