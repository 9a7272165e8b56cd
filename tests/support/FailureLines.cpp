/*
 * Matches log lines against a fixed list of message fragments by plain, case-sensitive substring
 * search. The list is a constant array, so the span handed out stays valid for the whole run, and
 * both functions work from the same entries.
 */
#include "support/FailureLines.h"

namespace testing_support {

namespace {

constexpr std::string_view kPatterns[] = {
    // sprite, picture and table loaders
    "pBmp is null (",
    "SDF is null (",
    "TXT is null (",
    "not found: CXTextureLoader::Load",
    "Failed: CXTextureLoader::Load",
    "not find sdf, CXTextureLoader::SDF",
    "CXTextureLoader::SDF, damaged",
    "CXTextureLoader::SDF, file too large",
    "CXMapLoader::",
    "CXStateLoader::LoadData",
    "CXSystemFiles::LoadFileTXT, table",
    // the object factory and the object lists
    "CXCreateObj::Set, no object manager",
    "object dropped",
    "the factory makes no",
    // stage tables, producers and the battle start
    "have no table yet",
    "production button: stat table",
    "has no skill record",
    "the load step is still 1 on a running frame",
    "game map: layout",
};

} // namespace

std::span<const std::string_view> FailurePatterns() { return kPatterns; }

std::vector<std::string> FailureLines(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        for (std::string_view p : kPatterns)
            if (line.find(p) != std::string::npos) {
                // One matching fragment is enough: leaving the inner loop here keeps a line that
                // holds two of them from being listed twice.
                found.push_back(line);
                break;
            }
    return found;
}

} // namespace testing_support
