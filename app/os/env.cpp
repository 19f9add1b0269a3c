/*
 * Copies the environment into a map once and answers lookups from that copy, with helpers that
 * treat an empty value as unset and fall back to a second name.
 */
#include "app/os/env.hpp"

#include <unistd.h>

namespace plyfold::app::os {

std::optional<std::string> Env::get(std::string_view name) const {
  const auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Env::non_empty(std::string_view name) const {
  auto value = get(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

Env read_process_env() {
  Env env;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const auto eq = text.find('=');
    // The split is at the first "=", so "A=b=c" gives the name A and the value "b=c"; an entry
    // with no "=" or no name is skipped.
    if (eq == std::string_view::npos || eq == 0) continue;
    // The first definition of a name is the one getenv gives.
    env.values.emplace(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
  }
  return env;
}

const Env& process_env() {
  // Never destroyed: detached threads may read it while the process ends.
  static const Env* const env = new Env(read_process_env());
  return *env;
}

std::optional<std::string> env_path_either(const std::optional<std::string>& first,
                                           const std::optional<std::string>& second) {
  if (first && !first->empty()) return first;
  if (second && !second->empty()) return second;
  return std::nullopt;
}

std::optional<std::string> env_either(const Env& env, std::string_view first,
                                      std::string_view second) {
  // With the first variable set to "" and the second to "/j", the answer is "/j"; when both are
  // empty it is none.
  return env_path_either(env.get(first), env.get(second));
}

}  // namespace plyfold::app::os
