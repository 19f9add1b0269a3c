#include "app/screen/room_carpet_edits.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "app/screen/carpet_commands.hpp"
#include "app/screen/strip_rolls.hpp"
#include "job/product.hpp"
#include "job/room_product.hpp"
#include "layout/queries.hpp"
#include "plan/edit/layout_edits.hpp"

namespace plyfold::app::screen {
namespace {

using units::Length;

// A lay byte as the job stores a lay: 0 along x, 1 along y, any other
// value none.
std::optional<job::Axis> lay_axis(std::uint8_t lay) {
  if (lay == layout::lay_along_x) return job::Axis::x;
  if (lay == layout::lay_along_y) return job::Axis::y;
  return std::nullopt;
}

std::string room_label(const JobScreen& screen, std::string_view action, std::string_view room_id) {
  return std::string(action) + " " + plan::room_name_for_id(*screen.editor, room_id);
}

}  // namespace

RoomSeamState room_seam_state(const JobScreen& screen, std::string_view room_id) {
  Length typed = 0;
  if (screen.editor && screen.editor->job.layout) {
    const std::optional<job::Layout>& job_layout = screen.editor->job.layout;
    typed = layout::room_lay_and_shift(job_layout, room_id).shift;
    const job::RoomLayout* entry = job::find_room_layout(job_layout->rooms, room_id);
    if (entry != nullptr && entry->shift) return {typed, false};
  }
  // The offset is taken on the roll the room is cut from.
  if (const layout::LaidRoom* laid = applied_laid_room(screen, room_id)) {
    const StripRoll* roll = roll_holding_room(screen, room_id);
    const layout::LayoutRules& rules =
        roll ? roll->layout.rules : screen.applied_layout.layout->rules;
    return {layout::room_seam_shift(*laid, rules), true};
  }
  return {typed, false};
}

void set_room_seam_shift(JobScreen& screen, std::string_view room_id, Length old_shift,
                         bool old_from_layout, Length new_shift, std::uint8_t lay,
                         std::string_view action) {
  if (old_from_layout) {
    std::erase_if(screen.layout_seam_offsets,
                  [&](const auto& entry) { return entry.first == room_id; });
    screen.layout_seam_offsets.emplace_back(std::string(room_id), old_shift);
  }
  // Seams the layout had put off the edge and now dragged onto it stay
  // there: an unset shift would hand them back to the layout's offset.
  const bool keep_zero = old_from_layout && old_shift != 0 && new_shift == 0;
  if (!screen.editor) return;
  plan::edit::store_room_seam_shift(*screen.editor, room_label(screen, action, room_id), room_id,
                                    new_shift, lay_axis(lay), keep_zero);
}

void set_room_fill_pieces(JobScreen& screen, std::string_view room_id, std::uint64_t piece,
                          std::uint64_t count, std::span<const Length> at) {
  const layout::LaidRoom* laid = applied_laid_room(screen, room_id);
  const std::optional<job::Axis> laid_as = laid ? lay_axis(laid->lay) : std::nullopt;
  if (!screen.editor) return;
  plan::edit::store_room_fill_edit(*screen.editor, room_label(screen, "fill pieces in", room_id),
                                   room_id, piece, count, at, laid_as);
}

}  // namespace plyfold::app::screen
