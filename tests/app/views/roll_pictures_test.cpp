// The roll pictures: their geometry over a fixed-width measurer, their
// colours, hovering and clicking them headless, their names in the node
// log, and carrying out a click.
#include "app/views/roll_pictures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen/actions/job_frame.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/views/roll_strip.hpp"
#include "app/views/strip_fixtures.hpp"

namespace plyfold::app::views {
namespace {

using test::two_rolls_screen;

// 6 points a character, 12 high.
PictureMeasure fixed_measure() {
  PictureMeasure m;
  m.width = [](PictureText, std::string_view text) { return 6.0f * text.size(); };
  m.small_height = 12;
  return m;
}

screen::StripCut cut_at(std::uint64_t number, units::Length start, units::Length length,
                        std::string size) {
  screen::StripCut cut;
  cut.number = number;
  cut.position = start;
  cut.cut_length = length;
  cut.length_text = std::move(size);
  return cut;
}

screen::StripPiece piece_on(std::uint64_t cut, std::uint64_t room, units::Length x1,
                            units::Length y0, units::Length y1, bool leftover = false) {
  screen::StripPiece piece;
  piece.cut = cut;
  piece.room_index = room;
  piece.x1 = x1;
  piece.y0 = y0;
  piece.y1 = y1;
  piece.from_leftover = leftover ? 1 : 0;
  return piece;
}

// A foot-wide roll, a tenth of a point a sixteenth over 1000 points: a
// long cut, one half a point long, and a narrow last one.
screen::StripRoll hand_made_roll() {
  screen::StripRoll roll;
  roll.roll_width = 192;
  for (const char* name : {"Den", "Kit", "Hall"}) roll.layout.rooms.emplace_back().name = name;
  roll.cuts = {cut_at(1, 0, 4000, "13'3"), cut_at(2, 4000, 5, "0'0"), cut_at(3, 9400, 100, "0'6")};
  roll.pieces = {piece_on(0, 0, 96, 0, 2000), piece_on(0, 2, 192, 2000, 2600, true),
                 piece_on(0, 0, 192, 2600, 3000, true), piece_on(0, 1, 192, 3000, 4000),
                 piece_on(2, 2, 192, 9400, 9500)};
  return roll;
}

RollStripView view_of(bool several = false) {
  RollStripView view;
  view.left = 0;
  view.scale_width = 1000;
  view.scale_length = 10000;
  view.several_rolls = several;
  return view;
}

TEST(RollPictures, BarsPiecesAndHeights) {
  const std::vector<screen::StripRoll> rolls{hand_made_roll()};
  const PictureLayout layout = roll_picture_layout(rolls, view_of(), 100, fixed_measure());
  ASSERT_EQ(layout.cuts.size(), 3u);
  const PictureCut& first = layout.cuts[0];
  const PictureCut& tiny = layout.cuts[1];
  EXPECT_FLOAT_EQ(first.bar.left, 1);
  EXPECT_FLOAT_EQ(first.bar.right, 399);
  EXPECT_FLOAT_EQ(first.bar.top, 118);
  EXPECT_FLOAT_EQ(first.bar.bottom, 190);
  // Half a point long: still a bar of 1 point, 2 after its neighbour.
  EXPECT_FLOAT_EQ(tiny.bar.left - first.bar.right, 2);
  EXPECT_FLOAT_EQ(tiny.bar.width(), 1);
  // A piece maps along the roll to x, across it to 72 points of bar.
  ASSERT_EQ(first.pieces.size(), 4u);
  const ui::Rect& den = first.pieces[0].rect;
  EXPECT_FLOAT_EQ(den.left, 0);
  EXPECT_FLOAT_EQ(den.right, 200);
  EXPECT_FLOAT_EQ(den.top, 118);
  EXPECT_FLOAT_EQ(den.bottom, 154);
  EXPECT_FLOAT_EQ(layout.height, 108);
  EXPECT_FLOAT_EQ(rolls_height(3), 3 * 128 + 2 * 6);

  // A roll width under a sixteenth is taken as one.
  std::vector<screen::StripRoll> thin{hand_made_roll()};
  thin[0].roll_width = 0;
  thin[0].pieces = {piece_on(0, 0, 1, 0, 10)};
  const PictureLayout flat = roll_picture_layout(thin, view_of(), 100, fixed_measure());
  EXPECT_FLOAT_EQ(flat.cuts[0].pieces[0].rect.bottom, 190);

  // Several rolls: a heading row each, rolls 134 apart.
  const std::vector<screen::StripRoll> two{hand_made_roll(), hand_made_roll()};
  const PictureLayout both = roll_picture_layout(two, view_of(true), 100, fixed_measure());
  ASSERT_EQ(both.rolls.size(), 2u);
  EXPECT_EQ(both.rolls[0].heading_top, 100.0f);
  EXPECT_FLOAT_EQ(both.rolls[0].head_top, 120);
  EXPECT_EQ(both.rolls[1].heading_top, 234.0f);
  EXPECT_FLOAT_EQ(both.height, 262);
  EXPECT_EQ(both.cuts[4].position, 4u);
}

TEST(RollPictures, CutHeadFit) {
  struct Case {
    const char* name;
    float number, size, w, room;
    HeadFit want;
  };
  const Case cases[] = {
      {"number and size fit the bar", 6, 24, 40, 40, HeadFit::number_and_size},
      {"the size runs into the gap", 6, 24, 20, 30, HeadFit::size_only},
      {"the number alone", 6, 24, 12, 12, HeadFit::number_only},
      {"nothing fits", 6, 24, 1, 3, HeadFit::nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cut_head_fit(c.number, c.size, c.w, c.room), c.want) << c.name;
  }
  // In a picture: the long cut shows both; the last, narrow cut runs its
  // size to the end of the scale.
  const std::vector<screen::StripRoll> rolls{hand_made_roll()};
  const PictureLayout layout = roll_picture_layout(rolls, view_of(), 0, fixed_measure());
  EXPECT_EQ(layout.cuts[0].fit, HeadFit::number_and_size);
  EXPECT_EQ(layout.cuts[1].fit, HeadFit::size_only);  // into the gap before cut 3
  // 8 points wide, its size 18: it runs on to the scale's end.
  EXPECT_EQ(layout.cuts[2].fit, HeadFit::size_only);
}

TEST(RollPictures, RoomsLine) {
  const std::vector<screen::StripRoll> rolls{hand_made_roll()};
  const PictureLayout layout = roll_picture_layout(rolls, view_of(), 0, fixed_measure());
  // Fresh rooms first in piece order, then the leftover-only ones, once.
  EXPECT_EQ(layout.cuts[0].rooms,
            (std::vector<RoomName>{{"Den", true}, {"Kit", true}, {"Hall", false}}));
  EXPECT_TRUE(layout.cuts[0].line_shown);
  EXPECT_FALSE(layout.cuts[0].line.plus);
  EXPECT_FLOAT_EQ(layout.cuts[0].line.width, 18 + 30 + 36);
  // The last cut feeds only Hall from a leftover... it is fresh there.
  EXPECT_EQ(layout.cuts[2].rooms, (std::vector<RoomName>{{"Hall", true}}));

  const std::vector<RoomName> words{{"Den", true}, {"Kit", true}, {"Hall", false}};
  const RoomsLine two = cut_rooms_line(words, 2, true, fixed_measure());
  EXPECT_EQ(two.runs, (std::vector<RoomName>{{"Den", true}, {", Kit", true}}));
  EXPECT_TRUE(two.plus);
  EXPECT_FLOAT_EQ(two.width, 54);

  // A narrower first cut: "+" after the last name that fits, then none.
  std::vector<screen::StripRoll> narrow{hand_made_roll()};
  narrow[0].cuts[0].cut_length = 610;  // a bar of 59 points
  for (screen::StripPiece& piece : narrow[0].pieces) {
    if (piece.cut == 0) piece.y1 = std::min<units::Length>(piece.y1, 610);
  }
  const PictureLayout cut_short = roll_picture_layout(narrow, view_of(), 0, fixed_measure());
  EXPECT_TRUE(cut_short.cuts[0].line_shown);
  EXPECT_TRUE(cut_short.cuts[0].line.plus);
  EXPECT_EQ(cut_short.cuts[0].line.runs.size(), 2u);
  narrow[0].cuts[0].cut_length = 200;  // 19 points: not even "Den +"
  const PictureLayout none = roll_picture_layout(narrow, view_of(), 0, fixed_measure());
  EXPECT_FALSE(none.cuts[0].line_shown);
}

TEST(RollPictures, ColourTable) {
  ui::ThemeColors light;
  light.palette = {ui::Color{200, 100, 0, 255}};
  light.ink = {0, 0, 0, 255};
  light.panel = {255, 255, 255, 255};
  light.hover = {20, 40, 60, 102};  // premultiplied: (50, 100, 150) opaque
  light.room_fill = {100, 100, 100, 255};
  const RollColours lit = roll_colours(light, 0);
  EXPECT_EQ(lit.roll, (ui::Color{200, 100, 0, 255}));
  EXPECT_EQ(lit.outline, (ui::Color{169, 84, 0, 255}));
  EXPECT_EQ(lit.cut_fill, (ui::Color{242, 219, 195, 255}));
  EXPECT_EQ(lit.hatch, (ui::Color{211, 161, 111, 255}));
  EXPECT_EQ(lit.lit, (ui::Color{118, 100, 82, 255}));
  EXPECT_EQ(lit.mark, (ui::Color{50, 100, 150, 255}));

  // No product, or one past the palette: room-fill.
  EXPECT_EQ(roll_colours(light, std::nullopt).roll, light.room_fill);
  EXPECT_EQ(roll_colours(light, 4).roll, light.room_fill);

  ui::ThemeColors dark = light;
  dark.is_dark = true;
  dark.plan = {10, 20, 30, 255};
  dark.row_border = {40, 50, 60, 255};
  const RollColours night = roll_colours(dark, std::nullopt);
  EXPECT_EQ(night.outline, (ui::Color{84, 84, 84, 255}));
  EXPECT_EQ(night.cut_fill, dark.plan);
  EXPECT_EQ(night.hatch, dark.row_border);
  EXPECT_EQ(night.lit, (ui::Color{73, 100, 127, 255}));
  // A hover colour of alpha 0 is taken as it is.
  dark.hover = {30, 30, 30, 0};
  EXPECT_EQ(roll_colours(dark, std::nullopt).mark, (ui::Color{30, 30, 30, 255}));
}

// The two-roll job's pictures drawn through the strip, its band tall
// enough for both rolls.
struct Pictures {
  ui::test::UiHarness ui;
  screen::JobScreen js = two_rolls_screen();
  // The job's products in the palette, as the frame gives the strip.
  ui::Theme theme = [this] {
    js.theme = ui.theme();
    return screen::frame_theme(js, ui::ThemeKind::light);
  }();
  const ui::ThemeColors& colors() const { return theme.colors(ui::ThemeKind::light); }
  ui::Rect band{0, 500, 1200, 900};
  StripClick last;
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      js.strip_hovered_cut.reset();
      js.strip_hovered_piece.reset();
      roll_strip(js, ctx, ui.look, theme, colors(), band);
    });
  }
  // Three frames with the pointer at the point.
  void hover(float x, float y) {
    ui.move_to(x, y);
    for (int i = 0; i < 3; ++i) frame();
  }
  const ui::AccessNode* node(std::string_view label) {
    return ui.ctx.find_node(ui::AccessRole::button, label);
  }
  RollStripView view() const {
    RollStripView v;
    v.left = band.left + 12;
    v.scale_width = band.width() - 24;
    units::Length longest = 1;
    for (const screen::StripRoll& roll : js.strip_rolls) longest = std::max(longest, roll.length);
    v.scale_length = static_cast<float>(longest);
    v.several_rolls = true;
    return v;
  }
  // A click on the pictures alone: what they report.
  StripClick click_pictures(const ui::Rect& at) {
    return ui.click(at, [&](ui::FrameContext& ctx) {
      const std::vector<screen::StripRoll> rolls = screen::rolls_with_cuts(js.strip_rolls);
      const std::vector<std::string> names{"Plush", "Berber"};
      const RollPicturesInput input{rolls, names, view()};
      return roll_pictures(js, ctx, ui.look, theme, colors(), input, band.top + 42);
    });
  }
  // Vertices of the draw data in that colour.
  static int vertices_of(ui::Color colour) {
    const ImU32 want = ui::im_color(colour);
    int n = 0;
    const ImDrawData* data = ui::test::UiHarness::draw_data();
    for (int l = 0; l < data->CmdListsCount; ++l) {
      for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) n += v.col == want ? 1 : 0;
    }
    return n;
  }
};

ui::Color plush_lit(const Pictures& p) {
  return roll_colours(p.colors(), p.js.strip_rolls[0].group.index).lit;
}

TEST(RollPictures, HoveringAPieceLightsItAndMarksItsCut) {
  Pictures p;
  p.frame();
  // Cut 2 of Plush holds two Living pieces and one of Hall.
  // The node log is made again every frame: its rectangles are copied.
  ASSERT_NE(p.node("Plush cut 2"), nullptr);
  const ui::Rect bar = p.node("Plush cut 2")->rect;
  const screen::StripRoll& plush = p.js.strip_rolls[0];
  const screen::StripPiece* first = nullptr;
  for (const screen::StripPiece& piece : plush.pieces) {
    if (piece.cut == 1 && first == nullptr) first = &piece;
  }
  ASSERT_NE(first, nullptr);
  std::optional<ui::Rect> piece;
  for (const ui::AccessNode& n : p.ui.ctx.log) {
    if (n.id == ui::id("piece", std::uint64_t{1}, first->room_index, first->piece_index)) {
      piece = n.rect;
    }
  }
  ASSERT_TRUE(piece);
  p.hover((piece->left + piece->right) / 2, (piece->top + piece->bottom) / 2);
  EXPECT_EQ(p.js.strip_hovered_cut, 1u);
  EXPECT_EQ(
      p.js.strip_hovered_piece,
      (std::array<std::uint64_t, 3>{plush.room_offset, first->room_index, first->piece_index}));
  const int one_lit = Pictures::vertices_of(plush_lit(p));
  EXPECT_GT(one_lit, 0);

  // The bar's leftover (its bottom edge, under every piece) lights them all.
  p.hover((bar.left + bar.right) / 2, bar.bottom - 1);
  EXPECT_EQ(p.js.strip_hovered_cut, 1u);
  EXPECT_EQ(p.js.strip_hovered_piece, std::nullopt);
  EXPECT_GT(Pictures::vertices_of(plush_lit(p)), one_lit);

  // A click on the piece gives the piece, on the bar the cut.
  EXPECT_EQ(p.click_pictures(*piece),
            StripClick{StripClickPiece{plush.room_offset + first->room_index}});
  const float middle = (bar.left + bar.right) / 2;
  const ui::Rect leftover{middle - 0.5f, bar.bottom - 1.5f, middle + 0.5f, bar.bottom - 0.5f};
  EXPECT_EQ(p.click_pictures(leftover), StripClick{StripClickCut{1}});
}

TEST(RollPictures, TheTableAndThePlanLightTheirCuts) {
  Pictures p;
  p.frame();
  const int at_rest = Pictures::vertices_of(plush_lit(p));
  EXPECT_EQ(at_rest, 0);
  const ui::Color mark = roll_colours(p.colors(), 0).mark;
  const int marks_at_rest = Pictures::vertices_of(mark);
  p.js.table_hovered_cut = 0;
  p.frame();
  EXPECT_GT(Pictures::vertices_of(plush_lit(p)), 0);
  EXPECT_GT(Pictures::vertices_of(mark), marks_at_rest);
  p.js.table_hovered_cut.reset();
  // Living, hovered on the plan, is on Plush cuts 1 and 2: its pieces lit,
  // both bars marked, and nothing of Berber.
  p.js.hovered_plan_room = plan::RoomRef{0, 0};
  p.frame();
  const int living = Pictures::vertices_of(plush_lit(p));
  EXPECT_GT(living, 0);
  EXPECT_GT(Pictures::vertices_of(mark), marks_at_rest);
  const ui::Color berber_lit = roll_colours(p.colors(), p.js.strip_rolls[1].group.index).lit;
  ASSERT_NE(berber_lit, plush_lit(p));
  EXPECT_EQ(Pictures::vertices_of(berber_lit), 0);
}

TEST(RollPictures, StalePicturesAreFadedAndStillAnswer) {
  Pictures p;
  p.frame();
  // The end of Plush's first cut is its leftover, clear of Living.
  ASSERT_NE(p.node("Plush cut 1"), nullptr);
  const ui::Rect cut = p.node("Plush cut 1")->rect;
  const ui::Rect bar{cut.right - 3, cut.top + 30, cut.right - 1, cut.top + 40};
  const auto drawn = [&](ui::FrameContext& ctx) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    const std::vector<screen::StripRoll> rolls = screen::rolls_with_cuts(p.js.strip_rolls);
    const std::vector<std::string> names{"Plush", "Berber"};
    RollPicturesInput input{rolls, names, p.view()};
    input.view.stale = true;
    const StripClick click =
        roll_pictures(p.js, ctx, p.ui.look, p.theme, p.colors(), input, p.band.top + 42);
    int highest = 0;
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
      highest = std::max<int>(highest, static_cast<int>(list.VtxBuffer[i].col >> IM_COL32_A_SHIFT));
    }
    EXPECT_GT(list.VtxBuffer.Size, from);
    EXPECT_EQ(highest, 102);
    return click;
  };
  EXPECT_EQ(p.ui.click(bar, drawn), StripClick{StripClickCut{0}});
}

TEST(RollPictures, NamesInTheNodeLog) {
  Pictures p;
  p.frame();
  EXPECT_NE(p.node("Plush cut 2"), nullptr);
  EXPECT_NE(p.node("Berber cut 1"), nullptr);
  EXPECT_EQ(p.node("Cut 2"), nullptr);

  job::Job one = test::two_rolls_job();
  for (job::RoomLayout& room : one.layout->rooms) room.product = "Plush";
  Pictures single;
  single.js = two_rolls_screen(true, one);
  single.frame();
  EXPECT_NE(single.node("Cut 2"), nullptr);
  EXPECT_EQ(single.node("Plush cut 2"), nullptr);
}

TEST(RollPictures, TwoRollsHaveHeadingsWithTheirCutCounts) {
  const std::vector<screen::StripRoll> rolls{hand_made_roll(), hand_made_roll()};
  std::vector<screen::StripRoll> counts = rolls;
  counts[1].cuts.resize(1);
  counts[1].pieces.resize(1);
  ui::test::UiHarness ui;
  screen::JobScreen js;
  const std::vector<std::string> names{"Plush", "Berber"};
  ui.frame([&](ui::FrameContext& ctx) {
    const RollPicturesInput input{counts, names, view_of(true)};
    (void)roll_pictures(js, ctx, ui.look, ui.theme(), ui.colors(), input, 0);
  });
  const auto headings = [&] {
    std::vector<std::string> out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == ui::AccessRole::heading) out.push_back(n.label);
    }
    return out;
  }();
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_NE(headings[0].find(", 3 cuts, "), std::string::npos) << headings[0];
  EXPECT_NE(headings[1].find(", 1 cut, "), std::string::npos) << headings[1];
  EXPECT_EQ(headings[1].rfind("Berber   ", 0), 0u) << headings[1];
}

TEST(RollPictures, ApplyingAClick) {
  // A piece of a plan room picks that room alone and drops the item picks.
  screen::JobScreen js = two_rolls_screen();
  js.picked_flight = "S1";
  const std::uint64_t den = js.strip_rolls[1].room_offset;
  apply_strip_click(js, StripClickPiece{den});
  EXPECT_TRUE(js.seams_view);
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"D1"}));
  EXPECT_EQ(js.picked_flight, std::nullopt);

  // A cut picks the rooms it covers.
  apply_strip_click(js, StripClickCut{1});
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"L1", "H1"}));

  // Past the laid rooms, without a layout, or for a job that didn't open:
  // nothing.
  const auto before = js.picked_rooms.ids;
  apply_strip_click(js, StripClickPiece{99});
  EXPECT_EQ(js.picked_rooms.ids, before);
  screen::JobScreen unlaid = two_rolls_screen(false);
  apply_strip_click(unlaid, StripClickPiece{0});
  EXPECT_FALSE(unlaid.seams_view);
  screen::JobScreen unopened;
  apply_strip_click(unopened, StripClickPiece{0});
  EXPECT_FALSE(unopened.seams_view);
}

}  // namespace
}  // namespace plyfold::app::views
