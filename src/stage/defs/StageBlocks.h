// The event blocks that campaign stages 201 on share, written by tools/stagegen from compact/blocks.txt.
#pragma once

#include "stage/XStageCreateInit.h"

// The extern matters: a const array at namespace scope is otherwise private to its source file.
// The bound is part of the type, so a definition that sees this header must have the same row
// count, and a span made from the array takes its length from it.
extern const XStageCreateInit g_XStageBlock15A[7];
extern const XStageCreateInit g_XStageBlock15B[12];
extern const XStageCreateInit g_XStageBlock15C[10];
extern const XStageCreateInit g_XStageBlock15D[8];
extern const XStageCreateInit g_XStageBlock15E[7];
extern const XStageCreateInit g_XStageBlock15F[8];
extern const XStageCreateInit g_XStageBlock15G[7];
extern const XStageCreateInit g_XStageBlock37A[2];
extern const XStageCreateInit g_XStageBlock37B[2];
extern const XStageCreateInit g_XStageBlock37C[5];
extern const XStageCreateInit g_XStageBlock37D[3];
// Each block adds its full bound to a stage that lists it: 3A followed by 3B contributes 24 + 21 =
// 45 rows.
extern const XStageCreateInit g_XStageBlock3A[24];
extern const XStageCreateInit g_XStageBlock3B[21];
extern const XStageCreateInit g_XStageBlock3C[22];
extern const XStageCreateInit g_XStageBlock5A[2];
extern const XStageCreateInit g_XStageBlock5B[4];
extern const XStageCreateInit g_XStageBlock5C[3];
extern const XStageCreateInit g_XStageBlock5D[3];
extern const XStageCreateInit g_XStageBlock6A[4];
extern const XStageCreateInit g_XStageBlock6B[3];
extern const XStageCreateInit g_XStageBlock6C[4];
extern const XStageCreateInit g_XStageBlock6D[4];
extern const XStageCreateInit g_XStageBlock6E[5];
extern const XStageCreateInit g_XStageBlock6F[7];
extern const XStageCreateInit g_XStageBlock6G[3];
extern const XStageCreateInit g_XStageBlock6H[3];
extern const XStageCreateInit g_XStageBlock6I[4];
extern const XStageCreateInit g_XStageBlock72A[6];
// A block is one array however many stages name it, so changing a row here changes each of those
// stages. Rows meant for a single stage belong in that stage's own run.
extern const XStageCreateInit g_XStageBlock73A[14];
extern const XStageCreateInit g_XStageBlock73B[10];
extern const XStageCreateInit g_XStageBlock73C[12];
extern const XStageCreateInit g_XStageBlock73D[11];
extern const XStageCreateInit g_XStageBlock73E[11];
extern const XStageCreateInit g_XStageBlock73F[12];
extern const XStageCreateInit g_XStageBlock73G[12];
extern const XStageCreateInit g_XStageBlock73H[12];
extern const XStageCreateInit g_XStageBlock9A[15];
extern const XStageCreateInit g_XStageBlock9B[15];
extern const XStageCreateInit g_XStageBlock9C[14];
extern const XStageCreateInit g_XStageBlock9D[15];
