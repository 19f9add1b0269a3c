#include "app/canvas/scene/screen_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/snap/group_moves.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::draw::LabelItem;
using plan::draw::PlanDrawing;

struct PictureFixture {
  ui::test::UiHarness ui;
  plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  PlanTextContext text{ui.look.fonts, ui.theme(), ui.colors()};

  PlanDrawing build(bool carpet_view, std::int64_t a, std::int64_t b) {
    return build_plan_picture(editor.plan, carpet_view, text, a, b);
  }
};

std::vector<const LabelItem*> labels_of(const PlanDrawing& d, std::uint8_t subject) {
  std::vector<const LabelItem*> out;
  for (const auto& item : d.items) {
    if (const auto* l = std::get_if<LabelItem>(&item); l && l->subject.code == subject) {
      out.push_back(l);
    }
  }
  return out;
}

TEST(ScreenPicture, AnEmptyPlanGivesTheGridMarkerAlone) {
  PictureFixture f;
  const PlanDrawing d = build_plan_picture(plan::Plan{}, true, f.text, 1, 24);
  ASSERT_FALSE(d.items.empty());
  EXPECT_TRUE(std::holds_alternative<plan::draw::GridItem>(d.items.front()));
  EXPECT_TRUE(d.wall_labels.empty());
  EXPECT_EQ(d.unplaced_wall_labels, 0u);
  EXPECT_EQ(d.num, 1);
  EXPECT_EQ(d.den, 24);
  EXPECT_EQ(d.options, plan::draw::plan_canvas_options);
}

TEST(ScreenPicture, WithTheCarpetViewOffNoWallLengthIsWritten) {
  PictureFixture f;
  const PlanDrawing d = f.build(false, 1, 12);
  EXPECT_TRUE(labels_of(d, plan::draw::subject_wall_length).empty());
  EXPECT_TRUE(d.wall_labels.empty());
  EXPECT_EQ(d.unplaced_wall_labels, 0u);
  // Every room still has its floor and a name.
  std::size_t rooms = 0;
  for (const plan::PlanGroup& g : f.editor.plan.groups) rooms += g.rooms.size();
  EXPECT_GE(labels_of(d, plan::draw::subject_room_name).size(), rooms);
}

TEST(ScreenPicture, LabelSizesStopAtTheScreensLimits) {
  PictureFixture f;
  // Zoomed far in: 64 points a sixteenth.
  const PlanDrawing in = f.build(false, 64, 1);
  for (const LabelItem* l : labels_of(in, plan::draw::subject_room_name)) {
    ASSERT_TRUE(l->size);
    EXPECT_LE(*l->size, 2000);
  }
  for (const LabelItem* l : labels_of(in, plan::draw::subject_door_text)) {
    if (l->size) {
      EXPECT_LE(*l->size, 1600);
    }
  }
  // Zoomed far out: names never under 11 points, areas never under 10.
  const PlanDrawing out = f.build(false, 1, 65536);
  for (const LabelItem* l : labels_of(out, plan::draw::subject_room_name)) {
    ASSERT_TRUE(l->size);
    EXPECT_GE(*l->size, 1100);
  }
  for (const LabelItem* l : labels_of(out, plan::draw::subject_room_sf)) {
    ASSERT_TRUE(l->size);
    EXPECT_GE(*l->size, 1000);
  }
}

// A measurer that logs what it is asked, for the size ladder.
class LoggingPainter final : public plan::draw::PlanPainter {
 public:
  explicit LoggingPainter(const plan::draw::PlanPainter& inner) : inner_(inner) {}
  plan::draw::DrawSize measure_text(std::string_view text,
                                    const plan::draw::TextStyle& style) const override {
    ++asked[{std::string(text), style.size.value_or(-1)}];
    return inner_.measure_text(text, style);
  }
  std::optional<std::int64_t> fixed_dimension_size() const override {
    return inner_.fixed_dimension_size();
  }
  mutable std::map<std::pair<std::string, std::int64_t>, int> asked;

 private:
  const plan::draw::PlanPainter& inner_;
};

TEST(ScreenPicture, LadderStepsOfOnePairAreTriedOnce) {
  PictureFixture f;
  const ScreenPlanPainter screen(f.text);
  const LoggingPainter log(screen);
  // At a twelfth of a point a sixteenth every step of the ladder is held
  // at the floors, and the rooms still hold their labels: one pair.
  plan::draw::draw_plan(f.editor.plan, false, log, 1, 12, plan::draw::plan_canvas_options,
                        whole_plane);
  const std::string name = f.editor.plan.groups[0].rooms[0].name;
  const int asked = log.asked[{name, 1100}];
  EXPECT_EQ(asked, 1);
}

TEST(ScreenPicture, RefreshingFurnitureLabelsLeavesAPictureWithoutThem) {
  PictureFixture f;
  PlanDrawing d = f.build(true, 1, 12);
  ASSERT_TRUE(labels_of(d, plan::draw::subject_furniture).empty());
  const PlanDrawing before = d;
  refresh_furniture_labels(d, f.editor.plan, f.text);
  EXPECT_EQ(d, before);
}

// Nothing is left out for lying far from the rest: a group moved twenty
// miles off keeps every floor, line and label it had where it stood, its
// door's label block included, and each wall length is still placed or
// counted as left out.
TEST(ScreenPicture, AGroupMilesAwayIsBuiltWhole) {
  PictureFixture f;
  plan::Plan near = f.editor.plan;
  const std::size_t moved = 0;  // the section, with its door
  ASSERT_FALSE(near.groups.empty());
  ASSERT_FALSE(near.groups[moved].rooms.empty());
  ASSERT_FALSE(near.groups[moved].rooms[0].doors.empty());
  // A threshold gives the door its label block, which is placed in the box.
  near.groups[moved].rooms[0].doors[0].exterior = job::Threshold{};
  plan::Plan far = near;
  constexpr units::Length twenty_miles = 20 * 5280 * 12 * 16;
  plan::snap::shift_group_in_plan(far, moved, twenty_miles, -twenty_miles);
  const PlanDrawing near_picture = build_plan_picture(near, true, f.text, 1, 12);
  const PlanDrawing far_picture = build_plan_picture(far, true, f.text, 1, 12);
  ASSERT_FALSE(labels_of(near_picture, plan::draw::subject_door_text).empty());
  const auto kinds = [](const PlanDrawing& d) {
    std::map<std::pair<std::size_t, std::uint8_t>, int> count;
    for (const auto& item : d.items) {
      const auto* l = std::get_if<LabelItem>(&item);
      // Wall lengths find other spots once their neighbours are gone.
      if (l && l->subject.code == plan::draw::subject_wall_length) continue;
      ++count[{item.index(), l ? l->subject.code : std::uint8_t{255}}];
    }
    return count;
  };
  EXPECT_EQ(kinds(far_picture), kinds(near_picture));
  EXPECT_EQ(far_picture.wall_labels.size() + far_picture.unplaced_wall_labels,
            near_picture.wall_labels.size() + near_picture.unplaced_wall_labels);
  const std::string name = far.groups[moved].rooms.at(0).name;
  const auto names = labels_of(far_picture, plan::draw::subject_room_name);
  EXPECT_TRUE(std::ranges::any_of(names, [&](const LabelItem* l) {
    return l->text == name && l->centre.x > twenty_miles / 2 && l->centre.y < -twenty_miles / 2;
  }));
}

}  // namespace
}  // namespace plyfold::app::canvas
