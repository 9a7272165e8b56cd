// The campaign stage tables 1-150 and the Zoruzirazov table as const rows, ten stages a file.
#pragma once

#include "stage/XStageCreateInit.h"

#include <span>

using XStageRows = std::span<const XStageCreateInit>;

// g_XStageRowsNNN[i] is stage NNN + i.
extern const XStageRows g_XStageRows001[10];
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
extern const XStageRows g_XStageRowsZoruzirazov;
