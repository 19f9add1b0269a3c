#pragma once
// The interface's memory of small values kept from frame to frame, keyed by
// an id and the value's type: the same id may hold a flag and a number at
// once, and a read of one type never answers with another. Entries live
// while the program runs and are never written to disk; a missing entry
// reads as its accessor's stated default.
//
// Touched on the interface thread only; debug builds assert it, so no lock
// is taken per access.
#include <imgui.h>

#include <any>
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::ui {
inline namespace core {

class UiMemory {
 public:
  UiMemory() : owner_(std::this_thread::get_id()) {}

  template <typename T>
  void store(UiId id, T value) {
    check_thread();
    entries_[Key{id, typeid(T)}] = std::move(value);
  }
  // A copy of the entry of that type, or nothing.
  template <typename T>
  std::optional<T> stored(UiId id) const {
    check_thread();
    const auto it = entries_.find(Key{id, typeid(T)});
    if (it == entries_.end()) return std::nullopt;
    return std::any_cast<T>(it->second);
  }
  template <typename T>
  void forget(UiId id) {
    check_thread();
    entries_.erase(Key{id, typeid(T)});
  }
  // Every entry under the id, whatever its type.
  void forget_all(UiId id);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    UiId id;
    std::type_index type;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>{}(k.id.value()) ^
             (k.type.hash_code() * 0x9E3779B97F4A7C15ull);
    }
  };
  void check_thread() const { assert(std::this_thread::get_id() == owner_); }

  std::thread::id owner_;
  std::unordered_map<Key, std::any, Hash> entries_;
};

// The editing state of a typed entry field: the text being typed, the
// field value's text when typing began, and the message shown under it
// (cleared whenever the typed text changes).
struct TypingState {
  std::string typed;
  std::string base;
  std::optional<std::string> message;
  friend bool operator==(const TypingState&, const TypingState&) = default;
};

// The one-byte choice of pages to print.
struct PrintPages {
  std::uint8_t choice = 0;
  friend bool operator==(const PrintPages&, const PrintPages&) = default;
};

// A snap step in sixteenths of an inch.
struct SnapStep {
  std::uint64_t sixteenths = 16;
  friend bool operator==(const SnapStep&, const SnapStep&) = default;
};

// A ribbon drop-down list drawn open in a frame, with its rectangle.
struct RibbonListOpen {
  std::uint64_t frame = 0;
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const RibbonListOpen&, const RibbonListOpen&) = default;
};

// The Quote step's ticks: each copied row's key with the value it had when
// it was copied, so a row whose value changed since shows it.
using QuoteTicks = std::map<std::string, std::string>;

// A picture loaded for the screen: the bytes it was decoded from (shared,
// never copied) and the toolkit texture made from them, with its size in
// pixels. The memory only keeps it; whoever makes the texture frees it.
struct CachedPicture {
  std::shared_ptr<const std::string> source;
  ImTextureID texture = nullptr;
  int width = 0;
  int height = 0;
  friend bool operator==(const CachedPicture&, const CachedPicture&) = default;
};

// A printed page's picture on screen: the picture it shows (kept only for
// its identity) and its texture, which whoever forgets it gives back.
struct PageTexture {
  std::shared_ptr<const void> picture;
  ImTextureID texture = nullptr;
};

// The pictures kept loaded, each under its own name.
enum class PictureName : std::uint8_t {
  settings_shop_logo,        // "settings shop logo"
  work_order_shop_logo,      // "work order shop logo"
  work_order_measure_sheet,  // "work order measure sheet"
};

// Flags and numbers.
void store_flag(UiMemory& m, UiId id, bool flag);
std::optional<bool> stored_flag(const UiMemory& m, UiId id);
void store_panel_flag(UiMemory& m, std::string_view name, bool flag);  // under id(name)
std::optional<bool> stored_panel_flag(const UiMemory& m, std::string_view name);
void store_number(UiMemory& m, UiId id, float number);
std::optional<float> stored_number(const UiMemory& m, UiId id);

// The entries of the table, each with its missing-value default.
bool contents_shut(const UiMemory& m);                // false: shown
bool properties_shut(const UiMemory& m);              // false: shown
bool strip_collapsed(const UiMemory& m, bool seams);  // the Cuts or the Seams view
bool sheet_collapsed(const UiMemory& m);
UiId rooms_table_scrolls_id(UiId rooms_table);
UiId job_summary_height_id(UiId job_summary);
UiId customer_foot_id(UiId area);
bool picked_more_open(const UiMemory& m);
bool quote_rooms_open(const UiMemory& m);
UiId adding_problem_id(std::string_view key_a, std::string_view key_b);
UiId adding_built_in_id(std::string_view key_a, std::string_view key_b);
UiId room_noted_open_id(std::string_view room_key);

// The settings page's groups and their fold flags (true: open).
inline constexpr std::string_view settings_groups[] = {
    "Quotes & hard surface", "Look",          "Folders", "Your shop", "Updates",
    "Walls & doors",         "Layout & roll", "Stairs"};
UiId settings_fold_id(std::string_view group);
// A group never folded reads as open, so every group shows at first.
bool settings_group_unfolded(const UiMemory& m, std::string_view group);
bool shop_group_unfolded(const UiMemory& m);
void store_settings_group_unfolded(UiMemory& m, std::string_view group, bool open);

// Typing states under field.with("typing").
std::optional<TypingState> typing_text(const UiMemory& m, UiId field);
void set_typing_text(UiMemory& m, UiId field, TypingState state);
void forget_typing_text(UiMemory& m, UiId field);
// Typed fields tell each frame they are drawn; when a frame begins, the
// typing of every field not drawn in the frame before is forgotten, so a
// field that left the screen (a panel shut, another item picked) leaves
// nothing behind.
void note_typing_field_drawn(UiMemory& m, UiId field, std::uint64_t frame);
void forget_undrawn_typing(UiMemory& m, std::uint64_t frame);

// The ticks of a job (its file path as text); empty when never ticked.
QuoteTicks quote_ticks_of_job(const UiMemory& m, std::string_view job_path);
void store_quote_ticks(UiMemory& m, std::string_view job_path, QuoteTicks ticks);

// The pages to print, per job file.
void store_print_pages(UiMemory& m, std::string_view job_path, PrintPages choice);
std::optional<PrintPages> stored_print_pages(const UiMemory& m, std::string_view job_path);

// The Draw by wall snap step: 16 unless 16, 96 or 192 is stored.
void store_walls_snap(UiMemory& m, std::uint64_t step);
std::uint64_t stored_walls_snap(const UiMemory& m);

// The room name being typed, per room.
std::optional<std::string> room_name_draft(const UiMemory& m, std::string_view room_key);
void store_room_name_draft(UiMemory& m, std::string_view room_key, std::string text);
void forget_room_name_draft(UiMemory& m, std::string_view room_key);

// The open ribbon list; it counts only in the frame it was stored in.
void store_ribbon_list_open(UiMemory& m, std::uint64_t frame, float left, float top, float right,
                            float bottom);
std::optional<RibbonListOpen> ribbon_list_open(const UiMemory& m, std::uint64_t current_frame);

// The loaded pictures; nothing until one is stored under the name.
UiId picture_id(PictureName name);
std::optional<CachedPicture> cached_picture(const UiMemory& m, PictureName name);
void store_cached_picture(UiMemory& m, PictureName name, CachedPicture picture);

// The work order's measure-sheet picture, made again when forgotten.
UiId work_order_sheet_id();

}  // namespace core
}  // namespace plyfold::app::ui
