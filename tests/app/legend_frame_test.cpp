// The products legend over the plan in the whole job frame: whichever view
// shows, after a switch of views, a change of window size or a pan, no
// label the plan paints lies under the legend's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app {
namespace {

using plan::recompute_fixtures::product;
using plan::recompute_fixtures::room_layout;

job::DrawnDoor outside_door(std::uint64_t wall, const char* from_corner) {
  job::DrawnDoor door;
  door.wall = wall;
  door.from_corner = from_corner;
  door.width = "3'0";
  door.exterior = job::Threshold{};
  door.exterior->leads_to = "Patio";
  return door;
}

// Den, drawn 40'0 by 10'0, laid in the second of two carpets, with an
// exterior door near the right-hand end of its top and of its bottom
// wall: one of them stands on the wall nearest the legend, in the plan's
// bottom-right corner.
job::Job den_with_outside_doors() {
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.corners = {{"0'0", "0'0"}, {"40'0", "0'0"}, {"40'0", "-10'0"}, {"0'0", "-10'0"}};
  den.doors = std::vector{outside_door(0, "35'0"), outside_door(2, "1'0")};
  job::Job job;
  job.case_text = "2026-10-02_den";
  job.drawn = std::vector{den};
  job::Layout layout;
  layout.carpet = true;
  layout.products = {product("Berber", job::ProductKind::roll),
                     product("Plush", job::ProductKind::roll)};
  layout.rooms = {room_layout("D1")};
  layout.rooms[0].product = "Plush";
  job.layout = layout;
  return job;
}

bool overlaps(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class LegendFrame : public ::testing::Test {
 protected:
  LegendFrame() {
    js.theme = ui::test::built_in_theme();
    js.editor = screen::editor_from_job(den_with_outside_doors(), job::Settings{}).editor;
    js.heading_texts = screen::job_heading_text(js.editor->job);
    ui.own_window = false;
  }
  void frames(int n = 4) {
    for (int i = 0; i < n; ++i) {
      ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    }
  }
  // Every label box the canvas painted this frame, on the screen: the
  // texts and the door notes' boxes.
  std::vector<std::pair<std::string, ui::Rect>> painted_labels() {
    std::vector<std::pair<std::string, ui::Rect>> out;
    const auto on_screen = [&](geom::PlanPoint a, geom::PlanPoint b) {
      const canvas::ScreenPoint p = canvas::plan_to_screen(js.view, js.canvas_rect, a);
      const canvas::ScreenPoint q = canvas::plan_to_screen(js.view, js.canvas_rect, b);
      return ui::Rect{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                      std::max(p.y, q.y)};
    };
    for (const plan::draw::PlanDrawItem& item : canvas::canvas_caches(js).painted.items) {
      if (const auto* label = std::get_if<plan::draw::LabelItem>(&item)) {
        const geom::PlanPoint c = label->centre;
        out.emplace_back(label->text,
                         on_screen({c.x - label->half_width, c.y - label->half_height},
                                   {c.x + label->half_width, c.y + label->half_height}));
      } else if (const auto* fill = std::get_if<plan::draw::FillItem>(&item)) {
        if (fill->draw_class != plan::draw::class_door_box || fill->points.empty()) continue;
        geom::PlanPoint lo = fill->points.front();
        geom::PlanPoint hi = lo;
        for (const geom::PlanPoint& p : fill->points) {
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        out.emplace_back("door note box", on_screen(lo, hi));
      }
    }
    return out;
  }
  void expect_clear_of_legend(const char* what) {
    SCOPED_TRACE(what);
    const ui::Rect legend = js.legend_rect;
    ASSERT_GT(legend.width(), 0) << "the legend shows";
    const auto labels = painted_labels();
    ASSERT_FALSE(labels.empty());
    bool note = false;
    for (const auto& [text, box] : labels) {
      note = note || text.starts_with("EXT");
      EXPECT_FALSE(overlaps(box, legend))
          << "\"" << text << "\" at (" << box.left << ", " << box.top << ", " << box.right << ", "
          << box.bottom << ") under the legend at (" << legend.left << ", " << legend.top << ", "
          << legend.right << ", " << legend.bottom << ")";
    }
    EXPECT_TRUE(note) << "the exterior doors' notes are painted";
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(LegendFrame, NoLabelLiesUnderTheLegendInThePlanSeamsAndCutsViews) {
  struct Step {
    const char* what;
    bool seams;
    bool cuts;
  };
  for (const Step step :
       {Step{"Plan", false, false}, Step{"Seams, switched from Plan", true, false},
        Step{"Cuts, switched from Seams", true, true}, Step{"Seams, back from Cuts", true, false},
        Step{"Plan, back from Seams", false, false}}) {
    js.seams_view = step.seams;
    js.cuts_view = step.cuts;
    frames();
    expect_clear_of_legend(step.what);
  }
}

TEST_F(LegendFrame, NoLabelLiesUnderTheLegendAfterTheWindowChangesSize) {
  js.seams_view = js.cuts_view = true;
  frames();
  expect_clear_of_legend("Cuts at 1500 x 920");
  for (const ui::Rect window : {ui::Rect{0, 0, 1920, 1080}, ui::Rect{0, 0, 1200, 800},
                                ui::Rect{0, 0, 1500, 700}, ui::Rect{0, 0, 1500, 920}}) {
    ui.screen = window;
    frames();
    expect_clear_of_legend(
        ("Cuts at " + std::to_string(window.right) + " x " + std::to_string(window.bottom))
            .c_str());
  }
}

// Zoomed out a wheel notch at a time in the Seams view, about a spot
// near the legend's corner or the middle of the plan: the plan can't be
// fitted again at a zoom the user chose, so the legend keeps clear of the
// labels there as it does when fitted.
TEST_F(LegendFrame, NoLabelLiesUnderTheLegendAfterTheSeamsViewIsZoomedOut) {
  struct Spot {
    const char* what;
    float across;  // of the canvas's width, from its left
    float down;    // of its height, from its top
  };
  for (const Spot spot :
       {Spot{"about the middle", 0.5f, 0.5f}, Spot{"left of the legend", 0.8f, 0.9f},
        Spot{"over the legend", 0.9f, 0.8f}}) {
    SCOPED_TRACE(spot.what);
    js.seams_view = true;
    js.cuts_view = false;
    js.view = screen::PanZoom{};
    frames();
    expect_clear_of_legend("fitted");
    const ui::Rect canvas = js.canvas_rect;
    ui.move_to(canvas.left + spot.across * canvas.width(),
               canvas.top + spot.down * canvas.height());
    for (int notch = 1; notch <= 6; ++notch) {
      const float scale = js.view.scale;
      ui.wheel = -1;
      frames();
      ASSERT_LT(js.view.scale, scale) << "the wheel zoomed the plan out";
      expect_clear_of_legend(("zoomed out " + std::to_string(notch) + " notches").c_str());
    }
  }
}

// Five products fold the legend under its head in the Seams and Cuts
// views, whose canvas the strip or the cuts' table shortens; the list
// opened from the head keeps the labels clear as the unfolded list does.
TEST_F(LegendFrame, AFoldedLegendsOpenListCoversNoLabelInTheSeamsAndCutsViews) {
  for (const bool cuts : {false, true}) {
    SCOPED_TRACE(cuts ? "Cuts" : "Seams");
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    job::Job job = den_with_outside_doors();
    for (const char* more : {"Frieze", "Cut Pile", "Loop"}) {
      job.layout->products.push_back(product(more, job::ProductKind::roll));
    }
    js.editor = screen::editor_from_job(job, job::Settings{}).editor;
    js.heading_texts = screen::job_heading_text(js.editor->job);
    js.seams_view = true;
    js.cuts_view = cuts;
    frames();
    const ui::AccessNode* head = ui.ctx.find_node(ui::AccessRole::button, "5 products");
    ASSERT_NE(head, nullptr) << "folded";
    expect_clear_of_legend("the head alone");
    const ui::Rect at = head->rect;
    ui.click(at, [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    frames();
    ASSERT_TRUE(js.legend_open);
    expect_clear_of_legend("the list open");
    ui.click(at, [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    frames();
    ASSERT_FALSE(js.legend_open);
    expect_clear_of_legend("the list shut again");
  }
}

}  // namespace
}  // namespace plyfold::app
