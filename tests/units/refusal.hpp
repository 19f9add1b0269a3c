#pragma once
// The refusal a reader of typed text is expected to give, for the tables
// of cases of the units' readers.
#include <expected>
#include <string>
#include <utility>

namespace plyfold::units {

inline std::unexpected<std::string> msg(std::string m) { return std::unexpected(std::move(m)); }

}  // namespace plyfold::units
