// Campaign stages 101-400 as the game builds them, record for record and word for word against the
// source files the stage tables are converted from (the sheets, the compact rows, the indexed tables and
// the schedules), read with the converters' own readers: a word changed in a committed table, or in a
// source without converting it again, shows here with its stage, record and word.
#include "support/StageTables.h"
#include "support/TestSupport.h"

#include "stagegen/StageCompact.h"
#include "stagegen/StageIndexed.h"
#include "stagegen/StageScheduled.h"
#include "stagegen/StageSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stage_test::LoadStage;
using stage_test::StageTable;
using stage_test::Word;

namespace fs = std::filesystem;

std::string Folder(const std::string& name) { return testing_support::SourceDir() + "/tools/stagegen/" + name; }

// Binary mode hands the reader the bytes as stored, with no newline translation. The open is not
// checked: a file that cannot be opened gives an empty string, and callers go by the reader's own
// result.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ten-stage files of a folder, by first stage.
std::map<int, fs::path> StageFiles(const std::string& folder) {
    std::map<int, fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        // Names that are no ten-stage range give 0 and are skipped, such as the blocks.txt that
        // lies beside the stage files. The map puts the files in stage order, whatever order the
        // directory lists them in.
        const int first = stagegen::SheetFirstStage(e.path().filename().string());
        if (first > 0) files[first] = e.path();
    }
    return files;
}

using Records = std::map<int, std::vector<XStageCreateInit>>; // stage -> its records in table order

Records FromSheets() {
    Records out;
    for (const auto& [first, path] : StageFiles(Folder("sheets"))) {
        std::vector<stagegen::SheetStage> stages;
        std::string error;
        EXPECT_TRUE(stagegen::ReadSheet(Text(path), path.filename().string(), stages, error)) << error;
        // Assignment, so a stage found twice keeps the records read last.
        for (const stagegen::SheetStage& s : stages) out[s.iStage] = s.records;
    }
    return out;
}

using BlocksReader = bool (*)(std::string_view, const std::string&, std::map<std::string, stagegen::CompactBlock>&,
                              std::string&);
using StagesReader = bool (*)(std::string_view, const std::string&, const std::map<std::string, stagegen::CompactBlock>&,
                              std::vector<stagegen::CompactStage>&, std::string&);

// Gives the scheduled reader exactly the StagesReader signature, so FromBlocks can take it as a
// plain function pointer like the compact and indexed readers.
bool ReadScheduled(std::string_view text, const std::string& name,
                   const std::map<std::string, stagegen::CompactBlock>& variants,
                   std::vector<stagegen::CompactStage>& stages, std::string& error) {
    return stagegen::ReadScheduledStages(text, name, variants, stages, error);
}

// Reads the folder's blocks.txt first, because the stage files refer to blocks by name, then
// expands each stage by joining the rows of its parts. One block map serves the whole folder.
Records FromBlocks(const std::string& folder, BlocksReader readBlocks, StagesReader readStages) {
    Records out;
    std::map<std::string, stagegen::CompactBlock> blocks;
    std::string error;
    EXPECT_TRUE(readBlocks(Text(Folder(folder) + "/blocks.txt"), "blocks.txt", blocks, error)) << error;
    for (const auto& [first, path] : StageFiles(Folder(folder))) {
        std::vector<stagegen::CompactStage> stages;
        EXPECT_TRUE(readStages(Text(path), path.filename().string(), blocks, stages, error)) << error;
        for (const stagegen::CompactStage& s : stages) {
            // Rows are appended in part order, which must equal the table order, since the
            // comparison goes by index.
            std::vector<XStageCreateInit>& records = out[s.iStage];
            for (const stagegen::CompactPart& p : s.parts) records.insert(records.end(), p.rows.begin(), p.rows.end());
        }
    }
    return out;
}

// ASSERT returns from this function, so a stage with no source or a wrong count ends the check of
// its family, while differing words are only recorded and the next stage follows.
void ExpectBuiltAsConverted(const Records& sources, int first, int last) {
    for (int stage = first; stage <= last; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const auto it = sources.find(stage);
        ASSERT_NE(it, sources.end()) << "no source rows";
        const std::vector<XStageCreateInit>& want = it->second;
        const StageTable built = LoadStage(stage);
        // The counts must agree first, because the loop below indexes the built rows by the
        // source's size.
        ASSERT_EQ(built.iCount, static_cast<int>(want.size()));
        int faults = 0;
        // The limit is tested between records, not between words. With 4 faults so far, one more
        // record can still add up to 17, so a stage reports 21 at most.
        for (size_t i = 0; i < want.size() && faults < 5; ++i)
            for (int w = 0; w <= 16; ++w)
                if (Word(built.Rows()[i], w) != Word(want[i], w)) {
                    ADD_FAILURE() << "record " << i << " word " << w << ": built " << Word(built.Rows()[i], w)
                                  << ", source " << Word(want[i], w);
                    ++faults;
                }
    }
}

} // namespace

TEST(StageSources, EveryBuiltTableIsItsSourceRecordForRecord) {
    const struct {
        const char* name;
        int first, last;
        Records sources;
    } kFamilies[] = {
        {"sheets", 101, 200, FromSheets()},
        {"compact", 201, 280, FromBlocks("compact", stagegen::ReadCompactBlocks, stagegen::ReadCompactStages)},
        {"indexed", 281, 350, FromBlocks("indexed", stagegen::ReadIndexedBlocks, stagegen::ReadIndexedStages)},
        {"schedules", 351, 400, FromBlocks("schedules", stagegen::ReadSchedules, ReadScheduled)},
    };
    for (const auto& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // begin() and rbegin() below must not be dereferenced on an empty map.
        ASSERT_FALSE(f.sources.empty());
        // The map is sorted by stage, so its first and last keys are the ends of the range. A gap
        // inside the range is caught by the lookup in ExpectBuiltAsConverted.
        EXPECT_EQ(f.sources.begin()->first, f.first);
        EXPECT_EQ(f.sources.rbegin()->first, f.last);
        ExpectBuiltAsConverted(f.sources, f.first, f.last);
    }
}
