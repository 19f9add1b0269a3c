#include "app/shop/folder_checks.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/os/canonical_path.hpp"
#include "app/os/folder_identity.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::TempFolder;

const std::string kSame = "That's the jobs folder already. Nothing changed.";
const std::string kInside =
    "That folder is inside the jobs folder. Pick one outside it. Nothing changed.";
const std::string kHolds =
    "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing changed.";
const std::string kOwn = "That folder is Plyfold Pro's own. Pick another. Nothing changed.";
const std::string kHoldsOwn =
    "That folder holds Plyfold Pro's own folder. Pick another. Nothing changed.";

using Check = std::function<std::optional<std::string>(const std::filesystem::path&,
                                                       const std::filesystem::path&)>;

struct Case {
  const char* name;
  Check check;
  const char* chosen;  // below the temporary folder
  std::optional<std::string> want;
};

// The folder the checks compare with is <tmp>/d/base; <tmp>/link is a link
// to <tmp>/d, so paths through it name the same folders.
TEST(FolderChecks, EachCheckOnFullFormsByComponent) {
  TempFolder t;
  std::filesystem::create_directories(t / "d" / "base" / "sub");
  std::filesystem::create_directories(t / "d" / "base2");
  std::filesystem::create_directory_symlink(t / "d", t / "link");
  const Case cases[] = {
      {"the jobs folder itself", check_new_jobs_folder, "d/base", kSame},
      {"the jobs folder through a link, with a trailing slash", check_new_jobs_folder, "link/base/",
       kSame},
      {"inside it", check_new_jobs_folder, "d/base/sub", kInside},
      {"inside it, not made yet", check_new_jobs_folder, "link/base/new/deeper", kInside},
      {"its parent", check_new_jobs_folder, "d", kHolds},
      {"a name that only begins like it", check_new_jobs_folder, "d/base2", std::nullopt},
      {"beside it, not made yet", check_new_jobs_folder, "d/other", std::nullopt},

      {"the app-data folder", check_folder_choice, "d/base", kOwn},
      {"inside the app-data folder", check_folder_choice, "link/base/sub", kOwn},
      {"holding the app-data folder", check_folder_choice, "d", kHoldsOwn},
      {"beside the app-data folder", check_folder_choice, "d/base2", std::nullopt},

      {"this computer's folder", check_own_folder_choice, "link/base", kOwn},
      {"inside this computer's folder", check_own_folder_choice, "d/base/sub", std::nullopt},
      {"holding this computer's folder", check_own_folder_choice, "d", kHoldsOwn},

      {"dropped: the app-data folder", check_dropped_folder, "d/base", kOwn},
      {"dropped: inside it", check_dropped_folder, "d/base/sub", kOwn},
      {"dropped: holding it", check_dropped_folder, "d", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.check(t / "d" / "base", t / c.chosen), c.want);
  }
}

// <tmp>/share stands for a second mount of <tmp>/d: the system knows
// every folder below it by the identity of the one below d. Paths through
// it share no components with the jobs folder's, yet name its folders.
TEST(FolderChecks, OneFolderReachedByASecondMountIsOneFolder) {
  TempFolder t;
  namespace fs = std::filesystem;
  fs::create_directories(t / "d" / "base" / "inner");
  fs::create_directories(t / "share");
  const fs::path share = t / "share";
  const os::IdentifyFolder identify = [&](const fs::path& p) {
    if (os::lies_within(p, share)) return os::folder_id(t / "d" / p.lexically_relative(share));
    return os::folder_id(p);
  };
  const struct {
    const char* name;
    const char* chosen;
    std::optional<std::string> want;
  } cases[] = {
      {"the jobs folder by the second mount", "share/base", kSame},
      {"a folder inside it by the second mount", "share/base/inner", kInside},
      {"not made yet, inside it by the second mount", "share/base/inner/new/deeper", kInside},
      {"its parent by the second mount", "share", kHolds},
      {"beside it by the second mount", "share/other", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check_new_jobs_folder_by(t / "d" / "base", t / c.chosen, identify), c.want);
  }
}

}  // namespace
}  // namespace plyfold::app::shop
