// Seeded random inputs: no input may crash the reader, every accepted text
// must survive writing and reading again, and every float must read back
// from its text bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "base/json_float.hpp"
#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace plyfold::base {
namespace {

// One engine feeds a whole test, so the order of draws fixes every case; an added or moved draw
// changes all the cases after it.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t bits() { return engine_(); }
  // The result is 0 to n - 1. n must not be 0, since the remainder would be undefined.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }

 private:
  std::mt19937_64 engine_;  // its output sequence is fixed by the standard
};

double random_double(Random& r) {
  // Any 64-bit pattern may come up, so subnormals, both zeros and extreme exponents do occur.
  // Patterns that spell an infinity or a NaN, about 1 in 2048, are drawn again because JSON has no
  // number for them.
  for (;;) {
    const double x = std::bit_cast<double>(r.bits());
    if (std::isfinite(x)) return x;
  }
}

std::string random_text(Random& r) {
  // Each piece is a whole UTF-8 character of one, two or four bytes, so every joining of them is
  // valid UTF-8.
  static const char* const pieces[] = {"a",
                                       "Z",
                                       " ",
                                       "\"",
                                       "\\",
                                       "/",
                                       "\n",
                                       "\t",
                                       "\x01",
                                       "\x1F",
                                       "\x7F",
                                       "\xC3\xA9",
                                       "\xF0\x9F\x98\x80",
                                       "0"};
  std::string s;
  const std::size_t n = r.below(6);
  for (std::size_t i = 0; i < n; ++i) s += pieces[r.below(std::size(pieces))];
  return s;
}

JsonValue random_value(Random& r, int depth) {
  // At depth 0 only cases 0 to 6, the scalars, can be drawn, which ends the recursion.
  switch (r.below(depth > 0 ? 9 : 7)) {
    case 0:
      return JsonValue(nullptr);
    case 1:
      return JsonValue(r.below(2) == 0);
    case 2:
      // The shift of 0 to 63 bits spreads the values over all lengths; unshifted draws would
      // nearly all be huge.
      return JsonValue(r.bits() >> r.below(64));
    case 3:
      // Shifting by at least 1 keeps the number within int64, and taking 1 off after negating
      // covers the whole negative range without overflow: 0 gives -1, and 2^63 - 1 gives -2^63.
      return JsonValue(-static_cast<std::int64_t>(r.bits() >> (1 + r.below(63))) - 1);
    case 4:
      return JsonValue(random_double(r));
    case 5:
      // Eighths from -125 to 125 are exact in binary: a draw of 1004 gives 0.5, and 1008 gives
      // 1.0, a float with a whole value.
      return JsonValue(static_cast<double>(static_cast<std::int64_t>(r.below(2001)) - 1000) / 8);
    case 6:
      return JsonValue(random_text(r));
    case 7: {
      JsonArray a;
      const std::size_t n = r.below(4);
      for (std::size_t i = 0; i < n; ++i) a.push_back(random_value(r, depth - 1));
      return JsonValue(std::move(a));
    }
    default: {
      JsonObject o;
      const std::size_t n = r.below(4);
      for (std::size_t i = 0; i < n; ++i) {
        // The index ends the key, so members with the same random text still differ, as "a0" and
        // "a1" do, and the round trip does not hang on how repeated keys are read.
        o.push_back({random_text(r) + std::to_string(i), random_value(r, depth - 1)});
      }
      return JsonValue(std::move(o));
    }
  }
}

std::string mutate(Random& r, std::string text) {
  static const std::string alphabet =
      "{}[],:\"\\ \n\r\t-+.eE0123456789abcdefnultrsu\x01\xC3\xA9\xEF";
  const std::size_t edits = 1 + r.below(3);
  for (std::size_t i = 0; i < edits; ++i) {
    // The place may equal the size, which is valid for an insertion at the end; an erasure or
    // overwrite there is skipped.
    const std::size_t at = text.empty() ? 0 : r.below(text.size() + 1);
    const char c = alphabet[r.below(alphabet.size())];
    switch (r.below(3)) {
      case 0:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
        break;
      case 1:
        if (at < text.size()) text.erase(at, 1);
        break;
      default:
        if (at < text.size()) text[at] = c;
    }
  }
  return text;
}

void check_text(const std::string& text) {
  const auto v = parse_json(text);
  if (!v) {
    EXPECT_GE(v.error().line, 1u) << text;
    EXPECT_FALSE(v.error().message.empty()) << text;
    return;
  }
  for (const JsonLayout layout : {JsonLayout::pretty, JsonLayout::compact}) {
    const std::string written = json_to_text(*v, layout);
    const auto back = parse_json(written);
    // A failed ASSERT returns from this function only; the caller's loop goes on with its next
    // text.
    ASSERT_TRUE(back.has_value()) << text << "\n" << written;
    EXPECT_EQ(*back, *v) << text;
    // The first text may have had other spacing or escapes, so the bytes are compared between the
    // two written forms.
    EXPECT_EQ(json_to_text(*back, layout), written);
  }
}

TEST(JsonRandom, TreesRoundTripAndDamagedTextsNeverCrash) {
  Random r(20261216);
  for (int i = 0; i < 3000; ++i) {
    const JsonValue v = random_value(r, 4);
    const std::string text = r.below(2) == 0 ? json_to_pretty(v) : json_to_compact(v);
    const auto back = parse_json(text);
    ASSERT_TRUE(back.has_value()) << text << "\n" << back.error().message;
    ASSERT_EQ(*back, v) << text;
    check_text(mutate(r, text));
  }
}

TEST(JsonRandom, ByteSoupNeverCrashes) {
  Random r(7);
  static const std::string alphabet = "{}[],:\" \n-.e019tfnul\\u";
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const std::size_t n = r.below(24);
    for (std::size_t k = 0; k < n; ++k) {
      text += r.below(8) == 0 ? static_cast<char>(r.bits()) : alphabet[r.below(alphabet.size())];
    }
    check_text(text);
  }
}

TEST(JsonRandom, EveryFloatReadsBackFromItsText) {
  Random r(99);
  for (int i = 0; i < 20000; ++i) {
    const double x = random_double(r);
    const std::string text = json_float_text(x);
    const auto back = parse_json(text);
    ASSERT_TRUE(back.has_value()) << text;
    // A whole float such as 1.0 has to keep a mark of its kind in the text, or it would come back
    // as an integer.
    ASSERT_TRUE(back->is_floating()) << text;
    // Comparing bits tells -0.0 from 0.0, which == on doubles does not.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*back->if_floating()), std::bit_cast<std::uint64_t>(x))
        << text;
  }
}

}  // namespace
}  // namespace plyfold::base
