// The floor rows' view over small jobs: what the Product row shows, its
// entries with their picked and disabled states, "Planks run", the notes,
// and what one click asks for; then the Pattern row's view.
#include "app/props/rows/floor_section.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/ui_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using job::Product;
using job::ProductKind;
using job::RoomLayout;
namespace fa = screen::floor_action;

Product product(std::string name, ProductKind kind) {
  Product p;
  p.name = std::move(name);
  p.kind = kind;
  return p;
}

// A layout entry with just its room id; the tests set on it the one thing they are about.
RoomLayout entry(std::string room) {
  RoomLayout e;
  e.room = std::move(room);
  return e;
}

// The product is given by name and must match one in the layout's list.
RoomLayout on(std::string room, std::string product) {
  RoomLayout e = entry(std::move(room));
  e.product = std::move(product);
  return e;
}

// The flights are the last names in the list: {"A", "B", "C", "F"} with one flight flags F and
// leaves 3 rooms. The number of flights must not be above the number of names, since the room
// count is an unsigned subtraction.
plan::PickedRoomsSummary summary_of(std::vector<std::string> names, std::uint64_t flights = 0) {
  plan::PickedRoomsSummary s;
  s.names = names;
  s.flight_flags.assign(names.size(), false);
  for (std::uint64_t i = 0; i < flights && i < names.size(); ++i) {
    s.flight_flags[names.size() - 1 - i] = true;
  }
  s.flights = flights;
  s.rooms = names.size() - flights;
  return s;
}

const ui::ThemeColors& light() { return ui::test::built_in_theme().colors(ui::ThemeKind::light); }

// Two fixed palette colors, so a test can tell a swatch taken from the palette from the room-fill
// color that light() falls back to.
ui::ThemeColors with_palette() {
  ui::ThemeColors c = light();
  c.palette = {ui::opaque(200, 10, 10), ui::opaque(10, 200, 10)};
  return c;
}

// The inputs of one floor_view call. The picked ids and the summary describe the same rooms and
// have to agree in number and order. The counts go by product, in the order of the layout's list,
// and may be shorter than it.
struct Case {
  std::string name;
  std::optional<job::Layout> layout;
  std::vector<std::string> picked;
  plan::PickedRoomsSummary summary;
  RoomCarpetState state;
  std::vector<plan::RoomsAndFlights> counts;
};

FloorView view_of(const Case& c, const ui::ThemeColors& colors = with_palette()) {
  return floor_view(colors, c.layout, c.picked, c.summary, c.state, c.counts);
}

std::vector<std::string> labels(const FloorView& v) {
  std::vector<std::string> out;
  for (const FloorEntry& e : v.entries) out.push_back(e.label);
  return out;
}

// Gives the first match as an index, which is the form in which floor_click takes an entry.
std::optional<std::size_t> entry_named(const FloorView& v, std::string_view label) {
  for (std::size_t i = 0; i < v.entries.size(); ++i)
    if (v.entries[i].label == label) return i;
  return std::nullopt;
}

// The tests count on this order: Berber, a roll, is entry 0 and Oak, which is boxed, is entry 1.
job::Layout two_products() {
  job::Layout l;
  l.products = {product("Berber", ProductKind::roll), product("Oak", ProductKind::boxed)};
  return l;
}

TEST(FloorView, NoProductsOneRoomIsClickOnly) {
  const Case c{"", job::Layout{}, {"D1"}, summary_of({"Den"}), {"room", true, 1}, {}};
  const FloorView v = view_of(c);
  EXPECT_EQ(v.row.value, "Carpet");
  EXPECT_EQ(v.row.swatch, with_palette().palette[0]);
  EXPECT_FALSE(v.row.muted);
  EXPECT_TRUE(v.row.click_only);
  EXPECT_TRUE(v.entries.empty());
  EXPECT_EQ(v.row.tip,
            "No product picked yet. Click to pick one from your products or the Starter ones");
  // No index means a click on the row itself. With nothing to list, that click goes straight to
  // the product picker for the picked room.
  const FloorAnswer a = floor_click(v, c.picked, std::nullopt);
  EXPECT_EQ(a.action, screen::FloorAction(fa::PickFromLibrary{false, {"D1"}}));
  // An empty palette gives room-fill.
  EXPECT_EQ(view_of(c, light()).row.swatch, light().room_fill);
}

TEST(FloorView, NoProductsAndTheRoomsCarpetOff) {
  job::Layout l;
  RoomLayout off = entry("D1");
  off.carpet = false;
  l.rooms = {off};
  const Case c{"", l, {"D1"}, summary_of({"Den"}), {"room", false, 1}, {{1, 0}}};
  const FloorView v = view_of(c);
  EXPECT_FALSE(v.row.click_only);
  // The row is no longer click-only once the room's carpet is off: the list opens so that there is
  // an entry to turn the carpet back on with.
  EXPECT_EQ(labels(v), (std::vector<std::string>{"Carpet", "A different product for this room...",
                                                 "No carpet in this room"}));
  EXPECT_FALSE(v.entries[0].picked);
  EXPECT_TRUE(v.entries[2].picked);
  EXPECT_TRUE(v.entries[2].rule_above);
  EXPECT_EQ(v.row.value, "No carpet in this room");
  EXPECT_EQ(v.notes, (std::vector<FloorNote>{{"Left off the roll. Its SF still counts.", false}}));
  const FloorAnswer a = floor_click(v, c.picked, 0);
  // Choosing "Carpet" switches the room's carpet back on. That is a carpet switch and not a floor
  // action, so the other half of the answer stays empty.
  EXPECT_EQ(a.carpet, screen::CarpetSwitch(screen::RoomCarpetSwitch{"D1", true}));
  EXPECT_FALSE(a.action);
  // The no-carpet entry again asks nothing.
  EXPECT_EQ(floor_click(v, c.picked, 2), FloorAnswer{});
}

// Nothing in this layout turns the carpet off; the view learns of it from the state, whose last
// value is 0 here. The entry stays in the list and gives its reason, but a click on it asks
// nothing.
TEST(FloorView, TheJobsCarpetOffDisablesTheNoCarpetEntry) {
  job::Layout l = two_products();
  l.rooms = {on("D1", "Berber")};
  const Case c{"", l, {"D1"}, summary_of({"Den"}), {"room", true, 0}, {{1, 0}, {0, 0}}};
  const FloorView v = view_of(c);
  const auto at = entry_named(v, "No carpet in this room");
  ASSERT_TRUE(at);
  EXPECT_EQ(v.entries[*at].disabled,
            "Carpet is off for the whole job. Turn it on in the job's panel first.");
  EXPECT_EQ(floor_click(v, c.picked, *at), FloorAnswer{});
}

TEST(FloorView, TwoRoomsOnDifferentProducts) {
  job::Layout l = two_products();
  l.rooms = {on("D1", "Berber"), on("D2", "Oak")};
  const Case c{"", l, {"D1", "D2"}, summary_of({"Den", "Study"}), {"room", true, 2}, {}};
  const FloorView v = view_of(c);
  EXPECT_EQ(v.row.value, "2 rooms on different products");
  EXPECT_TRUE(v.row.muted);
  // No single product stands for both rooms, so there is no color to show and the value is muted.
  EXPECT_FALSE(v.row.swatch);
  // For two rooms the list ends with the pick-another entry; there is no entry here for taking the
  // carpet off.
  EXPECT_EQ(labels(v), (std::vector<std::string>{"Berber", "Oak",
                                                 "A different product for these 2 rooms..."}));
  // Counts past the list count (0, 0).
  EXPECT_EQ(v.entries[1].counts, "0 rooms");
  EXPECT_EQ(v.entries[0].tip, "Floor this with that carpet (only the picked rooms change)");
  // The action carries the product's place in the list and all the picked ids, so both rooms
  // change together, Oak's own room included.
  EXPECT_EQ(floor_click(v, c.picked, 1).action,
            screen::FloorAction(fa::SetProduct{1, {"D1", "D2"}}));
}

TEST(FloorView, ARoomLeftWithoutAProduct) {
  job::Layout l;
  l.products = {product("Berber", ProductKind::roll)};
  RoomLayout left = entry("D1");
  // The room is marked as left without a product, which differs from having no choice stored: the
  // row says so, and opens its list at once.
  left.no_product = true;
  l.rooms = {left};
  const Case c{"", l, {"D1"}, summary_of({"Den"}), {"room", true, 2}, {{3, 0}}};
  const FloorView v = view_of(c);
  // "Hard surface" is offered because the job has just a roll product. With Oak in the list, as in
  // the test above, the entry isn't there.
  EXPECT_EQ(labels(v), (std::vector<std::string>{"Berber", "Hard surface",
                                                 "A different product for this room..."}));
  EXPECT_TRUE(v.row.open_list);
  EXPECT_EQ(v.row.value, "No product yet");
  EXPECT_TRUE(v.row.muted);
  EXPECT_EQ(v.notes, (std::vector<FloorNote>{{"No product yet. Pick one above.", true}}));
  EXPECT_EQ(v.entries[1].swatch, with_palette().room_fill_hard);
  // There is no hard product yet to put the room on, so the entry asks for a new one. Berber
  // exists and is simply set by its index.
  EXPECT_EQ(floor_click(v, c.picked, 1).action, screen::FloorAction(fa::NewProduct{true, {"D1"}}));
  EXPECT_EQ(floor_click(v, c.picked, 0).action, screen::FloorAction(fa::SetProduct{0, {"D1"}}));
  // With no products at all the row only opens the picker.
  job::Layout bare;
  // The room is the same as before; only the product list is empty now, so there is nothing to
  // open a list for.
  bare.rooms = {left};
  const FloorView none = view_of({"", bare, {"D1"}, summary_of({"Den"}), {"room", true, 2}, {}});
  EXPECT_TRUE(none.row.click_only);
  EXPECT_EQ(floor_click(none, c.picked, std::nullopt).action,
            screen::FloorAction(fa::PickFromLibrary{false, {"D1"}}));
}

TEST(FloorView, TheProductTheRoomsAreOnAsksNothing) {
  job::Layout l = two_products();
  l.rooms = {on("D1", "Oak"), on("D2", "Oak")};
  const Case c{"", l, {"D1", "D2"}, summary_of({"Den", "Study"}), {"room", true, 2}, {}};
  const FloorView v = view_of(c);
  EXPECT_EQ(v.row.value, "2 rooms: Oak");
  EXPECT_TRUE(v.entries[1].picked);
  // Both rooms are on Oak already, so choosing it again gives an empty answer and no needless
  // change to the job.
  EXPECT_EQ(floor_click(v, c.picked, 1), FloorAnswer{});
  // The pick-another entry asks for the common product's kind.
  EXPECT_EQ(floor_click(v, c.picked, 2).action,
            screen::FloorAction(fa::PickFromLibrary{true, {"D1", "D2"}}));
}

TEST(FloorView, HardSurfaceRoomsAndPlanksRun) {
  job::Layout l = two_products();
  l.rooms = {on("D1", "Oak")};
  Case c{"", l, {"D1"}, summary_of({"Den"}), {"room", true, 2}, {}};
  // Floating: the row shows with "Not set".
  FloorView v = view_of(c);
  // Value 2 is the "Not set" choice. Clicking it again asks nothing, while choice 1 asks for a
  // plank direction and names the one room, not a list of ids.
  EXPECT_EQ(v.planks_run, std::uint8_t{2});
  EXPECT_EQ(v.notes, (std::vector<FloorNote>{
                         {"Hard surface: off the roll; its SF counts toward its boxes.", false}}));
  EXPECT_EQ(planks_run_click(v, c.picked, 1).action,
            screen::FloorAction(fa::PlankDirection{1, "D1"}));
  EXPECT_EQ(planks_run_click(v, c.picked, 2), FloorAnswer{});
  // Nail-down: the note, no row.
  c.layout->products[1].install = job::Install::nail_down;
  v = view_of(c);
  EXPECT_FALSE(v.planks_run);
  // Nail-down takes away the row but not the note about the boxes.
  EXPECT_EQ(v.notes.size(), 1u);
  // One flight: counted as steps, no row.
  c.layout->products[1].install.reset();
  // The install is back to unset by now, so it is the flight and not the nail-down that hides the
  // row. The summary holds one flight and no rooms, and the note changes from SF to steps.
  c.summary = summary_of({"Stairs"}, 1);
  c.state.noun = "flight";
  v = view_of(c);
  EXPECT_FALSE(v.planks_run);
  EXPECT_EQ(v.notes, (std::vector<FloorNote>{{"Hard surface: counted as steps, not SF.", false}}));
  EXPECT_EQ(v.entries.back().label, "A different product for this flight...");
}

TEST(FloorView, ThreeRoomsAndOneFlight) {
  job::Layout l = two_products();
  const std::vector<std::string> ids{"A", "B", "C", "F"};
  const Case c{"", l, ids, summary_of({"A", "B", "C", "F"}, 1), {"room", true, 2}, {}};
  const FloorView v = view_of(c);
  // The label takes its words from the summary, so it names the flight too, although the state's
  // noun is just "room".
  EXPECT_EQ(v.entries.back().label, "A different product for the 3 rooms and 1 flight...");
  EXPECT_EQ(floor_click(v, ids, v.entries.size() - 1).action,
            screen::FloorAction(fa::PickFromLibrary{false, ids}));
}

// The message counts the rooms left without a product, not the whole pick: one of two reads "A
// room has", two of three reads "2 rooms have". D1 stays on Berber and isn't mentioned.
TEST(FloorView, SomeOfThePickLeftWithoutAProduct) {
  job::Layout l = two_products();
  RoomLayout left = entry("D2");
  left.no_product = true;
  l.rooms = {on("D1", "Berber"), left};
  const FloorView one =
      view_of({"", l, {"D1", "D2"}, summary_of({"Den", ""}), {"room", true, 2}, {}});
  EXPECT_EQ(one.row.value, "A room has no product yet");
  EXPECT_TRUE(one.row.muted);
  RoomLayout left3 = entry("D3");
  left3.no_product = true;
  // The layout is extended in place; the first view was built before this and keeps its own
  // result.
  l.rooms.push_back(left3);
  const FloorView two = view_of(
      {"", l, {"D1", "D2", "D3"}, summary_of({"Den", "Study", "Hall"}), {"room", true, 2}, {}});
  EXPECT_EQ(two.row.value, "2 rooms have no product yet");
}

// The pattern plan holds one entry per patterned carpet room.
report::PatternRoom pattern_room(std::string id, bool unshared) {
  report::PatternRoom r;
  r.room = std::move(id);
  r.unshared = unshared;
  return r;
}

TEST(PatternView, MixedStartsSelectNothingAndLineBothUp) {
  job::Layout l = two_products();
  RoomLayout own = on("D1", "Berber");
  // D1 starts its own pattern and D2 has nothing stored, so the two differ.
  own.pattern = job::GridFrom::own;
  l.rooms = {own, on("D2", "Berber")};
  const std::vector<report::PatternRoom> plan{pattern_room("D1", false), pattern_room("D2", false)};
  const std::vector<std::string> ids{"D1", "D2"};
  const PatternView v = pattern_view(l, plan, ids);
  ASSERT_TRUE(v.shown);
  EXPECT_FALSE(v.selected);
  // With nothing selected, choice 0 is a real change, and it is asked for both rooms even though
  // one of them may already be lined up.
  EXPECT_EQ(pattern_click(v, ids, 0), screen::FloorAction(fa::PatternStart{0, ids}));
  EXPECT_EQ(v.paragraph,
            "Every seam in a room matches. Lined up with its group, the pattern runs on across "
            "doorways too.");
}

// Choice 0 is lined up with the group and choice 1 is the room's own start. A stored group value
// selects 0, so clicking 0 asks nothing and clicking 1 asks for the change.
TEST(PatternView, AStoredGroupReadsAsLinedUp) {
  job::Layout l = two_products();
  l.products[0].length_repeat = "24";
  RoomLayout group = on("D1", "Berber");
  group.pattern = job::GridFrom::group;
  l.rooms = {group};
  const std::vector<std::string> ids{"D1"};
  const PatternView v = pattern_view(l, std::vector{pattern_room("D1", false)}, ids);
  EXPECT_EQ(v.selected, 0u);
  EXPECT_EQ(pattern_click(v, ids, 0), std::nullopt);
  EXPECT_EQ(pattern_click(v, ids, 1), screen::FloorAction(fa::PatternStart{1, ids}));
  // Only the end is compared, as other text may come before it in the paragraph.
  EXPECT_TRUE(v.paragraph.ends_with(
      "Lined up with its group: the pattern runs on across doorways (uses more roll). Every "
      "seam in the room matches."));
}

TEST(PatternView, ARoomAloneOnItsCarpet) {
  job::Layout l = two_products();
  l.rooms = {on("D1", "Berber")};
  // The true marks the room as sharing its carpet with no other, and that alone brings the
  // different paragraph and the tip about the rooms next door.
  const PatternView v =
      pattern_view(l, std::vector{pattern_room("D1", true)}, std::vector<std::string>{"D1"});
  EXPECT_EQ(v.paragraph,
            "No other room on this carpet to line up with: it starts its pattern where it uses "
            "the least carpet. Every seam in the room matches.");
  EXPECT_EQ(v.lined_up_tip,
            "Line the pattern up with the rooms next door once they're on this carpet (uses more "
            "roll)");
}

TEST(PatternView, ARoomMissingFromThePlanHidesTheRow) {
  job::Layout l = two_products();
  // Two rooms are picked but the plan has just D1. The row needs all the picked rooms in the plan,
  // since a choice made there would go to D2 as well.
  const PatternView v =
      pattern_view(l, std::vector{pattern_room("D1", false)}, std::vector<std::string>{"D1", "D2"});
  EXPECT_FALSE(v.shown);
  // Without a layout the row is hidden too, even though the plan does hold the picked room.
  EXPECT_FALSE(pattern_view(std::nullopt, std::vector{pattern_room("D1", false)},
                            std::vector<std::string>{"D1"})
                   .shown);
}

}  // namespace
}  // namespace plyfold::app::props
