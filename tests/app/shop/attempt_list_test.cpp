/*
 * Checks the JSON text of a list of attempts, each a renderer and an error, in both directions.
 * Fixed cases pin the exact bytes attempts_json writes, the forms read_attempts takes and the ones
 * it refuses, and a seeded random round trip then holds the two together. tried_from_env is
 * checked last, on text made by the same writer. The reader gives a whole list or an error, so one
 * bad entry loses the good ones beside it.
 */
#include "app/shop/attempt_list.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace plyfold::app::shop {
namespace {

using os::Attempt;
using os::Renderer;
using Attempts = std::vector<Attempt>;

TEST(AttemptList, Writes) {
  EXPECT_EQ(attempts_json({}), "[]");
  const Attempts two{{Renderer::dx12, "no card"}, {Renderer::opengl, "GL 3.3 missing"}};
  EXPECT_EQ(
      attempts_json(two),
      R"([{"renderer":"dx12","error":"no card"},{"renderer":"opengl","error":"GL 3.3 missing"}])");
  // The literal breaks after \x01 because a hex escape takes in every hex digit that follows:
  // "\x01d" would be one escape.
  const Attempts escapes{{Renderer::warp,
                          "a \"q\" \\ b\nc\x01"
                          "d\te\b\f\r/\x7f"}};
  EXPECT_EQ(attempts_json(escapes),
            R"([{"renderer":"warp","error":"a \"q\" \\ b\nc\u0001d\te\b\f\r/)"
            "\x7f"
            R"("}])");
}

TEST(AttemptList, ErrorsThatAreNotTextOrTooLong) {
  // 0xff can't occur in UTF-8. It is written as U+FFFD, bytes ef bf bd, and the text around it
  // stays.
  const Attempts bad{{Renderer::auto_pick,
                      "a\xff"
                      "b"}};
  EXPECT_EQ(attempts_json(bad),
            "[{\"renderer\":\"auto\",\"error\":\"a\xef\xbf\xbd"
            "b\"}]");
  // Each "é" is two bytes, and kAttemptErrorLimit of them come back: the limit counts characters,
  // so none is cut in half.
  std::string long_error;
  for (int i = 0; i < 3000; ++i) long_error += "é";
  const auto back = read_attempts(attempts_json(Attempts{{Renderer::dx12, long_error}}));
  ASSERT_TRUE(back.has_value()) << back.error();
  std::string cut;
  for (std::size_t i = 0; i < kAttemptErrorLimit; ++i) cut += "é";
  EXPECT_EQ((*back)[0].error, cut);
}

TEST(AttemptList, Reads) {
  struct Case {
    const char* name;
    const char* text;
    Attempts want;
  };
  // Unknown members are skipped with their whole value, even when they repeat or hold repeated
  // names. A renderer may also be an object with one key whose value is null.
  const Case cases[] = {
      {"empty", "[]", {}},
      {"blanks everywhere",
       " \n[ {\t\"renderer\" :\r\"dx12\" , \"error\" : \"x\" } ]\n ",
       {{Renderer::dx12, "x"}}},
      {"members in another order",
       R"([{"error":"e","renderer":"opengl"}])",
       {{Renderer::opengl, "e"}}},
      {"an extra member holding an object",
       R"([{"renderer":"warp","extra":{"a":[{"b":1},{"b":2,"b":3}]},"error":"e","extra":0}])",
       {{Renderer::warp, "e"}}},
      {"a two-element array", R"([["auto","e"]])", {{Renderer::auto_pick, "e"}}},
      {"the renderer keyed",
       R"([{"renderer":{"opengl":null},"error":"e"}])",
       {{Renderer::opengl, "e"}}},
      {"both forms",
       R"([["dx12","a"],{"renderer":"warp","error":"b"}])",
       {{Renderer::dx12, "a"}, {Renderer::warp, "b"}}},
      {"escapes",
       R"([{"renderer":"dx12","error":"q\"\\\n\u0001\u00e9"}])",
       {{Renderer::dx12, "q\"\\\n\x01é"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = read_attempts(c.text);
    // Stops here on failure, since the next line reads the list out of the result.
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(*got, c.want);
  }
}

TEST(AttemptList, RefusesTheWholeList) {
  const char* const cases[] = {
      R"([["dx12","a","b"]])",                 // three elements
      R"([["dx12"]])",                         // one element
      R"([{"renderer":"DX12","error":"e"}])",  // upper case
      R"([{"renderer":"dx12","error":"a"},{"renderer":"warp","error":null}])",
      R"([{"renderer":"dx12"}])",  // no error
      R"([{"error":"e"}])",        // no renderer
      R"([{"renderer":"dx12","renderer":"warp","error":"e"}])",
      R"([{"renderer":"dx12","error":"e","error":"f"}])",
      R"([{"renderer":{"dx12":null,"warp":null},"error":"e"}])",
      R"([{"renderer":{"dx12":1},"error":"e"}])",
      R"([{"renderer":3,"error":"e"}])",
      R"([{"renderer":"vulkan","error":"e"}])",
      R"([] [])",                            // a second array
      R"([["dx12","e"],])",                  // trailing comma
      R"({"renderer":"dx12","error":"e"})",  // not an array
      R"(["dx12"])",
      R"([null])",
      "",
      "[",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(read_attempts(text).has_value());
  }
}

TEST(AttemptList, Limits) {
  std::string padded = "[";
  padded += std::string(kAttemptTextLimit, ' ');
  padded += "]";
  EXPECT_FALSE(read_attempts(padded).has_value());
  // Exactly kAttemptTextLimit bytes with the brackets, which still reads; the text above is two
  // bytes longer.
  std::string inside = "[";
  inside += std::string(kAttemptTextLimit - 2, ' ');
  inside += "]";
  EXPECT_TRUE(read_attempts(inside).has_value());
  // The brackets balance and sit in a member that would otherwise be skipped, so skipping has to
  // watch the depth too.
  const std::string deep = R"([{"renderer":"dx12","error":"e","x":)" + std::string(200, '[') +
                           std::string(200, ']') + "}]";
  EXPECT_FALSE(read_attempts(deep).has_value());
}

TEST(AttemptList, EveryWrittenListReadsBack) {
  constexpr std::uint64_t seed = 20260118;
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  // The standard fixes this generator's output, and "%" is used instead of a distribution, whose
  // results may differ between libraries. A seed thus gives the same lists everywhere.
  std::mt19937_64 rng(seed);
  // Each piece is whole UTF-8, so no error needs a replacement character and equality can be asked
  // for.
  const std::string pieces[] = {"",     "a",    " ", "\"", "\\", "\n",   "\t",
                                "\x01", "\x1f", "é", "漢", "/",  "\x7f", "GL_RENDERER: llvmpipe",
                                "{",    "]"};
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    // 0 to 4 attempts, so the empty list takes part as well.
    Attempts list(rng() % 5);
    for (Attempt& a : list) {
      a.renderer = os::kAllRenderers[rng() % os::kAllRenderers.size()];
      for (int n = int(rng() % 8); n > 0; --n) a.error += pieces[rng() % std::size(pieces)];
    }
    const std::string text = attempts_json(list);
    const auto back = read_attempts(text);
    ASSERT_TRUE(back.has_value()) << back.error() << "\n" << text;
    EXPECT_EQ(*back, list);
  }
}

TEST(AttemptList, FromTheEnvironment) {
  using os::Env;
  const Attempts one{{Renderer::dx12, "e"}};
  const std::string text = attempts_json(one);
  EXPECT_EQ(tried_from_env(Env{}), std::nullopt);
  EXPECT_EQ(tried_from_env(Env{{{"PLYFOLD_TRIED", text}}}), one);
  // An empty value counts as not set, and the second name is asked.
  EXPECT_EQ(tried_from_env(Env{{{"PLYFOLD_TRIED", ""}, {"LATHWORK_TRIED", text}}}), one);
  // "[]" is a value that reads: an empty list, not nullopt.
  EXPECT_EQ(tried_from_env(Env{{{"PLYFOLD_TRIED", "[]"}}}), Attempts{});
  // A chosen value that doesn't read counts as not set, and the other one
  // is then not read.
  EXPECT_EQ(tried_from_env(Env{{{"PLYFOLD_TRIED", "not a list"}, {"LATHWORK_TRIED", text}}}),
            std::nullopt);
  EXPECT_EQ(tried_from_env(Env{{{"PLYFOLD_TRIED", "[\"\xff\"]"}, {"LATHWORK_TRIED", text}}}),
            std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::shop
