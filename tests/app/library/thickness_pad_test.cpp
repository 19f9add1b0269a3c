// The thickness and pad section of the product forms: its words by kind,
// the pad rows that follow Separate, the floor height, and the edits
// applied in order.
#include "app/library/thickness_pad.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::library {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;

// The text must be one that units::thickness_or_text can read, such as 7/16 or 6.5mm; the check
// prints the text when it is not.
units::TypedThickness thick(std::string text) {
  auto read = units::thickness_or_text(text);
  EXPECT_TRUE(read) << text;
  return *read;
}

// Kind, thickness and underlayment stay at their defaults, so a test starts with nothing measured
// and sets only what it is about.
job::Product carpet() {
  job::Product p;
  p.name = "Berber";
  return p;
}

// The boxed kind alone turns the section's wording from pad to underlayment.
job::Product hard_surface() {
  job::Product p;
  p.name = "Oak";
  p.kind = job::ProductKind::boxed;
  return p;
}

job::Underlayment separate_pad(std::optional<std::string> name,
                               std::optional<units::TypedThickness> t) {
  return job::Underlayment::separate(job::Pad{std::move(name), std::move(t)});
}

// The section over one product, its edits applied before the next frame.
struct Section {
  ui::test::UiHarness ui;
  job::Product product;
  units::ThicknessUnit unit = units::ThicknessUnit::inches;
  std::vector<FloorEdit> last;
  // A copy of the last frame's access nodes. The pointers node() returns point into it, so they
  // hold only until the next frame().
  std::vector<AccessNode> log;

  explicit Section(job::Product p) : product(std::move(p)) {}
  // Draws first and applies the edits after, so the log shows the product as it was before this
  // frame's edits. A test that wants to see the result of a click on screen has to run one more
  // frame.
  void frame() {
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("form", {400, 700});
      last = thickness_and_pad_section(ctx, ui.look, ui.theme(), ui.colors(), ui::id("form area"),
                                       product, "Berber", unit);
      ImGui::EndChild();
      log = ctx.log;
    });
    apply_floor_edits(product, last);
  }
  // Takes the first node whose role and whole label match, or null when the last frame drew none.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  // A missing chip fails the test here as well as returning false, so EXPECT_FALSE on a misspelled
  // or undrawn chip cannot pass unnoticed.
  bool chip_marked(std::string_view label) const {
    const AccessNode* b = node(AccessRole::button, label);
    EXPECT_NE(b, nullptr) << label;
    return b && b->state.selected;
  }
  bool has_row(std::string_view label) const { return node(AccessRole::label, label) != nullptr; }
  // Pointing, pressing and releasing each get a frame of their own, since the section sees the
  // mouse only as it stands when a frame is drawn.
  void click(std::string_view label) {
    const AccessNode* b = node(AccessRole::button, label);
    ASSERT_NE(b, nullptr) << label;
    // Copied because the first frame() below replaces the log and leaves b dangling.
    const ui::Rect r = b->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
};

TEST(ThicknessAndPadSection, TheWordsOfACarpetAndOfAHardSurface) {
  Section c(carpet());
  c.frame();
  EXPECT_NE(c.node(AccessRole::heading, "Thickness and pad"), nullptr);
  EXPECT_TRUE(c.has_row("Pad"));
  EXPECT_TRUE(c.has_row("Thickness"));
  // Not noted is a choice with its own chip, apart from No pad, which is a measured answer.
  EXPECT_TRUE(c.chip_marked("NOT MEASURED")) << "an unset pad marks the first";
  EXPECT_FALSE(c.chip_marked("No pad"));
  EXPECT_FALSE(c.chip_marked("Attached"));
  EXPECT_FALSE(c.chip_marked("Separate"));
  EXPECT_TRUE(c.has_row("Floor height: NOT MEASURED")) << "no thickness";

  Section h(hard_surface());
  h.product.underlayment = job::Underlayment::of(job::UnderlaymentKind::attached);
  h.frame();
  EXPECT_NE(h.node(AccessRole::heading, "Thickness and underlayment"), nullptr);
  EXPECT_TRUE(h.has_row("Underlayment"));
  EXPECT_FALSE(h.chip_marked("NOT MEASURED"));
  EXPECT_FALSE(h.chip_marked("No underlayment"));
  EXPECT_TRUE(h.chip_marked("Attached"));
}

TEST(ThicknessAndPadSection, ThePadRowsFollowSeparateFromTheNextFrameEmpty) {
  Section s(carpet());
  // With the carpet's thickness known, only the pad can leave the floor height unknown below.
  s.product.thickness = thick("7/16");
  s.frame();
  EXPECT_FALSE(s.has_row("Pad name"));
  EXPECT_FALSE(s.has_row("Pad thickness"));
  s.click("Separate");
  ASSERT_TRUE(s.product.underlayment);
  EXPECT_EQ(*s.product.underlayment, separate_pad(std::nullopt, std::nullopt));
  // The click has already changed the product, but the rows are looked for in a frame drawn from
  // the changed product.
  s.frame();
  EXPECT_TRUE(s.has_row("Pad name"));
  EXPECT_TRUE(s.has_row("Pad thickness"));
  EXPECT_TRUE(s.chip_marked("Separate"));
  // Their fields are empty, and a separate pad without a thickness leaves
  // the floor height unknown.
  for (const AccessNode& n : s.log) {
    // The ids are built from the same name that frame() hands to the section, so the two must stay
    // alike or this loop matches nothing.
    if (n.id == floor_field_id("Berber", "pad-name") ||
        n.id == floor_field_id("Berber", "pad-thickness")) {
      EXPECT_EQ(n.state.value, "");
    }
  }
  EXPECT_TRUE(s.has_row("Floor height: NOT MEASURED"));

  // No pad adds nothing, so the height becomes known again and equals the carpet's own 7/16.
  s.click("No pad");
  s.frame();
  EXPECT_FALSE(s.has_row("Pad name"));
  EXPECT_TRUE(s.has_row("Floor height: 7/16\" (carpet)"));
}

TEST(FloorHeightValue, TheMakeUpInTheJobsUnit) {
  job::Product p = carpet();
  EXPECT_EQ(floor_height_value(p, units::ThicknessUnit::inches), "NOT MEASURED");
  p.thickness = thick("7/16");
  // An unset pad is not taken as zero: the carpet's thickness alone gives no height.
  EXPECT_EQ(floor_height_value(p, units::ThicknessUnit::inches), "NOT MEASURED")
      << "the pad not noted";
  p.underlayment = job::Underlayment::of(job::UnderlaymentKind::attached);
  EXPECT_EQ(floor_height_value(p, units::ThicknessUnit::inches),
            "7/16\" (carpet with attached pad)");
  p.underlayment = separate_pad("8 lb rebond", thick("1/2"));
  // 7/16 + 1/2 is 7/16 + 8/16 = 15/16.
  EXPECT_EQ(floor_height_value(p, units::ThicknessUnit::inches), "15/16\" (7/16 carpet + 1/2 pad)");
  // 15/16 of an inch is 0.9375 x 25.4 = 23.8125 mm, rounded to 23.81 and so marked "about". The
  // parts in brackets stay as they were typed, in inches.
  EXPECT_EQ(floor_height_value(p, units::ThicknessUnit::mm),
            "about 23.81 mm (7/16 carpet + 1/2 pad)");
}

TEST(UnderlaymentHelpText, LabelsAndHoversByWord) {
  EXPECT_EQ(pad_word(carpet()), "pad");
  EXPECT_EQ(pad_word(hard_surface()), "underlayment");
  EXPECT_EQ(underlayment_help_text(job::UnderlaymentKind::none, "underlayment"),
            (UnderlaymentHelp{"No underlayment",
                              "Nothing under it (glued down, or none needed): adds nothing"}));
  EXPECT_EQ(underlayment_help_text(job::UnderlaymentKind::attached, "pad"),
            (UnderlaymentHelp{"Attached",
                              "Its pad is attached to it, in its own thickness: adds nothing"}));
  EXPECT_EQ(
      underlayment_help_text(job::UnderlaymentKind::separate, "pad"),
      (UnderlaymentHelp{"Separate", "A pad put down on its own: type its name and thickness"}));
  const auto choices = pad_choices(carpet());
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(choices[0].help, "Nobody has noted the pad yet");
  // The first choice carries no value, so picking it unsets the pad instead of storing a kind.
  EXPECT_EQ(choices[0].value, std::nullopt);
}

TEST(ApplyFloorEdits, InListOrder) {
  const job::Underlayment rebond = separate_pad("8 lb rebond", thick("1/2"));
  const job::Underlayment empty = separate_pad(std::nullopt, std::nullopt);
  const job::Underlayment attached = job::Underlayment::of(job::UnderlaymentKind::attached);
  struct Case {
    const char* name;
    std::optional<job::Underlayment> before;
    std::vector<FloorEdit> edits;
    std::optional<job::Underlayment> want;
    // The floor's own thickness expected afterwards. Each case starts from 3/8, so 3/8 here means
    // the edits left it alone.
    std::optional<units::TypedThickness> thickness;
  };
  // The longest case starts with no pad noted. The thickness becomes 6.5mm, the name "lost" is
  // dropped because there is no separate pad to hold it, Separate starts an empty pad, that pad
  // takes a name and 2mm, and the last edit clears the name. What is left is a nameless 2mm pad;
  // any other order would end differently.
  const Case cases[] = {
      {"Separate again keeps the name and thickness",
       rebond,
       {UnderlaymentEdit{empty}},
       rebond,
       thick("3/8")},
      {"Attached then Separate starts empty",
       rebond,
       {UnderlaymentEdit{attached}, UnderlaymentEdit{empty}},
       empty,
       thick("3/8")},
      {"a pad name while not separate changes nothing",
       attached,
       {PadNameEdit{"felt"}, PadThicknessEdit{thick("1/4")}},
       attached,
       thick("3/8")},
      {"a cleared thickness unsets it",
       rebond,
       {FloorThicknessEdit{std::nullopt}},
       rebond,
       std::nullopt},
      {"several edits in order",
       std::nullopt,
       {FloorThicknessEdit{thick("6.5mm")}, PadNameEdit{"lost"}, UnderlaymentEdit{empty},
        PadNameEdit{"2mm foam"}, PadThicknessEdit{thick("2mm")}, PadNameEdit{std::nullopt}},
       separate_pad(std::nullopt, thick("2mm")),
       thick("6.5mm")},
      {"not noted unsets the pad",
       rebond,
       {UnderlaymentEdit{std::nullopt}},
       std::nullopt,
       thick("3/8")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh product for each case, so no edit carries over into the next one.
    job::Product p = carpet();
    p.thickness = thick("3/8");
    p.underlayment = c.before;
    apply_floor_edits(p, c.edits);
    EXPECT_EQ(p.underlayment, c.want);
    EXPECT_EQ(p.thickness, c.thickness);
  }
}

}  // namespace
}  // namespace plyfold::app::library
