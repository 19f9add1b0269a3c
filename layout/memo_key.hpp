#pragma once
// The words a per-thread memo of the layout is keyed by, and the hash the
// memos share: every word of a key counts, so two keys are equal exactly
// when their words are. Pure; any thread.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plyfold::layout {

using MemoKey = std::vector<std::uint64_t>;

// A fast non-cryptographic hash over the word count, then every word.
struct MemoKeyHash {
  std::size_t operator()(const MemoKey& key) const noexcept {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
    for (const std::uint64_t w : key) {
      h ^= w + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
      h *= 0xFF51AFD7ED558CCDULL;
    }
    return static_cast<std::size_t>(h ^ (h >> 33));
  }
};

}  // namespace plyfold::layout
