#pragma once
// Two small hashes over bytes. FNV-1a (64-bit) fingerprints a text: it ties
// a file of unsaved work to the version of the job file it started from.
// SipHash is a keyed hash: under a key nobody else knows, its output can't
// be guessed, which is what names that must not clash between processes
// need. Neither is for security beyond that. Pure; safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::base {

// The 64-bit FNV-1a hash (offset basis 0xcbf29ce484222325, prime
// 0x100000001b3).
std::uint64_t fnv1a_64(std::string_view bytes);

// fnv1a_64 as exactly 16 lower-case hexadecimal digits; an absent text
// hashes like an empty one.
std::string fnv1a_hex(std::optional<std::string_view> bytes);

struct SipKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

// SipHash-c-d with `compression_rounds` rounds per 8-byte block and
// `final_rounds` at the end: 2 and 4 give SipHash-2-4, 1 and 3 SipHash-1-3.
std::uint64_t siphash(SipKey key, std::string_view bytes, int compression_rounds, int final_rounds);

inline std::uint64_t siphash13(SipKey key, std::string_view bytes) {
  return siphash(key, bytes, 1, 3);
}

// A key from the system's random source (getrandom); the clock mixed with
// the address of a local when the source fails.
SipKey random_sip_key();

// `n` lower-case hexadecimal digits of the low bits of `value`, leading
// zeros kept (n at most 16).
std::string low_hex_digits(std::uint64_t value, int n);

}  // namespace plyfold::base
