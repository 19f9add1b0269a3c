#pragma once
// Loading the measure-sheet photo into the job screen's panel: read,
// decoded, scaled to the largest texture side the back end takes and
// turned, then made into a texture through the frame's texture maker.
// A photo that can't be read leaves the panel its reason and no texture;
// every reload gives the old texture back before making the new one.
//
// Interface thread only (the textures and the memory are the frame's).
// The photo is read in the call: a measure sheet is one picture beside the
// job, read when the job opens and when the user changes or turns it.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/sheet_record.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::screen {
inline namespace actions {

inline constexpr std::string_view no_measure_sheet_text = "No measure sheet with this job.";

// The photo's texture, or why there is none.
std::expected<SheetPhoto, std::string> load_sheet_photo(
    ui::FrameContext& ctx, const std::optional<std::filesystem::path>& path, std::uint8_t turns);

// A panel for a job screen being made: its photo loaded, the view cleared,
// folded as stored under "sheet collapsed".
SheetPanel init_sheet_panel(ui::FrameContext& ctx, const std::optional<std::filesystem::path>& path,
                            std::uint8_t turns);

// After the sheet was set, replaced or removed: the photo loaded again
// from `path` with the job's turns, the view cleared; a folded panel
// unfolds when the new photo loaded.
void reload_sheet_panel(JobScreen& js, ui::FrameContext& ctx,
                        const std::optional<std::filesystem::path>& path);

// Once a frame: when the job's turns differ from the panel's (a turn, its
// undo or redo), the photo is loaded again turned and fitted anew.
void follow_sheet_turns(JobScreen& js, ui::FrameContext& ctx);

// Gives the panel's texture back; the panel then has no photo.
void release_sheet_photo(SheetPanel& panel, ui::FrameContext& ctx);

}  // namespace actions
}  // namespace plyfold::app::screen
