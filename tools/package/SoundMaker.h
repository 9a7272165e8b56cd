// Short generated sounds in Ogg Vorbis.
#pragma once

#include "PackageManifest.h"

#include <cstdint>
#include <vector>

namespace demo {

// A fading tone of the entry's pitch and length, mono 22050 Hz; serial is the Ogg stream's serial
// number (fixed per file so that runs give equal bytes). Empty on an encoder failure.
std::vector<std::uint8_t> MakeSound(const SoundEntry& entry, int serial);

} // namespace demo
