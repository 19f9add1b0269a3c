#pragma once
// What the Properties panel's sections ask for while they draw, and the
// carrying out of it once the whole panel is drawn. A section never edits
// the job itself: it fills its slot here; afterwards the requests are
// carried out in one fixed order, each through the plan editor as one
// labelled undo step, and a refusal's words go to the message strip.
//
// The slots filled so far: the room's name field (the rename to commit
// now and the rename being typed) and the room's door rows (the door to
// pick). The rename slot carries the room the field belonged to, so the
// name never lands on another room picked meanwhile.
//
// Interface thread only, between the panel's drawing and the next frame.
#include <optional>
#include <string>

#include "app/commands/command_host.hpp"
#include "app/screen/job_screen.hpp"
#include "app/screen/plan_picks.hpp"
#include "app/ui/frame_context.hpp"

namespace plyfold::app::props {

// The name the field was left with, for the room it named.
struct RenameNow {
  std::string room_id;
  std::string name;  // trimmed, not empty
  friend bool operator==(const RenameNow&, const RenameNow&) = default;
};

// Every slot starts empty each frame.
struct PanelRequests {
  std::optional<RenameNow> rename_now;
  std::optional<screen::PendingRename> pending_rename;
  std::optional<screen::OpeningRef> door_to_pick;
  friend bool operator==(const PanelRequests&, const PanelRequests&) = default;
};

// In order: the rename (with a plan; its refusal's words in the message
// strip, the message cleared when done), the rename being typed left on
// the screen (or none; one left there for another room is committed
// through the host first), and the door to pick (the rooms, the window and
// the door's typing let go, the door picked).
void carry_out_panel_requests(screen::JobScreen& js, ui::FrameContext& ctx,
                              commands::CommandHost& host, const PanelRequests& requests);

}  // namespace plyfold::app::props
