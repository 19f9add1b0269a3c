// The Seams view's piece labels, which the cutter reads, keep clear of the
// picked room's handles: each room of the practice jobs picked alone, in
// the whole job frame with the App's parts and the layout made on this
// thread.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/line_spans.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
namespace {

constexpr std::array<std::string_view, 5> practice_jobs = {
    "2026-06-22_whole-house.json", "2026-09-22_stairs-hall.json", "2026-10-02_main-floor.json",
    "2026-10-20_bsmt.json", "2026-10-23_mbr.json"};

class SeamLabels : public ::testing::Test {
 protected:
  SeamLabels() { ui.own_window = false; }
  void open(std::string_view sample, bool cuts) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = screen::test::opened_sample(sample).editor;
    ASSERT_TRUE(js.editor);
    js.heading_texts = screen::job_heading_text(js.editor->job);
    js.layout_hooks.start_thread = [](std::string, std::function<void()> body) {
      body();
      return true;
    };
    js.seams_view = true;
    js.cuts_view = cuts;
    frames();
    ASSERT_TRUE(screen::carpet_layout_current(js));
  }
  void frames(int n = 3) {
    for (int i = 0; i < n; ++i) {
      ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    }
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(SeamLabels, NoPieceLabelLiesUnderThePickedRoomsHandles) {
  for (const std::string_view sample : practice_jobs) {
    for (const bool cuts : {false, true}) {
      SCOPED_TRACE(std::string(sample) + (cuts ? " in the Cuts view" : " in the Seams view"));
      open(sample, cuts);
      const plan::Plan plan = js.editor->plan;
      for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
          const plan::PlanRoom& room = plan.groups[g].rooms[r];
          SCOPED_TRACE(room.name);
          plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{room.id});
          frames();
          ASSERT_TRUE(js.canvas_caches);
          const canvas::SeamsCache& seams = js.canvas_caches->seams;
          ASSERT_TRUE(seams.key);
          const plan::draw::HandleBoxes handles =
              plan::draw::room_handle_boxes(plan, {g, r}, {seams.key->a, seams.key->b});
          for (const report::PieceLabel& label : seams.drawing.labels) {
            EXPECT_FALSE(plan::draw::box_overlaps_handle(handles, label.box))
                << "\"" << label.cut_name << "\" under the handles";
          }
        }
      }
    }
  }
}

// What the canvas paints of the plan in the Seams and Cuts views, with the
// lines set aside to go over the seams: no step line or stairs arrow runs
// through a piece label, and no room's name lies on one.
TEST_F(SeamLabels, NoStepLineOrRoomNameLiesOnAPieceLabel) {
  for (const std::string_view sample : practice_jobs) {
    for (const bool cuts : {false, true}) {
      SCOPED_TRACE(std::string(sample) + (cuts ? " in the Cuts view" : " in the Seams view"));
      open(sample, cuts);
      ASSERT_TRUE(js.canvas_caches);
      const canvas::SeamsCache& seams = js.canvas_caches->seams;
      ASSERT_FALSE(seams.drawing.labels.empty());
      std::vector<plan::draw::PlanDrawItem> painted = js.canvas_caches->painted.items;
      for (const plan::draw::PlanDrawItem& item : seams.furniture.lines) painted.push_back(item);
      for (const report::PieceLabel& label : seams.drawing.labels) {
        const std::array<geom::PlanBox, 1> box{label.box};
        for (const plan::draw::PlanDrawItem& item : painted) {
          if (const auto* line = std::get_if<plan::draw::LineItem>(&item)) {
            if (line->draw_class != plan::draw::class_tread &&
                line->draw_class != plan::draw::class_stairs_arrow)
              continue;
            const std::vector<plan::Segment> outside =
                plan::draw::line_pieces_outside_boxes(line->a, line->b, box);
            const bool whole =
                outside.size() == 1 && ((outside[0].a == line->a && outside[0].b == line->b) ||
                                        (outside[0].a == line->b && outside[0].b == line->a));
            EXPECT_TRUE(whole) << "a "
                               << (line->draw_class == plan::draw::class_tread ? "step line"
                                                                               : "stairs arrow")
                               << " runs through \"" << label.cut_name << "\"";
          } else if (const auto* name = std::get_if<plan::draw::LabelItem>(&item)) {
            if (name->subject.code != plan::draw::subject_room_name) continue;
            const geom::PlanBox b =
                plan::draw::box_around(name->centre, name->half_width, name->half_height);
            EXPECT_FALSE(b.min_x < label.box.max_x && label.box.min_x < b.max_x &&
                         b.min_y < label.box.max_y && label.box.min_y < b.max_y)
                << "\"" << name->text << "\" lies on \"" << label.cut_name << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace plyfold::app
