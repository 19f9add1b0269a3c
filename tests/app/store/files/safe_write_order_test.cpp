// The order in which one save reaches the disk, as the system calls show it
// (strace): each temporary file created exclusively, written, flushed and
// closed; the spare moved into place before the target; the folder flushed
// after both moves.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/store/files/safe_write.hpp"

// Programs have to declare this themselves. It stays at global scope, as inside the namespace it
// would name another variable.
extern char** environ;

namespace plyfold::app::store {
namespace {

using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;

// Carries the folder from StraceOfOneSave to the process it starts. In an ordinary run it is unset
// and OneSave skips itself.
constexpr const char* one_save_folder = "PLYFOLD_TEST_ONE_SAVE";

// Run alone, under strace, by the test below.
TEST(SafeWriteOrder, OneSave) {
  const char* folder = std::getenv(one_save_folder);
  if (folder == nullptr) GTEST_SKIP() << "run by SafeWriteOrder.StraceOfOneSave";
  const std::filesystem::path target = std::filesystem::path(folder) / "job.json";
  EXPECT_EQ(safe_write_file(os::real_file_ops(), target, "new", "old", true, true),
            WriteOutcome::done(true));
}

struct Call {
  std::string name;  // openat, write, ...
  std::string args;
  // The first word after " = ": the descriptor for an openat that worked, "-1" for a call that
  // failed.
  std::string result;
};

// Turns `71 openat(AT_FDCWD, "/t/a", O_RDONLY) = 3` into the name openat, the text between the
// brackets and the result 3. Lines without that shape are passed over, and a trace that can't be
// read gives no calls.
std::vector<Call> read_trace(const std::filesystem::path& path) {
  std::vector<Call> out;
  const std::string text = file_bytes(path).value_or("");
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    // "<pid> name(args) = result"
    const std::size_t space = line.find(' ');
    if (space != std::string::npos &&
        line.substr(0, space).find_first_not_of("0123456789") == std::string::npos) {
      line = line.substr(line.find_first_not_of(' ', space));
    }
    // strace pads the space before " = ".
    const std::size_t open = line.find('(');
    // The last " = " is taken because written data may contain one too. The bracket is then sought
    // backwards from there, which keeps out the bracketed error text that follows a failed result.
    const std::size_t eq = line.rfind(" = ");
    if (open == std::string::npos || eq == std::string::npos) continue;
    const std::size_t close = line.rfind(')', eq);
    if (close == std::string::npos || close < open) continue;
    std::string result = line.substr(eq + 3);
    result = result.substr(0, result.find(' '));
    out.push_back({line.substr(0, open), line.substr(open + 1, close - open - 1), result});
  }
  return out;
}

// Starts this same test program again under strace, with only OneSave selected, and then compares
// the positions of the calls in the trace.
TEST(SafeWriteOrder, StraceOfOneSave) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace isn't installed";
  TempFolder dir;
  put_file(dir / "job.json", "old");
  const std::string trace = (dir / "trace").native();
  // The link is resolved here, since /proc/self/exe handed on as it is would mean whichever
  // process opens it.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").native();
  std::vector<std::string> args = {
      "/usr/bin/strace",
      "-f",
      "-qq",
      "-o",
      trace,
      "-e",
      "trace=openat,write,fsync,close,rename,renameat,renameat2,link,linkat,unlink,unlinkat",
      self,
      "--gtest_filter=SafeWriteOrder.OneSave",
      "--gtest_brief=1"};
  // These pointers lead into the strings of `args`, so that vector must not change until the
  // process has started. The list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The leak checker can't run under a tracer.
  std::vector<std::string> env_text = {std::string(one_save_folder) + "=" + dir.path().native(),
                                       "ASAN_OPTIONS=detect_leaks=0"};
  // Leaves out the test runner's own GTEST_ settings, which could alter what the second run does,
  // and any ASAN_OPTIONS that would compete with the one set above.
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view v(*e);
    if (!v.starts_with("GTEST_") && !v.starts_with("ASAN_OPTIONS=")) env_text.emplace_back(v);
  }
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // A skipped test also exits with 0, so the contents are what prove that the save took place.
  ASSERT_EQ(file_bytes(dir / "job.json"), "new");
  ASSERT_EQ(file_bytes(dir / "job.json.bak"), "old");

  const std::vector<Call> calls = read_trace(trace);
  const std::string folder = dir.path().native();
  // Index of the first call after `from` that matches.
  const auto find = [&](std::size_t from, auto&& match) -> std::size_t {
    for (std::size_t i = from; i < calls.size(); ++i) {
      if (match(calls[i])) return i;
    }
    // A miss gives an index past every call, so comparing with calls.size() tells whether
    // something was found. The search includes `from` itself.
    return calls.size();
  };
  // The comma keeps descriptor 3 from matching 30. The inner lambda copies the name and descriptor
  // because it outlives this call.
  const auto fd_call = [&](std::string_view name, const std::string& fd) {
    return [=](const Call& c) { return c.name == name && c.args.starts_with(fd + ","); };
  };
  const auto fd_only = [&](std::string_view name, const std::string& fd) {
    return [=](const Call& c) { return c.name == name && c.args == fd; };
  };

  struct Temp {
    std::size_t open, write, fsync, close;
    std::string path;
  };
  // The spare's temporary name also begins with "job.json.", so the two are told apart by whether
  // "job.json.bak." occurs.
  const auto temp_of = [&](bool of_spare) -> Temp {
    const std::string start = of_spare ? "job.json.bak." : "job.json.";
    const std::size_t open = find(0, [&](const Call& c) {
      return c.name == "openat" && c.args.find("\"" + folder + "/" + start) != std::string::npos &&
             (c.args.find("job.json.bak.") != std::string::npos) == of_spare &&
             c.args.find(".saving\"") != std::string::npos &&
             c.args.find("O_EXCL") != std::string::npos;
    });
    if (open == calls.size()) return {open, open, open, open, ""};
    const std::string fd = calls[open].result;
    const std::size_t q = calls[open].args.find('"');
    const std::string path =
        calls[open].args.substr(q + 1, calls[open].args.find('"', q + 1) - q - 1);
    // Descriptor numbers are used again after a close, so the searches start at this file's own
    // open.
    const std::size_t write = find(open, fd_call("write", fd));
    const std::size_t fsync = find(open, fd_only("fsync", fd));
    const std::size_t close = find(open, fd_only("close", fd));
    return {open, write, fsync, close, path};
  };
  const Temp main = temp_of(false);
  const Temp spare = temp_of(true);
  ASSERT_LT(main.open, calls.size());
  ASSERT_LT(spare.open, calls.size());
  for (const Temp& t : {main, spare}) {
    SCOPED_TRACE(t.path);
    // The four comparisons form a chain, so a missing step fails one of them too: its index would
    // be calls.size().
    EXPECT_LT(t.open, t.write);
    EXPECT_LT(t.write, t.fsync);
    EXPECT_LT(t.fsync, t.close);
    EXPECT_LT(t.close, calls.size());
  }
  // The quotes are part of the match; without them "job.json" would also match "job.json.bak".
  const auto rename_of = [&](const std::string& from, const std::string& to) {
    return find(0, [&](const Call& c) {
      return (c.name == "rename" || c.name == "renameat" || c.name == "renameat2") &&
             c.args.find("\"" + from + "\"") != std::string::npos &&
             c.args.find("\"" + to + "\"") != std::string::npos;
    });
  };
  const std::size_t spare_moved = rename_of(spare.path, folder + "/job.json.bak");
  const std::size_t main_moved = rename_of(main.path, folder + "/job.json");
  EXPECT_LT(spare.fsync, spare_moved);
  // If the target moved first, a stop between the two moves would leave the new file with no spare
  // of the old one.
  EXPECT_LT(spare_moved, main_moved);
  EXPECT_LT(main.close, main_moved);
  ASSERT_LT(main_moved, calls.size());
  // Starting at the target's move, which comes after the spare's, means that the flush found here
  // follows both. The quoted folder path doesn't match files inside it.
  const std::size_t folder_open = find(main_moved, [&](const Call& c) {
    return c.name == "openat" && c.args.find("\"" + folder + "\"") != std::string::npos &&
           c.args.find("O_DIRECTORY") != std::string::npos;
  });
  ASSERT_LT(folder_open, calls.size());
  EXPECT_LT(find(folder_open, fd_only("fsync", calls[folder_open].result)), calls.size());
}

}  // namespace
}  // namespace plyfold::app::store
