#pragma once
// The transform of a view that pans and zooms (the plan, the measure-sheet
// photo): content point p shows at view.left + offset.x + scale·p.x,
// view.top + offset.y + scale·p.y. Plain data; the view that owns it fits
// it, the pan and zoom rules move it.
//
// Interface thread only, as the job screen that holds it.
#include <cstdint>
#include <optional>

namespace plyfold::app::screen {
inline namespace session {

// An exact screen-points-per-unit ratio that the scale stands for.
struct ExactRatio {
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;
  friend bool operator==(const ExactRatio&, const ExactRatio&) = default;
};

struct ViewOffset {
  float x = 0, y = 0;
  friend bool operator==(const ViewOffset&, const ViewOffset&) = default;
};

// The screen area the content was last fitted into.
struct FittedArea {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const FittedArea&, const FittedArea&) = default;
};

struct PanZoom {
  std::optional<ExactRatio> exact_ratio;  // cleared by any manual zoom
  ViewOffset offset;                      // from the view's top-left to the content's origin
  std::optional<FittedArea> fitted_area;  // cleared by any manual pan or zoom
  float scale = 1;                        // screen points per content unit
  bool fitted = false;                    // fitted since the last request to fit
  bool changed = false;                   // moved or scaled; the view reads and clears it
  bool zoom_flag = false;
  friend bool operator==(const PanZoom&, const PanZoom&) = default;
};

}  // namespace session
}  // namespace plyfold::app::screen
