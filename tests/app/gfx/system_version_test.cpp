/*
 * Checks two text functions with no file or system behind them: one pulls the display name out of
 * os-release text, the other joins that name with a kernel string. Both answer nullopt when there
 * is nothing to show.
 */
#include "app/gfx/system_version.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::gfx {
namespace {

// An empty quoted value counts as no name, just as a missing key does, so callers have one case to
// handle.
TEST(OsReleasePrettyName, Table) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"Debian's", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"single quotes", "NAME=x\nPRETTY_NAME='Fedora Linux 39'\n", "Fedora Linux 39"},
      {"no quotes", "PRETTY_NAME=Arch\n", "Arch"},
      {"escapes", "PRETTY_NAME=\"say \\\"hi\\\" \\\\ ok\"", "say \"hi\" \\ ok"},
      {"the last one counts", "PRETTY_NAME=a\nPRETTY_NAME=b\n", "b"},
      {"none", "NAME=Debian\nID=debian\n", std::nullopt},
      {"empty", "PRETTY_NAME=\"\"\n", std::nullopt},
      {"a key that only ends the same", "XPRETTY_NAME=a\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(os_release_pretty_name(c.text), c.want);
  }
}

// The comma goes in only between two present parts, so a lone part comes back unchanged.
TEST(SystemVersionText, JoinsWhatIsThere) {
  EXPECT_EQ(system_version_text("Debian GNU/Linux 12 (bookworm)", "Linux 6.1.0-18-amd64"),
            "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64");
  EXPECT_EQ(system_version_text(std::nullopt, "Linux 6.1.0"), "Linux 6.1.0");
  EXPECT_EQ(system_version_text("Debian", std::nullopt), "Debian");
  EXPECT_EQ(system_version_text(std::nullopt, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::gfx
