// The Cuts and Seams views of a carpet whose layout stopped on an error
// show the plan with its wall lengths and nothing over it: no two of the
// lengths come closer than three drawing units, where they read as one
// number ("3'03'0" in the stairs hall's closet), at the fitted view
// and zoomed in and out notch by notch, in the whole job frame with the
// App's parts.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "units/length.hpp"

namespace plyfold::app {
namespace {

class FailedLayoutLabels : public ::testing::Test {
 protected:
  FailedLayoutLabels() { ui.own_window = false; }
  void open(std::string_view sample, bool cuts) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = screen::test::opened_sample(sample).editor;
    ASSERT_TRUE(js.editor);
    js.heading_texts = screen::job_heading_text(js.editor->job);
    js.layout_hooks.lay_out = [](const screen::LayoutInputs&) -> layout::JobCarpetLayout {
      throw std::runtime_error("the layout failed");
    };
    js.layout_hooks.start_thread = [](std::string, std::function<void()> body) {
      body();
      return true;
    };
    js.seams_view = true;
    js.cuts_view = cuts;
    frames();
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

TEST_F(FailedLayoutLabels, NoTwoWallLengthsTouch) {
  for (const std::string_view sample :
       {"2026-09-22_stairs-hall.json", "2026-10-23_mbr.json", "2026-10-20_bsmt.json"}) {
    for (const bool cuts : {false, true}) {
      SCOPED_TRACE(std::string(sample) + (cuts ? " in the Cuts view" : " in the Seams view"));
      open(sample, cuts);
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
        ASSERT_TRUE(js.canvas_caches);
        std::vector<const plan::draw::LabelItem*> lengths;
        for (const plan::draw::PlanDrawItem& item : js.canvas_caches->painted.items) {
          const auto* label = std::get_if<plan::draw::LabelItem>(&item);
          if (label && label->subject.code == plan::draw::subject_wall_length) {
            lengths.push_back(label);
          }
        }
        if (notch == 0) {
          ASSERT_FALSE(lengths.empty()) << "no wall length is painted";
        }
        // Closer than three drawing units, two lengths read as one number.
        ASSERT_TRUE(js.canvas_caches->picture.key);
        const units::Length apart = plan::draw::scale_round_up(js.canvas_caches->picture.key->a,
                                                               js.canvas_caches->picture.key->b, 3);
        const auto box = [](const plan::draw::LabelItem& label) {
          return plan::draw::box_around(label.centre, label.half_width, label.half_height);
        };
        for (std::size_t i = 0; i < lengths.size(); ++i) {
          for (std::size_t j = i + 1; j < lengths.size(); ++j) {
            EXPECT_FALSE(plan::draw::boxes_overlap(plan::draw::grow_box(box(*lengths[i]), apart),
                                                   box(*lengths[j])))
                << "\"" << lengths[i]->text << "\" touches \"" << lengths[j]->text << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace plyfold::app
