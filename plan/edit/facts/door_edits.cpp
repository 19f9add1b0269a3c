/*
 * Changes one existing door and reports the outcome. The two switches, exterior and door kind,
 * share one path that opens a label, edits either a drawn room's door or a measured room's
 * opening, and answers whether an undo step was recorded. The other edits run inside a frame that
 * is given the status text, and leave the geometry to the wall code, whose refusal code they pass
 * back.
 */
#include "plan/edit/facts/door_edits.hpp"

#include <string>

#include "job/checks/lookup.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/note_frame.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

// The kind and threshold fields a drawn door and an opening share.
template <typename Door>
using DoorSwitch = void (*)(Door&, bool);

template <typename Door>
void exterior_switch(Door& door, bool on) {
  if (!on) {
    door.exterior.reset();
  } else if (!door.exterior) {
    door.exterior = job::Threshold{};
  }
  // Only a written-out plain kind is dropped, whichever way the switch went; a doorwall stays a
  // doorwall.
  if (door.kind == job::DoorKind::door) door.kind.reset();
}

template <typename Door>
void kind_switch(Door& door, bool doorwall) {
  if (doorwall) {
    door.kind = job::DoorKind::doorwall;
  } else {
    door.kind.reset();
  }
}

// Takes one setter for each kind of door and calls the one the reference asks for. A refusal comes
// back as the error, while false means that no step was recorded.
std::expected<bool, RefusalCode> switch_door(PlanEditor& editor, const walls::DoorReference& door,
                                             std::string_view label_head, bool on,
                                             DoorSwitch<job::DrawnDoor> on_drawn,
                                             DoorSwitch<job::Opening> on_opening) {
  // Has to be in place before either branch edits, since neither passes a label of its own.
  const PendingLabelScope label(editor,
                                std::string(label_head) + room_name_for_id(editor, door.room));
  // The drawn path answers only with a code, and done does not tell whether anything changed, so
  // the change count before and after is compared.
  const std::uint64_t count = editor.change_count;
  if (door.drawn) {
    const RefusalCode done = walls::drawn_door_change_check(
        editor, door.room, door.door, [&](std::vector<job::DrawnDoor>& doors, auto) {
          on_drawn(doors[door.door], on);
          return RefusalCode::done;
        });
    if (done != RefusalCode::done) return std::unexpected(done);
    return editor.change_count != count;
  }
  const auto at = walls::measured_room_for_edit(editor, door.room);
  if (!at) return std::unexpected(at.error());
  // Checked before the edit, since the change below indexes the list directly: with two openings,
  // door 2 ends here as nothing to do.
  const auto& openings = editor.job.sections[at->section].rooms[at->room].openings;
  if (!openings || door.door >= openings->size())
    return std::unexpected(RefusalCode::nothing_to_do);
  // Section and room are held as indexes, so the opening can be looked up again in the job the
  // edit is handed.
  return edit_job_with_undo(editor, std::nullopt, [&](job::Job& job) {
    on_opening((*job.sections[at->section].rooms[at->room].openings)[door.door], on);
  });
}

}  // namespace

std::expected<bool, RefusalCode> edit_door(PlanEditor& editor, const walls::DoorReference& door,
                                           bool exterior) {
  return switch_door(editor, door, "exterior on ", exterior, exterior_switch<job::DrawnDoor>,
                     exterior_switch<job::Opening>);
}

std::expected<bool, RefusalCode> set_door_kind(PlanEditor& editor, const walls::DoorReference& door,
                                               bool doorwall) {
  return switch_door(editor, door, "door kind on ", doorwall, kind_switch<job::DrawnDoor>,
                     kind_switch<job::Opening>);
}

RefusalCode resize_door(PlanEditor& editor, const walls::DoorReference& door, units::Length start,
                        units::Length width) {
  return walls::note_frame(editor, "Door resized.", [&] {
    return walls::resize_room_door(editor, door.room, door.door, door.offset, start, width,
                                   door.drawn, door.yours);
  });
}

RefusalCode set_door_width(PlanEditor& editor, std::string_view room, std::uint64_t door,
                           units::Length width) {
  return walls::note_frame(editor, "Door resized.", [&] {
    return walls::set_drawn_room_door_width(editor, room, door, width);
  });
}

RefusalCode move_door(PlanEditor& editor, RoomRef room, std::uint64_t opening, units::Length spot) {
  return walls::note_frame(editor, "Door moved.",
                           [&] { return walls::move_room_door(editor, room, opening, spot); });
}

RefusalCode move_door_on_room(PlanEditor& editor, std::string_view room, std::uint64_t door,
                              units::Length from_corner) {
  return walls::note_frame(editor, "Door moved.", [&] {
    return walls::move_drawn_room_door(editor, "move door on " + room_name_for_id(editor, room),
                                       room, door, from_corner);
  });
}

RefusalCode delete_door(PlanEditor& editor, std::string_view room, std::uint64_t door) {
  return walls::note_frame(editor, "Door deleted.",
                           [&] { return walls::delete_drawn_room_door(editor, room, door); });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
