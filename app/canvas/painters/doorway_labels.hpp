#pragma once
// The Heights labels beside the plan's doorways: where one label goes
// (beside its doorway inside the room when there is space, clear of the
// labels already placed, graded 0 best to 6 nothing found), and the whole
// list of a frame's labels with the short and long forms chosen, kept in a
// one-entry memo so that a still or repeated frame places nothing again.
//
// Screen points throughout. The placement is pure; the memo lives on the
// job screen's canvas caches. Interface thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/label_spot_search.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "units/thick.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// How good a spot is: 0 inside the room and clear with a clear leader or
// none; 1 as 0 with a leader that crosses a box; 2 wholly outside the room
// (when allowed) and clear; 3 inside but near the points; 4 not inside;
// 5 near the points either way; 6 nothing found (the base spot).
struct DoorwayLabelPlacement {
  ui::Rect box;
  std::uint8_t quality = 6;
  bool inside = false;  // the box shrunk by 2 lies inside the room's outline
  friend bool operator==(const DoorwayLabelPlacement&, const DoorwayLabelPlacement&) = default;
};

// A w × h label for the doorway of the room whose screen outline is given:
// first rings 0 to 9 beside the span's middle (half the label's depth
// plus 8, 14 … 62 points in, at 0, ±0.7 and ±1.4 of its length along),
// the first clear spot taken; else the grid round the first ring's spot,
// the lowest quality kept (the first of equals). Only boxes and points
// near the doorway count.
DoorwayLabelPlacement place_doorway_label(const DoorwayOnScreen& doorway,
                                          std::span<const ScreenPoint> outline, float w, float h,
                                          bool outside_allowed, std::span<const ui::Rect> boxes,
                                          std::span<const ScreenPoint> points);

// One placed Heights label: its box, its text (the level words, or the
// room's name before them) and the leader from the box to its doorway.
struct HeightsLabel {
  ui::Rect box;
  std::string text;
  bool long_form = false;
  screen::OpeningRef doorway;
  std::optional<std::pair<ScreenPoint, ScreenPoint>> leader;
  friend bool operator==(const HeightsLabel&, const HeightsLabel&) = default;
};

// What a frame's labels are placed from.
struct HeightsInput {
  const plan::Plan& plan;
  const job::Job& job;
  units::ThicknessUnit unit = units::ThicknessUnit::inches;
  std::span<const ui::Rect> occupied;  // the boxes labels keep clear of
};

// Every doorway with a placed span, a record of the job and both floors
// known, of a room that is not a part of a merge: those that do not read
// level first, each group in plan order. A doorway that reads level gets
// its short label only; another's long label ("Hall: 1/8" lower") is
// used when the short one does not fit inside the room. The boxes of the
// labels placed join `occupied` as they are placed.
std::vector<HeightsLabel> heights_labels(const CanvasPainter& canvas, const HeightsInput& input,
                                         std::vector<ui::Rect>& occupied);

// What the labels were placed from. The view and canvas are compared bit
// for bit; the fonts by the theme and the canvas's text size.
struct HeightsLabelKey {
  std::uint64_t change_count = 0;
  screen::PanZoom view;
  ui::Rect rect;
  std::vector<ui::Rect> occupied;
  std::optional<plan::RoomRef> picked;
  std::uint16_t hidden = 0;
  units::ThicknessUnit unit = units::ThicknessUnit::inches;
  const ui::Theme* theme = nullptr;
  float text_size = 0;
  friend bool operator==(const HeightsLabelKey&, const HeightsLabelKey&) = default;
};

// The last frame's labels with what they were placed from.
struct HeightsLabelMemo {
  std::optional<HeightsLabelKey> key;
  std::vector<HeightsLabel> labels;
  std::vector<ui::Rect> occupied;  // the boxes with the labels added
  std::uint64_t placements = 0;    // lists placed afresh
};

// The labels from the memo while the key holds, else placed afresh and
// kept; `occupied` comes back lengthened by their boxes either way.
const std::vector<HeightsLabel>& memo_heights_labels(HeightsLabelMemo& memo,
                                                     const CanvasPainter& canvas,
                                                     const HeightsInput& input, HeightsLabelKey key,
                                                     std::vector<ui::Rect>& occupied);

}  // namespace painters
}  // namespace plyfold::app::canvas
