// Writes the demo package: every content file the library reads, in the real formats,
// with plain generated art. Deterministic: two runs give identical files.
#include "DemoSave.h"
#include "PackageManifest.h"
#include "PackageWriter.h"
#include "SoundMaker.h"
#include "SpriteArt.h"
#include "TableContent.h"
#include "formats/CczWriter.h"
#include "formats/PkmWriter.h"
#include "formats/SdfWriter.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using demo::PackageWriter;

// The files of one manifest entry and its line of "manifest.txt", made apart from the writer so
// that entries can be made on several threads and still be written in manifest order.
struct Output {
    std::vector<std::pair<std::string, std::vector<unsigned char>>> files;
    std::string line;
    std::string error;

    void Add(std::string name, std::vector<unsigned char> bytes) {
        files.emplace_back(std::move(name), std::move(bytes));
    }
    void Add(std::string name, const std::string& text) {
        Add(std::move(name), std::vector<unsigned char>(text.begin(), text.end()));
    }
};

void AddTexture(Output& out, const std::string& name, const demo::PixelCanvas& picture, demo::ETexture form) {
    if (form == demo::ETexture::Pkm) {
        out.Add(name + ".pkm", formats::MakePKM(picture.Rgb().data(), picture.Width(), picture.Height()));
        out.Add(name + "_a.pkm", formats::MakeAlphaPKM(picture.Alpha().data(), picture.Width(), picture.Height()));
    } else {
        out.Add(name + ".png", picture.EncodePNG());
    }
}

std::string TextureFile(const std::string& name, demo::ETexture form) {
    return name + (form == demo::ETexture::Pkm ? ".pkm" : ".png");
}

// The ".sdf.ccz" form: one zlib stream, at the fastest level. Sprite files repeat their records
// so much that the default level spends most of the maker's time in its match search.
std::vector<unsigned char> DeflateFast(const std::vector<unsigned char>& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) return {};
    packed.resize(size);
    return packed;
}

// Words of a manifest line; empty words are left out.
std::string Join(std::initializer_list<std::string> words) {
    std::string line;
    for (const std::string& w : words)
        if (!w.empty()) line += (line.empty() ? "" : " ") + w;
    return line + "\n";
}

// The files an earlier run listed in "manifest.txt": the words that name a file.
std::vector<std::string> ListedFiles(const std::string& root) {
    std::vector<std::string> names;
    std::ifstream in(root + "/manifest.txt");
    for (std::string word; in >> word;)
        if (word.find('.') != std::string::npos && !std::isdigit(static_cast<unsigned char>(word[0])))
            names.push_back(word);
    return names;
}

// Every entry of the manifest as a job. "manifest.txt" gets one line per entry with the files
// written and what their readers must find, for the package tests.
std::vector<std::function<Output()>> MakeJobs() {
    const demo::Manifest& m = demo::GetManifest();
    std::vector<std::function<Output()>> jobs;
    for (const demo::SpriteEntry& s : m.sprites)
        jobs.push_back([&s] {
            Output out;
            formats::SdfFile file = demo::MakeSpriteFile(s);
            std::string sdf = s.name + (s.bCompressed ? ".sdf.ccz" : ".sdf");
            std::vector<unsigned char> bytes = formats::WriteSdf(file);
            if (s.bCompressed) bytes = DeflateFast(bytes);
            if (bytes.empty()) out.error = "cannot compress " + sdf;
            out.Add(sdf, std::move(bytes));
            demo::PixelCanvas picture = demo::MakeSpriteTexture(s);
            AddTexture(out, s.name, picture, s.texture);
            out.line =
                Join({"sprite", s.name, demo::GetArtName(s.art), std::to_string(file.motions.size()), sdf,
                      TextureFile(s.name, s.texture), std::to_string(picture.Width()), std::to_string(picture.Height()),
                      s.texture == demo::ETexture::Pkm ? s.name + "_a.pkm" : std::string()});
            return out;
        });
    for (const demo::TextureEntry& t : m.textures)
        jobs.push_back([&t] {
            Output out;
            AddTexture(out, t.name, demo::MakeTexture(t), demo::ETexture::Png);
            out.line = Join({"texture", t.name, std::to_string(t.width), std::to_string(t.height), t.name + ".png"});
            return out;
        });
    for (const demo::TextEntry& t : m.texts)
        jobs.push_back([&t] {
            Output out;
            std::string text = demo::MakeTextTable(t);
            std::string file = t.name + (t.bCompressed ? ".txt.ccz" : ".txt");
            if (t.bCompressed)
                out.Add(file, formats::WriteCcz(text));
            else
                out.Add(file, text);
            out.line = Join({"text", t.name, std::to_string(t.lines), file});
            return out;
        });
    for (const demo::StatEntry& s : m.stats)
        jobs.push_back([&s] {
            Output out;
            out.Add(s.name + ".txt", demo::MakeStatTable(s));
            std::string ranges;
            for (const demo::IdRange& r : s.ids)
                ranges += (ranges.empty() ? "" : " ") + std::to_string(r.first) + "-" + std::to_string(r.last);
            out.line = Join({"stat", s.name, std::to_string(s.kind), s.name + ".txt", ranges});
            return out;
        });
    jobs.push_back([&m] {
        Output out;
        out.Add(m.layoutTable + ".txt.ccz", formats::WriteCcz(demo::MakeLayoutTable()));
        out.line = Join({"layout", m.layoutTable, m.layoutTable + ".txt.ccz"});
        return out;
    });
    for (size_t i = 0; i < m.sounds.size(); ++i)
        jobs.push_back([&m, i] {
            Output out;
            const demo::SoundEntry& s = m.sounds[i];
            std::vector<std::uint8_t> ogg = demo::MakeSound(s, int(i) + 1);
            if (ogg.empty())
                out.error = "the Vorbis encoder refused " + s.name;
            else
                out.Add(s.name + ".ogg", ogg);
            out.line = Join({"sound", s.name, s.name + ".ogg"});
            return out;
        });
    return jobs;
}

// Runs the jobs on a few threads; results keep the job order.
std::vector<Output> RunJobs(const std::vector<std::function<Output()>>& jobs) {
    std::vector<Output> results(jobs.size());
    std::atomic<size_t> next{0};
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++)
                results[i] = jobs[i]();
        });
    for (std::thread& t : threads)
        t.join();
    return results;
}

// False when an entry could not be made (it is left out and named on the error output).
bool WriteAll(PackageWriter& writer) {
    std::string list;
    bool bComplete = true;
    for (Output& out : RunJobs(MakeJobs())) {
        if (!out.error.empty()) {
            std::fprintf(stderr, "make_package: %s\n", out.error.c_str());
            bComplete = false;
            continue;
        }
        for (auto& [name, bytes] : out.files)
            writer.Write(name, bytes);
        list += out.line;
    }
    for (const demo::FontEntry& f : demo::GetManifest().fonts) {
        writer.Copy(f.name, f.source);
        list += Join({"font", f.name, f.name});
    }
    writer.Write("manifest.txt", list);
    return bComplete;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_package OUTPUT_DIR\n");
        return 2;
    }
    demo::PackageWriter writer(argv[1]);
    std::vector<std::string> former = ListedFiles(argv[1]);
    bool bComplete = WriteAll(writer);
    writer.RemoveUnwritten(former);
    if (!bComplete) return 1;
    if (!writer.Ok()) {
        std::fprintf(stderr, "make_package: %s\n", writer.Error().c_str());
        return 1;
    }
    std::printf("make_package: %d files in %s\n", writer.FileCount(), argv[1]);
    // A player well into the campaign, beside the package: battlegame --save <a copy of it>.
    const std::string save = (std::filesystem::path(argv[1]) / ".." / "demo_save").lexically_normal().string();
    return demo::WriteDemoSave(save) ? 0 : 1;
}
