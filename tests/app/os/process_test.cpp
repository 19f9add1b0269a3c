/*
 * Starts a small helper program, whose first argument picks what it does, and checks its status,
 * output, environment and end through Process. Two waits are kept apart: wait gives the exit
 * status, while join_output waits up to a limit for the pipes to end. Either can finish without
 * the other, so the tests join before they read the output. The search for a program on a path is
 * checked without starting anything.
 */
#include "app/os/process.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

namespace plyfold::app::os {
namespace {

using namespace std::chrono_literals;

// Leaves all but the program and its arguments at the defaults; a test changes further fields
// before it passes the request on.
SpawnRequest child(std::vector<std::string> args) {
  SpawnRequest r;
  r.program = PLYFOLD_TEST_CHILD;
  r.args = std::move(args);
  return r;
}

Process started(const SpawnRequest& r) {
  auto p = Process::spawn(r);
  EXPECT_TRUE(p.has_value()) << (p ? "" : p.error().text);
  return std::move(*p);
}

TEST(Process, ExitCodesAndSignals) {
  struct Case {
    std::vector<std::string> args;
    ExitStatus want;
    const char* text;
  };
  // 9 and 15 are SIGKILL and SIGTERM. A signal number is kept apart from an exit code by the kind,
  // so the two can't be confused.
  const Case cases[] = {
      {{"exit", "0"}, {ExitStatus::Kind::exited, 0}, "exit code: 0"},
      {{"exit", "3"}, {ExitStatus::Kind::exited, 3}, "exit code: 3"},
      {{"exit", "255"}, {ExitStatus::Kind::exited, 255}, "exit code: 255"},
      {{"signal", "9"}, {ExitStatus::Kind::signaled, 9}, "signal: 9"},
      {{"signal", "15"}, {ExitStatus::Kind::signaled, 15}, "signal: 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    Process p = started(child(c.args));
    const ExitStatus status = p.wait();
    EXPECT_EQ(status, c.want);
    EXPECT_EQ(exit_status_text(status), c.text);
    EXPECT_EQ(status.success(), c.want.code == 0 && c.want.kind == ExitStatus::Kind::exited);
  }
}

TEST(Process, PipesCarryTheBytes) {
  // 200000 bytes are more than a Linux pipe holds by default (65536), so the child can finish only
  // if its output is read while it runs.
  Process p = started(child({"write", "200000", "7"}));
  EXPECT_TRUE(p.join_output(10s));
  EXPECT_EQ(p.wait(), (ExitStatus{ExitStatus::Kind::exited, 0}));
  EXPECT_EQ(p.output(), std::string(200000, 'o'));
  EXPECT_EQ(p.error_output(), std::string(7, 'e'));
}

TEST(Process, KeepsTheLastBytesPastTheCap) {
  // 5000 bytes against a cap of 100 leave 100 and set the truncated mark. Exactly 100 bytes, as in
  // the second request, fill the cap without setting it.
  SpawnRequest r = child({"write", "5000", "0"});
  r.output_cap = 100;
  Process p = started(r);
  EXPECT_TRUE(p.join_output(10s));
  p.wait();
  EXPECT_EQ(p.output(), std::string(100, 'o'));
  EXPECT_TRUE(p.output_truncated());
  SpawnRequest just = child({"write", "100", "0"});
  just.output_cap = 100;
  Process q = started(just);
  EXPECT_TRUE(q.join_output(10s));
  q.wait();
  EXPECT_EQ(q.output(), std::string(100, 'o'));
  EXPECT_FALSE(q.output_truncated()) << "a body the cap holds whole";
}

TEST(Process, EnvironmentLessAndPlusNames) {
  ::setenv("PLYFOLD_PROCESS_TEST_GONE", "here", 1);
  SpawnRequest gone = child({"env", "PLYFOLD_PROCESS_TEST_GONE"});
  gone.env_remove = {"PLYFOLD_PROCESS_TEST_GONE"};
  // Shows that the child inherits the variable by default, so the "(unset)" of the request above
  // is the work of env_remove.
  SpawnRequest kept = child({"env", "PLYFOLD_PROCESS_TEST_GONE"});
  SpawnRequest set = child({"env", "PLYFOLD_PROCESS_TEST_GONE"});
  // Quotes, braces, & and $HOME must come back unchanged, which they wouldn't if a shell read the
  // value on the way.
  set.env_set = {{"PLYFOLD_PROCESS_TEST_GONE", "[{\"renderer\":\"dx12\"}] & $HOME"}};
  for (auto [request, want] : {std::pair{&gone, "(unset)"}, std::pair{&kept, "here"},
                               std::pair{&set, "[{\"renderer\":\"dx12\"}] & $HOME"}}) {
    Process p = started(*request);
    EXPECT_TRUE(p.join_output(10s));
    p.wait();
    EXPECT_EQ(p.output(), want);
  }
  ::unsetenv("PLYFOLD_PROCESS_TEST_GONE");
}

TEST(Process, ArgumentsReachNoShell) {
  // A shell would expand these; the child sees them as they are.
  Process p = started(child({"env", "$(echo x) ; *"}));
  EXPECT_TRUE(p.join_output(10s));
  p.wait();
  // The helper looked up the whole text as the name of one variable, and there is none of that
  // name.
  EXPECT_EQ(p.output(), "(unset)");
}

TEST(Process, TryWaitAndKillTheGroup) {
  Process p = started(child({"sleep", "30000"}));
  // The child is still asleep, so the look at once and the timed wait both come back empty; that
  // means "not ended yet", not an error.
  EXPECT_FALSE(p.try_wait().has_value());
  EXPECT_FALSE(p.wait_for(100ms, 20ms).has_value());
  p.kill();
  // kill only sends the signal; this wait collects the child and shows what ended it.
  EXPECT_EQ(p.wait(), (ExitStatus{ExitStatus::Kind::signaled, SIGKILL}));
  EXPECT_TRUE(p.join_output(5s));
}

TEST(Process, AGrandchildHoldingThePipeCannotStallTheJoin) {
  // The helper exits at once but leaves a grandchild that inherited the pipes, so they stay open
  // after the child itself is gone.
  Process p = started(child({"grandchild", "30000"}));
  EXPECT_EQ(p.wait(), (ExitStatus{ExitStatus::Kind::exited, 0}));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(p.join_output(300ms));  // the grandchild still holds both pipes
  // Far above the 300 ms asked for, so a slow machine doesn't fail the test, yet short enough to
  // catch a join that waits for the grandchild.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  p.kill();  // the group outlives its leader: the grandchild goes too
}

TEST(Process, SpawnFailures) {
  SpawnRequest missing;
  missing.program = "/nonexistent/plyfold-no-such-program";
  const auto p = Process::spawn(missing);
  // A program that can't be run is reported by spawn itself with the errno, not by a child that
  // starts and then exits with a failure code.
  ASSERT_FALSE(p.has_value());
  EXPECT_EQ(p.error().error, ENOENT);
  EXPECT_EQ(p.error().text, "No such file or directory");
}

TEST(Process, FindProgramOnPath) {
  // The relative and the empty folder are passed over, though by custom an empty one means the
  // current folder. The first folder that has the program wins, here /bin before /usr/bin.
  EXPECT_EQ(find_program("sh", "relative:/nonexistent::/bin:/usr/bin").value(),
            std::filesystem::path("/bin/sh"));
  EXPECT_EQ(find_program("plyfold-no-such-program", "/bin:/usr/bin").error().error, ENOENT);
  EXPECT_EQ(find_program("sh", "bin").error().error, ENOENT);  // relative folders are skipped
  // An absolute path is given back as it is, even with nothing to search.
  EXPECT_EQ(find_program("/x/y", "").value(), std::filesystem::path("/x/y"));
  EXPECT_EQ(find_program("", "/bin").error().error, ENOENT);
}

TEST(Process, ReleasedChildrenAreReaped) {
  pid_t pid = 0;
  {
    Process p = started(child({"sleep", "50"}));
    // Read while p still owns the child, since p is gone by the time the id is needed.
    pid = p.pid();
    p.release();
  }
  // The background waiter reaps it; afterwards no child of that id is left.
  for (int i = 0; i < 200 && ::kill(pid, 0) == 0; ++i) ::usleep(10'000);
  // Signal 0 sends nothing and only asks whether the id exists. An ended child that nobody has
  // waited for still counts, so a failure here shows it was reaped. The loop above allows 200 * 10
  // ms, about two seconds, for that.
  EXPECT_NE(::kill(pid, 0), 0);
}

}  // namespace
}  // namespace plyfold::app::os
