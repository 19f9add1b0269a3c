#pragma once
// The switches that the checks of the real window (tests/e2e/) set in the
// environment, each inert unless set (an empty value counts as unset):
//
//   PLYFOLD_TEST_NODES=<file>        the window writes the frame's widget
//                                    nodes to the file after every frame;
//   PLYFOLD_TEST_DROP=<path>         the window gets the path dropped on it
//                                    once, after its first frame;
//   PLYFOLD_TEST_HOLD_READ=<job file name>:<file>
//                                    the jobs list's read of the job file of
//                                    that name waits until the file exists;
//   PLYFOLD_TEST_HOLD_MOVE=<file>    a move of the jobs folder copies only as
//                                    many files as the number the file holds;
//   PLYFOLD_TEST_HOLD_TOASTS=<file>  the job screen's messages stay on show
//                                    while the file exists;
//   PLYFOLD_TEST_FAIL_LAYOUT=<file>  the job screen's carpet layout stops on
//                                    an error while the file exists.
//
// They are read here alone, from the environment the process started with,
// and each place that obeys one asks `test_switches()` for it. Set by
// mistake, one stops the program's own work (a held move waits at its first
// copy for ever), so the program names every switch set in one line on
// standard error as it starts (`test_switches_line`). Nothing here ever sets
// or changes one.
//
// Threads: `test_switches()` is read on first use and never changes
// afterwards, so it is safe on any thread.
#include <filesystem>
#include <optional>
#include <string>

#include "app/os/env.hpp"

namespace plyfold::app::seams {

// PLYFOLD_TEST_HOLD_READ's two parts: the job file's name (up to the first
// colon; the checks' job files have none in their names) and the file
// whose making lets the read go.
struct ReadHold {
  std::string name;
  std::filesystem::path release;

  bool operator==(const ReadHold&) const = default;
};

struct TestSwitches {
  std::optional<std::filesystem::path> nodes;
  std::optional<std::filesystem::path> drop;
  std::optional<ReadHold> hold_read;
  // PLYFOLD_TEST_HOLD_READ as set when it has nothing before or after its
  // first colon: no read is held.
  std::optional<std::string> hold_read_refused;
  std::optional<std::filesystem::path> hold_move;
  std::optional<std::filesystem::path> hold_toasts;
  std::optional<std::filesystem::path> fail_layout;

  bool operator==(const TestSwitches&) const = default;
};

TestSwitches read_test_switches(const os::Env& env);

// The switches of the environment this process started with.
const TestSwitches& test_switches();

// Whether the file a switch names exists now; false while it is unset.
bool switch_file_exists(const std::optional<std::filesystem::path>& file);

// The line naming every switch set, in the order above, each as
// NAME=value. A held move whose file doesn't exist says so (every move of
// the jobs folder waits for it), and so does a held read that holds
// nothing. None when no switch is set. With one switch:
//   Test switches set: PLYFOLD_TEST_HOLD_MOVE=/t/gate (no such file: a move
//   of the jobs folder waits for it)
std::optional<std::string> test_switches_line(const TestSwitches& switches);

}  // namespace plyfold::app::seams
