/*
 * XORs in place, one key length at a time; with an empty key the loop would not advance.
 */
#include "engine/assets/decryption_service.h"

#include <algorithm>

void Scramble(std::span<char> bytes, std::string_view key) {
  if (key.empty()) return;
  for (size_t start = 0; start < bytes.size(); start += key.size()) {
    const size_t count = std::min(key.size(), bytes.size() - start);
    for (size_t i = 0; i < count; ++i) bytes[start + i] ^= key[i];
  }
}
