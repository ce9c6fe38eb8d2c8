#pragma once
// Picture files whose headers claim far more than their data holds, made at test time
// (and by bench/transition-load's fixture program for the peak-memory measurement). Each
// function returns the bytes of one file; none needs more than a few kilobytes to make,
// except LargeJpeg.

#include <cstdint>
#include <string>
#include <vector>

namespace vexil::test {

// A GIF of about a hundred bytes whose logical screen is `screenWidth` x `screenHeight`
// while its only frame is 4x4 pixels at (0, 0): palette 0 red, 1 green, 2 blue.
std::vector<uint8_t> HugeScreenGif(int screenWidth = 65535, int screenHeight = 1525);

// A 16x16 Adobe CMYK JPEG (about 1 KB) whose frame header claims `width` x `height`:
// baseline, or progressive when `progressive`. Its scan data runs out within the first
// rows of the claimed picture.
std::vector<uint8_t> CmykJpegClaiming(int width, int height, bool progressive = false);

// Sets the frame size of the first SOFn marker segment of a JPEG. False when none.
bool PatchJpegFrameSize(std::vector<uint8_t>& jpeg, int width, int height);

// A 4:2:0 JPEG of `width` x `height` with smooth gradients and a fine pattern, so that
// it is not trivially small (a 16000x10000 one is about 19 MB). Made a row at a time.
std::vector<uint8_t> LargeJpeg(int width, int height, int quality = 85);

// A file of `bytes` zero bytes that takes no disk space (a hole), as `truncate` makes.
void MakeSparseFile(const std::string& file, int64_t bytes);

}  // namespace vexil::test
