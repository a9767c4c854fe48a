#pragma once
// Writes 32-bit pixels as a PNG file, tuned for speed over size: the screenshot mode's first frame
// is on the clock of a cold start, and a screenshot is read by people and image tools, not shipped.
// Lossless like any PNG, so the picture is exactly the frame.
//
//   eng::writePng(path, width, height, pixels, pitchBytes);   // ARGB8888 rows, top first

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// False when the file cannot be written (the reason goes to the log).
bool writePng(const std::string& path, int width, int height, const uint32_t* argbPixels, int pitchBytes);
// Reads a PNG back as ARGB8888 rows, top first (for checks and tools); false when it cannot.
bool readPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& argbPixels);

}  // namespace eng
