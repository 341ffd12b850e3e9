// The compression and the hash of bundles.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

// A zstd frame with a checksum. Its window is small, so that decoding it a run at a time takes little memory.
std::string Compress(std::string_view bytes, int level);
// Fails on a frame that is cut or garbled.
std::string Decompress(std::string_view frame);

// Also fails on a picture of another size.
Pixels DecompressPixels(std::string_view frame, int width, int height);
// The same, handed to `take` a run at a time. A garbled frame may fail once every byte is handed on.
void DecompressPixels(std::string_view frame, int width, int height, const Texture::Take& take);

// SHA-256, in hex.
std::string HashOf(std::string_view bytes);
