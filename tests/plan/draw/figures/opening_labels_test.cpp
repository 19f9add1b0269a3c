/*
 * Pins down the wording of door, doorway and window labels and the rules for finding them room on
 * the drawing. The text tests turn a door and its threshold into lines, where anything not filled
 * in is spelled out as NOT MEASURED instead of being dropped. The layout tests cover the text size
 * for a scale, the single slide that may bring a label back inside its area, and the boxes that
 * earlier items already occupy. Widths are in sixteenths of an inch, so 576 reads 3'0.
 */
#include "plan/draw/figures/opening_labels.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "units/thick.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

// The number beside the text stays 0, yet the labels read 3/4 rise and 1/2 rise, so they must
// repeat the words as typed and not format the number.
units::TypedThickness typed(std::string text) { return {std::move(text), 0}; }

PlanDoor door_of(job::DoorKind kind, units::Length width,
                 std::optional<std::string> other = std::nullopt) {
  PlanDoor door;
  door.kind = kind;
  door.width = width;
  door.leads_to = std::move(other);
  return door;
}

TEST(DoorSymbolLabel, LinesOfAnExteriorDoorsNote) {
  job::Threshold bare;
  job::Threshold deck;
  deck.leads_to = "Deck";
  job::Threshold blank_leads;
  // Spaces alone count as no answer, so this case must give the same missing line as a threshold
  // with nothing filled in.
  blank_leads.leads_to = "   ";
  job::Threshold rise_only;
  // One known part is enough to open up the threshold: the single Threshold NOT MEASURED line
  // gives way to lines that name the missing sill and door bottom.
  rise_only.rise = typed("1/2");
  job::Threshold transition_only;
  // A transition does not open up the threshold in that way. It is added as a line of its own,
  // with the spaces around it removed.
  transition_only.transition = "  T-molding ";
  job::Threshold full;
  full.leads_to = " Garage ";
  full.sill = job::Sill::of(job::SillKind::wood);
  full.rise = typed("3/4");
  full.door_bottom = typed("1");
  struct Case {
    std::string name;
    PlanDoor door;
    job::Threshold threshold;
    std::vector<std::string> want;
  };
  // The place a door leads to joins the first line when it is known and takes a line of its own
  // when it is missing. The doorwall's first line has no width, while those of the plain doors end
  // with one.
  const std::vector<Case> cases = {
      {"no words",
       door_of(job::DoorKind::door, 576),
       bare,
       {"EXT - 3'0", "leads to NOT MEASURED", "Threshold NOT MEASURED"}},
      {"doorwall to Deck",
       door_of(job::DoorKind::doorwall, 1152),
       deck,
       {"EXT - to Deck", "Threshold NOT MEASURED"}},
      {"blank leads to",
       door_of(job::DoorKind::door, 512),
       blank_leads,
       {"EXT - 2'8", "leads to NOT MEASURED", "Threshold NOT MEASURED"}},
      {"only a rise",
       door_of(job::DoorKind::door, 576),
       rise_only,
       {"EXT - 3'0", "leads to NOT MEASURED", "Sill NOT MEASURED, 1/2 rise",
        "door bottom NOT MEASURED"}},
      {"only a transition",
       door_of(job::DoorKind::door, 576),
       transition_only,
       {"EXT - 3'0", "leads to NOT MEASURED", "Threshold NOT MEASURED", "T-molding"}},
      {"everything",
       door_of(job::DoorKind::door, 576),
       full,
       {"EXT - to Garage - 3'0", "Wood sill, 3/4 rise", "door bottom 1 off subfloor"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(door_symbol_label(c.door, c.threshold), c.want);
  }
}

TEST(ThresholdLabelLines, EachSillKind) {
  struct Case {
    job::Sill sill;
    std::string want;
  };
  // The kind none is an answer in itself and reads No sill, unlike a sill that was not filled in,
  // which reads Sill NOT MEASURED in the test above.
  const std::vector<Case> cases = {
      {job::Sill::of(job::SillKind::none), "No sill"},
      {job::Sill::of(job::SillKind::wood), "Wood sill"},
      {job::Sill::of(job::SillKind::metal), "Metal sill"},
      {job::Sill::of(job::SillKind::aluminum_track), "Aluminum track"},
      {job::Sill::other("  Marble "), "Marble sill"},
      {job::Sill::other(""), "Other sill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    job::Threshold threshold;
    threshold.sill = c.sill;
    // With only the sill known, the missing rise gets its own line. When the rise is known, it
    // shares the sill's line after a comma.
    const std::vector<std::string> want = {c.want, "rise NOT MEASURED", "door bottom NOT MEASURED"};
    EXPECT_EQ(threshold_label_lines(threshold), want);
  }
}

TEST(DoorwayWidthLabel, WidthAndWhereItLeads) {
  job::Threshold patio;
  patio.leads_to = " Patio ";
  job::Threshold nowhere;
  struct Case {
    PlanDoor door;
    std::optional<job::Threshold> threshold;
    std::string want;
  };
  // The threshold's own place wins over the door's, so Patio replaces Kitchen. A threshold that
  // names no place falls back to the door's, and with neither the label is the width alone.
  const std::vector<Case> cases = {
      {door_of(job::DoorKind::doorwall, 1152), std::nullopt, "DW 6'0"},
      {door_of(job::DoorKind::doorwall, 1152, "Kitchen"), patio, "DW 6'0 - to Patio"},
      {door_of(job::DoorKind::doorwall, 1152, "Kitchen"), nowhere, "DW 6'0 - to Kitchen"},
      {door_of(job::DoorKind::doorwall, 1152, ""), nowhere, "DW 6'0 - to "},
  };
  // Each case is copied because its threshold has to be put into the door before the call.
  for (Case c : cases) {
    SCOPED_TRACE(c.want);
    c.door.exterior = c.threshold;
    EXPECT_EQ(doorway_width_label(c.door), c.want);
  }
  PlacedSpan window;
  window.width = 576;
  EXPECT_EQ(window_width_label(window), "W 3'0");
}

TEST(ScaledLabelSize, TheRuleAtTheScaleInTheDimensionStyle) {
  // The three numbers act as a base, a lower limit and an upper limit. A scale of 1 to 6 gives 108
  // / 6 = 18, or 1800 in hundredths; 1 to 8 gives 1350, which is raised to 1400. The scale 0 to 0
  // takes the upper limit, so there is no division by zero.
  EXPECT_EQ(scaled_label_size({108, 1400, 2000}, 1, 8), (TextStyle{1400, 1, 0, 4}));
  EXPECT_EQ(scaled_label_size({108, 1400, 2000}, 1, 6), (TextStyle{1800, 1, 0, 4}));
  EXPECT_EQ(scaled_label_size({108, 1400, 2000}, 0, 0), (TextStyle{2000, 1, 0, 4}));
}

TEST(PlaceLabelBox, FitsSlidesOnceOrGivesNothing) {
  const LabelArea area{{{200, 0, 300, 100}}, 0, 0, 1000, 1000};
  struct Case {
    std::string name;
    PlanPoint centre;
    PlanVector direction;
    std::optional<PlanPoint> want;
  };
  // A slide repairs only an overshoot of the area's edge, and only along the given direction. In
  // the last case the box is 10 over on the right and 5 over at the far y edge; moving 10 along
  // the diagonal cures both, while 5 would leave it outside.
  const std::vector<Case> cases = {
      {"fits where it is", {500, 500}, {1024, 0}, PlanPoint{500, 500}},
      {"10 past the right edge slides 10 left", {1000, 500}, {1024, 0}, PlanPoint{990, 500}},
      {"past the right edge sliding along y", {1000, 500}, {0, 1024}, std::nullopt},
      {"touching the taken box fits", {190, 50}, {1024, 0}, PlanPoint{190, 50}},
      {"touching on the other side fits", {310, 110}, {0, 1024}, PlanPoint{310, 110}},
      {"over the taken box is not moved", {250, 500 - 450}, {1024, 0}, std::nullopt},
      {"past two edges takes the larger slide", {1000, 995}, {724, 724}, PlanPoint{990, 985}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The box is 20 units square, so a centre at 190 ends exactly at the taken box's edge at 200.
    // Shared edges are not an overlap.
    EXPECT_EQ(place_label_box(area, c.centre, 10, 10, c.direction), c.want);
  }
}

TEST(OccupiedBoxes, OpeningAndFurnitureLabelsAndNoteFillsOnly) {
  DrawList list;
  for (std::uint8_t code = 0; code <= 13; ++code) {
    LabelItem label;
    label.subject.code = code;
    // Spreading the centres by code lets the result show which subjects were kept: the boxes
    // starting at 795, 895, 995 and 1095 belong to codes 8 to 11.
    label.centre = {code * 100, 0};
    label.half_width = 5;
    label.half_height = 2;
    list.push_back(label);
  }
  list.push_back(FillItem{{{0, 0}, {40, -10}, {20, 30}}, class_door_box, 0});
  list.push_back(FillItem{{{0, 0}, {40, -10}, {20, 30}}, class_furniture, 0});
  // A fill without points still yields a box, at zero size, so the result keeps one entry for each
  // door box fill. The line of the same class yields none.
  list.push_back(FillItem{{}, class_door_box, 0});
  list.push_back(LineItem{{0, 0}, {9, 9}, class_door_box, 0});
  // The boxes follow the order of the list. The triangle is reduced to its bounds, 0 to 40 by -10
  // to 30, so a label is also kept out of its empty corners.
  const std::vector<PlanBox> want = {{795, -2, 805, 2},   {895, -2, 905, 2}, {995, -2, 1005, 2},
                                     {1095, -2, 1105, 2}, {0, -10, 40, 30},  {0, 0, 0, 0}};
  EXPECT_EQ(occupied_boxes(list), want);
}

}  // namespace
}  // namespace plyfold::plan::draw
