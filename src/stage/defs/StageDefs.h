// The campaign stage tables 1-350 and the Zoruzirazov table as const rows, ten stages a file.
#pragma once

#include "stage/XStageCreateInit.h"

#include <span>

using XStageRows = std::span<const XStageCreateInit>;

// g_XStageRowsNNN[i] is stage NNN + i.
extern const XStageRows g_XStageRows001[10];
// Subtract the number in the name to get the index: stage 37 is g_XStageRows031[6], and stage 40
// is the last entry of that array.
extern const XStageRows g_XStageRows011[10];
extern const XStageRows g_XStageRows021[10];
extern const XStageRows g_XStageRows031[10];
extern const XStageRows g_XStageRows041[10];
extern const XStageRows g_XStageRows051[10];
extern const XStageRows g_XStageRows061[10];
extern const XStageRows g_XStageRows071[10];
extern const XStageRows g_XStageRows081[10];
extern const XStageRows g_XStageRows091[10];
extern const XStageRows g_XStageRows101[10];
extern const XStageRows g_XStageRows111[10];
extern const XStageRows g_XStageRows121[10];
extern const XStageRows g_XStageRows131[10];
extern const XStageRows g_XStageRows141[10];
extern const XStageRows g_XStageRows151[10];
extern const XStageRows g_XStageRows161[10];
extern const XStageRows g_XStageRows171[10];
extern const XStageRows g_XStageRows181[10];
extern const XStageRows g_XStageRows191[10];
// A single span, not an array of ten, so it is used without a stage index.
extern const XStageRows g_XStageRowsZoruzirazov;

// Stages 201 on are lists of runs: their own rows and the shared blocks they name, copied in order.
using XStageParts = std::span<const XStageRows>;
// Gives the length a stage has once its runs are joined, so a reader can size its buffer before
// copying. Runs of 5, 7 and 12 rows give 24; an empty list gives 0.
constexpr size_t StageRowCount(XStageParts parts) {
    size_t n = 0;
    for (const XStageRows& p : parts) n += p.size();
    return n;
}
// g_XStagePartsNNN[i] is stage NNN + i.
extern const XStageParts g_XStageParts201[10];
// Indexed like the row tables, but an entry is a list of spans: stage 215 is g_XStageParts211[4],
// and its rows are reached through each part in turn. The spans own nothing, so the arrays behind
// them must stay alive as long as they are read.
extern const XStageParts g_XStageParts211[10];
extern const XStageParts g_XStageParts221[10];
extern const XStageParts g_XStageParts231[10];
extern const XStageParts g_XStageParts241[10];
extern const XStageParts g_XStageParts251[10];
extern const XStageParts g_XStageParts261[10];
extern const XStageParts g_XStageParts271[10];
extern const XStageParts g_XStageParts281[10];
extern const XStageParts g_XStageParts291[10];
extern const XStageParts g_XStageParts301[10];
extern const XStageParts g_XStageParts311[10];
extern const XStageParts g_XStageParts321[10];
extern const XStageParts g_XStageParts331[10];
extern const XStageParts g_XStageParts341[10];
extern const XStageParts g_XStageParts351[10];
extern const XStageParts g_XStageParts361[10];
extern const XStageParts g_XStageParts371[10];
extern const XStageParts g_XStageParts381[10];
// The last entry, index 9, stands for stage 400.
extern const XStageParts g_XStageParts391[10];
