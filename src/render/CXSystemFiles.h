// The text store: the UI text tables (69 tables x 10 language slots) and the text conversions.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/CXSystemFilesText.h"

// One line of a text table, UTF-8; may hold line feeds.
struct XGameUIFileTXT {
    std::string strText;
};

class CXSystemFiles : public CXSystemFilesText {
public:
    static constexpr int c_iTableCount = 69;
    static constexpr int c_iLanguageCount = 10;

    CXSystemFiles();
    virtual ~CXSystemFiles();
    CXSystemFiles(const CXSystemFiles&) = delete;
    CXSystemFiles& operator=(const CXSystemFiles&) = delete;

    // Reads the named table into table iTable unless its slot 0 already holds lines (then nothing
    // is read at all). A missing file leaves the table empty.
    void LoadFileTXT(const std::string& name, int iTable);
    // Marks the store as loaded.
    void LoadFileTXT();
    // Parses a table's text into table iTable (appends to its slots; no loaded check). Unbalanced
    // braces are logged once, under name.
    void LoadFileTXTData(std::string_view text, int iTable);
    void LoadFileTXTData(std::string_view text, int iTable, std::string_view name);
    // Line iLine of table iTable in the current language; "" when out of range or not loaded.
    std::string GetGameUIFileTXT(int iTable, int iLine) const;
    int GetGameUIFileTXTCount(int iTable, int iSlot) const;
    bool IsLoadedTXT(int iTable) const;
    // Empties all ten slots of a loaded table.
    void ResetGameUIFileTXT(int iTable);
    void ResetAllGameUIFileTXT();
    // "context%02d" 1-22 into tables 0-21, then "context_wave%02d" 1 into table 23.
    void LoadFileContextBasic();
    // Reads the plain ".txt" form and logs its tokens; stores nothing.
    void LoadFileStageTXT(const std::string& name, int iTable);

    // Whole-file readers of name + ".txt" (no compressed fallback).
    std::vector<unsigned char> LoadData(const std::string& name, long* pSize = nullptr) const;
    // Null for an empty name, a missing file or an empty file.
    std::unique_ptr<unsigned char[]> Load(const std::string& name, long* pSize = nullptr) const;

    // Where lookups take their language slot from (the run-time parameter block once it exists).
    // Without a source every lookup reads slot 0.
    void SetLanguageCodeSource(std::function<int()> source) { m_fnLanguageCode = std::move(source); }
    // The per-line load trace (a log line per line, "#end" on standard output); on by default.
    void SetTrace(bool bTrace) { m_bTrace = bTrace; }

    int m_bLoaded = 0;

private:
    using Slot = std::deque<XGameUIFileTXT>;
    std::array<std::array<Slot, c_iLanguageCount>, c_iTableCount> m_vecGameUIFileTXT;
    std::function<int()> m_fnLanguageCode;
    bool m_bTrace = true;
};
