#pragma once
// The canvas's passes over a picture's draw list before it is painted:
// each takes out, in place and in one walk, the items that must not show
// (the layers switched off, the labels that do not belong over a carpet
// layout, the furniture painted over the seams instead, what the moving
// rooms' copy leaves to the main picture). What stays keeps its order.
//
// Pure over the list given; interface thread, as the frame's picture.
#include <cstddef>
#include <vector>

#include "app/canvas/layers.hpp"
#include "plan/draw/draw_item.hpp"
#include "plan/plan.hpp"

namespace plyfold::app::canvas {

// Every furniture label.
void drop_furniture_labels(plan::draw::DrawList& list);

// Whether a room-name label's room stands in the plan's carpet list: such
// names stay over a carpet layout.
bool mark_id_listed(const plan::Plan& plan, const plan::draw::PlanDrawItem& item);

// Over a carpet layout: the leader lines, the square-feet and wall-length
// labels, and the room names whose room is not listed.
void drop_carpet_view_items(plan::draw::DrawList& list, const plan::Plan& plan);

// Every item on a hidden layer.
void drop_hidden_layer_items(plan::draw::DrawList& list, Layers hidden);

// The furniture labels and the furniture outlines, copied out in list
// order before every piece of furniture leaves the list.
struct FurnitureAside {
  plan::draw::DrawList labels;
  plan::draw::DrawList lines;
};
FurnitureAside set_furniture_aside(plan::draw::DrawList& list);

// The copy of the moving rooms keeps only their floors, walls, doors and
// furniture: grid markers, rings, start arms, leaders and the rooms' own
// texts go, with what the carpet layout and the hidden layers take.
void drop_for_moving_rooms(plan::draw::DrawList& list, const plan::Plan& plan, bool carpet_layout,
                           Layers hidden);

}  // namespace plyfold::app::canvas
