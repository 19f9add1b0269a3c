#pragma once
// The commands that change how the picked room's carpet is laid: turn it,
// move its seams across the run, put it back as first laid, cut a fill
// strip in pieces, and carpet on or off for a room or the whole job. Each
// change is one undo step on the room's entry in the job's carpet layout;
// refusals go straight into the message strip. They read the applied
// layout (stale or not) to know how the room is laid now, and never lay
// anything out themselves.
//
// A turn or a key nudge for a picked room not laid yet while the layout
// is stale is queued and replayed once the next layout is applied
// (carpet_layout.hpp); shifts from the menus and the ribbon are not.
//
// Interface thread only, as the job screen.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/input_readers.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::app::screen {
inline namespace actions {

inline constexpr std::string_view stairs_no_turn_text =
    "Stairs are cut down the steps: no turning, no seams to move. Split them between steps "
    "below.";
inline constexpr std::string_view pick_room_to_turn_text = "Pick a room first, to turn its carpet.";

struct CarpetTurn {
  friend bool operator==(CarpetTurn, CarpetTurn) = default;
};
struct CarpetShift {
  std::int64_t amount = 0;  // sixteenths
  friend bool operator==(CarpetShift, CarpetShift) = default;
};
struct CarpetReset {
  friend bool operator==(CarpetReset, CarpetReset) = default;
};
struct CarpetFill {
  std::uint64_t piece = 0;  // the fill strip's number
  std::uint64_t count = 0;
  friend bool operator==(CarpetFill, CarpetFill) = default;
};
using RoomCarpetCommand =
    std::variant<std::monostate, CarpetTurn, CarpetShift, CarpetReset, CarpetFill>;

struct JobCarpetSwitch {
  bool on = true;
  friend bool operator==(JobCarpetSwitch, JobCarpetSwitch) = default;
};
struct RoomCarpetSwitch {
  std::string room_id;
  bool on = true;
  friend bool operator==(const RoomCarpetSwitch&, const RoomCarpetSwitch&) = default;
};
// What a panel asks for in a frame, carried out once it has drawn.
using CarpetSwitch = std::variant<std::monostate, JobCarpetSwitch, RoomCarpetSwitch>;

// The applied layout's room of that id (stale or not), borrowed; null
// when there is none.
const layout::LaidRoom* applied_laid_room(const JobScreen& screen, std::string_view room_id);

// Which way the room runs now: its lay in the job's layout, else the
// layout's own pick for it (0 x, 1 y).
std::uint8_t effective_lay(const JobScreen& screen, const layout::LaidRoom& laid);

// The one picked room when the applied layout lays it.
std::optional<std::pair<std::string, const layout::LaidRoom*>> picked_laid_room(
    const JobScreen& screen);

// The one picked room's id while the layout is stale, when the room has
// carpet and no hard surface: a turn or nudge for it waits.
std::optional<std::string> picked_room_awaiting_layout(const JobScreen& screen);

// The picked room turned, or its turn queued; else "Pick a room first".
void turn_room_carpet(JobScreen& screen);

// The room's lay set to the other way (unset when that is the layout's
// own pick), one undo step "flip lay on <room>"; stairs refuse. True when
// the job changed.
bool flip_room_lay(JobScreen& screen, std::string_view room_id);

// The room's seams moved across its run by the amount (sixteenths), kept
// within one usable roll width, the remainder taking the sum's sign; one
// undo step "shift seams in <room>". Stairs refuse.
void shift_room_seams(JobScreen& screen, std::string_view room_id, std::int64_t amount);

// The key nudges of one frame for the picked room: those across its run
// (a nudge along the run moves nothing) summed into one seam shift; or,
// while the room waits for its layout, each queued as it came, to be
// checked against the room's lay when replayed.
void nudge_picked_room_seams(JobScreen& screen, std::span<const ui::SeamMove> moves);

void room_carpet_command(JobScreen& screen, const RoomCarpetCommand& command);

// Carpet on or off for the whole job (off leaves the carpet views) or for
// one room; nothing without an editor.
void apply_carpet_switch(JobScreen& screen, const CarpetSwitch& change);

}  // namespace actions
}  // namespace plyfold::app::screen
