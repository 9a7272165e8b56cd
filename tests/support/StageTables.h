// Stage tables as the game builds them (through the dispatcher on a real stage object), and the checks
// of the columns the stage member tables use, so each range's test holds its rows as written.
#pragma once

#include "stage/XStageCreateInit.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stage_test {

struct StageTable {
    int iStage = 0;
    int iCount = 0; // the stage object's m_iStageCreateCount after the build
    std::unique_ptr<XStageCreateInit[]> rows;

    std::span<const XStageCreateInit> Rows() const& { return {rows.get(), static_cast<size_t>(iCount)}; }
    // a span into a temporary table would dangle in a range-for
    std::span<const XStageCreateInit> Rows() && = delete;
    std::vector<XStageCreateInit> Units() const;
    std::vector<XStageCreateInit> OfKind(int kind) const; // event records of a kind, in table order
};

// Campaign stage 1..400 as SetStageCreateInit(stage - 1) builds it.
StageTable LoadStage(int stage);

// Word 0..16 of a record, floats as they are.
double Word(const XStageCreateInit& r, int word);

// The non-zero float words of a record in the sheets' notation ("w5=29 w6=1 w8=2500").
std::string FloatWords(const XStageCreateInit& r);

// Checks one cell of a member table against the stage's table; "" when it holds, else what differs.
// The column is named by its header as the tables write it ("Records (unit + event)", "Area (kind 30 w2)",
// ...); an unknown header is reported, so a new column gets its check here first.
std::string CheckColumn(std::string_view header, std::string_view cell, const StageTable& table);

// A member table as written (header, rule, rows; the first column the stage or stages of the row): every
// further cell of every row checked; one message per fault.
std::vector<std::string> CheckMemberTable(std::string_view markdown);

} // namespace stage_test
