/*
 * Runs fetch_text_with against a shell script named curl, put in a temporary folder that is the
 * only one searched, so no test needs the network. What the script prints becomes the text, and
 * its exit code decides whether there is one. The spawner is passed in, which lets a test look at
 * the request before the process starts.
 */
#include "app/os/fetch_text.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using testing::TempFolder;

TEST(FetchText, CurlIsAskedForTheAddressAloneAfterItsOptions) {
  TempFolder bin;
  // Prints each argument in its own brackets, so an argument split, joined or added on the way
  // would show in the text compared below.
  testing::put_script(bin / "curl", "for a in \"$@\"; do printf '[%s]' \"$a\"; done");
  std::vector<SpawnRequest> asked;
  const Spawner spawn = [&](const SpawnRequest& r) {
    asked.push_back(r);
    return Process::spawn(r);
  };
  const std::optional<std::string> text =
      fetch_text_with("https://shop.example/shop/pro.json", bin.path().native(), spawn);
  EXPECT_EQ(text, "[-fsS][--max-time][5][https://shop.example/shop/pro.json]");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].program, bin / "curl") << "from its absolute path, no shell";
}

TEST(FetchText, ABodyOfExactlyOneMebibyteIsText) {
  TempFolder bin;
  // 1048576 is 2^20, the longest body still taken; the failures below try one byte more.
  testing::put_script(bin / "curl", "head -c 1048576 /dev/zero | tr '\\0' a");
  const std::optional<std::string> text =
      fetch_text_with("https://a.example/", bin.path().native(), Process::spawn);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), std::size_t{1} << 20);
}

TEST(FetchText, EveryFailureIsNoText) {
  struct Case {
    const char* what;
    const char* body;
  };
  // The first case prints before it exits with 22, so the partial output of a failed run has to be
  // dropped. The bytes 0xFF 0xFE of the second can't occur in UTF-8.
  const Case cases[] = {
      {"a failed fetch", "printf 'half'; exit 22"},
      {"a text that isn't UTF-8", "printf '\\377\\376'"},
      // One byte past a mebibyte: the tail kept within the cap is valid
      // text, but not the whole body.
      {"a body past 1 MiB", "head -c 1048577 /dev/zero | tr '\\0' a"},
  };
  for (const Case& c : cases) {
    TempFolder bin;
    testing::put_script(bin / "curl", c.body);
    EXPECT_EQ(fetch_text_with("https://a.example/", bin.path().native(), Process::spawn),
              std::nullopt)
        << c.what;
  }
  TempFolder empty;
  EXPECT_EQ(fetch_text_with("https://a.example/", empty.path().native(), Process::spawn),
            std::nullopt)
      << "no curl at all";
}

}  // namespace
}  // namespace plyfold::app::os
