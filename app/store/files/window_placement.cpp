/*
 * Keeps one small JSON file per jobs folder that tells where the window stood. placement_file
 * derives both the file's path and the folder text to be stored in it; saving writes that text,
 * and reading hands back a placement only when the stored text equals the caller's. So the same
 * PlacementFile should serve both ways. Whether a placement is fit for use is a separate question,
 * which placement_refused answers after reading.
 */
#include "app/store/files/window_placement.hpp"

#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

#include "base/hash.hpp"
#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace plyfold::app::store {
inline namespace files {

namespace {

// Bounds every number that is read, which also makes the later casts to 32 bits lossless.
constexpr std::int64_t position_limit = 100000;

// Gives the first member with that key, or null. The pointer leads into the object and is valid
// only while that object lives unchanged.
const base::JsonValue* member(const base::JsonObject& object, std::string_view key) {
  for (const base::JsonMember& m : object) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

// A whole number from `low` to `high`, written without fraction or exponent.
std::optional<std::int64_t> whole(const base::JsonObject& object, std::string_view key,
                                  std::int64_t low, std::int64_t high) {
  const base::JsonValue* v = member(object, key);
  if (v == nullptr) return std::nullopt;
  std::int64_t n = 0;
  if (const std::uint64_t* u = v->if_unsigned()) {
    // Compared as unsigned before the cast, since a value above the signed 64-bit range would not
    // survive it. This relies on `high` not being negative, which holds for the calls here.
    if (*u > static_cast<std::uint64_t>(high)) return std::nullopt;
    n = static_cast<std::int64_t>(*u);
  } else if (const std::int64_t* neg = v->if_negative()) {
    n = *neg;
  } else {
    return std::nullopt;
  }
  // Checks the lower bound for both kinds of number: -5 passes as an x, but fails as a width,
  // where `low` is 1.
  if (n < low || n > high) return std::nullopt;
  return n;
}

}  // namespace

PlacementFile placement_file(const std::filesystem::path& app_data,
                             const std::filesystem::path& jobs_folder) {
  std::error_code ec;
  // Makes a relative path and its absolute form share one file. The path isn't normalised, so
  // "/a/../jobs" and "/jobs" count as two folders. If the working directory can't be had, the path
  // is used as given.
  std::filesystem::path absolute = std::filesystem::absolute(jobs_folder, ec);
  if (ec) absolute = jobs_folder;
  PlacementFile file;
  file.jobs_text = absolute.string();
  // Eight hex digits can be the same for two folders, which is why the whole folder text is stored
  // in the file and compared on reading.
  file.path = app_data / ("window-" + base::fnv1a_hex(file.jobs_text).substr(0, 8) + ".json");
  return file;
}

std::optional<WindowPlacement> read_window_placement(const std::filesystem::path& path,
                                                     const std::string& jobs_text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  const auto value = base::parse_json(text);
  if (!value) return std::nullopt;
  const base::JsonObject* object = value->if_object();
  if (object == nullptr) return std::nullopt;
  const base::JsonValue* jobs = member(*object, "jobs_folder");
  if (jobs == nullptr || jobs->if_string() == nullptr || *jobs->if_string() != jobs_text) {
    return std::nullopt;
  }
  const base::JsonValue* maximized = member(*object, "maximized");
  if (maximized == nullptr || maximized->if_bool() == nullptr) return std::nullopt;
  const auto x = whole(*object, "x", -position_limit, position_limit);
  const auto y = whole(*object, "y", -position_limit, position_limit);
  const auto width = whole(*object, "width", 1, position_limit);
  const auto height = whole(*object, "height", 1, position_limit);
  const auto screen_width = whole(*object, "screen_width", 1, position_limit);
  const auto screen_height = whole(*object, "screen_height", 1, position_limit);
  // One bad or missing number discards the whole placement; no member is replaced by a default.
  if (!x || !y || !width || !height || !screen_width || !screen_height) return std::nullopt;
  WindowPlacement p;
  p.x = static_cast<std::int32_t>(*x);
  p.y = static_cast<std::int32_t>(*y);
  p.width = static_cast<std::uint32_t>(*width);
  p.height = static_cast<std::uint32_t>(*height);
  p.screen_width = static_cast<std::uint32_t>(*screen_width);
  p.screen_height = static_cast<std::uint32_t>(*screen_height);
  p.maximized = *maximized->if_bool();
  return p;
}

// The keys must stay the same as those that read_window_placement asks for, since it requires each
// of them: renaming one here alone would make every saved file count as no placement.
std::string window_placement_text(const std::string& jobs_text, const WindowPlacement& p) {
  base::JsonObject object;
  object.push_back({"jobs_folder", base::JsonValue(jobs_text)});
  object.push_back({"x", base::JsonValue(static_cast<std::int64_t>(p.x))});
  object.push_back({"y", base::JsonValue(static_cast<std::int64_t>(p.y))});
  object.push_back({"width", base::JsonValue(static_cast<std::uint64_t>(p.width))});
  object.push_back({"height", base::JsonValue(static_cast<std::uint64_t>(p.height))});
  object.push_back({"maximized", base::JsonValue(p.maximized)});
  object.push_back({"screen_width", base::JsonValue(static_cast<std::uint64_t>(p.screen_width))});
  object.push_back({"screen_height", base::JsonValue(static_cast<std::uint64_t>(p.screen_height))});
  return base::json_to_pretty_document(base::JsonValue(std::move(object)));
}

bool placement_refused(const WindowPlacement& p) {
  // The limits themselves pass: 760 × 520 is accepted, and so is a window exactly as large as its
  // screen. 1000 × 800 on a 1366 × 768 screen is refused for its height.
  return p.width < 760 || p.height < 520 || p.height > p.screen_height || p.width > p.screen_width;
}

bool save_window_placement(const PlacementFile& file, const WindowPlacement& placement) {
  const std::filesystem::path folder = file.path.parent_path();
  // A bare file name has no parent, so there is no folder to make.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
  }
  // The outcome is narrowed to yes or no here, so a caller can't learn the reason for a failure.
  return safe_write_expecting(file.path, window_placement_text(file.jobs_text, placement),
                              std::nullopt)
      .is_done();
}

}  // namespace files
}  // namespace plyfold::app::store
