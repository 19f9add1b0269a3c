/*
 * Builds ribbon tabs from a job screen and a stub host and checks the groups and buttons that come
 * back as plain data, without drawing them. The result is a snapshot, so a test changes a field of
 * the screen or host and then calls ribbon_tabs again. The finders return pointers into the list
 * they were given, which has to outlive them. Whole groups are compared as one line of text per
 * button, so a failure shows caption, id, command, tooltip, refusal and flags side by side. The
 * closing test checks icon shapes and the point-list helpers behind them.
 */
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

// Expected word for word on buttons that need the job when the screen has no editor.
constexpr std::string_view not_open = "This job's file didn't open. Go back to Jobs.";
// Expected on both Seams and Cuts while the layout's carpet switch is off.
constexpr std::string_view no_carpet =
    "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.";

// Answers three of the host's queries from plain fields, so a test can change an answer between
// two calls of ribbon_tabs. The rest behaves as in RecordingHost.
class RibbonHost : public RecordingHost {
 public:
  // Rows of the measure sheet's menu; the View tab spreads them over two of its groups. Left
  // empty, it adds no buttons.
  std::vector<MenuEntry> sheet;
  // No value means the sheet can print; a text becomes the refusal of the measure sheet's tick
  // box.
  std::optional<std::string> sheet_reason;
  bool patterned = false;
  std::vector<MenuEntry> measure_sheet_menu(const JobScreen&) override { return sheet; }
  std::optional<std::string> sheet_page_unavailable_reason(const JobScreen&) override {
    return sheet_reason;
  }
  bool has_patterned_carpet(const JobScreen&) override { return patterned; }
};

// Matches id_text, which can differ from the caption: the button captioned "All pages" has the id
// "Print all pages". Gives the first match in tab order, or null.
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

// Keeps the tab's order, so comparing the names checks where each group stands as well as which
// ones are there.
std::vector<std::string> group_names(const std::vector<RibbonGroup>& groups) {
  std::vector<std::string> names;
  for (const RibbonGroup& g : groups) names.push_back(g.name);
  return names;
}

// The tests write through screen.editor without checking it, so this screen has to come with a job
// open.
JobScreen open_screen() { return by_wall_fixtures::drawing_screen(); }

// One button as "caption | id | code payload | tooltip | refusal | flags",
// the flags l(it), t(oggle), s(mall) and x (tick box).
std::string button_text(const RibbonButton& b) {
  // Letters are added in a fixed order, so a lit small toggle reads "lts" however it was built. No
  // flags at all reads "-".
  std::string flags;
  if (b.lit) flags += "l";
  if (b.toggle) flags += "t";
  if (b.small) flags += "s";
  if (b.tick_box) flags += "x";
  // MoveSeams carries its distance in length, so that is printed for it; for other codes the
  // payload is what tells two commands apart.
  const std::string payload = b.command.code == CommandCode::MoveSeams
                                  ? std::to_string(b.command.length)
                                  : std::to_string(b.command.payload);
  return b.caption + " | " + b.id_text + " | " + std::to_string(static_cast<int>(b.command.code)) +
         " " + payload + " | " + b.tooltip + " | " + b.refusal.value_or("-") + " | " +
         (flags.empty() ? "-" : flags);
}

// Compares a whole group, button by button and in order. Should two groups share the name, the
// last one is used, while find_group takes the first.
void expect_group(const std::vector<RibbonGroup>& groups, std::string_view name,
                  const std::vector<std::string>& want) {
  const RibbonGroup* group = nullptr;
  for (const RibbonGroup& g : groups) {
    if (g.name == name) group = &g;
  }
  // A failed ASSERT leaves only this helper, so the test that called it goes on to its next check.
  ASSERT_TRUE(group) << name;
  // Runs to the longer of the two lists. A missing or extra button then fails against "(none)"
  // instead of going unseen or being read past the end.
  for (std::size_t i = 0; i < std::max(group->buttons.size(), want.size()); ++i) {
    EXPECT_EQ(i < group->buttons.size() ? button_text(group->buttons[i]) : "(none)",
              i < want.size() ? want[i] : "(none)")
        << name << " button " << i + 1;
  }
}

TEST(RibbonTabs, DrawTabToolsAndStructure) {
  RibbonHost host;
  JobScreen screen = open_screen();
  // Box select has no button of its own on the five tabs tried below; while it is the tool in
  // hand, the Select button is lit for it.
  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::box_select);
  std::vector<RibbonGroup> draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  EXPECT_EQ(group_names(draw), (std::vector<std::string>{"Select", "Measure", "Rooms", "Shape",
                                                         "Openings", "Furnish", "Edit"}));
  ASSERT_TRUE(find_button(draw, "Select tool"));
  EXPECT_TRUE(find_button(draw, "Select tool")->lit);
  for (const RibbonTab tab : {RibbonTab::draw, RibbonTab::layout, RibbonTab::products,
                              RibbonTab::print, RibbonTab::view}) {
    // The temporary list lives to the end of this expression, long enough for a null check but not
    // for keeping the pointer.
    EXPECT_FALSE(find_button(ribbon_tabs(screen, {}, host, tab), "Box select tool"));
  }

  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::split);
  draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  const RibbonButton* split = find_button(draw, "Split tool");
  ASSERT_TRUE(split);
  EXPECT_TRUE(split->lit);
  EXPECT_TRUE(split->small);
  // Lit and refused at once: Split is the tool in hand, yet no one room is picked for it to cut.
  EXPECT_EQ(split->refusal, "Pick one room first: Split cuts it in two.");
  EXPECT_EQ(split->command, command_with(CommandCode::SetTool, PlanTool::split));

  // The Structure group depends on the products: a carpet alone does not bring it, a boxed product
  // beside the carpet does.
  screen.editor->job.layout.emplace();
  screen.editor->job.layout->products.emplace_back();  // a carpet
  EXPECT_FALSE(find_group(ribbon_tabs(screen, {}, host, RibbonTab::draw), "Structure"));
  screen.editor->job.layout->products.emplace_back();
  screen.editor->job.layout->products.back().kind = job::ProductKind::boxed;
  draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  // Index 6 held Edit in the first list; Structure now takes that place.
  EXPECT_EQ(group_names(draw)[6], "Structure");

  const RibbonButton* align = find_button(draw, "Align");
  ASSERT_TRUE(align);
  EXPECT_EQ(align->command, command_with(CommandCode::AlignRooms, Side::none));
  // Asserted, not just expected, because entry 2 is read next.
  ASSERT_EQ(align->drop_entries.size(), 4u);
  EXPECT_EQ(align->drop_entries[2].label, "Align top");
  EXPECT_EQ(align->drop_entries[2].command, command_with(CommandCode::AlignRooms, Side::top));
  EXPECT_EQ(find_button(draw, "Duplicate")->tooltip,
            "A copy of the rooms picked, beside them (Ctrl+D)");
}

TEST(RibbonTabs, TheEditAndShapeGroupsOnAnOpenPlanWithNothingPicked) {
  RibbonHost host;
  const JobScreen screen = open_screen();
  const std::vector<RibbonGroup> draw = ribbon_tabs(screen, {}, host, RibbonTab::draw);
  const std::string pick_one = "Pick one room first.";
  // In each line the two numbers after the id are the command's code and payload, so "1 0" is code
  // 1 with payload 0. With nothing picked, all three buttons are there but refused.
  expect_group(draw, "Shape",
               {"Add point | Add point | 0 0 | Add a corner at the middle of the wall picked, then "
                "drag it (P) | " +
                    pick_one + " | -",
                "Delete point | Delete point | 1 0 | Take out the corner the picked wall's arrow "
                "starts from: its two walls become one | " +
                    pick_one + " | -",
                "Start corner | Start corner | 2 0 | Count this room's numbers from its next "
                "corner (a room you drew: then from each corner of its box it doesn't reach). On "
                "the plan: click a corner, or drag the start mark to one | " +
                    pick_one + " | -"});
  // Split's "37 5" is SetTool with PlanTool::split, the pair checked in the test above. Align's
  // payload 255 is Side::none: the button names no side, its drop list does.
  expect_group(
      draw, "Edit",
      {"Split | Split tool | 37 5 | Cut the picked room in two with a straight line (K) | Pick one "
       "room first: Split cuts it in two. | s",
       "Merge | Merge | 16 0 | Join the picked rooms into one: touching, or through a door | Pick "
       "two rooms that touch first (Shift+click). | s",
       "Delete | Delete | 13 0 | Delete what's picked: rooms you drew, a door, a window, "
       "furniture or a leftover wall (Delete) | Pick a room you drew, a door, a window, furniture "
       "or a leftover wall, first. | s",
       "Turn | Turn | 19 0 | Turn the room a quarter clockwise, or the furniture picked (R) | Pick "
       "a room on the plan first. | s",
       "Cut out | Cut out | 17 0 | Cut the smaller room out of the bigger one; the smaller stays. "
       "Hold Alt as you drag to place a room over another | Pick just two rooms, one over the "
       "other, first. Hold Alt as you drag to place a room over another. | s",
       "Cut hole | Cut hole | 18 0 | Put a hole in this room (a kitchen island, a hearth, a "
       "crawlspace): type its size, drag it where it goes, then Cut hole again | Pick the room "
       "the hole goes in first. | s",
       "Duplicate | Duplicate | 14 0 | A copy of the rooms picked, beside them (Ctrl+D) | Pick a "
       "room on the plan first. | s",
       "Align | Align | 15 255 | Line the picked rooms up with the first room you picked: left, "
       "right, top or bottom | Pick two or more rooms first (Shift+click). | s"});
  // The shared icons, each on its own button.
  for (const auto& [id, icon] :
       {std::pair{"Split tool", tool_icon_shape(PlanTool::split)},
        std::pair{"Merge", ui::merge_icon_paths()}, std::pair{"Delete", ui::bin_icon_paths()},
        std::pair{"Turn", ui::turn_icon_paths()}, std::pair{"Cut out", ui::cut_out_icon_paths()},
        std::pair{"Cut hole", ui::cut_hole_icon_paths()},
        std::pair{"Duplicate", ui::duplicate_icon_paths()},
        std::pair{"Align", ui::align_icon_paths()}}) {
    // Asserted so that a missing button stops the test before the next line reads through a null
    // pointer.
    ASSERT_TRUE(find_button(draw, id)) << id;
    EXPECT_EQ(find_button(draw, id)->icon, icon) << id;
  }
  const std::vector<RibbonGroup> layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_EQ(find_button(layout, "Turn the carpet")->icon, ui::turn_carpet_icon_paths());
  EXPECT_EQ(find_button(layout, "Reset the carpet")->icon, ui::reset_carpet_icon_paths());
  const RibbonGroup* moves = find_group(layout, "Seams");
  // The fixed indexes below would read past the end if a button were missing.
  ASSERT_EQ(moves->buttons.size(), 4u);
  EXPECT_EQ(moves->buttons[1].icon, ui::seam_nudge_arrow_paths(false));
  EXPECT_EQ(moves->buttons[2].icon, ui::seam_nudge_arrow_paths(true));
}

TEST(RibbonTabs, LayoutRefusals) {
  RibbonHost host;
  JobScreen screen = open_screen();
  // The carpet switch is a field of the layout, so there has to be a layout before it can be
  // turned off.
  screen.editor->job.layout.emplace();
  screen.editor->job.layout->carpet = false;
  std::vector<RibbonGroup> layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_EQ(find_button(layout, "Seams")->refusal, no_carpet);
  EXPECT_EQ(find_button(layout, "Cuts")->refusal, no_carpet);
  const RibbonButton* pattern = find_button(layout, "Pattern");
  EXPECT_FALSE(pattern->lit);
  EXPECT_EQ(pattern->refusal, "No patterned carpet on this job's rooms.");
  // Only the switch changes between the two calls, so it alone accounts for the refusal going
  // away.
  screen.editor->job.layout->carpet = true;
  layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_FALSE(find_button(layout, "Seams")->refusal);

  // Cuts is both flags together: seams_view with cuts_view on top of it.
  screen.seams_view = screen.cuts_view = true;
  // The strip counts as open here, and still its buttons must be unlit and refused, because the
  // cuts table stands in its place.
  screen.strip_collapsed = false;
  // The same strip has a button on two tabs, under two ids; both have to refuse in the same words.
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
  // The distance goes in the third field, length, and the payload stays 0. The minus sign sets
  // this button against "+1'" at the other end of the group.
  EXPECT_EQ(moves->buttons[0].command, (Command{CommandCode::MoveSeams, 0, -192}));
  EXPECT_EQ(moves->buttons[3].caption, "+1'");
}

TEST(RibbonTabs, PrintAndViewTabs) {
  RibbonHost host;
  JobScreen screen = open_screen();
  // Built before any setting is touched and used for the next three checks, so these show the tab
  // as a newly opened job has it.
  const std::vector<RibbonGroup> fresh = ribbon_tabs(screen, {}, host, RibbonTab::print);
  expect_group(fresh, "Print",
               {"Print | Print the set | 42 0 | Print the work order for the installer | - | -",
                "Save as PDF | Save the set as PDF | 43 0 | Save the work order as a PDF file | - "
                "| -"});
  // Of the two page choices only "All pages" is lit at the start. The tick box is unlit and its
  // payload is 1, the state that a click would bring, not the present one.
  expect_group(
      fresh, "What prints",
      {"All pages | Print all pages | 44 0 | The work order, the room plan, the seam "
       "plan and the cut plan | - | lts",
       "Room plan only | Print the room plan only | 44 1 | The room plan as shown | - | ts",
       "Measure sheet as the last page | Print the measure sheet as the last page | 45 1 "
       "| Print the job's measure sheet after the other pages, turned as its panel shows "
       "it | - | tsx"});
  expect_group(fresh, "Marks",
               {"Mark quoted | Quoted mark | 46 1 | Mark the job as quoted today, once the "
                "customer has the quote | - | t",
                "Mark handed off | Handed off mark | 47 1 | Mark the job handed off, once the work "
                "order goes to the installer | - | t"});
  // The setting is on but the host says the sheet can't print. The refusal wins: the box shows
  // unlit, although measure_sheet_page is true.
  screen.measure_sheet_page = true;
  host.sheet_reason = "The sheet's picture can't be read.";
  std::vector<RibbonGroup> print = ribbon_tabs(screen, {}, host, RibbonTab::print);
  const RibbonButton* sheet = find_button(print, "Print the measure sheet as the last page");
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->tick_box);
  EXPECT_FALSE(sheet->lit);
  EXPECT_EQ(sheet->refusal, "The sheet's picture can't be read.");

  // Once the job holds a quoted date the button turns round: it is lit, its tooltip offers to take
  // the mark off, and its payload goes from 1 to 0.
  screen.editor->job.quoted = "2026-10-02";
  print = ribbon_tabs(screen, {}, host, RibbonTab::print);
  const RibbonButton* quoted = find_button(print, "Quoted mark");
  EXPECT_TRUE(quoted->lit);
  EXPECT_EQ(quoted->tooltip, "Take off the quoted mark");
  EXPECT_EQ(quoted->command.payload, 0);

  // With no menu rows from the host, Panels has three buttons and the Measure sheet group is still
  // listed, but empty.
  std::vector<RibbonGroup> view = ribbon_tabs(screen, {}, host, RibbonTab::view);
  EXPECT_EQ(find_group(view, "Panels")->buttons.size(), 3u);
  EXPECT_TRUE(find_group(view, "Measure sheet")->buttons.empty());
  // This row ends up in Panels as "Measure sheet panel", and its tick makes that button lit. The
  // other rows fill the Measure sheet group, so none of them appears twice.
  MenuEntry show = menu_item("Measure sheet", "See the sheet beside the plan",
                             command_with(CommandCode::ToggleMeasureSheet, 0));
  show.tick = MenuTick::on;
  host.sheet = {show, menu_item("Choose the sheet", "Pick the photo",
                                command_with(CommandCode::ChooseMeasureSheet, 0))};
  host.sheet.push_back(menu_item("Remove the sheet", "Put it in the Trash",
                                 command_with(CommandCode::RemoveMeasureSheet, 0)));
  view = ribbon_tabs(screen, {}, host, RibbonTab::view);
  expect_group(view, "Measure sheet",
               {"Choose the sheet | Choose the sheet | 35 0 | Pick the photo | - | s",
                "Remove the sheet | Remove the sheet | 36 0 | Put it in the Trash | - | s"});
  EXPECT_EQ(find_button(view, "Choose the sheet")->icon, choose_sheet_icon());
  EXPECT_EQ(find_button(view, "Remove the sheet")->icon, ui::bin_icon_paths());
  // Without the remove row the group is down to one button, while Panels keeps four: the panel's
  // toggle comes from the first row.
  host.sheet.pop_back();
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
  // A default screen has no editor, which is the state of a job whose file didn't open.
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
  // These stay usable with no job open: Seams and Cuts only change the view, and the product
  // library is not part of the job.
  const std::vector<RibbonGroup> layout = ribbon_tabs(screen, {}, host, RibbonTab::layout);
  EXPECT_FALSE(find_button(layout, "Seams")->refusal);
  EXPECT_FALSE(find_button(layout, "Cuts")->refusal);
  // The pointer into the temporary list is read within the same expression, before the list is
  // gone.
  EXPECT_FALSE(
      find_button(ribbon_tabs(screen, {}, host, RibbonTab::products), "Product library")->refusal);
}

TEST(RibbonIcons, Shapes) {
  // ribbon_icon_shape has no strokes for these two tools. tool_icon_shape supplies them, and for
  // by_wall it hands on the ribbon's own icon.
  EXPECT_TRUE(ribbon_icon_shape(PlanTool::box_select).strokes.empty());
  EXPECT_TRUE(ribbon_icon_shape(PlanTool::split).strokes.empty());
  const RibbonIcon box_select = tool_icon_shape(PlanTool::box_select);
  // The count is asserted first, since strokes up to index 7 are read below. The dashes are
  // separate open strokes, not one closed outline.
  ASSERT_EQ(box_select.strokes.size(), 8u);
  EXPECT_EQ(box_select.strokes[1], (IconStroke{{{9, 4}, {11, 4}}, false}));
  EXPECT_EQ(box_select.strokes[5], (IconStroke{{{14, 16}, {17, 16}}, false}));
  EXPECT_EQ(box_select.strokes[7], (IconStroke{{{17, 4}, {17, 16}}, false}));
  // A closed box and an open line down its middle. The line runs from y 2 to 18 and the box from 4
  // to 16, so it sticks out by 2 at both ends.
  EXPECT_EQ(tool_icon_shape(PlanTool::split),
            (RibbonIcon{{IconStroke{{{3, 4}, {17, 4}, {17, 16}, {3, 16}}, true},
                         IconStroke{{{10, 2}, {10, 18}}, false}}}));
  EXPECT_EQ(tool_icon_shape(PlanTool::by_wall), ribbon_icon_shape(PlanTool::by_wall));
  // Steps 0 to 12 count both ends, hence 13 points. The call with 3 and 2 runs backwards and gives
  // none.
  const std::vector<IconPoint> arc = door_swing_arc(0, 12);
  ASSERT_EQ(arc.size(), 13u);
  EXPECT_NEAR(arc.front().x, 6, 1e-5);
  EXPECT_NEAR(arc.front().y, 8, 1e-5);
  EXPECT_NEAR(arc.back().x, 14, 1e-5);
  EXPECT_NEAR(arc.back().y, 16, 1e-5);
  EXPECT_TRUE(door_swing_arc(3, 2).empty());
  const std::vector<IconPoint> ring = icon_circle(0, 0, 1, 8).points;
  // When the whole ring passes there is no gap to start after, so the points come back in their
  // own order from the first one.
  EXPECT_EQ(ring_run(ring, [](IconPoint) { return true; }), ring);
  EXPECT_TRUE(ring_run(ring, [](IconPoint) { return false; }).empty());
  // Of eight points round the circle all but 3, 4 and 5 pass: the run is 6, 7, 0, 1, 2.
  const std::vector<IconPoint> run = ring_run(ring, [](IconPoint p) { return p.x > -0.1f; });
  // The bound is -0.1 and not 0 because points 2 and 6 stand at x = 0, where rounding could put
  // them on either side.
  ASSERT_EQ(run.size(), 5u);
  // The run begins just after the gap and wraps past the end of the list, so ring[6] comes first
  // although ring[0] passes too.
  EXPECT_EQ(run.front(), ring[6]);
  const RibbonIcon moon = dark_mode_icon();
  ASSERT_EQ(moon.strokes.size(), 1u);
  EXPECT_TRUE(moon.strokes[0].closed);
  // The count and the positions at 0 and 81 pin the order of the points, so a change in how the
  // outline is stepped shows even where the shape looks the same.
  EXPECT_EQ(moon.strokes[0].points.size(), 133u);
  EXPECT_NEAR(moon.strokes[0].points.front().x, 16.76, 0.01);
  EXPECT_NEAR(moon.strokes[0].points.front().y, 12.31, 0.01);
  EXPECT_NEAR(moon.strokes[0].points[81].x, 8.54, 0.01);
  EXPECT_NEAR(moon.strokes[0].points[81].y, 3.65, 0.01);
}

}  // namespace
}  // namespace plyfold::app::commands
