#pragma once
// The words a per-thread memo of the layout is keyed by, and the hash the
// memos share: every word of a key counts, so two keys are equal exactly
// when their words are. Pure; any thread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plyfold::layout {
inline namespace nesting {

using MemoKey = std::vector<std::uint64_t>;

// One more word into a running hash.
constexpr std::uint64_t mix_memo_word(std::uint64_t h, std::uint64_t w) {
  h ^= w + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDULL;
}

// A fast non-cryptographic hash over the word count, then every word.
struct MemoKeyHash {
  std::size_t operator()(const MemoKey& key) const noexcept {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
    for (const std::uint64_t w : key) h = mix_memo_word(h, w);
    return static_cast<std::size_t>(h ^ (h >> 33));
  }
};

// A key stored with its hash. The memos' keys run to hundreds of words, so
// a table of plain keys would hash every key it walks past in a bucket
// again; this one reads the kept hash and compares words only when the
// hashes agree.
struct HashedKey {
  std::size_t hash = 0;
  MemoKey words;

  friend bool operator==(const HashedKey& a, const HashedKey& b) {
    return a.hash == b.hash && a.words == b.words;
  }
};

// Works out the hash of the words the key holds now.
inline void rehash_key(HashedKey& key) { key.hash = MemoKeyHash{}(key.words); }

inline HashedKey hashed_key(MemoKey words) {
  HashedKey key{0, std::move(words)};
  rehash_key(key);
  return key;
}

// A key not yet stored: its hash, and its words as a head of a few words
// followed by a tail kept elsewhere. A lookup by it copies nothing.
struct SplitKey {
  std::size_t hash = 0;
  std::span<const std::uint64_t> head;
  std::span<const std::uint64_t> tail;
};

inline bool split_key_equals(const SplitKey& a, const HashedKey& b) {
  const std::span<const std::uint64_t> words(b.words);
  return a.hash == b.hash && words.size() == a.head.size() + a.tail.size() &&
         std::ranges::equal(a.head, words.first(a.head.size())) &&
         std::ranges::equal(a.tail, words.subspan(a.head.size()));
}

struct KeptHash {
  using is_transparent = void;
  std::size_t operator()(const HashedKey& key) const noexcept { return key.hash; }
  std::size_t operator()(const SplitKey& key) const noexcept { return key.hash; }
};

struct KeptEqual {
  using is_transparent = void;
  bool operator()(const HashedKey& a, const HashedKey& b) const { return a == b; }
  bool operator()(const SplitKey& a, const HashedKey& b) const { return split_key_equals(a, b); }
  bool operator()(const HashedKey& a, const SplitKey& b) const { return split_key_equals(b, a); }
};

template <typename Value>
using HashedKeyMap = std::unordered_map<HashedKey, Value, KeptHash, KeptEqual>;

}  // namespace nesting
}  // namespace plyfold::layout
