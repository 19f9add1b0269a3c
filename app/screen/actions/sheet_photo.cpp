/*
 * Reads a picture file, makes it into a texture and keeps the result, or the sentence saying why
 * there is none, in the screen's sheet panel. Making, reloading and turning the panel share one
 * loader. Reloading and turning release the old texture first, because the new photo replaces the
 * panel's handle to it. The panel's turns record the rotation its photo was loaded with, and a
 * difference from the job's turns starts a new load.
 */
#include "app/screen/actions/sheet_photo.hpp"

#include <utility>

#include "app/store/files/sheet_picture.hpp"
#include "app/ui/core/textures.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

std::uint8_t job_turns(const JobScreen& js) {
  // Without an editor there is no job to ask, so a reload keeps the turns the panel already has.
  if (!js.editor) return js.sheet.turns;
  return static_cast<std::uint8_t>(js.editor->job.turn);
}

void clear_view(SheetPanel& panel) {
  panel.view = PanZoom{};
  panel.view.scale = 0;
  panel.drag = SheetDrag::idle;
}

}  // namespace

std::expected<SheetPhoto, std::string> load_sheet_photo(
    ui::FrameContext& ctx, const std::optional<std::filesystem::path>& path, std::uint8_t turns) {
  if (!path) return std::unexpected(std::string(no_measure_sheet_text));
  // The side is a 32-bit count already, so the cap of 2^32 - 1 holds.
  const std::uint32_t side = ui::usable_texture_side(ctx.textures);
  const auto picture = store::load_sheet_picture(*path, turns, side);
  if (!picture) {
    return std::unexpected("This job's measure sheet (" +
                           base::sentence_path(path->filename().native()) +
                           ") can't be read: it may be damaged, or not a JPG or PNG.");
  }
  SheetPhoto photo;
  photo.width = picture->pixels.width;
  photo.height = picture->pixels.height;
  if (ctx.textures != nullptr) {
    photo.texture =
        ctx.textures->picture_texture_from_rgba(picture->pixels.pixels, photo.width, photo.height);
  }
  return photo;
}

SheetPanel init_sheet_panel(ui::FrameContext& ctx, const std::optional<std::filesystem::path>& path,
                            std::uint8_t turns) {
  SheetPanel panel;
  panel.photo = load_sheet_photo(ctx, path, turns);
  panel.path = path;
  clear_view(panel);
  panel.tab_row_width = 0;
  panel.no_room = false;
  panel.turns = turns;
  panel.folded = ui::sheet_collapsed(ctx.memory);
  return panel;
}

void release_sheet_photo(SheetPanel& panel, ui::FrameContext& ctx) {
  if (panel.photo && panel.photo->texture != nullptr && ctx.textures != nullptr) {
    ctx.textures->release_texture(panel.photo->texture);
  }
  // The reason replaces the photo even when nothing was released, so a second call finds no
  // texture to release twice.
  panel.photo = std::unexpected(std::string(no_measure_sheet_text));
}

void reload_sheet_panel(JobScreen& js, ui::FrameContext& ctx,
                        const std::optional<std::filesystem::path>& path) {
  SheetPanel& panel = js.sheet;
  panel.turns = job_turns(js);
  release_sheet_photo(panel, ctx);
  panel.photo = load_sheet_photo(ctx, path, panel.turns);
  panel.path = path;
  clear_view(panel);
  if (panel.loaded() && panel.folded) {
    panel.folded = false;
    // Stored as well, so a panel made later from the same memory starts unfolded too.
    ui::store_panel_flag(ctx.memory, "sheet collapsed", false);
  }
}

void follow_sheet_turns(JobScreen& js, ui::FrameContext& ctx) {
  if (!js.editor) return;
  const std::uint8_t turns = job_turns(js);
  if (turns == js.sheet.turns) return;
  // Recorded before the load: if the photo can't be read, the next frame sees equal turns and
  // doesn't read the file again.
  js.sheet.turns = turns;
  release_sheet_photo(js.sheet, ctx);
  js.sheet.photo = load_sheet_photo(ctx, js.sheet.path, turns);
  js.sheet.view.fitted = false;
}

}  // namespace actions
}  // namespace plyfold::app::screen
