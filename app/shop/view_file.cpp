/*
 * Loads the view file as a JSON object, answers the two stored choices from it and writes a
 * changed choice back. Both saves share one path that reads, changes one key and writes, and it
 * stops at the first step that fails. Both reads treat a failed load, an absent key, a value that
 * isn't text and an unknown word alike, as no choice.
 */
#include "app/shop/view_file.hpp"

#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/files/write_words.hpp"
#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view ribbon_key = "ribbon";
constexpr std::string_view text_size_key = "text_size";

// Sets a key in its place, or last when it is new.
void set_key(base::JsonObject& object, std::string_view key, std::string_view value) {
  if (base::JsonValue* held = base::json_find(object, key)) {
    *held = base::JsonValue(value);
    return;
  }
  object.push_back(base::JsonMember{std::string(key), base::JsonValue(value)});
}

// A failed read returns its sentence before anything is changed or written, which is what protects
// a file that can't be read. A missing file comes as an empty object instead, so the first save
// creates it.
std::optional<std::string> change_view(const std::filesystem::path& settings_path, auto change) {
  auto object = read_view_file(settings_path);
  if (!object) return std::move(object.error());
  change(*object);
  return write_view_file(settings_path, *object);
}

// A value of another kind, such as a number, counts as absent. The pointer leads into the object,
// so the object must outlive its use.
const std::string* text_of(const base::JsonObject& object, std::string_view key) {
  const base::JsonValue* value = base::json_find(object, key);
  return value != nullptr ? value->if_string() : nullptr;
}

}  // namespace

std::filesystem::path view_file_path(const std::filesystem::path& settings_path) {
  return store::shop_file_beside(settings_path, "view.json");
}

std::expected<base::JsonObject, std::string> read_view_file(
    const std::filesystem::path& settings_path, os::FileOps& ops) {
  const std::filesystem::path path = view_file_path(settings_path);
  ShopFileBytes bytes = read_shop_file_bytes(ops, path);
  // Missing and unreadable must stay apart: an empty object lets a save go on to write, an error
  // stops it.
  if (bytes.state == ShopFileState::missing) return base::JsonObject{};
  if (bytes.state == ShopFileState::read) {
    // A key written twice keeps its last value. Broken JSON and valid JSON that isn't an object,
    // such as [], both fall through to the refusal below.
    auto tree = base::parse_json(bytes.bytes, base::JsonRepeats::last_wins);
    if (tree && tree->is_object()) return std::move(*tree->if_object());
  }
  return std::unexpected(shop_file_refused_text(path));
}

std::optional<std::string> write_view_file(const std::filesystem::path& settings_path,
                                           const base::JsonObject& object, os::FileOps& ops) {
  const std::filesystem::path path = view_file_path(settings_path);
  // The folder is made before the write, so a first save can succeed where it doesn't exist yet. A
  // failure here names the folder, a later one the file.
  if (auto failed = make_shop_folder(path)) {
    return shop_path_text(path.parent_path()) + ": " + *failed;
  }
  const std::string text = base::json_to_pretty_document(base::JsonValue(object));
  const store::WriteOutcome outcome =
      store::safe_write_file(ops, path, text, std::nullopt, false, false);
  if (outcome.is_done()) return std::nullopt;
  return shop_path_text(path) + ": " + std::string(write_outcome_text(outcome));
}

std::optional<bool> read_ribbon_folded(const std::filesystem::path& settings_path) {
  const auto object = read_view_file(settings_path);
  if (!object) return std::nullopt;
  const std::string* value = text_of(*object, ribbon_key);
  if (value == nullptr) return std::nullopt;
  if (*value == "folded") return true;
  if (*value == "open") return false;
  // The words are compared exactly, so "Folded" gives no choice, not false; the caller can tell
  // that from an open ribbon.
  return std::nullopt;
}

std::optional<std::string> save_ribbon_folded(const std::filesystem::path& settings_path,
                                              bool folded) {
  return change_view(settings_path, [folded](base::JsonObject& object) {
    set_key(object, ribbon_key, folded ? "folded" : "open");
  });
}

TextSize read_text_size(const std::filesystem::path& settings_path) {
  const auto object = read_view_file(settings_path);
  if (!object) return TextSize::normal;
  const std::string* value = text_of(*object, text_size_key);
  if (value == nullptr) return TextSize::normal;
  if (*value == "large") return TextSize::large;
  if (*value == "larger") return TextSize::larger;
  // Also reached by a stored "normal", a word the save below never writes.
  return TextSize::normal;
}

std::optional<std::string> save_text_size_to_view(const std::filesystem::path& settings_path,
                                                  TextSize size) {
  return change_view(settings_path, [size](base::JsonObject& object) {
    // The two larger sizes return from inside the switch, so only normal goes on to the removal
    // after it. Normal is stored as an absent key: saving large and then normal leaves no text
    // size in the file, and reading it gives normal again.
    switch (size) {
      case TextSize::large:
        set_key(object, text_size_key, "large");
        return;
      case TextSize::larger:
        set_key(object, text_size_key, "larger");
        return;
      case TextSize::normal:
        break;
    }
    (void)base::json_swap_remove(object, text_size_key);
  });
}

}  // namespace plyfold::app::shop
