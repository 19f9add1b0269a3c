#pragma once
// The process environment as one value, read once at start and passed to
// whatever needs a variable; tests fill it by hand. Values are bytes, kept
// as they are (a path that isn't UTF-8 still names its folder). A variable
// set to an empty text counts as not set.
//
// Threads: a plain value; `from_process` reads the environment, which
// nothing in the program changes.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::os {

struct Env {
  std::map<std::string, std::string, std::less<>> values;

  static Env from_process();

  // The variable's value when it is set and not empty.
  std::optional<std::string> value(std::string_view name) const;
  // PLYFOLD_<name>, else LATHWORK_<name>, the first that is set and not
  // empty.
  std::optional<std::string> product_value(std::string_view name) const;
};

}  // namespace plyfold::app::os
