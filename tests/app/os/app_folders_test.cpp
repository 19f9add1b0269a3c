/*
 * Checks how the app's folders and file paths are worked out from environment variables. Most
 * tests build an Env by hand, so the expected paths don't depend on the machine; only the last
 * assertion reads the real environment. The folder cases lean on parent_or_empty, which the first
 * test pins down by itself.
 */
#include "app/os/app_folders.hpp"

#include <gtest/gtest.h>

#include "app/os/path_text.hpp"

namespace plyfold::app::os {
namespace {

TEST(Paths, ParentOrEmpty) {
  struct Case {
    const char* path;
    const char* parent;
  };
  // A trailing or doubled slash adds no component, so "/d/jobs/" gives "/d", where
  // std::filesystem's parent_path() would give "/d/jobs". The root has no parent here and gives
  // "", not itself.
  const Case cases[] = {
      {"/d/jobs", "/d"},  {"/d/jobs/", "/d"},
      {"/jobs", "/"},     {"/", ""},
      {"//", ""},         {"jobs", ""},
      {"a/b", "a"},       {"", ""},
      {"/d//jobs", "/d"}, {"/h/Plyfold Pro/start.log", "/h/Plyfold Pro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Compares the native strings because path equality would treat "/d//jobs" and "/d/jobs" as
    // the same.
    EXPECT_EQ(parent_or_empty(c.path).native(), c.parent);
  }
}

TEST(AppFolders, StartLogAndAppDataFolder) {
  struct Case {
    const char* name;
    Env env;
    const char* start_log;
  };
  // With no variable set the path is relative. USERPROFILE is used as it stands, while HOME gets
  // ".local/share" added.
  const Case cases[] = {
      {"nothing set", {}, "Plyfold Pro/start.log"},
      {"LOCALAPPDATA first",
       {{{"LOCALAPPDATA", "/l"}, {"USERPROFILE", "/u"}, {"HOME", "/h"}}},
       "/l/Plyfold Pro/start.log"},
      {"empty counts as unset",
       {{{"LOCALAPPDATA", ""}, {"USERPROFILE", "/u"}}},
       "/u/Plyfold Pro/start.log"},
      {"an absolute XDG_DATA_HOME",
       {{{"XDG_DATA_HOME", "/x/share"}, {"HOME", "/h"}}},
       "/x/share/Plyfold Pro/start.log"},
      {"a relative XDG_DATA_HOME is skipped",
       {{{"XDG_DATA_HOME", "share"}, {"HOME", "/h"}}},
       "/h/.local/share/Plyfold Pro/start.log"},
      {"HOME alone", {{{"HOME", "/h"}}}, "/h/.local/share/Plyfold Pro/start.log"},
      {"bytes that are not text",
       {{{"HOME", "/h\xff"}}},
       "/h\xff/.local/share/Plyfold Pro/start.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(start_log_path(c.env).native(), c.start_log);
    // Ties the folder to the log: "/l/Plyfold Pro/start.log" must give "/l/Plyfold Pro".
    EXPECT_EQ(app_data_folder(c.env), parent_or_empty(c.start_log));
  }
  EXPECT_EQ(folders_file_path("Plyfold Pro").native(), "Plyfold Pro/folders.json");
  EXPECT_EQ(graphics_txt_path("/d").native(), "/d/graphics.txt");
  EXPECT_EQ(graphics_txt_path("").native(), "graphics.txt");
}

TEST(AppFolders, Home) {
  EXPECT_EQ(home_folder(Env{{{"USERPROFILE", "/u"}, {"HOME", "/h"}}}), std::filesystem::path("/u"));
  EXPECT_EQ(home_folder(Env{{{"USERPROFILE", ""}, {"HOME", "/h"}}}), std::filesystem::path("/h"));
  EXPECT_EQ(home_folder(Env{}), std::nullopt);
}

TEST(Env, PairRule) {
  const Env env{{{"PLYFOLD_JOBS", ""}, {"LATHWORK_JOBS", "/d/jobs"}, {"A", "1"}}};
  EXPECT_EQ(env_either(env, kJobsVar, kJobsVarOld), "/d/jobs");
  // get() tells set-but-empty from unset; non_empty() treats both as missing.
  EXPECT_EQ(env.get("PLYFOLD_JOBS"), "");
  EXPECT_EQ(env.non_empty("PLYFOLD_JOBS"), std::nullopt);
  EXPECT_EQ(env_path_either(std::string("a"), std::string("b")), "a");
  EXPECT_EQ(env_path_either(std::nullopt, std::string("")), std::nullopt);
  EXPECT_EQ(read_process_env().get("PATH"), std::optional<std::string>(std::getenv("PATH")));
}

}  // namespace
}  // namespace plyfold::app::os
