#include "plan/model/name_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/model/job_words.hpp"

namespace plyfold::plan {
namespace {

using Words = std::vector<std::string>;
using Views = std::vector<std::string_view>;

TEST(PlanNameWords, SplitsIntoLowerCaseWords) {
  const std::vector<std::pair<std::string_view, Words>> cases = {
      {"", {}},
      {"  -_-  ", {}},
      {"!?.,;:", {}},
      {"Lee-Kitchen", {"lee", "kitchen"}},
      {"lee kitchen", {"lee", "kitchen"}},
      {"--Lee__KITCHEN  ", {"lee", "kitchen"}},
      {"den2 3rd", {"den2", "3rd"}},
      {"Café Ünder", {"café", "ünder"}},
      {"ΣΟΦΙΑ", {"σοφια"}},
      {"Straße", {"straße"}},
      {"İ", {"i\u0307"}},  // the full mapping: one character becomes two
      {"m² Ⅻ", {"m²", "ⅻ"}},
      {"90°turn", {"90", "turn"}},
      {"Lee·Den", {"lee", "den"}},
      {"a\xFF"
       "b",
       {"a", "b"}},  // a byte that is not UTF-8 separates
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(name_words(text), words) << text;
}

TEST(PlanNameWords, NotAmongKeepsTheTextsSpelling) {
  const Words lee = {"lee"};
  EXPECT_EQ(words_not_among("Lee-Kitchen", lee), (Views{"Kitchen"}));
  EXPECT_EQ(words_not_among("LEE KITCHEN lee", lee), (Views{"KITCHEN"}));
  EXPECT_EQ(words_not_among("Lee", lee), Views{});
  EXPECT_EQ(words_not_among("", lee), Views{});
  EXPECT_EQ(words_not_among("Oak floor", lee), (Views{"Oak", "floor"}));
  EXPECT_EQ(words_not_among("Kitchen den", Words{}), (Views{"Kitchen", "den"}));
  const Words two = {"van", "dyke"};
  EXPECT_EQ(words_not_among("Van_Dyke-guest-bath", two), (Views{"guest", "bath"}));
}

TEST(PlanNameWords, NotAmongComparesEntriesAsGiven) {
  // An entry that is not lower case never matches, since the text's words
  // are compared in lower case.
  EXPECT_EQ(words_not_among("Lee den", Words{"Lee"}), (Views{"Lee", "den"}));
  EXPECT_EQ(words_not_among("ÉTÉ den", name_words("été")), (Views{"den"}));
  EXPECT_EQ(words_not_among("Straße", name_words("STRASSE")), (Views{"Straße"}));
}

// The job titles take a name's words out of the case text with
// words_not_in; it must split and compare exactly as these do.
TEST(PlanNameWords, AgreeWithWordsNotIn) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Lee", "lee-kitchen"},
      {"Lee", "LEE KITCHEN"},
      {"Van Dyke", "van_dyke-den"},
      {"Été", "ÉTÉ-den"},
      {"Lee", "m²·Ⅻ°lee"},
      {"", "Kitchen"},
      {"Lee", ""},
      {"Lee", "lee"},
      {"İ", "i\u0307-den"},
  };
  for (const auto& [name, text] : cases) {
    const std::vector<std::string_view> kept = words_not_among(text, name_words(name));
    const std::size_t all = name_words(text).size();
    std::optional<std::string> joined;
    if (kept.size() == all && all > 0)
      joined = std::string(text);
    else if (!kept.empty()) {
      joined.emplace();
      for (const std::string_view word : kept) {
        if (!joined->empty()) *joined += '-';
        *joined += word;
      }
    }
    EXPECT_EQ(words_not_in(name, text), joined) << name << " / " << text;
  }
}

}  // namespace
}  // namespace plyfold::plan
