#pragma once
// A room's seam shift and fill cuts as the plan's seam and fill-cut drags
// store them, and the floor rows' actions on the picked rooms (their
// product, plank direction and pattern start): each is one undo step of
// the job screen's editor changing the job's carpet layout. They read the applied
// carpet layout to know how the room is laid now, and never lay anything
// out themselves. Without an editor they edit nothing.
//
// Interface thread only, as the job screen.
#include <cstdint>
#include <span>
#include <string_view>

#include "app/screen/session/floor_action.hpp"
#include "app/screen/session/job_screen.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// Where a room's seams sit across its run (sixteenths), and whether that
// is where the layout put them rather than a shift the job holds.
struct RoomSeamState {
  units::Length shift = 0;
  bool from_layout = false;
  friend bool operator==(const RoomSeamState&, const RoomSeamState&) = default;
};

// The job's typed shift for the room when its entry has a shift; else,
// when the applied layout lays the room, the offset the layout put its
// seams at, within the usable width of the roll it is cut from; else the
// typed shift (0).
RoomSeamState room_seam_state(const JobScreen& screen, std::string_view room_id);

// The seams moved from `old_shift` to `new_shift`, one undo step labelled
// the action, a blank and the room's name. An old shift that came from the
// layout is remembered in `layout_seam_offsets` (with or without an
// editor), and moving such seams to 0 stores a shift of 0 so they go to
// the room's edge; any other 0 unsets the shift. An unset lay becomes
// `lay` (0 x, 1 y), so the room stays laid as it was.
void set_room_seam_shift(JobScreen& screen, std::string_view room_id, units::Length old_shift,
                         bool old_from_layout, units::Length new_shift, std::uint8_t lay,
                         std::string_view action);

// Fill strip `piece` of the room cut in `count` pieces at the positions,
// replacing that strip's edit, one undo step "fill pieces in <room>". The
// fills stay sorted by strip, equal strips in their order; an unset lay
// becomes the lay the applied layout laid the room with.
void set_room_fill_pieces(JobScreen& screen, std::string_view room_id, std::uint64_t piece,
                          std::uint64_t count, std::span<const units::Length> at);

// The floor rows' action carried out as one undo step, its outcome in the
// message strip even when the job came out unchanged:
// - a product, or a new one of a kind (the job's first of that kind when
//   it has one, so an empty product list gets no second blank carpet):
//   "product in <rooms>", then "<Den> is now on <product>. No other room
//   changed." ("2 rooms are now on …" for several);
// - the plank direction: "plank direction in <room>", then "Planks run
//   across", "Planks run up and down" or "Plank direction not set";
// - the pattern start: "pattern start in <rooms>", then "Pattern: On its
//   own" or "Pattern: Lined up with its group" (which clears the start).
// A pick from the library is the host's (it opens a window); it and every
// action without an editor do nothing here.
void apply_floor_action(JobScreen& screen, const FloorAction& action);

}  // namespace actions
}  // namespace plyfold::app::screen
