// Each roll's waste record across applied layouts: what it was before the
// last change, kept while the waste holds, cleared when a product changes;
// and the waste now in tenths of a percent.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/actions/carpet_layout.hpp"
#include "geom/shape.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::screen {
namespace {

// A roll 1000 wide and 1000 long (in sixteenths) with one piece `wide`
// across and `laid` along.
layout::CarpetLayout roll_laying(units::Length laid, units::Length wide = 1'000) {
  // The waste is the part of the roll's 1000 by 1000 that the piece doesn't cover: 880 along at
  // full width leaves 120,000 of 1,000,000, which is 12.0%.
  layout::CarpetLayout carpet;
  carpet.rules.roll = 1'000;
  carpet.length = 1'000;
  layout::LaidRoom& room = carpet.rooms.emplace_back();
  room.id = "D1";
  room.pieces.emplace_back().shape = geom::shape_from_outline(
      std::vector<geom::PlanPoint>{{0, 0}, {wide, 0}, {wide, laid}, {0, laid}});
  return carpet;
}

layout::JobCarpetLayout product_roll(units::Length laid) {
  layout::JobCarpetLayout job;
  // Filed under product 0, the roll that WasteFixture::note asks about.
  job.rolls.push_back(layout::RollLayout{std::uint64_t{0}, roll_laying(laid)});
  job.whole = job.rolls[0].layout;
  return job;
}

TEST(CarpetWaste, TheWasteNowInTenthsHalvesAwayFromZero) {
  struct Case {
    std::string_view name;
    units::Length laid;
    units::Length wide;
    std::optional<WasteFigure> want;
  };
  // The narrow pieces give finer steps. 8795 by 100 covers 87.95%, leaving 12.05%, which rounds to
  // 12.1. 10995 by 100 covers 109.95%, leaving -9.95%, which rounds to -10.0.
  const Case cases[] = {
      {"twelve percent", 880, 1'000, WasteFigure{"Waste 12.0%", 120}},
      {"a half tenth goes up", 8'795, 100, WasteFigure{"Waste 12.1%", 121}},
      {"pieces over the roll: a half tenth goes down", 10'995, 100,
       WasteFigure{"Waste -10.0%", -100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(roll_waste_now(roll_laying(c.laid, c.wide)), c.want);
  }
  layout::CarpetLayout none = roll_laying(880);
  // A roll of no length has no area to take a share of, so there is no figure, not 0%.
  none.length = 0;
  EXPECT_EQ(roll_waste_now(none), std::nullopt);
}

struct WasteFixture {
  JobScreen screen;
  WasteFixture() {
    job::Job job = plan::editor_fixtures::open_job();
    // The layout is optional and has to exist before a product can be added to it.
    job.layout.emplace();
    job.layout->products.emplace_back().name = "Berber";
    screen.editor = plan::editor_fixtures::open_editor(std::move(job));
  }
  void apply(units::Length laid) {
    // Applies a result directly, with no thread. The count and the inputs come from the editor as
    // it is now, so the result belongs to the present plan.
    apply_layout_result(screen, screen.editor->change_count, product_roll(laid),
                        layout_inputs_now(*screen.editor));
  }
  std::optional<PreviousWaste> note() const {
    return previous_waste_note(screen.waste_changes, product_group, 0);
  }
};

TEST(CarpetWaste, TheEarlierWasteFollowsEachChange) {
  WasteFixture f;
  f.apply(880);  // 12.0%
  EXPECT_EQ(f.note(), std::nullopt);
  f.apply(895);  // 10.5%
  // The flag is true because the waste went down, from 12.0% to 10.5%. It is false below, where it
  // goes up to 11.0%.
  EXPECT_EQ(f.note(), (PreviousWaste{"12.0%", true}));
  f.apply(895);
  // The same waste again is no change, so the note still names 12.0% and not 10.5%.
  EXPECT_EQ(f.note(), (PreviousWaste{"12.0%", true}));
  f.apply(890);  // 11.0%
  EXPECT_EQ(f.note(), (PreviousWaste{"10.5%", false}));
  // The rooms without a product have no record here.
  EXPECT_EQ(previous_waste_note(f.screen.waste_changes, 0, 0), std::nullopt);
}

TEST(CarpetWaste, AProductChangedClearsEveryEarlierWaste) {
  struct Case {
    std::string_view name;
    std::function<void(job::Layout&)> change;
  };
  const Case cases[] = {
      {"renamed", [](job::Layout& l) { l.products[0].name = "Frieze"; }},
      {"added", [](job::Layout& l) { l.products.emplace_back(); }},
      {"removed", [](job::Layout& l) { l.products.clear(); }},
      {"made boxed", [](job::Layout& l) { l.products[0].kind = job::ProductKind::boxed; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WasteFixture f;
    f.apply(880);
    f.apply(895);
    ASSERT_TRUE(f.note());
    c.change(*f.screen.editor->job.layout);
    // A third waste figure: with the products unchanged this would leave a note of 10.5%.
    f.apply(890);
    // One record even where the product was removed, because the applied roll is still filed under
    // product 0.
    ASSERT_EQ(f.screen.waste_changes.size(), 1u);
    EXPECT_EQ(f.screen.waste_changes[0].before, std::nullopt);
    EXPECT_EQ(f.note(), std::nullopt);
  }
}

TEST(CarpetWaste, ARollWithoutAWasteTextHasNoNote) {
  WasteFixture f;
  f.apply(880);
  layout::JobCarpetLayout none = product_roll(895);
  none.rolls[0].layout.length = 0;
  apply_layout_result(f.screen, f.screen.editor->change_count, none,
                      layout_inputs_now(*f.screen.editor));
  ASSERT_EQ(f.screen.waste_changes.size(), 1u);
  EXPECT_EQ(f.screen.waste_changes[0].now, std::nullopt);
  // The record keeps the last figure known, but a note needs a figure for now as well, so none is
  // given.
  EXPECT_EQ(f.screen.waste_changes[0].before, (WasteFigure{"Waste 12.0%", 120}));
  EXPECT_EQ(f.note(), std::nullopt);
}

TEST(CarpetWaste, AnApplyKeepsTheRunAndWhatTheViewsRead) {
  WasteFixture f;
  f.apply(880);
  const JobScreen& s = f.screen;
  ASSERT_TRUE(s.applied_layout.layout);
  EXPECT_EQ(s.applied_layout.revision, s.editor->change_count);
  ASSERT_EQ(s.strip_rolls.size(), 1u);
  EXPECT_EQ(s.strip_rolls[0].group, (GroupKey{product_group, 0}));
  ASSERT_TRUE(s.first_roll_summary);
  EXPECT_EQ(s.first_roll_summary->roll_width, 1'000);
  EXPECT_EQ(s.layout_products, (std::vector<ProductStamp>{{"Berber", 0}}));
  ASSERT_TRUE(s.last_layout_run);
  // The plan groups kept on the screen are those the run was given, so they match the layout being
  // shown.
  EXPECT_EQ(s.laid_plan_groups, s.last_layout_run->inputs.plan.groups);
}

}  // namespace
}  // namespace plyfold::app::screen
