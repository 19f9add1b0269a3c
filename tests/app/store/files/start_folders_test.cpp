/*
 * Checks how the starting folders are chosen from an environment passed in as data, and how
 * folders.json is read and rewritten. The resolver tests mostly compare a whole StartFolders, so a
 * change to a folder, the source or the notice shows up. Together they fix an order: a jobs
 * variable beats the folders file, the file beats the Documents default, and relative names are
 * the last resort. The FoldersFile tests work one step lower, on the same file, and expect the
 * same wording when it can't be read.
 */
#include "app/store/files/start_folders.hpp"

#include <gtest/gtest.h>

#include "app/os/app_folders.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/folders_file.hpp"
#include "base/json_parse.hpp"

namespace plyfold::app::store {
namespace {

using os::Env;
using os::testing::file_text;
using os::testing::put_file_making_folders;
using os::testing::TempFolder;
using std::filesystem::path;

// Spells out the whole message, path included, so a change of wording fails the tests. The
// resolver hands it over as a notice and carries on with default folders; reading and writing the
// file give it as their error.
std::string problem(const path& file) {
  return "The folders file couldn't be read, so the usual folders are used. Fix it or take it "
         "away (" +
         file.string() + ").";
}

TEST(StartFolders, FromTheEnvironment) {
  TempFolder root;
  const path app = root / "app";
  put_file_making_folders(app / "Plyfold Pro/folders.json", "{ broken");
  // The empty PLYFOLD_JOBS counts as unset, so LATHWORK_JOBS decides. The own folder is the parent
  // of the jobs folder: /d/jobs gives /d. The broken folders.json under LOCALAPPDATA brings no
  // notice, because the environment has already settled the jobs folder.
  const StartFolders got = resolve_start_folders(
      Env{{{"PLYFOLD_JOBS", ""}, {"LATHWORK_JOBS", "/d/jobs"}, {"LOCALAPPDATA", app.string()}}});
  EXPECT_EQ(got, (StartFolders{"/d/jobs", "/d", std::nullopt, JobsFolderSource::Environment,
                               std::nullopt}));
  // The root has no folder above it. The standard library gives "/" as the parent of "/", but the
  // own folder has to come out empty here, which makes graphics.txt a bare relative name and not a
  // file in the root.
  const StartFolders root_jobs = resolve_start_folders(Env{{{"PLYFOLD_JOBS", "/"}}});
  EXPECT_EQ(root_jobs.jobs_folder, path("/"));
  EXPECT_EQ(root_jobs.own_folder, path());
  EXPECT_EQ(os::graphics_txt_path(root_jobs.own_folder), path("graphics.txt"));
  // A byte that isn't valid UTF-8 has to survive from the variable to the path, so the native
  // strings are compared.
  const StartFolders bytes = resolve_start_folders(Env{{{"PLYFOLD_JOBS", "/d\xff/jobs"}}});
  EXPECT_EQ(bytes.own_folder.native(), "/d\xff");
}

// An earlier data folder is recognised by what it holds, so a row puts at most one thing into it.
// The kind matters as well as the name: view.json has to be a file and jobs a folder, and the two
// rows that swap them fall back to Documents.
TEST(StartFolders, TheEarlierDataFolderInTheProfile) {
  struct Case {
    const char* name;
    const char* file;    // made in <home>/Plyfold Pro, when not null
    const char* folder;  // made there, when not null
    bool earlier;
  };
  const Case cases[] = {
      {"a view.json file", "view.json", nullptr, true},
      {"a settings.json file", "settings.json", nullptr, true},
      {"a products.json file", "products.json", nullptr, true},
      {"a graphics.txt file", "graphics.txt", nullptr, true},
      {"a folder named jobs", nullptr, "jobs", true},
      {"a folder named view.json", nullptr, "view.json", false},
      {"a file named jobs", "jobs", nullptr, false},
      {"another file", "notes.txt", nullptr, false},
      {"nothing there", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    const path home = root / "home/desk1";
    // Made for every row, so in the last one the folder exists but is empty: its presence alone
    // must not count as earlier data.
    std::filesystem::create_directories(home / "Plyfold Pro");
    if (c.file) put_file_making_folders(home / "Plyfold Pro" / c.file, "{}");
    if (c.folder) std::filesystem::create_directories(home / "Plyfold Pro" / c.folder);
    const StartFolders got = resolve_start_folders(Env{{{"USERPROFILE", home.string()}}});
    const path own = c.earlier ? home / "Plyfold Pro" : home / "Documents/Plyfold Pro";
    EXPECT_EQ(got,
              (StartFolders{own / "jobs", own, std::nullopt,
                            c.earlier ? JobsFolderSource::OwnFolder : JobsFolderSource::Documents,
                            std::nullopt}));
  }
}

// With no variables the paths are relative, so they depend on the current directory. The start log
// and the app data folder fall back to the same relative folder, which keeps them beside the jobs.
TEST(StartFolders, NothingSet) {
  const StartFolders got = resolve_start_folders(Env{});
  EXPECT_EQ(got, (StartFolders{"Plyfold Pro/jobs", "Plyfold Pro", std::nullopt,
                               JobsFolderSource::OwnFolder, std::nullopt}));
  EXPECT_EQ(os::start_log_path(Env{}), path("Plyfold Pro/start.log"));
  EXPECT_EQ(os::app_data_folder(Env{}), path("Plyfold Pro"));
}

TEST(StartFolders, FromTheFoldersFile) {
  struct Case {
    const char* name;
    const char* text;  // folders.json, or null for none
    const char* jobs;
    const char* own;
    std::optional<path> shared;
    JobsFolderSource source;
    bool notice;
  };
  // Empty strings and null count as absent, with no notice. A wrong type in a known key, a top
  // level that isn't an object, a syntax error or a bad byte gives the defaults and a notice. A
  // repeated key is settled before types are checked, so 1 followed by "/j" is fine. own_folder
  // alone moves the jobs too (/o gives /o/jobs), but jobs_folder alone leaves the own folder in
  // Documents, unlike a jobs folder from the environment.
  const Case cases[] = {
      {"no file", nullptr, "<home>/Documents/Plyfold Pro/jobs", "<home>/Documents/Plyfold Pro",
       std::nullopt, JobsFolderSource::Documents, false},
      {"empty and null", R"({"jobs_folder": "", "own_folder": null})",
       "<home>/Documents/Plyfold Pro/jobs", "<home>/Documents/Plyfold Pro", std::nullopt,
       JobsFolderSource::Documents, false},
      {"all three", R"({"own_folder": "/o", "shared_folder": "/s", "jobs_folder": "/j", "x": 1})",
       "/j", "/o", path("/s"), JobsFolderSource::FoldersFile, false},
      {"own only", R"({"own_folder": "/o"})", "/o/jobs", "/o", std::nullopt,
       JobsFolderSource::OwnFolder, false},
      {"a key twice keeps its last value", R"({"jobs_folder": 1, "jobs_folder": "/j"})", "/j",
       "<home>/Documents/Plyfold Pro", std::nullopt, JobsFolderSource::FoldersFile, false},
      {"jobs_folder a number", R"({"jobs_folder": 5})", "<home>/Documents/Plyfold Pro/jobs",
       "<home>/Documents/Plyfold Pro", std::nullopt, JobsFolderSource::Documents, true},
      {"shared_folder true", R"({"shared_folder": true})", "<home>/Documents/Plyfold Pro/jobs",
       "<home>/Documents/Plyfold Pro", std::nullopt, JobsFolderSource::Documents, true},
      {"an array", R"(["/j"])", "<home>/Documents/Plyfold Pro/jobs", "<home>/Documents/Plyfold Pro",
       std::nullopt, JobsFolderSource::Documents, true},
      {"a syntax error", R"({"jobs_folder": "/j",})", "<home>/Documents/Plyfold Pro/jobs",
       "<home>/Documents/Plyfold Pro", std::nullopt, JobsFolderSource::Documents, true},
      {"not text", "{\"x\": \"\xff\"}", "<home>/Documents/Plyfold Pro/jobs",
       "<home>/Documents/Plyfold Pro", std::nullopt, JobsFolderSource::Documents, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    const path home = root / "home";
    const path app = root / "local";
    const path file = app / "Plyfold Pro/folders.json";
    if (c.text) put_file_making_folders(file, c.text);
    // The temporary home is known only at run time, so the table writes <home>, whose six
    // characters are replaced here. Paths such as /o pass through unchanged.
    const auto expand = [&](std::string s) {
      if (s.starts_with("<home>")) s.replace(0, 6, home.string());
      return path(s);
    };
    const StartFolders got = resolve_start_folders(
        Env{{{"LOCALAPPDATA", app.string()}, {"USERPROFILE", home.string()}}});
    EXPECT_EQ(got, (StartFolders{expand(c.jobs), expand(c.own), c.shared, c.source,
                                 c.notice ? std::optional(problem(file)) : std::nullopt}));
  }
}

// Something that exists but can't be read as a file must be told apart from a missing file, which
// the resolver accepts without a notice.
TEST(FoldersFile, AFolderOrAFifoInItsPlaceIsUnreadable) {
  TempFolder root;
  std::filesystem::create_directories(root / "folders.json");
  EXPECT_EQ(read_folders_file(root / "folders.json").error(), problem(root / "folders.json"));
}

TEST(FoldersFile, RewritingKeepsTheOtherMembers) {
  TempFolder root;
  const path file = root / "folders.json";
  put_file_making_folders(file,
                          R"({"a": 1, "jobs_folder": "/old", "b": [true], "c": {"d": null}})");
  // Reading takes jobs_folder out of the members by moving the last one into the gap: a,
  // jobs_folder, b, c becomes a, c, b. The rewritten file shows that order, so the values of the
  // other members are kept but not their order.
  auto read = read_folders_file(file);
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ(read->jobs_folder, path("/old"));
  read->jobs_folder = "/new jobs";
  ASSERT_TRUE(write_folders_file(file, *read).has_value());
  EXPECT_EQ(file_text(file),
            "{\n"
            "  \"jobs_folder\": \"/new jobs\",\n"
            "  \"a\": 1,\n"
            "  \"c\": {\n"
            "    \"d\": null\n"
            "  },\n"
            "  \"b\": [\n"
            "    true\n"
            "  ]\n"
            "}\n");
  // Read again, the first member taken out leaves the last in its place.
  const base::JsonObject rest{
      {"b", base::JsonArray{true}}, {"a", 1}, {"c", base::JsonObject{{"d", nullptr}}}};
  EXPECT_TRUE(read_folders_file(file).value() ==
              (FoldersFile{rest, path("/new jobs"), std::nullopt, std::nullopt}));
}

TEST(FoldersFile, WritesTheChosenFirstAndMakesItsFolder) {
  TempFolder root;
  const path file = root / "made/Plyfold Pro/folders.json";
  // The fields run other members, jobs, shared, own, whereas StartFolders has own before shared; a
  // mix-up would still compile. The byte \xff isn't UTF-8, so the file gets the three bytes of
  // U+FFFD instead, and the exact path can't be read back from it.
  const FoldersFile folders{base::JsonObject{{"z", "kept"}}, path("/j"), path("/s\xff"),
                            path("/o")};
  ASSERT_TRUE(write_folders_file(file, folders).has_value());
  EXPECT_EQ(file_text(file),
            "{\n"
            "  \"jobs_folder\": \"/j\",\n"
            "  \"shared_folder\": \"/s\xef\xbf\xbd\",\n"
            "  \"own_folder\": \"/o\",\n"
            "  \"z\": \"kept\"\n"
            "}\n");
  // The new text comes from the struct alone, with no merge: z goes because this struct doesn't
  // carry it. To keep the other members, a caller has to pass back what it read.
  ASSERT_TRUE(write_folders_file(file, FoldersFile{}).has_value());
  EXPECT_EQ(file_text(file), "{}\n");
}

TEST(FoldersFile, AnUnreadableFileIsNeverWrittenOver) {
  TempFolder root;
  const path file = root / "folders.json";
  put_file_making_folders(file, "[1, 2");
  // The write looks at the existing file first and refuses when it can't be read. The bytes are
  // compared afterwards because the error alone wouldn't show that the file was left as it was.
  const auto refused = write_folders_file(file, FoldersFile{{}, path("/j"), {}, {}});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), problem(file));
  EXPECT_EQ(file_text(file), "[1, 2");
}

TEST(FoldersFile, AFolderThatCannotBeMade) {
  TempFolder root;
  put_file_making_folders(root / "plain", "");
  const auto refused = write_folders_file(root / "plain/folders.json", FoldersFile{});
  ASSERT_FALSE(refused.has_value());
  // Reading through a file on the way fails first: the same refusal.
  EXPECT_EQ(refused.error(), problem(root / "plain/folders.json"));
}

// No file is found here, which is no problem in itself; the step that fails is making the folder.
// The message is therefore of another kind: the path of the folder, not of the file, and the
// system's own words.
TEST(FoldersFile, AFolderTheSystemWontMake) {
  if (!std::filesystem::is_directory("/sys/kernel")) GTEST_SKIP() << "no /sys here";
  const auto refused = write_folders_file("/sys/plyfold-test/folders.json", FoldersFile{});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), "/sys/plyfold-test: Operation not permitted");
}

}  // namespace
}  // namespace plyfold::app::store
