// The 64-bit CityHash (version 1.0 form) used for default nicknames; the result must never change.
#pragma once

#include <cstddef>
#include <cstdint>

uint64_t CityHash64(const char* data, size_t length);
