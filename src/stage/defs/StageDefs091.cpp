/*
 * Defines stages 91 to 100 as ten spans without rows.
 */
#include "stage/defs/StageDefs.h"

constinit const XStageRows g_XStageRows091[10] = {};
