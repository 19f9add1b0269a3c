/*
 * Checks how a chosen folder is judged against the jobs folder or the program's own folders, and
 * how paths are compared and carried over when the jobs folder moves. The folders are real ones in
 * a temporary folder, with symbolic links as second ways to them; a second mount is played by an
 * identify function handed to the check. A check returns the sentence to show, or nullopt when the
 * choice is accepted. Comparison goes by path component, by resolved path and by folder identity,
 * so a name that merely begins alike doesn't match.
 */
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

// One row per check and choice. The checks share a signature, the folder to compare with first and
// the chosen one second, so one table can hold them all.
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
  // The same tree serves all the checks; they differ in what they let through. Inside the folder
  // is refused by check_folder_choice and check_dropped_folder but accepted by
  // check_own_folder_choice, and a folder holding it is accepted by check_dropped_folder alone.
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
  // Stays empty on disk: what lies below share is known through identify alone.
  fs::create_directories(t / "share");
  const fs::path share = t / "share";
  const os::IdentifyFolder identify = [&](const fs::path& p) {
    // share/base/inner becomes base/inner and is looked up as d/base/inner. For share itself the
    // relative path is ".", which gives d.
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

// Folders compared as folders: by their components with "." and ".." and
// a trailing "/" taken out, else by their full forms.
TEST(FolderChecks, TwoPathsNameOneFolderByTheirComponentsOrTheirFullForms) {
  const TempFolder t;
  const std::filesystem::path jobs = t.path() / "jobs";
  std::filesystem::create_directories(jobs / "2025");
  std::filesystem::create_directory_symlink(jobs, t.path() / "road");
  struct Case {
    std::filesystem::path other;
    bool same;
  };
  // "x" doesn't exist, so x/../jobs/. can match by its components alone, while "road" matches by
  // its full form alone. jobs2 begins with the same letters but is another component.
  const Case cases[] = {
      {jobs, true},
      {jobs.native() + "/", true},
      {jobs / "2025" / "..", true},
      {t.path() / "x" / ".." / "jobs" / ".", true},
      {t.path() / "road", true},
      {t.path() / "road" / "", true},
      {jobs / "2025", false},
      {t.path() / "jobs2", false},
      {t.path(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.other.native());
    // Asked both ways round, as the answer must not depend on which path comes first.
    EXPECT_EQ(same_folder(jobs, c.other), c.same);
    EXPECT_EQ(same_folder(c.other, jobs), c.same);
  }
}

// A job's path under a folder that moved, however the folder is written:
// one mapping for the open job, the kept one and a window that follows.
TEST(FolderChecks, AJobsPathBelowAMovedFolderFollowsItThere) {
  const TempFolder t;
  const std::filesystem::path old = t.path() / "jobs";
  std::filesystem::create_directories(old / "2025");
  std::filesystem::create_directory_symlink(old, t.path() / "road");
  // Not created: the new path is worked out without the new folder being there.
  const std::filesystem::path now = t.path() / "new";
  struct Case {
    std::filesystem::path file;
    std::filesystem::path old;
    std::optional<std::filesystem::path> moved;
  };
  // The part below the old folder is put after the new one, so road/2025/b.json under jobs becomes
  // new/2025/b.json. The folder itself, a path outside it and an empty path give nullopt, meaning
  // there is nothing to follow.
  const Case cases[] = {
      {old / "a.json", old, now / "a.json"},
      {old / "2025" / "b.json", old.native() + "/", now / "2025" / "b.json"},
      {old / "." / "2025" / "b.json", old, now / "2025" / "b.json"},
      {t.path() / "road" / "2025" / "b.json", old, now / "2025" / "b.json"},
      {old / "a.json", t.path() / "road", now / "a.json"},
      {old, old, std::nullopt},
      {t.path() / "jobs2" / "a.json", old, std::nullopt},
      {"", old, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.native() + " below " + c.old.native());
    EXPECT_EQ(path_after_move(c.file, c.old, now), c.moved);
  }
}

}  // namespace
}  // namespace plyfold::app::shop
