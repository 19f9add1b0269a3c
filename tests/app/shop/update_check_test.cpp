/*
 * Checks how version text is read and when an update document leads to a notice. The helpers build
 * a JSON document and an installer URL, and the table passes such documents to
 * check_update_document, where nullopt means no notice. The expected results hold only while
 * running_version is 1.0.0.
 */
#include "app/shop/update_check.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plyfold::app::shop {
namespace {

// A document offering `version` with a Windows entry at `url`.
std::string document(std::string_view version, std::string_view url) {
  // Both values go in unescaped, so they must already be valid inside a JSON string. The case
  // written with a doubled backslash relies on this: the parser gets an escape and turns it into a
  // newline.
  return R"({"version": ")" + std::string(version) + R"(", "windows": {"file": "f", "url": ")" +
         std::string(url) + R"(", "size": 1, "sha256": "x"}})";
}

// Appended rather than concatenated: g++ 12's -O3 link sees a false
// overread in the temporary's copy.
std::string good_url() {
  std::string url(installer_base_address);
  url.append("Plyfold-Pro-1.2.3.msi");
  return url;
}

TEST(UpdateCheck, VersionsAreThreeWholeNumbers) {
  using V = std::array<std::uint64_t, 3>;
  EXPECT_EQ(parse_version("1.2.3"), (V{1, 2, 3}));
  EXPECT_EQ(parse_version(" 1.2.3\n"), (V{1, 2, 3}));
  EXPECT_EQ(parse_version("+1.0.1"), (V{1, 0, 1}));
  EXPECT_EQ(parse_version("18446744073709551615.0.0"), (V{18446744073709551615ull, 0, 0}));
  // Blanks are dropped only at the outer ends, and one leading plus is the limit.
  // 18446744073709551616 is 2^64, one past the largest part, and is refused instead of wrapping to
  // 0.
  for (const char* bad : {"1.2", "1.2.3.4", "1.2a.3", "v1.2.3", "1.-2.3", "1..3", "1. 2.3",
                          "18446744073709551616.0.0", "++1.2.3", ""}) {
    EXPECT_EQ(parse_version(bad), std::nullopt) << bad;
  }
}

TEST(UpdateCheck, OnlyANewerVersionOfThisEditionMakesANotice) {
  struct Case {
    std::string text;
    std::optional<std::string> notice;
  };
  const std::string base(installer_base_address);
  // The file name is matched without regard to letter case, but needs the whole prefix:
  // plyfold-pro-1.msi passes, while Plyfold-Pro lacks the last dash.
  const Case cases[] = {
      {document("1.0.1", good_url()), "1.0.1"},
      {document("1.0.10", good_url()), "1.0.10"},
      {document("1.10.0", good_url()), "1.10.0"},
      {document(" 1.2.3\\n", good_url()), "1.2.3"},
      {document("1.0.0", good_url()), std::nullopt},
      {document("0.9.9", good_url()), std::nullopt},
      {document("1.0.1", base + "old/TEST/Plyfold-Pro-1.msi"), std::nullopt},
      {document("1.0.1", base + "a/../Plyfold-Pro-1.msi"), std::nullopt},
      {document("1.0.1", base + "./Plyfold-Pro-1.msi"), std::nullopt},
      {document("1.0.1", base + "plyfold-pro-1.msi"), "1.0.1"},
      {document("1.0.1", base + "Plyfold-Lite-1.msi"), std::nullopt},
      {document("1.0.1", base + "Plyfold-Pro"), std::nullopt},
      {document("1.0.1", base + "dir/"), std::nullopt},
      {document("1.0.1", base), std::nullopt},
      {document("1.0.1", "https://elsewhere.example/shop/Plyfold-Pro-1.msi"), std::nullopt},
      {R"({"version": "2.0.0", "mac": {"file": "f", "url": ")" + good_url() +
           R"(", "size": 1, "sha256": "x"}})",
       std::nullopt},
      {"not json", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_update_document(c.text, running_version, UpdatePlatform::windows), c.notice)
        << c.text;
  }
  // The same document gives a notice for windows, so only the platform holds it back.
  EXPECT_EQ(
      check_update_document(document("1.0.1", good_url()), running_version, UpdatePlatform::none),
      std::nullopt);
  EXPECT_EQ(installer_name_prefix(), "Plyfold-Pro-");
}

}  // namespace
}  // namespace plyfold::app::shop
