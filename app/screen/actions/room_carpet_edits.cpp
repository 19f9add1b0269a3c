/*
 * Turns a seam drag, a fill-cut drag or a floor row's action into edits of the job through
 * plan::edit, each with its undo label. The applied layout is only read, to fill in what the job
 * leaves unset: where the seams sit and which way the room is laid. room_seam_state gives a shift
 * and whether the layout chose it, the same two facts set_room_seam_shift takes about the old
 * position. Floor actions also word the outcome for the message strip.
 */
#include "app/screen/actions/room_carpet_edits.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "job/derived/room_product.hpp"
#include "job/product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/facts/layout_edits.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::screen {
inline namespace actions {
namespace {

using units::Length;

// A lay byte as the job stores a lay: 0 along x, 1 along y, any other
// value none.
std::optional<job::Axis> lay_axis(std::uint8_t lay) {
  if (lay == layout::lay_along_x) return job::Axis::x;
  if (lay == layout::lay_along_y) return job::Axis::y;
  return std::nullopt;
}

// Dereferences the editor, so callers test for one before they build a label.
std::string room_label(const JobScreen& screen, std::string_view action, std::string_view room_id) {
  return std::string(action) + " " + plan::room_name_for_id(*screen.editor, room_id);
}

// "Den is now on Berber. No other room changed.", or "2 rooms are now on …".
std::string now_on_text(const plan::PlanEditor& editor, std::span<const std::string> rooms,
                        std::string_view product) {
  std::string who;
  std::string_view verb = "are";
  if (rooms.size() == 1) {
    who = plan::room_name_for_id(editor, rooms.front());
    verb = "is";
  } else {
    // The ids may mix rooms and flights of stairs, which are counted apart: 3 ids with 1 flight
    // among them are worded from 2 rooms and 1 flight. A single id is named instead, whichever it
    // is.
    std::uint64_t flights = 0;
    for (const std::string& id : rooms) flights += plan::is_flight_id(editor, id) ? 1 : 0;
    who = plan::rooms_and_flights_text(rooms.size() - flights, flights);
  }
  return who + " " + std::string(verb) + " now on " + std::string(product) +
         ". No other room changed.";
}

}  // namespace

RoomSeamState room_seam_state(const JobScreen& screen, std::string_view room_id) {
  Length typed = 0;
  if (screen.editor && screen.editor->job.layout) {
    const std::optional<job::Layout>& job_layout = screen.editor->job.layout;
    typed = layout::room_lay_and_shift(job_layout, room_id).shift;
    const job::RoomLayout* entry = job::find_room_layout(job_layout->rooms, room_id);
    // A stored shift of 0 counts as the job's own here, since the test is whether a shift is set
    // and not its value. That is how seams dragged onto the edge stay there instead of going back
    // to the layout's offset.
    if (entry != nullptr && entry->shift) return {typed, false};
  }
  // The offset is taken on the roll the room is cut from.
  if (const layout::LaidRoom* laid = applied_laid_room(screen, room_id)) {
    // When no roll is found for the room, the rules of the whole applied layout stand in.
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
    // The room's earlier entry goes first, so the list holds one offset a room, the latest.
    std::erase_if(screen.layout_seam_offsets,
                  [&](const auto& entry) { return entry.first == room_id; });
    screen.layout_seam_offsets.emplace_back(std::string(room_id), old_shift);
  }
  // Seams the layout had put off the edge and now dragged onto it stay
  // there: an unset shift would hand them back to the layout's offset.
  const bool keep_zero = old_from_layout && old_shift != 0 && new_shift == 0;
  // Tested only now because the offset above is remembered without an editor too, while the label
  // below needs one.
  if (!screen.editor) return;
  // From the layout's 12 to 0, keep_zero is true and the 0 is stored; from the job's own 12 to 0
  // it is false and the shift is unset. A lay byte that is neither x nor y passes no axis.
  plan::edit::store_room_seam_shift(*screen.editor, room_label(screen, action, room_id), room_id,
                                    new_shift, lay_axis(lay), keep_zero);
}

void set_room_fill_pieces(JobScreen& screen, std::string_view room_id, std::uint64_t piece,
                          std::uint64_t count, std::span<const Length> at) {
  const layout::LaidRoom* laid = applied_laid_room(screen, room_id);
  // A room the applied layout doesn't hold gives no axis, so there is then no lay to put in place
  // of an unset one.
  const std::optional<job::Axis> laid_as = laid ? lay_axis(laid->lay) : std::nullopt;
  if (!screen.editor) return;
  plan::edit::store_room_fill_edit(*screen.editor, room_label(screen, "fill pieces in", room_id),
                                   room_id, piece, count, at, laid_as);
}

void apply_floor_action(JobScreen& screen, const FloorAction& action) {
  if (!screen.editor) return;
  plan::PlanEditor& editor = *screen.editor;
  // At most one branch runs; an action of any other kind matches none and leaves the job and the
  // message as they were.
  if (const auto* set = std::get_if<floor_action::SetProduct>(&action)) {
    std::string words;
    plan::edit::set_rooms_product(editor,
                                  "product in " + plan::edit::room_list_words(editor, set->rooms),
                                  set->rooms, set->product, words);
    // The edit above fills `words` with what the message calls the product, so the message can
    // only be put together after it.
    screen.message_text = now_on_text(editor, set->rooms, words);
  } else if (const auto* added = std::get_if<floor_action::NewProduct>(&action)) {
    std::string words;
    plan::edit::set_rooms_floor_kind(
        editor, "product in " + plan::edit::room_list_words(editor, added->rooms), added->rooms,
        added->hard_surface, words);
    screen.message_text = now_on_text(editor, added->rooms, words);
  } else if (const auto* planks = std::get_if<floor_action::PlankDirection>(&action)) {
    const std::optional<job::Axis> axis = lay_axis(planks->direction);
    plan::edit::set_room_plank_direction(
        editor, room_label(screen, "plank direction in", planks->room), planks->room, axis);
    // Worded from the direction asked for, not from what the edit changed, so choosing the same
    // direction again still gets its message.
    screen.message_text = !axis                   ? "Plank direction not set"
                          : *axis == job::Axis::x ? "Planks run across"
                                                  : "Planks run up and down";
  } else if (const auto* start = std::get_if<floor_action::PatternStart>(&action)) {
    // Only a choice of 1 puts the pattern on its own; any other value passes no start, which
    // clears the one the rooms had.
    const bool own = start->choice == 1;
    plan::edit::set_rooms_pattern_start(
        editor, "pattern start in " + plan::edit::room_list_words(editor, start->rooms),
        start->rooms, own ? std::optional(job::GridFrom::own) : std::nullopt);
    screen.message_text =
        std::string("Pattern: ") + (own ? "On its own" : "Lined up with its group");
  }
}

}  // namespace actions
}  // namespace plyfold::app::screen
