#include "app/os/env.hpp"

extern char** environ;

namespace plyfold::app::os {

Env Env::from_process() {
  Env env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const auto eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    env.values.emplace(std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1)));
  }
  return env;
}

std::optional<std::string> Env::value(std::string_view name) const {
  const auto it = values.find(name);
  if (it == values.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Env::product_value(std::string_view name) const {
  if (auto v = value("PLYFOLD_" + std::string(name))) return v;
  return value("LATHWORK_" + std::string(name));
}

}  // namespace plyfold::app::os
