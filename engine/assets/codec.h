// The compression and the hash of bundles.
#pragma once

#include <string>
#include <string_view>

// A zstd frame with a checksum.
std::string Compress(std::string_view bytes, int level);
// Fails on a frame that is cut or garbled.
std::string Decompress(std::string_view frame);

// SHA-256, in hex.
std::string HashOf(std::string_view bytes);
