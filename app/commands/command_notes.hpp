#pragma once
// Why a command can't run now: the notes that disable the menus' rows and
// the ribbon's buttons for the plan-editing commands, each one sentence
// that says why and what to do first (none: it may run), and the hover
// hints that depend on what is picked. Also the Align rows and their
// refusals and the Cut out tip, which the panels share.
//
// Nothing here changes the job or the screen; the dispatcher never reads
// these notes. The host answers the queries of the services above.
//
// Interface thread only, inside one frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/command_host.hpp"
#include "app/commands/host_answers.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/screen/session/job_screen.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/model/room.hpp"

namespace plyfold::app::commands {

using Note = std::optional<std::string>;

inline constexpr std::string_view job_failed_text = "This job's file didn't open. Go back to Jobs.";
inline constexpr std::string_view go_to_plan_text = "Go to the Plan first: this works on the plan.";
inline constexpr std::string_view pick_a_room_text = "Pick a room on the plan first.";
inline constexpr std::string_view split_pick_one_text =
    "Pick one room first: Split cuts it in two.";

struct CommandNotes {
  Note delete_;
  Note merge;
  Note split;
  Note cut_hole;
  Note turn;
  Note cut_out;
  Note duplicate;
  std::string cut_hole_hint;
  std::size_t picked_count = 0;
  friend bool operator==(const CommandNotes&, const CommandNotes&) = default;
};

struct CornerNotes {
  Note add_point;
  Note delete_point;
  Note start_corner;
  friend bool operator==(const CornerNotes&, const CornerNotes&) = default;
};

struct CarpetRoomNotes {
  Note turn;  // also the four seam moves
  Note reset;
  friend bool operator==(const CarpetRoomNotes&, const CarpetRoomNotes&) = default;
};

// Cut hole will cut the picked hole, will put a hole in the picked room,
// or is refused.
struct HoleCheck {
  enum class Kind : std::uint8_t { Hole = 0, Room = 1, Refused = 2 };
  Kind kind = Kind::Refused;
  std::string text;  // the hole's id, or why not
  friend bool operator==(const HoleCheck&, const HoleCheck&) = default;
};

struct PickAction {
  enum class Kind : std::uint8_t { Delete = 0, Merge = 1, TurnCarpet = 2, ResetCarpet = 3 };
  Kind kind = Kind::Delete;
  Note note;
  friend bool operator==(const PickAction&, const PickAction&) = default;
};

// The job's file didn't open: the screen holds no job.
bool job_failed(const JobScreen& screen);

CommandNotes edit_command_notes(const JobScreen& screen, CommandHost& host);
CornerNotes command_refusal(const JobScreen& screen);
// The note of Add point or Delete point for the room, given the note to
// use when a wall of it is picked.
Note corner_edit_note(const plan::PlanRoom& room, const screen::RoomWallEdit& wall_edit,
                      Note when_wall_picked);
Note joists_command_refusal(const JobScreen& screen);
std::string library_pick_hint(const JobScreen& screen, CommandHost& host);
HoleCheck picked_hole_check(const JobScreen& screen);
CarpetRoomNotes carpet_command_refusals(const JobScreen& screen, CommandHost& host);
// The lay of the one picked room's carpet as it runs now (the job's lay, else
// the layout's own pick): 0 or 1, or 2 for none.
std::uint8_t picked_room_lay(const JobScreen& screen, CommandHost& host);
Note align_refusal(const JobScreen& screen);
std::vector<PickAction> pick_actions(const JobScreen& screen, CommandHost& host, bool carpet);

// The Align row of a side (any side but right, top and bottom is left),
// with the note given.
MenuEntry line_up_menu_entry(Side side, Note note);
std::string align_refusal_text(const AlignRefusal& refusal);
// The refusal of Align as its words take it.
AlignRefusal align_refusal_of(const plan::edit::AlignOutcome& outcome);
// "Cut the smaller room out of the bigger one; the smaller stays. Hold Alt
// as you drag to place a room over another"
std::string cut_out_tip();

}  // namespace plyfold::app::commands
