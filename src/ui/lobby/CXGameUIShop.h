// The shop panel lives in ui/lobby/shop; this path stays for code that still includes it here.
#pragma once

#include "ui/lobby/shop/CXGameUIShop.h"
