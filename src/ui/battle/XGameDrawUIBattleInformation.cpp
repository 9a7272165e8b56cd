/*
 * Resets the panel by assigning a default-built one, whose sprite slot 0 turns it off.
 */
#include "ui/battle/XGameDrawUIBattleInformation.h"

void XGameDrawUIBattleInformation::Reset() { *this = XGameDrawUIBattleInformation(); }
