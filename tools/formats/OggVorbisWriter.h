// Writes short Ogg Vorbis files (a sine tone) for the sound files of fixtures and the demo package.
#pragma once

#include <string>
#include <vector>

namespace formats {

// A mono tone of the given length; false when encoding or writing fails.
bool WriteOggTone(const std::string& path, double seconds, double frequency = 440.0, int sampleRate = 22050);

// The same file as bytes (empty on failure).
std::vector<unsigned char> EncodeOggTone(double seconds, double frequency = 440.0, int sampleRate = 22050);

} // namespace formats
