/*
 * Reads and writes the interface's remembered state as typed values in a UiMemory, each under an
 * id hashed from a fixed text, often with a job path, room key or group folded in. A writer and
 * its reader must build the same id and name the same type, which is why several ids have a
 * function of their own. Typed text also follows the frame count: note_typing_field_drawn records
 * when a field was last drawn, and forget_undrawn_typing uses that record to drop text whose field
 * has gone.
 */
#include "app/ui/core/ui_memory.hpp"

#include <vector>

namespace plyfold::app::ui {
inline namespace core {

void UiMemory::forget_all(UiId id) {
  check_thread();
  // Compares only the id part of the key, so every entry under this id goes, however the rest of
  // its key differs.
  std::erase_if(entries_, [id](const auto& entry) { return entry.first.id == id; });
}

void store_flag(UiMemory& m, UiId id, bool flag) { m.store(id, flag); }
std::optional<bool> stored_flag(const UiMemory& m, UiId id) { return m.stored<bool>(id); }
void store_panel_flag(UiMemory& m, std::string_view name, bool flag) {
  store_flag(m, id(name), flag);
}
std::optional<bool> stored_panel_flag(const UiMemory& m, std::string_view name) {
  return stored_flag(m, id(name));
}
void store_number(UiMemory& m, UiId id, float number) { m.store(id, number); }
std::optional<float> stored_number(const UiMemory& m, UiId id) { return m.stored<float>(id); }

bool contents_shut(const UiMemory& m) {
  return stored_panel_flag(m, "contents shut").value_or(false);
}
bool properties_shut(const UiMemory& m) {
  return stored_panel_flag(m, "properties shut").value_or(false);
}
bool strip_collapsed(const UiMemory& m, bool seams) {
  // The two texts give two separate flags, so collapsing one strip leaves the other as it was.
  return stored_panel_flag(m, seams ? "strip collapsed seams" : "strip collapsed").value_or(false);
}
bool sheet_collapsed(const UiMemory& m) {
  return stored_panel_flag(m, "sheet collapsed").value_or(false);
}
UiId rooms_table_scrolls_id(UiId rooms_table) { return rooms_table.with("rooms table scrolls"); }
UiId job_summary_height_id(UiId job_summary) { return job_summary.with("job summary height"); }
UiId customer_foot_id(UiId area) { return area.with("customer foot"); }
bool picked_more_open(const UiMemory& m) {
  return stored_panel_flag(m, "picked-more").value_or(false);
}
bool quote_rooms_open(const UiMemory& m) {
  return stored_panel_flag(m, "quote-rooms-open").value_or(false);
}
// The keys are folded in order, so (a, b) and (b, a) give different ids; callers must keep one
// order.
UiId adding_problem_id(std::string_view key_a, std::string_view key_b) {
  return id("adding-problem", key_a, key_b);
}
UiId adding_built_in_id(std::string_view key_a, std::string_view key_b) {
  return id("adding-built-in", key_a, key_b);
}
UiId room_noted_open_id(std::string_view room_key) { return id("room-noted-open", room_key); }

UiId settings_fold_id(std::string_view group) { return id("settings-fold", group); }
bool settings_group_unfolded(const UiMemory& m, std::string_view group) {
  // A group with no stored flag counts as unfolded, unlike the shut, collapsed and open flags
  // above, which default to false.
  return stored_flag(m, settings_fold_id(group)).value_or(true);
}
bool shop_group_unfolded(const UiMemory& m) { return settings_group_unfolded(m, "Your shop"); }
void store_settings_group_unfolded(UiMemory& m, std::string_view group, bool open) {
  store_flag(m, settings_fold_id(group), open);
}

std::optional<TypingState> typing_text(const UiMemory& m, UiId field) {
  return m.stored<TypingState>(field.with("typing"));
}
void set_typing_text(UiMemory& m, UiId field, TypingState state) {
  m.store(field.with("typing"), std::move(state));
}
void forget_typing_text(UiMemory& m, UiId field) { m.forget<TypingState>(field.with("typing")); }

namespace {

struct TypingFieldsDrawn {
  std::vector<std::pair<UiId, std::uint64_t>> fields;  // field, last frame drawn
};

UiId typing_fields_id() { return id("typing fields drawn"); }

}  // namespace

// Keeps one entry per field: a known field gets its frame updated, a new one is appended. The list
// is edited as a local value, so both paths must store it again.
void note_typing_field_drawn(UiMemory& m, UiId field, std::uint64_t frame) {
  TypingFieldsDrawn drawn =
      m.stored<TypingFieldsDrawn>(typing_fields_id()).value_or(TypingFieldsDrawn{});
  for (auto& [f, last] : drawn.fields) {
    if (f == field) {
      last = frame;
      m.store(typing_fields_id(), std::move(drawn));
      return;
    }
  }
  drawn.fields.emplace_back(field, frame);
  m.store(typing_fields_id(), std::move(drawn));
}

void forget_undrawn_typing(UiMemory& m, std::uint64_t frame) {
  auto drawn = m.stored<TypingFieldsDrawn>(typing_fields_id());
  if (!drawn) return;
  std::erase_if(drawn->fields, [&](const auto& entry) {
    // Keeps fields drawn in this frame or the one before: at frame 10, a last frame of 9 stays and
    // 8 goes. Adding 1 to the stored frame, not subtracting from the current one, avoids unsigned
    // wrap at frame 0.
    if (entry.second + 1 >= frame) return false;
    // The text goes together with its list entry; once the entry is gone, no later call here would
    // find that text.
    forget_typing_text(m, entry.first);
    return true;
  });
  m.store(typing_fields_id(), std::move(*drawn));
}

QuoteTicks quote_ticks_of_job(const UiMemory& m, std::string_view job_path) {
  return m.stored<QuoteTicks>(id("quote-ticks", job_path)).value_or(QuoteTicks{});
}
void store_quote_ticks(UiMemory& m, std::string_view job_path, QuoteTicks ticks) {
  m.store(id("quote-ticks", job_path), std::move(ticks));
}

void store_print_pages(UiMemory& m, std::string_view job_path, PrintPages choice) {
  m.store(id("print-pages", job_path), choice);
}
std::optional<PrintPages> stored_print_pages(const UiMemory& m, std::string_view job_path) {
  return m.stored<PrintPages>(id("print-pages", job_path));
}

void store_walls_snap(UiMemory& m, std::uint64_t step) {
  m.store(id("walls snap"), SnapStep{step});
}
std::uint64_t stored_walls_snap(const UiMemory& m) {
  const auto step = m.stored<SnapStep>(id("walls snap"));
  // Only 16, 96 and 192 are accepted. The store takes any step, so a stored 48 reads back as 16,
  // the same as when nothing is stored.
  if (step && (step->sixteenths == 16 || step->sixteenths == 96 || step->sixteenths == 192)) {
    return step->sixteenths;
  }
  return 16;
}

std::optional<std::string> room_name_draft(const UiMemory& m, std::string_view room_key) {
  return m.stored<std::string>(id("room-name", room_key));
}
void store_room_name_draft(UiMemory& m, std::string_view room_key, std::string text) {
  m.store(id("room-name", room_key), std::move(text));
}
void forget_room_name_draft(UiMemory& m, std::string_view room_key) {
  m.forget<std::string>(id("room-name", room_key));
}

void store_ribbon_list_open(UiMemory& m, std::uint64_t frame, float left, float top, float right,
                            float bottom) {
  m.store(id("ribbon list open"), RibbonListOpen{frame, left, top, right, bottom});
}
std::optional<RibbonListOpen> ribbon_list_open(const UiMemory& m, std::uint64_t current_frame) {
  auto open = m.stored<RibbonListOpen>(id("ribbon list open"));
  // The rectangle counts only in the frame it was stored for: one stored at frame 7 gives nothing
  // at frame 8, so an open list must be stored again each frame.
  if (open && open->frame == current_frame) return open;
  return std::nullopt;
}

UiId picture_id(PictureName name) {
  switch (name) {
    case PictureName::settings_shop_logo:
      return id("settings shop logo");
    case PictureName::work_order_shop_logo:
      return id("work order shop logo");
    case PictureName::work_order_measure_sheet:
      // Leaves the switch for the final return, which gives the function a result on every path
      // without a default label.
      break;
  }
  return id("work order measure sheet");
}
std::optional<CachedPicture> cached_picture(const UiMemory& m, PictureName name) {
  return m.stored<CachedPicture>(picture_id(name));
}
void store_cached_picture(UiMemory& m, PictureName name, CachedPicture picture) {
  m.store(picture_id(name), std::move(picture));
}

UiId work_order_sheet_id() { return picture_id(PictureName::work_order_measure_sheet); }

}  // namespace core
}  // namespace plyfold::app::ui
