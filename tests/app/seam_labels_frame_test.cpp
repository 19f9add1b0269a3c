// The Seams and Cuts views' piece labels, which the cutter reads, keep
// clear of the picked room's handles, of the flights' step lines and of
// the room names, at the fitted view and zoomed in and out notch by notch:
// in the whole job frame with the App's parts and the layout made on this
// thread, over the practice jobs, a Bedroom and a Den laid in two carpets
// of many (the Den's name stays over the layout) whose legend's list is
// open, and a row of rooms with a small flight of short steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/line_spans.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
namespace {

using plan::recompute_fixtures::product;
using plan::recompute_fixtures::room_layout;

// A 14'0 by 12'0 Bedroom on Berber and, beside it, a 24'0 by 8'0 Den on
// Plush, the second of six carpets: a room on a carpet other than the
// first keeps its name over the layout, and six products fold the legend.
job::Job bedroom_and_den() {
  job::DrawnRoom bedroom;
  bedroom.id = "B1";
  bedroom.name = "Bedroom";
  bedroom.corners = {{"0'0", "0'0"}, {"14'0", "0'0"}, {"14'0", "-12'0"}, {"0'0", "-12'0"}};
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.corners = {{"16'0", "0'0"}, {"40'0", "0'0"}, {"40'0", "-8'0"}, {"16'0", "-8'0"}};
  job::Job job;
  job.case_text = "2026-10-02_den";
  job.drawn = std::vector{bedroom, den};
  job::Layout layout;
  layout.carpet = true;
  for (const char* name : {"Berber", "Plush", "Frieze", "Saxony", "Twist", "Loop"})
    layout.products.push_back(product(name, job::ProductKind::roll));
  layout.rooms = {room_layout("B1"), room_layout("D1")};
  layout.rooms[0].product = "Berber";
  layout.rooms[1].product = "Plush";
  job.layout = layout;
  return job;
}

struct Sample {
  std::string_view name;        // a practice job's file, or what the job is
  job::Job (*job)() = nullptr;  // the job, when it is no practice job
  bool legend_open = false;
  std::string_view kept_name = {};  // a room name that stays over the layout
};
constexpr std::array<Sample, 7> samples = {
    Sample{"2026-06-22_whole-house.json"},
    Sample{"2026-09-22_stairs-hall.json"},
    Sample{"2026-10-02_main-floor.json"},
    Sample{"2026-10-20_bsmt.json"},
    Sample{"2026-10-23_mbr.json"},
    Sample{"Bedroom and Den", bedroom_and_den, true, "Den"},
    Sample{"a row of rooms and a small flight", plan::editor_fixtures::open_job}};

class SeamLabels : public ::testing::Test {
 protected:
  SeamLabels() { ui.own_window = false; }
  void open(const Sample& sample, bool cuts) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = sample.job ? screen::editor_from_job(sample.job(), job::Settings{}).editor
                           : screen::test::opened_sample(sample.name).editor;
    ASSERT_TRUE(js.editor);
    js.heading_texts = screen::job_heading_text(js.editor->job);
    js.layout_hooks.start_thread = [](std::string, std::function<void()> body) {
      body();
      return true;
    };
    js.seams_view = true;
    js.cuts_view = cuts;
    js.legend_open = sample.legend_open;
    frames();
    ASSERT_TRUE(screen::carpet_layout_current(js));
  }
  void frames(int n = 3) {
    for (int i = 0; i < n; ++i) {
      ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    }
  }
  // Runs `check` at the fitted view, two notches of the wheel in, then
  // fitted again and six notches out, the pointer on the canvas's middle
  // for each notch and away from it for the check.
  void each_zoom(const std::function<void()>& check) {
    for (int notch = -2; notch <= 6; ++notch) {
      SCOPED_TRACE(notch == 0 ? "fitted" : (notch < 0 ? "in " : "out ") + std::to_string(notch));
      if (notch == 0) {
        js.view.fitted = false;
      } else {
        ui.move_to((js.canvas_rect.left + js.canvas_rect.right) / 2,
                   (js.canvas_rect.top + js.canvas_rect.bottom) / 2);
        ui.wheel = notch < 0 ? 1.0f : -1.0f;
      }
      frames(1);
      ui.move_to(-FLT_MAX, -FLT_MAX);
      frames(2);
      check();
    }
  }
  void each_sample(const std::function<void()>& check) {
    for (const Sample& sample : samples) {
      for (const bool cuts : {false, true}) {
        SCOPED_TRACE(std::string(sample.name) +
                     (cuts ? " in the Cuts view" : " in the Seams view"));
        open(sample, cuts);
        shown = &sample;
        if (sample.legend_open) {
          // Six rows of 28 and the head under them: folded, and open.
          ASSERT_GT(js.legend_rect.height(), 6 * 28 + 12 + 4) << "the legend's list is open";
        }
        each_zoom(check);
      }
    }
  }
  const canvas::SeamsCache& seams() { return js.canvas_caches->seams; }

  const Sample* shown = nullptr;  // the sample open
  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(SeamLabels, NoPieceLabelLiesUnderThePickedRoomsHandles) {
  each_sample([&] {
    const plan::Plan plan = js.editor->plan;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        const plan::PlanRoom& room = plan.groups[g].rooms[r];
        SCOPED_TRACE(room.name);
        plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{room.id});
        frames(2);
        ASSERT_TRUE(js.canvas_caches);
        ASSERT_TRUE(seams().key);
        const plan::draw::HandleBoxes handles =
            plan::draw::room_handle_boxes(plan, {g, r}, {seams().key->a, seams().key->b});
        for (const report::PieceLabel& label : seams().drawing.labels) {
          EXPECT_FALSE(plan::draw::box_overlaps_handle(handles, label.box))
              << "\"" << label.cut_name << "\" under the handles";
        }
      }
    }
    plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{});
  });
}

// What the canvas paints of the plan in the Seams and Cuts views, with the
// lines set aside to go over the seams: no step line, stairs arrow (its
// head's slanted strokes too) or start mark's arm runs through or touches a
// piece label, and no start mark's ring and no
// text (a room's name above all) lies on one. The Den's name, moved where
// it must, is still painted.
TEST_F(SeamLabels, NoStepLineStartMarkOrTextLiesOnAPieceLabel) {
  each_sample([&] {
    ASSERT_TRUE(js.canvas_caches);
    ASSERT_FALSE(seams().drawing.labels.empty());
    std::vector<plan::draw::PlanDrawItem> painted = js.canvas_caches->painted.items;
    for (const plan::draw::PlanDrawItem& item : seams().furniture.lines) painted.push_back(item);
    if (!shown->kept_name.empty()) {
      EXPECT_TRUE(std::ranges::any_of(painted,
                                      [&](const plan::draw::PlanDrawItem& item) {
                                        const auto* name =
                                            std::get_if<plan::draw::LabelItem>(&item);
                                        return name && name->text == shown->kept_name;
                                      }))
          << "\"" << shown->kept_name << "\" is not painted";
    }
    for (const report::PieceLabel& label : seams().drawing.labels) {
      const std::array<geom::PlanBox, 1> box{label.box};
      for (const plan::draw::PlanDrawItem& item : painted) {
        if (const auto* line = std::get_if<plan::draw::LineItem>(&item)) {
          if (line->draw_class != plan::draw::class_tread &&
              line->draw_class != plan::draw::class_stairs_arrow &&
              line->draw_class != plan::draw::class_start_arms)
            continue;
          const std::vector<plan::Segment> outside =
              plan::draw::line_pieces_outside_boxes(line->a, line->b, box);
          // A slanted line (an arrow's head stroke) is never cut: it must
          // not so much as touch the label.
          const bool whole = outside.size() == 1 &&
                             ((outside[0].a == line->a && outside[0].b == line->b) ||
                              (outside[0].a == line->b && outside[0].b == line->a)) &&
                             !plan::draw::segment_meets_box(label.box, line->a, line->b);
          EXPECT_TRUE(whole) << "a "
                             << (line->draw_class == plan::draw::class_tread ? "step line"
                                 : line->draw_class == plan::draw::class_stairs_arrow
                                     ? "stairs arrow"
                                     : "start mark's arm")
                             << " runs through \"" << label.cut_name << "\"";
        } else if (const auto* ring = std::get_if<plan::draw::RingItem>(&item)) {
          EXPECT_FALSE(plan::draw::boxes_overlap(
              plan::draw::box_around(ring->centre, ring->radius, ring->radius), label.box))
              << "a start mark's ring lies on \"" << label.cut_name << "\"";
        } else if (const auto* text = std::get_if<plan::draw::LabelItem>(&item)) {
          EXPECT_FALSE(plan::draw::boxes_overlap(
              plan::draw::box_around(text->centre, text->half_width, text->half_height), label.box))
              << "\"" << text->text << "\" lies on \"" << label.cut_name << "\"";
        }
      }
    }
  });
}

}  // namespace
}  // namespace plyfold::app
