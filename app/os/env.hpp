#pragma once
// A snapshot of the process environment, taken once, through which every
// variable the program reads is read. Tests build one by hand.
//
// Values are bytes as the system holds them; a value that is not UTF-8 is
// still a path. The product-named variable of a pair is read first, and
// the code-named one only when the first is unset or empty: set but empty
// counts as unset.
//
// `process_env()` is read on first use and never changes afterwards, so it
// is safe on any thread; the program never changes its own environment.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::os {

struct Env {
  std::map<std::string, std::string, std::less<>> values;

  // The value as set, empty ones included; none when unset.
  std::optional<std::string> get(std::string_view name) const;
  // The value when set and not empty.
  std::optional<std::string> non_empty(std::string_view name) const;
};

// The environment this process started with.
const Env& process_env();
// A snapshot of the current environment, for a test that must read it.
Env read_process_env();

// Of two optional values, the first that is set and not empty.
std::optional<std::string> env_path_either(const std::optional<std::string>& first,
                                           const std::optional<std::string>& second);
// The pair rule over names: PLYFOLD_<x> first, LATHWORK_<x> second.
std::optional<std::string> env_either(const Env& env, std::string_view first,
                                      std::string_view second);

// The variable pairs the program reads.
inline constexpr std::string_view kJobsVar = "PLYFOLD_JOBS";
inline constexpr std::string_view kJobsVarOld = "LATHWORK_JOBS";
inline constexpr std::string_view kRendererVar = "PLYFOLD_RENDERER";
inline constexpr std::string_view kRendererVarOld = "LATHWORK_RENDERER";
inline constexpr std::string_view kTriedVar = "PLYFOLD_TRIED";
inline constexpr std::string_view kTriedVarOld = "LATHWORK_TRIED";

}  // namespace plyfold::app::os
