/*
 * Turns bytes into 64-bit hashes, and hash values into fixed-width hex text. FNV-1a runs one state
 * word over the bytes; SipHash seeds four words from the key, absorbs the input in 8-byte blocks
 * and folds the words into one at the end. No state outlives a call.
 */
#include "base/hash.hpp"

#include <sys/random.h>

#include <bit>
#include <chrono>
#include <cstring>

namespace plyfold::base {

std::uint64_t fnv1a_64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    // Without the cast, bytes from 0x80 up could be sign-extended and flip the upper bits of the
    // hash.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string low_hex_digits(std::uint64_t value, int n) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out(static_cast<std::size_t>(n), '0');
  // Filled from the right, so short values keep leading zeros and long ones lose their high
  // digits: 0x1a2b gives "a2b" for n = 3 and "001a2b" for n = 6.
  for (int i = n - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = digits[value & 0xf];
    value >>= 4;
  }
  return out;
}

std::string fnv1a_hex(std::optional<std::string_view> bytes) {
  return low_hex_digits(fnv1a_64(bytes.value_or(std::string_view())), 16);
}

namespace {

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }
  void rounds(int n) {
    for (int i = 0; i < n; ++i) round();
  }
};

// Shifts make the result independent of the host's byte order; n must be at most 8, and 0 gives 0.
std::uint64_t little_endian(const char* p, std::size_t n) {
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < n; ++i) {
    m |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  }
  return m;
}

}  // namespace

std::uint64_t siphash(SipKey key, std::string_view bytes, int compression_rounds,
                      int final_rounds) {
  SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull,
             key.k0 ^ 0x6c7967656e657261ull, key.k1 ^ 0x7465646279746573ull};
  const std::size_t whole = bytes.size() / 8 * 8;
  for (std::size_t at = 0; at < whole; at += 8) {
    const std::uint64_t m = little_endian(bytes.data() + at, 8);
    s.v3 ^= m;
    s.rounds(compression_rounds);
    s.v0 ^= m;
  }
  // This block is absorbed even when no bytes are left over. At most 7 tail bytes fill the low
  // end, leaving the top byte for the length modulo 256: of 13 bytes, 8 go through the loop, 5
  // land here and the top byte is 13.
  const std::uint64_t last = little_endian(bytes.data() + whole, bytes.size() - whole) |
                             (static_cast<std::uint64_t>(bytes.size() & 0xff) << 56);
  s.v3 ^= last;
  s.rounds(compression_rounds);
  s.v0 ^= last;
  s.v2 ^= 0xff;
  s.rounds(final_rounds);
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

SipKey random_sip_key() {
  unsigned char buffer[16];
  std::size_t got = 0;
  // getrandom may deliver fewer bytes than asked for, so the loop requests the remainder.
  while (got < sizeof buffer) {
    const ssize_t n = ::getrandom(buffer + got, sizeof buffer - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  SipKey key;
  if (got == sizeof buffer) {
    std::memcpy(&key.k0, buffer, 8);
    std::memcpy(&key.k1, buffer + 8, 8);
    return key;
  }
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  int local = 0;
  key.k0 = static_cast<std::uint64_t>(now);
  key.k1 = reinterpret_cast<std::uintptr_t>(&local) ^ 0x9e3779b97f4a7c15ull;
  return key;
}

}  // namespace plyfold::base
