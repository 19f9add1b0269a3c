#include "app/commands/ribbon_tabs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/recording_host.hpp"
#include "job/job.hpp"

namespace plyfold::app::commands {
namespace {

constexpr std::string_view not_open = "This job's file didn't open. Go back to Jobs.";
constexpr std::string_view no_carpet =
    "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.";

class RibbonHost : public RecordingHost {
 public:
  std::vector<MenuEntry> sheet;
  std::optional<std::string> sheet_reason;
  bool patterned = false;
  std::vector<MenuEntry> measure_sheet_menu(const JobScreen&) override { return sheet; }
  std::optional<std::string> sheet_page_unavailable_reason(const JobScreen&) override {
    return sheet_reason;
  }
  bool has_patterned_carpet(const JobScreen&) override { return patterned; }
};

const RibbonButton* find_button(const std::vector<RibbonGroup>& groups, std::string_view id) {
  for (const RibbonGroup& g : groups) {
    for (const RibbonButton& b : g.buttons) {
      if (b.id_text == id) return &b;
    }
  }
  return nullptr;
}

const RibbonGroup* find_group(const std::vector<RibbonGroup>& groups, std::string_view name) {
  for (const RibbonGroup& g : groups) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

std::vector<std::string> group_names(const std::vector<RibbonGroup>& groups) {
  std::vector<std::string> names;
  for (const RibbonGroup& g : groups) names.push_back(g.name);
  return names;
}

JobScreen open_screen() { return by_wall_fixtures::drawing_screen(); }

TEST(RibbonTabs, DrawTabToolsAndStructure) {
  RibbonHost host;
  JobScreen screen = open_screen();
  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::box_select);
  std::vector<RibbonGroup> draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  EXPECT_EQ(group_names(draw), (std::vector<std::string>{"Select", "Measure", "Rooms", "Shape",
                                                         "Openings", "Furnish", "Edit"}));
  ASSERT_TRUE(find_button(draw, "Select tool"));
  EXPECT_TRUE(find_button(draw, "Select tool")->lit);
  for (const RibbonTab tab : {RibbonTab::draw, RibbonTab::layout, RibbonTab::products,
                              RibbonTab::print, RibbonTab::view}) {
    EXPECT_FALSE(find_button(ribbon_tabs(screen, {}, host, tab), "Box select tool"));
  }

  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::split);
  draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  const RibbonButton* split = find_button(draw, "Split tool");
  ASSERT_TRUE(split);
  EXPECT_TRUE(split->lit);
  EXPECT_TRUE(split->small);
  EXPECT_EQ(split->refusal, "Pick one room first: Split cuts it in two.");
  EXPECT_EQ(split->command, command_with(CommandCode::SetTool, PlanTool::split));

  screen.editor->job.layout.emplace();
  screen.editor->job.layout->products.emplace_back();  // a carpet
  EXPECT_FALSE(find_group(ribbon_tabs(screen, {}, host, RibbonTab::draw), "Structure"));
  screen.editor->job.layout->products.emplace_back();
  screen.editor->job.layout->products.back().kind = job::ProductKind::boxed;
  draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  EXPECT_EQ(group_names(draw)[6], "Structure");

  const RibbonButton* align = find_button(draw, "Align");
  ASSERT_TRUE(align);
  EXPECT_EQ(align->command, command_with(CommandCode::AlignRooms, Side::none));
  ASSERT_EQ(align->drop_entries.size(), 4u);
  EXPECT_EQ(align->drop_entries[2].label, "Align top");
  EXPECT_EQ(align->drop_entries[2].command, command_with(CommandCode::AlignRooms, Side::top));
  EXPECT_EQ(find_button(draw, "Duplicate")->tooltip,
            "A copy of the rooms picked, beside them (Ctrl+D)");
}

TEST(RibbonTabs, LayoutRefusals) {
  RibbonHost host;
  JobScreen screen = open_screen();
  screen.editor->job.layout.emplace();
  screen.editor->job.layout->carpet = false;
  std::vector<RibbonGroup> layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_EQ(find_button(layout, "Seams")->refusal, no_carpet);
  EXPECT_EQ(find_button(layout, "Cuts")->refusal, no_carpet);
  const RibbonButton* pattern = find_button(layout, "Pattern");
  EXPECT_FALSE(pattern->lit);
  EXPECT_EQ(pattern->refusal, "No patterned carpet on this job's rooms.");
  screen.editor->job.layout->carpet = true;
  layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_FALSE(find_button(layout, "Seams")->refusal);

  screen.seams_view = screen.cuts_view = true;
  screen.strip_collapsed = false;
  for (const auto& [tab, id] : {std::pair{RibbonTab::layout, "Roll strip"},
                                std::pair{RibbonTab::view, "Roll strip panel"}}) {
    const std::vector<RibbonGroup> groups = ribbon_tabs(screen, {}, host, tab);
    const RibbonButton* strip = find_button(groups, id);
    ASSERT_TRUE(strip) << id;
    EXPECT_FALSE(strip->lit);
    EXPECT_EQ(strip->refusal, "On Cuts the cuts table is in the roll strip's place.");
  }
  const std::vector<RibbonGroup> seams = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  const RibbonGroup* moves = find_group(seams, "Seams");
  ASSERT_EQ(moves->buttons.size(), 4u);
  EXPECT_EQ(moves->buttons[0].command, (Command{CommandCode::MoveSeams, 0, -192}));
  EXPECT_EQ(moves->buttons[3].caption, "+1'");
}

TEST(RibbonTabs, PrintAndViewTabs) {
  RibbonHost host;
  JobScreen screen = open_screen();
  screen.measure_sheet_page = true;
  host.sheet_reason = "The sheet's picture can't be read.";
  std::vector<RibbonGroup> print = ribbon_tabs(screen, {}, host, RibbonTab::print);
  const RibbonButton* sheet = find_button(print, "Print the measure sheet as the last page");
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->tick_box);
  EXPECT_FALSE(sheet->lit);
  EXPECT_EQ(sheet->refusal, "The sheet's picture can't be read.");

  screen.editor->job.quoted = "2026-10-02";
  print = ribbon_tabs(screen, {}, host, RibbonTab::print);
  const RibbonButton* quoted = find_button(print, "Quoted mark");
  EXPECT_TRUE(quoted->lit);
  EXPECT_EQ(quoted->tooltip, "Take off the quoted mark");
  EXPECT_EQ(quoted->command.payload, 0);

  std::vector<RibbonGroup> view = ribbon_tabs(screen, {}, host, RibbonTab::view);
  EXPECT_EQ(find_group(view, "Panels")->buttons.size(), 3u);
  EXPECT_TRUE(find_group(view, "Measure sheet")->buttons.empty());
  MenuEntry show = menu_item("Measure sheet", "See the sheet beside the plan",
                             command_with(CommandCode::ToggleMeasureSheet, 0));
  show.tick = MenuTick::on;
  host.sheet = {show, menu_item("Choose the sheet", "Pick the photo",
                                command_with(CommandCode::ChooseMeasureSheet, 0))};
  view = ribbon_tabs(screen, {}, host, RibbonTab::view);
  const RibbonButton* panel = find_button(view, "Measure sheet panel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->toggle && panel->lit && panel->small);
  EXPECT_EQ(find_group(view, "Panels")->buttons.size(), 4u);
  EXPECT_EQ(find_group(view, "Measure sheet")->buttons.size(), 1u);
  EXPECT_TRUE(find_button(view, "Text size Large"));
}

TEST(RibbonTabs, TheJobsFileDidntOpen) {
  RibbonHost host;
  const JobScreen screen;
  for (const auto& [tab, id] :
       {std::pair{RibbonTab::draw, "By wall tool"}, std::pair{RibbonTab::products, "Add carpet"},
        std::pair{RibbonTab::print, "Print the set"}, std::pair{RibbonTab::print, "Quoted mark"},
        std::pair{RibbonTab::view, "Set north"},
        std::pair{RibbonTab::products, "Carpet on this job"}}) {
    const std::vector<RibbonGroup> groups = ribbon_tabs(screen, {}, host, tab);
    const RibbonButton* b = find_button(groups, id);
    ASSERT_TRUE(b) << id;
    EXPECT_EQ(b->refusal, not_open) << id;
  }
  const std::vector<RibbonGroup> layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_FALSE(find_button(layout, "Seams")->refusal);
  EXPECT_FALSE(find_button(layout, "Cuts")->refusal);
  EXPECT_FALSE(
      find_button(ribbon_tabs(screen, {}, host, RibbonTab::products), "Product library")->refusal);
}

TEST(RibbonIcons, Shapes) {
  EXPECT_TRUE(ribbon_icon_shape(PlanTool::box_select).strokes.empty());
  EXPECT_TRUE(ribbon_icon_shape(PlanTool::split).strokes.empty());
  const RibbonIcon box_select = tool_icon_shape(PlanTool::box_select);
  ASSERT_EQ(box_select.strokes.size(), 8u);
  EXPECT_EQ(box_select.strokes[1], (IconStroke{{{9, 4}, {11, 4}}, false}));
  EXPECT_EQ(box_select.strokes[5], (IconStroke{{{14, 16}, {17, 16}}, false}));
  EXPECT_EQ(box_select.strokes[7], (IconStroke{{{17, 4}, {17, 16}}, false}));
  EXPECT_EQ(tool_icon_shape(PlanTool::split),
            (RibbonIcon{{IconStroke{{{3, 4}, {17, 4}, {17, 16}, {3, 16}}, true},
                         IconStroke{{{10, 2}, {10, 18}}, false}}}));
  EXPECT_EQ(tool_icon_shape(PlanTool::by_wall), ribbon_icon_shape(PlanTool::by_wall));
  const std::vector<IconPoint> arc = door_swing_arc(0, 12);
  ASSERT_EQ(arc.size(), 13u);
  EXPECT_NEAR(arc.front().x, 6, 1e-5);
  EXPECT_NEAR(arc.front().y, 8, 1e-5);
  EXPECT_NEAR(arc.back().x, 14, 1e-5);
  EXPECT_NEAR(arc.back().y, 16, 1e-5);
  EXPECT_TRUE(door_swing_arc(3, 2).empty());
  const std::vector<IconPoint> ring = icon_circle(0, 0, 1, 8).points;
  EXPECT_EQ(ring_run(ring, [](IconPoint) { return true; }), ring);
  EXPECT_TRUE(ring_run(ring, [](IconPoint) { return false; }).empty());
  // Of eight points round the circle all but 3, 4 and 5 pass: the run is 6, 7, 0, 1, 2.
  const std::vector<IconPoint> run = ring_run(ring, [](IconPoint p) { return p.x > -0.1f; });
  ASSERT_EQ(run.size(), 5u);
  EXPECT_EQ(run.front(), ring[6]);
  const RibbonIcon moon = dark_mode_icon();
  ASSERT_EQ(moon.strokes.size(), 1u);
  EXPECT_TRUE(moon.strokes[0].closed);
  EXPECT_EQ(moon.strokes[0].points.size(), 133u);
  EXPECT_NEAR(moon.strokes[0].points.front().x, 16.76, 0.01);
  EXPECT_NEAR(moon.strokes[0].points.front().y, 12.31, 0.01);
  EXPECT_NEAR(moon.strokes[0].points[81].x, 8.54, 0.01);
  EXPECT_NEAR(moon.strokes[0].points[81].y, 3.65, 0.01);
}

}  // namespace
}  // namespace plyfold::app::commands
