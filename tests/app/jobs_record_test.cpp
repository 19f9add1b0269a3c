// folders.json as the one record of where the jobs are: every window's
// change of it is made on what the file holds at that instant, the folders
// of jobs left behind are compared as folders, and the mover's lock is
// never mistaken for a mover.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_frame.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/home_host/folders_follow.hpp"
#include "app/home_host/jobs_move_run.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/os/fork_alone.hpp"
#include "app/shop/jobs_folder_move.hpp"
#include "app/shop/move_record.hpp"
#include "app/store/files/folders_file.hpp"
#include "app_harness.hpp"
#include "move_window.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using os::testing::file_text;
using os::testing::put_file_making_folders;

// Across disks, and one file that can't be copied: it stays in the old
// folder, which the move leaves behind.
class CopiesAllBut final : public shop::FolderOps {
 public:
  explicit CopiesAllBut(std::string kept) : kept_(std::move(kept)) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    if (from.filename() == kept_) return std::unexpected(os::SysError{EACCES});
    return FolderOps::copy_file(from, to);
  }

 private:
  std::string kept_;
};

class JobsRecord : public AppTest {
 protected:
  JobsRecord() { dress(app); }

  // What the start gives every window, and a move that runs in place (and
  // leaves the file named by `kept` behind).
  void dress(App& a) {
    dress_moving_window(a, temp.path());
    a.move_jobs = [this](const fs::path& from, const fs::path& to,
                         const std::optional<fs::path>& store, shop::MoveProgress& progress) {
      CopiesAllBut ops(kept);
      return shop::move_jobs_folder(from, to, store, ops, &progress);
    };
  }
  App window(const fs::path& jobs) {
    App w = make_app(jobs);
    dress(w);
    return w;
  }
  void frame(App& a) {
    ui.frame([&](ui::FrameContext& ctx) { app_update(a, ctx); });
  }
  static void put_jobs_in(const fs::path& folder, const std::vector<std::string>& stems) {
    for (const std::string& stem : stems) {
      put_file_making_folders(folder / (stem + ".json"), job_text(stem));
    }
  }
  static std::map<std::string, int> listed(const App& a) {
    std::map<std::string, int> names;
    for (const store::JobListEntry& e : a.jobs_list) ++names[e.path.filename().native()];
    return names;
  }
  static std::map<std::string, int> once(const std::vector<std::string>& stems) {
    std::map<std::string, int> names;
    for (const std::string& stem : stems) names[stem + ".json"] = 1;
    return names;
  }
  store::FoldersFile folders() const { return store::read_folders_file(*app.folders_file).value(); }
  // The paths folders.json's "jobs_left_in" holds, as written.
  std::vector<std::string> left_in_as_written() const {
    std::vector<std::string> out;
    for (const base::JsonMember& m : folders().rest) {
      if (m.key != "jobs_left_in" || !m.value.if_array()) continue;
      for (const base::JsonValue& v : *m.value.if_array()) {
        if (v.if_string()) out.push_back(*v.if_string());
      }
    }
    return out;
  }
  // Runs `body` in a second process, a window of its own, and waits for
  // it; whether it ended well.
  static bool in_another_process(const std::function<bool()>& body) {
    const pid_t pid = os::testing::fork_alone();
    if (pid == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }

  std::string kept;  // the name a move can't copy, if any
};

// One window gives up a move whose new folder is away, while another,
// in the same frame, takes "Just look there" to a third folder: the folder
// the move reached stays recorded, and its jobs are listed once it is back.
TEST_F(JobsRecord, AGiveUpAndALookInOneFrameBothKeepWhatTheyWrite) {
  const fs::path old = app.jobs_folder;
  put_jobs_in(old, {"a", "b"});
  const fs::path drive = temp.path() / "drive" / "Jobs";
  put_jobs_in(drive, {"c"});
  store::FoldersFile f;
  f.jobs_folder = old;
  shop::set_recorded_move(f, drive);
  ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
  const fs::path away = temp.path() / "drive away";
  fs::rename(temp.path() / "drive", away);

  frame(app);  // this window knows the move, which can't go on now
  ASSERT_EQ(app.unfinished_move_to, drive);
  ASSERT_TRUE(in_another_process([&] {
    App other = window(old);
    ui.frame([&](ui::FrameContext& ctx) { give_up_recorded_move(other, ctx, drive); });
    return !shop::recorded_move(store::read_folders_file(*other.folders_file).value());
  }));
  const fs::path look = temp.path() / "look";
  ui.frame([&](ui::FrameContext& ctx) { just_look_there(app, ctx, look); });

  const store::FoldersFile now = folders();
  EXPECT_EQ(now.jobs_folder, look);
  EXPECT_FALSE(shop::recorded_move(now));
  EXPECT_EQ(shop::jobs_left_in(now), std::vector<fs::path>{drive});
  fs::rename(away, temp.path() / "drive");
  App next = window(look);
  frame(next);
  EXPECT_EQ(listed(next), once({"c"}));
}

// "jobs_left_in" as folders.json may hold it: each folder of jobs left
// behind is listed once, however it is written, and the jobs folder itself
// is never one of them; the file is written tidy.
TEST_F(JobsRecord, FoldersOfJobsLeftBehindAreComparedAsFolders) {
  const fs::path jobs = app.jobs_folder;
  put_jobs_in(jobs, {"a", "b"});
  const fs::path left = temp.path() / "left";
  put_jobs_in(left, {"l"});
  fs::create_directory_symlink(left, temp.path() / "road");
  struct Case {
    std::string name;
    std::vector<std::string> written;
    std::map<std::string, int> shown;
    std::vector<std::string> kept;
  };
  const std::map<std::string, int> with_left = {{"a.json", 1}, {"b.json", 1}, {"l.json", 1}};
  const Case cases[] = {
      {"a trailing slash", {left.native(), left.native() + "/"}, with_left, {left.native()}},
      {"dots",
       {left.native(), (temp.path() / "x" / ".." / "left" / ".").native()},
       with_left,
       {left.native()}},
      {"another road",
       {left.native(), (temp.path() / "road").native()},
       with_left,
       {left.native()}},
      {"the jobs folder", {jobs.native()}, once({"a", "b"}), {}},
      {"the jobs folder with a slash",
       {left.native(), jobs.native() + "/"},
       with_left,
       {left.native()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store::FoldersFile f;
    f.jobs_folder = jobs;
    base::JsonArray list;
    for (const std::string& w : c.written) list.push_back(base::JsonValue(w));
    f.rest.push_back({"jobs_left_in", base::JsonValue(std::move(list))});
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
    App next = window(jobs);
    frame(next);
    EXPECT_EQ(listed(next), c.shown);
    EXPECT_EQ(left_in_as_written(), c.kept);
    read_jobs_list_again(next);
    EXPECT_EQ(listed(next), c.shown);
  }
}

// Jobs moved from A to B, one left behind in A, then moved back from B to
// A: A is the jobs folder again, never a folder of jobs left behind, and
// every job is listed once.
TEST_F(JobsRecord, JobsMovedBackToTheFolderTheyLeftAreListedOnce) {
  const fs::path a = app.jobs_folder;
  put_jobs_in(a, {"a", "b", "c"});
  const fs::path b = temp.path() / "b";
  frame(app);
  kept = "a.json";
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, b); });
  ASSERT_EQ(app.jobs_folder, b);
  ASSERT_EQ(left_in_as_written(), std::vector<std::string>{a.native()});
  kept.clear();
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, a); });
  ASSERT_EQ(app.jobs_folder, a);
  EXPECT_TRUE(left_in_as_written().empty());
  EXPECT_EQ(listed(app), once({"a", "b", "c"}));
  App next = window(a);
  frame(next);
  EXPECT_EQ(listed(next), once({"a", "b", "c"}));
  EXPECT_TRUE(left_in_as_written().empty());
}

// A move refused because another window chose a folder meanwhile says
// what that window did: moved the jobs there, or only looked there.
TEST_F(JobsRecord, AMoveRefusedForAnotherWindowsChoiceSaysWhatThatWindowDid) {
  for (const bool other_moves : {true, false}) {
    SCOPED_TRACE(other_moves ? "the other window moved" : "the other window looked");
    const fs::path home = temp.path() / (other_moves ? "moves" : "looks");
    fs::remove(*app.folders_file);
    const fs::path old = home / "jobs";
    put_jobs_in(old, {"a", "b"});
    const fs::path there = home / "there";
    App mine = window(old);
    frame(mine);
    ASSERT_TRUE(in_another_process([&] {
      App other = window(old);
      frame(other);
      ui.frame([&](ui::FrameContext& ctx) {
        if (other_moves) {
          move_jobs_there(other, ctx, there);
        } else {
          just_look_there(other, ctx, there);
        }
      });
      return other.jobs_folder == there;
    }));
    ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(mine, ctx, home / "mine"); });
    const std::string opening = "Nothing was moved: another window of Plyfold Pro ";
    EXPECT_EQ(mine.jobs_message,
              other_moves
                  ? opening + "moved the jobs to " + there.native() + " meanwhile."
                  : opening + "chose " + there.native() +
                        " as the jobs folder meanwhile. The jobs stay in " + old.native() + ".");
    EXPECT_EQ(mine.jobs_folder, there);
    EXPECT_EQ(folders().jobs_folder, there);
    EXPECT_FALSE(fs::exists(home / "mine"));
  }
}

// What stands at the mover's lock's name keeps it from being taken: it is
// said as such, with its path and what to do, never taken for a window
// that moves: a move chosen now is refused with it, and a start with a
// move cut off says it and waits for nothing.
TEST_F(JobsRecord, AMoversLockThatCantBeTakenIsSaidAsSuchAndWaitsForNothing) {
  const fs::path lock = *app.app_data_folder / "jobs-mover.lock";
  struct Case {
    std::string name;
    std::function<void()> put;
    std::string stands;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directory(lock); }, "a folder"},
      {"a link to nothing", [&] { fs::create_symlink(temp.path() / "nowhere" / "lock", lock); },
       "a symbolic link"},
      {"a link to a name that isn't there",
       [&] { fs::create_symlink(temp.path() / "lock target", lock); }, "a symbolic link"},
  };
  const std::string why = "the lock of a jobs folder move can't be taken, as ";
  const std::string fix = " stands at its name (" + lock.native() +
                          "). Take that away (Plyfold Pro makes only a file there), then ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path home = temp.path() / (c.name + " home");
    const fs::path old = home / "jobs";
    put_jobs_in(old, {"a", "b"});
    fs::remove(*app.folders_file);
    fs::remove(lock);
    c.put();
    const fs::path chosen = home / "new";
    {
      App w = window(old);
      frame(w);
      ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(w, ctx, chosen); });
      EXPECT_EQ(w.jobs_message, "Nothing was moved: " + why + c.stands + fix +
                                    "choose again. The jobs folder is still " + old.native() + ".");
      EXPECT_EQ(w.jobs_folder, old);
      EXPECT_FALSE(shop::recorded_move(folders()));
      EXPECT_FALSE(fs::exists(chosen));
      EXPECT_FALSE(fs::exists(temp.path() / "lock target")) << "nothing made through the link";
    }
    // A move cut off after one job, its mover gone.
    put_jobs_in(chosen, {"b"});
    fs::remove(old / "b.json");
    store::FoldersFile f;
    f.jobs_folder = old;
    shop::record_move(f, {chosen, os::folder_id(chosen), shop::MoverProcess{2147483000, 1, ""}});
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
    App start = window(old);
    frame(start);
    EXPECT_FALSE(start.waiting_for_mover);
    EXPECT_EQ(start.jobs_message,
              "The last move of the jobs folder didn't finish, and it can't go on now: " + why +
                  c.stands + fix +
                  "start Plyfold Pro again. The jobs of both folders are listed meanwhile.");
    EXPECT_EQ(listed(start), once({"a", "b"}));
    EXPECT_EQ(shop::recorded_move_to(folders()), chosen) << "kept for a start that can move";
    // Once it is taken away, the next start carries the move on.
    fs::remove(lock);
    App later = window(old);
    frame(later);
    EXPECT_EQ(later.jobs_folder, chosen);
    EXPECT_EQ(listed(later), once({"a", "b"}));
  }
}

}  // namespace
}  // namespace plyfold::app::test
