/*
 * Holds the hash functions to fixed outputs, so that a change in byte handling, rounds or digit
 * layout shows. SipHash is checked at several message lengths, and random keys are checked for
 * being distinct.
 */
#include "base/hash.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace plyfold::base {
namespace {

TEST(Hash, Fnv1aFingerprints) {
  EXPECT_EQ(fnv1a_hex(std::nullopt), "cbf29ce484222325");
  EXPECT_EQ(fnv1a_hex(""), "cbf29ce484222325");
  EXPECT_EQ(fnv1a_hex("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(fnv1a_hex("foobar"), "85944171f73967e8");
  // Bytes, not characters: a byte above 0x7f is not sign-extended.
  EXPECT_EQ(fnv1a_64("\xff"), (0xcbf29ce484222325ull ^ 0xffull) * 0x100000001b3ull);
}

TEST(Hash, SipHash24MatchesThePublishedVectors) {
  // Key 00 01 … 0f; message 00 01 … (length − 1).
  const SipKey key{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};
  // Entry n belongs to the message of n bytes, so the order matters. Lengths 0 to 8 cover a
  // message shorter than one 8-byte word, and one that fills it exactly.
  const std::uint64_t want[] = {
      0x726fdb47dd0e0e31ull, 0x74f839c593dc67fdull, 0x0d6c8009d9a94f5aull,
      0x85676696d7fb7e2dull, 0xcf2794e0277187b7ull, 0x18765564cd99a68dull,
      0xcbc9466e58fee3ceull, 0xab0200f58b01d137ull, 0x93f5f5799a932462ull,
  };
  std::string message;
  for (std::size_t n = 0; n < std::size(want); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(siphash(key, message, 2, 4), want[n]);
    // Grows the message after the check, so pass n has hashed bytes 0 to n - 1.
    message.push_back(static_cast<char>(n));
  }
  // The paper's own example: 15 bytes.
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back(static_cast<char>(i));
  EXPECT_EQ(siphash(key, fifteen, 2, 4), 0xa129ca6149be45e5ull);
  // Fewer rounds give another hash of the same bytes.
  EXPECT_NE(siphash13(key, fifteen), siphash(key, fifteen, 2, 4));
}

TEST(Hash, RandomKeysDiffer) {
  std::set<std::pair<std::uint64_t, std::uint64_t>> keys;
  for (int i = 0; i < 8; ++i) {
    const SipKey k = random_sip_key();
    keys.insert({k.k0, k.k1});
  }
  // The set drops equal pairs, so a size of 8 means that no key came twice.
  EXPECT_EQ(keys.size(), 8u);
}

TEST(Hash, LowHexDigitsKeepLeadingZeros) {
  EXPECT_EQ(low_hex_digits(0, 10), "0000000000");
  EXPECT_EQ(low_hex_digits(0xabcull, 10), "0000000abc");
  // The value has 14 hex digits; the upper four, 1234, are cut off and the lower ten stay.
  EXPECT_EQ(low_hex_digits(0x12'3456'789a'bcdeull, 10), "56789abcde");
}

}  // namespace
}  // namespace plyfold::base
