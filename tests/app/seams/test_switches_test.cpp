/*
 * Checks how the test switches are read from an environment, how the start's line reports them and
 * when a switch that names a file holds. Each environment is built by hand and passed in, so no
 * variable of the test process has to be set or put back. The line is made from the switches as
 * read, so a value refused in reading still has to reach it.
 */
#include "app/seams/test_switches.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::seams {
namespace {

TEST(TestSwitches, ReadFromTheEnvironment) {
  // PLYFOLD_JOBS is no test switch and must leave no trace. The whole struct is compared below, so
  // a path put in the wrong field fails too.
  const os::Env env{{{"PLYFOLD_TEST_NODES", "/t/nodes.txt"},
                     {"PLYFOLD_TEST_DROP", "/t/sheet.png"},
                     {"PLYFOLD_TEST_HOLD_READ", "big.json:/t/go:now"},
                     {"PLYFOLD_TEST_HOLD_MOVE", "/t/gate"},
                     {"PLYFOLD_TEST_HOLD_TOASTS", "/t/hold"},
                     {"PLYFOLD_TEST_FAIL_LAYOUT", "/t/fail"},
                     {"PLYFOLD_JOBS", "/t/jobs"}}};
  TestSwitches want;
  want.nodes = "/t/nodes.txt";
  want.drop = "/t/sheet.png";
  want.hold_read = ReadHold{"big.json", "/t/go:now"};  // the name ends at the first colon
  want.hold_move = "/t/gate";
  want.hold_toasts = "/t/hold";
  want.fail_layout = "/t/fail";
  EXPECT_EQ(read_test_switches(env), want);
  // Unset and empty alike leave every switch off.
  EXPECT_EQ(read_test_switches(os::Env{}), TestSwitches{});
  EXPECT_EQ(read_test_switches(os::Env{{{"PLYFOLD_TEST_HOLD_MOVE", ""},
                                        {"PLYFOLD_TEST_NODES", ""},
                                        {"PLYFOLD_TEST_HOLD_READ", ""}}}),
            TestSwitches{});
}

TEST(TestSwitches, AHeldReadWithoutBothPartsHoldsNothing) {
  // No colon at all, no name before it, no file after it.
  for (const std::string_view value : {"big.json", ":/t/go", "big.json:"}) {
    SCOPED_TRACE(value);
    const TestSwitches s =
        read_test_switches(os::Env{{{"PLYFOLD_TEST_HOLD_READ", std::string(value)}}});
    EXPECT_EQ(s.hold_read, std::nullopt);
    // The refused text is kept beside the empty hold so that the start's line can show it and say
    // that no read waits.
    EXPECT_EQ(s.hold_read_refused, std::string(value));
  }
}

// The start's line from a given environment, over a folder where the held
// move's count file is made or not.
TEST(TestSwitches, TheStartLineNamesEverySwitchSet) {
  const os::testing::TempFolder tmp;
  const std::string gate = (tmp / "gate").string();
  const std::string missing = (tmp / "no gate").string();
  // Made before the cases run, because the note about a missing file depends on what is on disk.
  // The two paths differ in just that.
  os::testing::put_file(tmp / "gate", "0");
  struct Case {
    std::string_view name;
    os::Env env;
    // Empty when no switch is set: there is then no line, which is not the same as an empty one.
    std::optional<std::string> want;
  };
  // The last case lists the variables backwards, and the line must still run from the node log to
  // the failed layout, so its order doesn't come from the environment.
  const Case cases[] = {
      {"none set", os::Env{{{"PLYFOLD_JOBS", "/t/jobs"}, {"PLYFOLD_TEST_NODES", ""}}},
       std::nullopt},
      {"the node log alone", os::Env{{{"PLYFOLD_TEST_NODES", "/t/nodes.txt"}}},
       "Test switches set: PLYFOLD_TEST_NODES=/t/nodes.txt"},
      {"a held move whose count file is there", os::Env{{{"PLYFOLD_TEST_HOLD_MOVE", gate}}},
       "Test switches set: PLYFOLD_TEST_HOLD_MOVE=" + gate},
      {"a held move whose count file is missing", os::Env{{{"PLYFOLD_TEST_HOLD_MOVE", missing}}},
       "Test switches set: PLYFOLD_TEST_HOLD_MOVE=" + missing +
           " (no such file: a move of the jobs folder waits for it)"},
      {"a held read that holds nothing", os::Env{{{"PLYFOLD_TEST_HOLD_READ", "big.json"}}},
       "Test switches set: PLYFOLD_TEST_HOLD_READ=big.json (not <job file name>:<file>: no read "
       "waits)"},
      {"all six, in their order",
       os::Env{{{"PLYFOLD_TEST_FAIL_LAYOUT", "/t/fail"},
                {"PLYFOLD_TEST_HOLD_TOASTS", "/t/hold"},
                {"PLYFOLD_TEST_HOLD_MOVE", missing},
                {"PLYFOLD_TEST_HOLD_READ", "big.json:/t/go"},
                {"PLYFOLD_TEST_DROP", "/t/sheet.png"},
                {"PLYFOLD_TEST_NODES", "/t/nodes.txt"}}},
       "Test switches set: PLYFOLD_TEST_NODES=/t/nodes.txt, PLYFOLD_TEST_DROP=/t/sheet.png, "
       "PLYFOLD_TEST_HOLD_READ=big.json:/t/go, PLYFOLD_TEST_HOLD_MOVE=" +
           missing +
           " (no such file: a move of the jobs folder waits for it), "
           "PLYFOLD_TEST_HOLD_TOASTS=/t/hold, PLYFOLD_TEST_FAIL_LAYOUT=/t/fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test_switches_line(read_test_switches(c.env)), c.want);
  }
}

TEST(TestSwitches, AFileSwitchHoldsWhileItsFileExists) {
  const os::testing::TempFolder tmp;
  EXPECT_FALSE(switch_file_exists(std::nullopt));
  // The same path is asked about before and after the file is made, so an answer remembered from
  // the first call would fail.
  EXPECT_FALSE(switch_file_exists(tmp / "hold"));
  // An empty file is enough: that it exists counts, not what it holds.
  os::testing::put_file(tmp / "hold", "");
  EXPECT_TRUE(switch_file_exists(tmp / "hold"));
}

}  // namespace
}  // namespace plyfold::app::seams
