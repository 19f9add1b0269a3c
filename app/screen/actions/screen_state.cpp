#include "app/screen/actions/screen_state.hpp"

#include <cstdint>
#include <utility>

#include "app/screen/actions/sheet_photo.hpp"
#include "app/ui/core/ui_memory.hpp"

namespace plyfold::app::screen {
inline namespace actions {

ui::UiId strip_collapsed_id() { return ui::id("strip collapsed"); }
ui::UiId contents_shut_id() { return ui::id("contents shut"); }
ui::UiId properties_shut_id() { return ui::id("properties shut"); }

JobScreen new_job_screen_state(ui::FrameContext& ctx, ui::Theme theme, HeadingTexts heading,
                               std::string file_path, EditorResult editor,
                               std::optional<std::string> sheet_path) {
  JobScreen js;
  // Read as the Draw by wall panel stores it: one reader and one writer.
  js.wall_snap = static_cast<std::int64_t>(ui::stored_walls_snap(ctx.memory));
  js.strip_collapsed = ctx.memory.stored<bool>(strip_collapsed_id()).value_or(false);
  js.contents_shut = ctx.memory.stored<bool>(contents_shut_id()).value_or(false);
  js.properties_shut = ctx.memory.stored<bool>(properties_shut_id()).value_or(false);

  js.editor = std::move(editor.editor);
  // Rooms drawn on the screen are new to the quote: they start unpriced.
  if (js.editor) js.editor->new_rooms_without_product = true;
  js.no_plan = std::move(editor.no_plan);
  js.solver_problem_count = editor.problem_count;
  js.theme = std::move(theme);
  js.sent_window_title = heading.window_title;
  js.heading_texts = std::move(heading);
  js.file_path = std::move(file_path);
  std::optional<std::filesystem::path> sheet;
  if (sheet_path) sheet = std::filesystem::path(*sheet_path);
  const auto turns = js.editor ? static_cast<std::uint8_t>(js.editor->job.turn) : std::uint8_t{0};
  js.sheet = init_sheet_panel(ctx, sheet, turns);
  // The Settings panel starts closed, on this job, with nothing typed.
  js.settings_panel_open = false;
  js.settings_scope = SettingsScope::ThisJob;
  js.settings_search.clear();
  js.settings_changed_only = false;
  js.settings_shop_fields_showing = false;
  js.pending_setting_text.reset();
  js.setting_text_note.reset();
  js.local_settings_path.reset();
  js.store.reset();
  // A finished carpet layout wakes the window through it.
  js.repaint_handle = ctx.repaint_handle;
  return js;
}

}  // namespace actions
}  // namespace plyfold::app::screen
