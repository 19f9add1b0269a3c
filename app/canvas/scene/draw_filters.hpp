#pragma once
// The canvas's passes over a picture's draw list before it is painted:
// each takes out, in place and in one walk, the items that must not show
// (the layers switched off, the labels that do not belong over a carpet
// layout, the furniture painted over the seams instead, what the moving
// rooms' copy leaves to the main picture). What stays keeps its order.
//
// Pure over the list given; interface thread, as the frame's picture.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/canvas/painters/layers.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// Every furniture label.
void drop_furniture_labels(plan::draw::DrawList& list);

// Whether a room-name label's room stands in the plan's carpet list: such
// names stay over a carpet layout.
bool mark_id_listed(const plan::Plan& plan, const plan::draw::PlanDrawItem& item);

// Over a carpet layout: the leader lines, the square-feet and wall-length
// labels, and the room names whose room is not listed; a room tag's
// leader goes only with its name.
void drop_carpet_view_items(plan::draw::DrawList& list, const plan::Plan& plan);

// Every item on a hidden layer.
void drop_hidden_layer_items(plan::draw::DrawList& list, Layers hidden);

// The furniture labels, the furniture outlines and the flights' step lines
// and arrows, copied out in list order before they and every piece of
// furniture leave the list: they go over the seams, cut where its labels
// stand.
struct FurnitureAside {
  plan::draw::DrawList labels;
  plan::draw::DrawList lines;
};
FurnitureAside set_furniture_aside(plan::draw::DrawList& list);

// The start point whose mark the canvas draws itself, with its group.
struct PickedStart {
  std::size_t group = 0;
  plan::StartPoint point;
  friend bool operator==(const PickedStart&, const PickedStart&) = default;
};

// The labels under the picked room's handles: wall lengths, measured
// numbers and count-from labels anywhere, and the room's own name and
// square feet, each whose box overlaps a handle; with them the leader
// lines that end on the dropped numbers and names. Gives how many numbers were left
// out: those dropped, less the count-from labels of the picked start's
// group that stand nearest that start (the canvas draws that one itself).
std::int64_t drop_labels_under_handles(plan::draw::DrawList& list, const plan::Plan& plan,
                                       const plan::draw::HandleBoxes& handles, plan::RoomRef picked,
                                       const std::optional<PickedStart>& start);

// The picture's own drawing of the picked start mark: its arms (lines of
// the start-arm class leaving the point along either direction, within 26
// points and 2 points to the side at the ratio a / b) and the arrow heads
// at their far ends, the dot on the point, and the group's count-from
// label nearest it.
void drop_picked_start_mark(plan::draw::DrawList& list, const plan::Plan& plan,
                            const PickedStart& start, std::int64_t a, std::int64_t b);

// The copy of the moving rooms keeps only their floors, walls, doors and
// furniture: grid markers, rings, start arms, leaders and the rooms' own
// texts go, with what the carpet layout and the hidden layers take.
void drop_for_moving_rooms(plan::draw::DrawList& list, const plan::Plan& plan, bool carpet_layout,
                           Layers hidden);

}  // namespace scene
}  // namespace plyfold::app::canvas
