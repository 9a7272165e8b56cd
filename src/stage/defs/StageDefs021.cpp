/*
 * Defines stages 21 to 30 as ten spans without rows.
 */
#include "stage/defs/StageDefs.h"

constinit const XStageRows g_XStageRows021[10] = {};
