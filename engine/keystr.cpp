/*
 * Converts signed 32-bit numbers to and from a five-byte key form whose bytewise order is numeric
 * order, and checks a key for that form.
 */
#include "keystr.h"

std::string LongToKeyStr(std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  std::string key(5, '\0');
  // Inverting the sign bit puts negatives first: 0 gives $81 and four $80, while -1 gives $71 and
  // four $FF. The low nibble 1 keeps the byte from being NUL.
  key[0] = static_cast<char>((((u >> 28) ^ 0x8) << 4) | 0x1);
  key[1] = static_cast<char>(0x80 | ((u >> 21) & 0x7F));
  key[2] = static_cast<char>(0x80 | ((u >> 14) & 0x7F));
  key[3] = static_cast<char>(0x80 | ((u >> 7) & 0x7F));
  key[4] = static_cast<char>(0x80 | (u & 0x7F));
  return key;
}

std::int32_t KeyStrToLong(std::string_view key) {
  if (key.size() < 5) return 0;
  auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])); };
  const std::uint32_t u = (((byte(0) >> 4) ^ 0x8) << 28) | ((byte(1) & 0x7F) << 21) |
                          ((byte(2) & 0x7F) << 14) | ((byte(3) & 0x7F) << 7) | (byte(4) & 0x7F);
  return static_cast<std::int32_t>(u);
}

bool IsLongKeyStr(std::string_view key) {
  if (key.size() < 5) return false;
  if ((static_cast<unsigned char>(key[0]) & 0x0F) != 0x01) return false;
  for (int i = 1; i < 5; ++i)
    if ((static_cast<unsigned char>(key[i]) & 0x80) == 0) return false;
  return true;
}
