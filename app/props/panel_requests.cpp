#include "app/props/panel_requests.hpp"

#include <expected>

#include "app/commands/refusal_text.hpp"
#include "plan/edit/room_naming.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::props {

void carry_out_panel_requests(screen::JobScreen& js, ui::FrameContext& ctx,
                              commands::CommandHost& host, const PanelRequests& requests) {
  (void)ctx;
  // The rename the field was left with.
  if (requests.rename_now && js.editor) {
    const std::expected<bool, plan::RefusalCode> done = plan::edit::rename_room(
        *js.editor, requests.rename_now->room_id, requests.rename_now->name);
    js.message_text = done ? std::nullopt : commands::edit_refusal_text(done.error());
  }
  // The rename being typed, kept for the side panel to commit when the
  // pick moves on. One still waiting for another room is committed first:
  // replacing it would lose what was typed.
  if (js.pending_rename && (!requests.pending_rename ||
                            requests.pending_rename->room_id != js.pending_rename->room_id)) {
    host.commit_room_rename(js);
  }
  js.pending_rename = requests.pending_rename;
  // A door row clicked.
  if (requests.door_to_pick) {
    plan::walls::clear_picked_rooms(js.picked_rooms);
    js.picked_door = requests.door_to_pick;
    js.picked_window.reset();
  }
}

}  // namespace plyfold::app::props
