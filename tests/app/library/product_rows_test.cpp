// Product rows, their list with the starter heading, the size summary and
// the library row's buttons, drawn headless.
#include "app/library/product_rows.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/product_fixtures.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::library {
namespace {

using library::product_fixtures::carpet;

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Rect;

// Sets only a name, the boxed kind and the carton's coverage. In the swatch test the kind is what
// tells it apart from a carpet, as it has no plank sides.
job::Product hard_22_5_sf(std::string name) {
  job::Product p;
  p.name = std::move(name);
  p.kind = job::ProductKind::boxed;
  p.box_sf = "22.5";
  return p;
}

// Each row pairs a product with the full sentence expected for it, so a change in wording, order
// or punctuation fails here by row name.
TEST(ProductSizesText, CarpetsAndHardSurfaces) {
  struct Row {
    std::string_view name;
    job::Product product;
    std::string text;
  };
  // The roll is typed as 12' and shown the same way, without added inches. The pattern part reads
  // from the length repeat and the match: 24 and half_drop give "24 repeat, half-drop".
  job::Product patterned;
  patterned.roll = "12'";
  patterned.length_repeat = "24";
  patterned.match = job::Match::half_drop;
  // The blanks around 40' must not reach the sentence. A roll over the 30'0 limit gives its
  // refusal in place of the usual sizes.
  job::Product wide;
  wide.roll = " 40' ";
  // A width repeat with no length repeat counts as no pattern, so the 13 is left out and the text
  // says plain.
  job::Product width_repeat_only;
  width_repeat_only.roll = "12'";
  width_repeat_only.width_repeat = "13";
  // Copied from patterned, so the length repeat of 24 stays. With the match cleared the text falls
  // back to straight, and the width comes first: 12 x 24.
  job::Product both_repeats = patterned;
  both_repeats.width_repeat = "12";
  both_repeats.match.reset();
  // The sides are bare numbers here; the text adds the inch marks, and the unit and percent sign
  // for the carton and waste.
  job::Product plank;
  plank.kind = job::ProductKind::boxed;
  plank.plank_width = "7 1/2";
  plank.plank_length = "48";
  plank.box_sf = "22.5";
  plank.waste = "10";
  job::Product bare_hard;
  bare_hard.kind = job::ProductKind::boxed;
  // Differs from bare_hard only in how it is laid. That alone turns "waste not set" into waste by
  // floor, though no waste was typed.
  job::Product herringbone = bare_hard;
  herringbone.laid = job::Laid::herringbone;
  const Row rows[] = {
      {"patterned carpet", patterned, "12' roll, 24 repeat, half-drop."},
      {"nothing set", job::Product{}, "Roll width not set, plain."},
      {"a roll too wide", wide, "Roll width 40' won't do. Rolls are at most 30'0 wide."},
      {"a width repeat alone", width_repeat_only, "12' roll, plain."},
      {"both repeats, no match", both_repeats, "12' roll, 12 x 24 repeat, straight."},
      {"planks, carton and waste", plank, "7 1/2\" x 48\" plank, 22.5 SF a carton, 10% waste."},
      {"a bare hard surface", bare_hard, "SF per carton not set, waste not set."},
      {"herringbone, no waste", herringbone, "SF per carton not set, herringbone waste by floor."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(product_sizes_text(row.product), row.text);
  }
}

class Rows : public ::testing::Test {
 protected:
  RowLook rl() { return RowLook{ui.look, ui.theme(), ui.colors()}; }

  // Draws the list in a child window at a fixed place, so rectangles stay comparable from frame to
  // frame. The cursor is read inside the child, before the list draws, which makes list_top the
  // place where the first row must begin.
  PickResult body(FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::BeginChild("list", {520, 800});
    list_top = ImGui::GetCursorScreenPos().y;
    // The last argument answers whether a product's name is taken on the job. Two optionals are
    // compared, so with clash unset no named product clashes.
    const PickResult r = product_pick_list(ctx, rl(), own, starters, choice,
                                           [&](const job::Product& p) { return p.name == clash; });
    ImGui::EndChild();
    // Copied out so a test can search the nodes after the frame has ended. The next draw
    // overwrites them, so a pointer from node() must not be used past that draw.
    log = ctx.log;
    return r;
  }
  PickResult draw() {
    return ui.frame([&](FrameContext& ctx) { return body(ctx); });
  }
  // Takes three frames: the pointer arrives, the button goes down, the button comes up. Just the
  // last frame's result is returned, so a pick has to be reported on release to be seen here.
  PickResult click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    return draw();
  }
  // Gives the first node with this role and exact label, or null. The pointer leads into log, so
  // copy the rect before drawing again.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  // Holds the pointer still for forty frames to give a delayed tooltip time to open. The help must
  // still be up in the last of them.
  bool hover_shows(const Rect& r, std::string_view help) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int i = 0; i < 40; ++i) draw();
    return node(AccessRole::tooltip, help) != nullptr;
  }

  // Shares its name with the ui namespace. Before :: only namespaces, types and templates are
  // looked up, so ui::Key and ui.key work side by side.
  ui::test::UiHarness ui;
  std::vector<job::Product> own, starters;
  RoomsOnlyChoice choice;
  std::optional<std::string> clash;
  std::vector<AccessNode> log;
  float list_top = 0;
};

TEST_F(Rows, StarterHeadingFirstWithNoGapAndNoneWithoutStarters) {
  starters = {carpet("Starter carpet 12' A"), carpet("Starter carpet 12' B")};
  draw();
  const AccessNode* heading = node(AccessRole::label, "Starter");
  ASSERT_NE(heading, nullptr);
  // Half a pixel of tolerance allows for rounding; a real gap above the heading would fail.
  EXPECT_NEAR(heading->rect.top, list_top, 0.5);
  ASSERT_NE(node(AccessRole::label, "Starter carpet 12' B"), nullptr);
  EXPECT_GT(node(AccessRole::label, "Starter carpet 12' A")->rect.top, heading->rect.bottom);

  starters.clear();
  own = {carpet("Berber")};
  draw();
  EXPECT_EQ(node(AccessRole::label, "Starter"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Use: Berber"), nullptr);
}

// Dear ImGui would read a percent sign as a format in its printf-style text calls, and would hide
// what follows ## in a widget's label. Names come from users, so both must show in full.
TEST_F(Rows, OutsideNamesDrawAsTyped) {
  own = {carpet("50% off"), carpet("A##2")};
  draw();
  EXPECT_NE(node(AccessRole::label, "50% off"), nullptr);
  EXPECT_NE(node(AccessRole::label, "A##2"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Use: A##2"), nullptr);
}

TEST_F(Rows, UseButtonPicksAndIsDisabledOnAClash) {
  own = {carpet("Berber"), carpet("Wool")};
  clash = "Wool";
  draw();
  const AccessNode* wool = node(AccessRole::button, "Use: Wool");
  ASSERT_NE(wool, nullptr);
  EXPECT_TRUE(wool->state.disabled);
  EXPECT_NE(node(AccessRole::label, "Another product on this job already has this name."), nullptr);
  // Copied because click() draws, which replaces the log that wool points into.
  const Rect wool_rect = wool->rect;
  EXPECT_EQ(click(wool_rect).picked, std::nullopt);
  EXPECT_TRUE(hover_shows(wool_rect,
                          "This job has a product by that name already: rooms would mix them up."));
  const Rect berber = node(AccessRole::button, "Use: Berber")->rect;
  const PickResult r = click(berber);
  ASSERT_TRUE(r.picked);
  EXPECT_EQ(r.picked->name, "Berber");
  EXPECT_EQ(r.picked_for_rooms, std::nullopt);
}

TEST_F(Rows, TheBoxGivesTheRoomsOnlyAndTheRowGivesThePick) {
  own = {carpet("Berber"), carpet("Wool")};
  starters = {carpet("Starter carpet 13'6")};
  // With the rooms-only choice on, the row itself becomes the button, labelled by the bare name,
  // and the box takes the given words as a prefix: "Kitchen only: Berber". The "Use:" buttons are
  // gone.
  choice = {true, UseTexts{"Kitchen only", "Use this for Kitchen only: no other room changes."}};
  clash = "Wool";
  draw();
  EXPECT_EQ(node(AccessRole::button, "Use: Berber"), nullptr);
  const AccessNode* box = node(AccessRole::button, "Kitchen only: Berber");
  const AccessNode* row = node(AccessRole::button, "Berber");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(row, nullptr);
  // The clashing row has neither its box nor a row to click.
  EXPECT_EQ(node(AccessRole::button, "Kitchen only: Wool"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "Wool"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Kitchen only: Starter carpet 13'6"), nullptr);
  const Rect box_rect = box->rect;
  const Rect row_rect = row->rect;
  const Rect wool_name = node(AccessRole::label, "Wool")->rect;

  const PickResult by_box = click(box_rect);
  ASSERT_TRUE(by_box.picked_for_rooms);
  EXPECT_EQ(by_box.picked_for_rooms->name, "Berber");
  EXPECT_EQ(by_box.picked, std::nullopt);

  // Clicks 30 pixels in from the row's left edge rather than at its middle. The same product now
  // comes back in picked, with picked_for_rooms empty, the reverse of the box.
  const PickResult by_row =
      click({row_rect.left, row_rect.top, row_rect.left + 60, row_rect.bottom});
  ASSERT_TRUE(by_row.picked);
  EXPECT_EQ(by_row.picked->name, "Berber");
  EXPECT_EQ(by_row.picked_for_rooms, std::nullopt);

  const PickResult on_clash = click(wool_name);
  EXPECT_EQ(on_clash.picked, std::nullopt);
  EXPECT_EQ(on_clash.picked_for_rooms, std::nullopt);
  EXPECT_TRUE(hover_shows(box_rect, "Use this for Kitchen only: no other room changes."));
}

TEST_F(Rows, AClashingRowTakesNoKey) {
  own = {carpet("Wool")};
  // Rows are clickable but there are no words for a box, so the row would be the one thing to take
  // a key.
  choice = {true, std::nullopt};
  clash = "Wool";
  draw();
  EXPECT_EQ(node(AccessRole::button, "Wool"), nullptr);
  // Tab goes first so that a focusable row would have the focus by the time enter and space
  // arrive.
  for (const ui::Key k : {ui::Key::tab, ui::Key::enter, ui::Key::space}) {
    const PickResult r = ui.key(k, [&](FrameContext& ctx) { return body(ctx); });
    EXPECT_EQ(r.picked, std::nullopt);
  }
}

TEST_F(Rows, AHardSurfaceSwatchHasPlankLinesACarpetNone) {
  own = {hard_22_5_sf("Oak"), carpet("Berber")};
  draw();
  // Plank lines are found by colour: a vertex of this colour inside a swatch's rectangle means
  // lines were drawn there.
  const ImU32 plank = ui::im_color(ui.colors().plank);
  const AccessNode* oak = node(AccessRole::image, "Oak");
  const AccessNode* berber = node(AccessRole::image, "Berber");
  ASSERT_NE(oak, nullptr);
  ASSERT_NE(berber, nullptr);
  EXPECT_EQ(oak->rect.width(), 28);
  EXPECT_EQ(oak->rect.height(), 28);
  EXPECT_TRUE(ui::test::vertices_of_color_in(plank, oak->rect));
  EXPECT_FALSE(ui::test::vertices_of_color_in(plank, berber->rect));
}

TEST(LibraryFieldRow, NarrowerThanTheEditorGivesNoLabelColumn) {
  ui::test::UiHarness ui;
  float label_width = -1;
  float row_height = 0;
  ui.frame([&](FrameContext& ctx) {
    ImGui::BeginChild("narrow", {180, 200});
    const RowLook rl{ui.look, ui.theme(), ui.colors()};
    const float top = ImGui::GetCursorScreenPos().y;
    // The editor asks for 220 in a child 180 wide, so nothing is left over for the label column.
    library_field_row(
        ctx, rl, "Name", "Style and color", 220, [] { return ui::Response{}; },
        [&](std::string_view, std::string_view, float, const ui::Response&) {
          label_width = ImGui::GetContentRegionAvail().x;
        });
    // Read before EndChild, while the cursor still belongs to the child; its travel from top is
    // the row's height.
    row_height = ImGui::GetCursorScreenPos().y - top;
    ImGui::EndChild();
  });
  EXPECT_LE(label_width, 0);
  EXPECT_GE(row_height, ui.theme().length(ui::LengthName::control_h));
}

TEST(FittedActionButton, ShortLabelWhenTheLongDoesNotFit) {
  ui::test::UiHarness ui;
  const FittedLabels labels{"Use for all 4 rooms and 1 flight", "Put this on every room",
                            "Use in this job"};
  // Draws one frame with the given room for the button and returns that frame's own log, so wide
  // and narrow results can't mix.
  const auto draw = [&](float room) {
    std::vector<AccessNode> log;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({40, 40});
      const RowLook rl{ui.look, ui.theme(), ui.colors()};
      fitted_action_button(ctx, rl, ui::id("use"), labels, std::nullopt, room);
      log = ctx.log;
    });
    return log;
  };
  const auto has = [](const std::vector<AccessNode>& log, AccessRole role, std::string_view text) {
    for (const AccessNode& n : log)
      if (n.role == role && n.label == text) return true;
    return false;
  };
  EXPECT_TRUE(has(draw(1000), AccessRole::button, labels.label));
  std::vector<AccessNode> narrow = draw(40);
  ASSERT_TRUE(has(narrow, AccessRole::button, "Use in this job"));
  Rect r;
  for (const AccessNode& n : narrow)
    if (n.label == "Use in this job") r = n.rect;
  ui.move_to(r.left + 4, r.top + 4);
  bool help = false;
  // Draws until the tooltip opens, forty frames at the most. With the short label showing, the
  // tooltip must carry the long label and then the help, so nothing is lost by shortening.
  for (int i = 0; i < 40 && !help; ++i) {
    help = has(draw(40), AccessRole::tooltip,
               "Use for all 4 rooms and 1 flight. Put this on every room");
  }
  EXPECT_TRUE(help);
}

}  // namespace
}  // namespace plyfold::app::library
