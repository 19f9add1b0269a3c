/*
 * Reads the test switches from an environment into a plain record, and words that record as one
 * line. The process-wide record is built once and then only read, while the existence of the files
 * it names is looked up afresh on each call. A hold-read value ends up either split into its two
 * parts or kept whole as refused, not both.
 */
#include "app/seams/test_switches.hpp"

#include <string_view>
#include <system_error>

namespace plyfold::app::seams {

namespace {

constexpr std::string_view kNodes = "PLYFOLD_TEST_NODES";
constexpr std::string_view kDrop = "PLYFOLD_TEST_DROP";
constexpr std::string_view kHoldRead = "PLYFOLD_TEST_HOLD_READ";
constexpr std::string_view kHoldMove = "PLYFOLD_TEST_HOLD_MOVE";
constexpr std::string_view kHoldToasts = "PLYFOLD_TEST_HOLD_TOASTS";
constexpr std::string_view kFailLayout = "PLYFOLD_TEST_FAIL_LAYOUT";

std::optional<std::filesystem::path> path_switch(const os::Env& env, std::string_view name) {
  const std::optional<std::string> value = env.non_empty(name);
  if (!value) return std::nullopt;
  return std::filesystem::path(*value);
}

}  // namespace

TestSwitches read_test_switches(const os::Env& env) {
  TestSwitches s;
  s.nodes = path_switch(env, kNodes);
  s.drop = path_switch(env, kDrop);
  if (const std::optional<std::string> value = env.non_empty(kHoldRead)) {
    const std::size_t colon = value->find(':');
    // Refuses "a", ":b" and "a:", where one part would be empty.
    if (colon == std::string::npos || colon == 0 || colon + 1 == value->size()) {
      s.hold_read_refused = *value;
    } else {
      // Splits at the first colon only: "a:b:c" gives the name "a" and the file "b:c".
      s.hold_read = ReadHold{value->substr(0, colon), value->substr(colon + 1)};
    }
  }
  s.hold_move = path_switch(env, kHoldMove);
  s.hold_toasts = path_switch(env, kHoldToasts);
  s.fail_layout = path_switch(env, kFailLayout);
  return s;
}

// The language runs a local static's initialiser once even when threads race to it; later changes
// to the environment aren't seen.
const TestSwitches& test_switches() {
  // Never destroyed: detached threads may ask while the process ends.
  static const TestSwitches* const switches =
      new TestSwitches(read_test_switches(os::process_env()));
  return *switches;
}

bool switch_file_exists(const std::optional<std::filesystem::path>& file) {
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing.
  return file && std::filesystem::exists(*file, ec);
}

std::optional<std::string> test_switches_line(const TestSwitches& switches) {
  std::string line;
  const auto name = [&line](std::string_view var, const std::string& value) {
    // The first switch brings the opening words and later ones a comma, so an empty line at the
    // end means nothing was set.
    line += line.empty() ? "Test switches set: " : ", ";
    line += var;
    line += '=';
    line += value;
  };
  if (switches.nodes) name(kNodes, switches.nodes->string());
  if (switches.drop) name(kDrop, switches.drop->string());
  if (switches.hold_read) {
    name(kHoldRead, switches.hold_read->name + ":" + switches.hold_read->release.string());
  }
  if (switches.hold_read_refused) {
    name(kHoldRead, *switches.hold_read_refused);
    line += " (not <job file name>:<file>: no read waits)";
  }
  if (switches.hold_move) {
    name(kHoldMove, switches.hold_move->string());
    // Tested as the line is built; the file may appear later.
    if (!switch_file_exists(switches.hold_move)) {
      line += " (no such file: a move of the jobs folder waits for it)";
    }
  }
  if (switches.hold_toasts) name(kHoldToasts, switches.hold_toasts->string());
  if (switches.fail_layout) name(kFailLayout, switches.fail_layout->string());
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace plyfold::app::seams
