/*
 * Builds the program's paths from environment values by joining text alone; no folder is made or
 * looked for here. The application-data folder is taken from the start log's path, so the two
 * can't drift apart.
 */
#include "app/os/app_folders.hpp"

#include "app/os/path_text.hpp"
#include "app/os/product_name.hpp"

namespace plyfold::app::os {

namespace {

std::filesystem::path app_data_base(const Env& env) {
  if (auto v = env.non_empty("LOCALAPPDATA")) return *v;
  if (auto v = env.non_empty("USERPROFILE")) return *v;
  // A relative value is passed over and HOME is tried next. With HOME=/home/desk alone set, the
  // base is /home/desk/.local/share.
  if (auto v = env.non_empty("XDG_DATA_HOME"); v && v->front() == '/') return *v;
  if (auto v = env.non_empty("HOME")) return std::filesystem::path(*v) / ".local" / "share";
  return {};
}

}  // namespace

std::filesystem::path start_log_path(const Env& env) {
  return app_data_base(env) / std::string(kProductName) / "start.log";
}

std::filesystem::path app_data_folder(const Env& env) {
  return parent_or_empty(start_log_path(env));
}

std::filesystem::path folders_file_path(const std::filesystem::path& app_data) {
  return app_data / "folders.json";
}

std::filesystem::path graphics_txt_path(const std::filesystem::path& own_folder) {
  return own_folder / "graphics.txt";
}

std::optional<std::filesystem::path> home_folder(const Env& env) {
  // USERPROFILE wins even when HOME is also set.
  if (auto v = env.non_empty("USERPROFILE")) return std::filesystem::path(*v);
  if (auto v = env.non_empty("HOME")) return std::filesystem::path(*v);
  return std::nullopt;
}

}  // namespace plyfold::app::os
