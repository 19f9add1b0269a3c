#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/screen/session/screen_fixtures.hpp"
#include "app/views/work_order_document.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/leader_fixtures.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::views {
namespace {

// Nguyen's job with a flight placed by the Stairs tool at the middle of its
// upstairs hall ("HL"): the flight's name goes up out of the hall, with a
// leader from the flight to it.
screen::JobScreen nguyen_with_a_flight_over_the_hall() {
  screen::JobScreen js;
  js.editor = screen::test::opened_sample("2026-09-22_stairs-hall.json").editor;
  EXPECT_TRUE(js.editor);
  if (!js.editor) return js;
  const plan::Plan& plan = js.editor->plan;
  const std::optional<plan::RoomRef> hall = plan::snap::room_ref_by_id(plan, "HL");
  EXPECT_TRUE(hall);
  if (!hall) return js;
  const geom::PlanBox box =
      plan::draw::points_bounds(plan.groups[hall->group].rooms[hall->room].outline);
  EXPECT_TRUE(plan::edit::place_stairs_at(
      *js.editor, {(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2}, 96));
  return js;
}

TEST(PlanPageLeaders, OnPaperNoNumberTouchesARoomTagLeader) {
  // Printed as Save as PDF prints it, with the wall lengths and with the
  // running numbers: on each room plan page the flight's leader is drawn,
  // and no number touches it.
  for (const std::uint8_t mode : {1, 0}) {
    SCOPED_TRACE(mode == 1 ? "wall lengths" : "running numbers");
    screen::JobScreen js = nguyen_with_a_flight_over_the_hall();
    ASSERT_TRUE(js.editor);
    js.numbers_mode = mode;
    const WorkOrderDocument made = build_work_order_document(js, std::nullopt);
    ASSERT_TRUE(made.document) << made.document.error();
    ASSERT_FALSE(made.document->room_plan_previews.empty());
    for (const plan::draw::DrawList& page : made.document->room_plan_previews) {
      EXPECT_TRUE(std::ranges::any_of(page, [](const plan::draw::PlanDrawItem& item) {
        return plan::draw::is_room_tag_leader(item);
      }));
      EXPECT_EQ(plan::draw::test::numbers_on_leaders(page), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace plyfold::app::views
