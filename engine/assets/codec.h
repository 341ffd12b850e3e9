// The compression and the hash of bundles.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

// A zstd frame with a checksum.
std::string Compress(std::string_view bytes, int level);
// Fails on a frame that is cut or garbled.
std::string Decompress(std::string_view frame);

constexpr size_t PixelBytes(int width, int height) { return size_t{4} * width * height; }
// Also fails on a picture of another size.
Pixels DecompressPixels(std::string_view frame, int width, int height);

// SHA-256, in hex.
std::string HashOf(std::string_view bytes);
