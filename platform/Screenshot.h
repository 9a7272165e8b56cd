// Reading back the frame buffer and writing it as PNG.
#pragma once

#include <string>
#include <vector>

namespace plat {

// RGBA rows of the current frame buffer, top row first. Needs a current GL context.
std::vector<unsigned char> ReadFramePixels(int& width, int& height);

// Writes RGBA pixels (top row first) to a PNG file; false with a log line on failure.
bool WritePNG(const std::string& path, const unsigned char* rgba, int width, int height);

// The current frame buffer to a PNG file.
bool SaveScreenshot(const std::string& path);

} // namespace plat
