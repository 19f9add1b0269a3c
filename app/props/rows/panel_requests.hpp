#pragma once
// What the Properties panel's sections ask for while they draw, and the
// carrying out of it once the whole panel is drawn. A section never edits
// the job itself: it fills its slot here; afterwards the requests are
// carried out in one fixed order, each through the plan editor (or the
// command host) as one labelled undo step, and a refusal's words go to
// the message strip, a later step's words over an earlier one's. Steps
// that edit the plan are skipped when the job has no plan; the rest
// still run.
//
// The order: the carpet switch and the floor action (through the host),
// the joists answer, the rename
// to commit now, the
// rename being typed, the window action, the furniture answer, the
// leftover wall action, the panel edits, the doorway heights change and the
// door panel's changes (on the picked door), the door section's action,
// the door to pick, Turn, Cut hole,
// the room command, the stairs action, Merge or Cut out, and the Edit parts card. The rename
// slot carries the room the field belonged to, so the name never lands on
// another room picked meanwhile.
//
// Interface thread only, between the panel's drawing and the next frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/session/floor_action.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/checks/note_edits.hpp"
#include "job/details.hpp"
#include "job/sheet.hpp"
#include "plan/edit/moves/threshold_edits.hpp"
#include "units/thick.hpp"

namespace plyfold::app::props {
inline namespace rows {

// The name the field was left with, for the room it named.
struct RenameNow {
  std::string room_id;
  std::string name;  // trimmed, not empty
  friend bool operator==(const RenameNow&, const RenameNow&) = default;
};

// A flight's tread thickness set, or taken away with none.
struct TreadThicknessEdit {
  std::string room_id;
  std::optional<units::TypedThickness> thickness;
  friend bool operator==(const TreadThicknessEdit&, const TreadThicknessEdit&) = default;
};
// One change to a room's notes, for the room it was made on.
struct RoomDetailsEdit {
  std::string room_id;
  job::RoomNoteEdit edit;
  friend bool operator==(const RoomDetailsEdit&, const RoomDetailsEdit&) = default;
};
using PanelEdit = std::variant<TreadThicknessEdit, RoomDetailsEdit>;

// The joists and install section's answer: which way the joists run
// (or not known yet), or whether the planks run along or across them.
struct JoistsPick {
  job::Joists joists = job::Joists::unknown;
};
struct PlanksPick {
  job::Planks planks = job::Planks::across;
};
using JoistsAnswer = std::variant<JoistsPick, PlanksPick>;

// The window panel's action on the picked window: its width (the edge) or
// its distance from its corner typed, its room picked, or Delete.
struct WindowPanelAction {
  enum class Kind : std::uint8_t { set_width = 0, move = 1, pick_room = 2, remove = 3 };
  Kind kind = Kind::set_width;
  units::Length length = 0;
  std::string room_id;  // for pick_room
};

// The furniture section's answer for the picked piece, by its codes.
struct FurnitureAnswer {
  enum class Kind : std::uint8_t {
    rename = 0,
    width = 1,
    depth = 2,
    from_left = 3,  // the distance from the room's left wall
    from_top = 4,   // from its top wall
    turn = 5,
    pick_room = 6,
    remove = 7,
  };
  Kind kind = Kind::rename;
  std::string text;  // the name, the typed size's text, or the room's id
  units::Length length = 0;
};

// The leftover wall panel's action: Delete, or pick a room.
struct LeftoverWallAction {
  std::optional<std::string> pick_room;  // none: delete the wall
};

// One change the door panel makes to the picked door, by its codes: 0 the
// kind, 1 Exterior, 2 to 7 the threshold's leads-to, sill, sill words,
// rise, door bottom and transition.
struct DoorKindChange {
  bool doorwall = false;
};
struct ExteriorChange {
  bool exterior = false;
};
struct LeadsToChange {
  std::optional<std::string> value;
};
struct SillChange {
  std::optional<job::Sill> value;
};
struct SillWordsChange {
  std::string words;
};
struct RiseChange {
  std::optional<units::TypedThickness> value;
};
struct DoorBottomChange {
  std::optional<units::TypedThickness> value;
};
struct TransitionChange {
  std::optional<std::string> value;
};
using DoorPanelChange =
    std::variant<DoorKindChange, ExteriorChange, LeadsToChange, SillChange, SillWordsChange,
                 RiseChange, DoorBottomChange, TransitionChange>;

// The door section's action on the picked door: open or close one of its
// typed fields, Delete, pick the door's room, set what lies past it (a
// floor code, or none), use one of the doorway's offered carpet edges (by
// its name), or make the doorway an opening that joins the two rooms.
struct OpenDoorField {
  std::uint8_t what = 0;
};
struct CloseDoorField {};
struct DeleteDoor {};
struct PickDoorRoom {
  std::string room_id;
};
struct SetDoorCode {
  std::optional<std::string> code;
};
struct UseCarpetEdge {
  std::string name;
};
struct OpeningOneRoom {};
using DoorSectionAction = std::variant<OpenDoorField, CloseDoorField, DeleteDoor, PickDoorRoom,
                                       SetDoorCode, UseCarpetEdge, OpeningOneRoom>;

// The drawn stairs rows' action: open a field, close it, or set the style.
struct StairsAction {
  enum class Kind : std::uint8_t { open_field = 0, close_field = 1, set_style = 2 };
  Kind kind = Kind::open_field;
  std::uint8_t what = 0;
  job::StairStyle style = job::StairStyle::hollywood;
};

// A picked room's command (its code as picked_room_action numbers them)
// and its payload.
struct PickedRoomAction {
  std::uint8_t code = 0;
  std::size_t payload = 0;
  friend bool operator==(const PickedRoomAction&, const PickedRoomAction&) = default;
};

// The Merge and Cut out buttons' codes.
enum class PickAction : std::uint8_t { merge = 4, cut_out = 5 };

// Every slot starts empty each frame.
struct PanelRequests {
  screen::CarpetSwitch carpet_switch;
  std::optional<screen::FloorAction> floor_action;
  std::optional<JoistsAnswer> joists_answer;  // for the one picked room
  std::optional<RenameNow> rename_now;
  std::optional<screen::PendingRename> pending_rename;
  std::optional<WindowPanelAction> window_action;
  std::optional<FurnitureAnswer> furniture_answer;
  std::optional<LeftoverWallAction> leftover_wall_action;
  std::vector<PanelEdit> panel_edits;                       // in the order they were made
  std::optional<plan::edit::HeightsChange> heights_change;  // the doorway heights panel's
  std::vector<DoorPanelChange> door_panel_changes;          // in the order they were made
  std::optional<DoorSectionAction> door_section_action;
  std::optional<screen::OpeningRef> door_to_pick;
  bool turn = false;
  bool cut_hole = false;
  std::optional<PickedRoomAction> room_command;
  std::optional<StairsAction> stairs_action;
  std::optional<PickAction> pick_action;
  bool done_editing_parts = false;
  std::optional<std::string> pending_unmerge;  // the merged room's id
};

// Runs the slots in the order above. The joists answer leaves the room's
// outcome ("<room>: joists run <direction>.", "<room>: joists not known
// yet. It's in Needs a look.", "<room>: planks along the joists.") or the
// refusal's words. The window and furniture edits leave their refusal's
// words (the furniture's own wording), or no message when done; Delete
// leaves what the host's Delete left; a piece moved stays picked under
// the reference the move gives back. The rename: its refusal's words, or
// the message cleared when done. The rename being typed is left on the
// screen (one left there for another room is committed through the host
// first). The panel edits run in order and stop at the first refusal,
// whose words become the message. Each door change leaves its refusal's
// words, or no message when done. Using an offered carpet edge says
// "Carpet edge at <length>, from the measured numbers."; the doorway made
// an opening picks the joined room. The door to pick lets the rooms, the
// window and the door's typing go. An unmerge picks the merge's former
// parts, refused or not; done editing parts ends the editing and drops
// picked ids the plan no longer has.
void carry_out_panel_requests(screen::JobScreen& js, ui::FrameContext& ctx,
                              commands::CommandHost& host, const PanelRequests& requests);

}  // namespace rows
}  // namespace plyfold::app::props
