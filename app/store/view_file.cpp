/*
 * Reads and changes single choices in the view file that stands beside the settings file. The
 * savers go through change_view, which stops at a failed read before anything is written. The
 * readers use the same read_view_file but turn a failure or an unexpected value into their
 * default. Nothing is cached between calls, and saves need to come one after another, since each
 * writes back the whole object it read.
 */
#include "app/store/view_file.hpp"

#include <system_error>
#include <utility>

#include "app/os/file_ops.hpp"
#include "app/store/safe_write.hpp"
#include "app/store/shop_file_io.hpp"
#include "app/store/write_words.hpp"
#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace plyfold::app::store {

namespace {

std::string unreadable_text(const std::filesystem::path& view) {
  return shop_path_text(view) + " couldn't be read, so it wasn't changed: fix it or take it away.";
}

// Sets the key in its place, or last when new.
void set_key(base::JsonObject& object, std::string_view key, base::JsonValue value) {
  if (base::JsonValue* found = base::json_find(object, key)) {
    *found = std::move(value);
    return;
  }
  object.push_back(base::JsonMember{std::string(key), std::move(value)});
}

// No value means the key is taken out, and a key that isn't there is no error. The sentence from a
// failed read or write is passed on as it is.
std::optional<std::string> change_view(const std::filesystem::path& settings_path,
                                       std::string_view key, std::optional<base::JsonValue> value) {
  auto object = read_view_file(settings_path);
  if (!object) return object.error();
  if (value) {
    set_key(*object, key, std::move(*value));
  } else {
    (void)base::json_swap_remove(*object, key);
  }
  return write_view_file(settings_path, *object);
}

}  // namespace

std::filesystem::path view_file_path(const std::filesystem::path& settings_path) {
  std::filesystem::path view = settings_path;
  view.replace_filename(std::string(view_file_name));
  return view;
}

std::expected<base::JsonObject, std::string> read_view_file(
    const std::filesystem::path& settings_path) {
  const std::filesystem::path view = view_file_path(settings_path);
  ShopFileBytes read = read_shop_file_bytes(os::real_file_ops(), view);
  // A missing file reads as empty, so the first save can create it. The other states must stay
  // errors: taken as empty, they would let the next write drop the stored keys.
  if (read.state == ShopFileState::missing) return base::JsonObject{};
  if (read.state != ShopFileState::read) return std::unexpected(unreadable_text(view));
  auto value = base::parse_json(read.bytes);
  if (!value) return std::unexpected(unreadable_text(view));
  base::JsonObject* object = value->if_object();
  if (object == nullptr) return std::unexpected(unreadable_text(view));
  return std::move(*object);
}

std::optional<std::string> write_view_file(const std::filesystem::path& settings_path,
                                           const base::JsonObject& object) {
  const std::filesystem::path view = view_file_path(settings_path);
  const std::filesystem::path folder = view.parent_path();
  // A bare file name has an empty parent, and then there is no folder to make.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return shop_path_text(folder) + ": " + ec.message();
  }
  const std::string text = base::json_to_pretty(base::JsonValue(object)) + "\n";
  const WriteOutcome outcome = safe_write_expecting(view, text, std::nullopt);
  if (!outcome.is_done()) {
    return shop_path_text(view) + ": " + std::string(write_outcome_text(outcome));
  }
  return std::nullopt;
}

std::optional<bool> read_ribbon_folded(const std::filesystem::path& settings_path) {
  const auto object = read_view_file(settings_path);
  if (!object) return std::nullopt;
  const base::JsonValue* value = base::json_find(*object, "ribbon");
  const std::string* text = value ? value->if_string() : nullptr;
  // A missing key and a value that isn't text both end as a null pointer here, so both count as no
  // choice.
  if (text == nullptr) return std::nullopt;
  if (*text == "folded") return true;
  if (*text == "open") return false;
  return std::nullopt;
}

std::optional<std::string> save_ribbon_folded(const std::filesystem::path& settings_path,
                                              bool folded) {
  // Open is stored as a word rather than by taking the key out, so a chosen open stays distinct
  // from no choice. The words must match those read_ribbon_folded compares with.
  return change_view(settings_path, "ribbon", base::JsonValue(folded ? "folded" : "open"));
}

ViewTextSize read_text_size(const std::filesystem::path& settings_path) {
  const auto object = read_view_file(settings_path);
  if (!object) return 0;
  const base::JsonValue* value = base::json_find(*object, "text_size");
  const std::string* text = value ? value->if_string() : nullptr;
  if (text == nullptr) return 0;
  if (*text == "large") return 1;
  if (*text == "larger") return 2;
  return 0;
}

std::optional<std::string> save_text_size_to_view(const std::filesystem::path& settings_path,
                                                  ViewTextSize size) {
  // The words here and in read_text_size must stay the same, or a saved size would read back as 0.
  if (size == 1) return change_view(settings_path, "text_size", base::JsonValue("large"));
  if (size == 2) return change_view(settings_path, "text_size", base::JsonValue("larger"));
  // Size 0 is stored as no key, which read_text_size gives back as 0; a size above 2 ends here
  // too.
  return change_view(settings_path, "text_size", std::nullopt);
}

}  // namespace plyfold::app::store
