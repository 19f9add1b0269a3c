// The job panel drawn headless over small jobs: what each kind of job
// shows, the customer row and form, and the notes field's typing and its
// commits.
#include "app/jobpanel/job_panel.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/panel/rested_hover.hpp"
#include "panel_fixtures.hpp"
#include "plan/edit/facts/job_marks.hpp"

namespace plyfold::app::jobpanel {
namespace {

using ui::AccessRole;
using Lines = std::vector<std::string>;

// Draws the panel in a child window at the right of the screen, then checks the labels and rects
// it logged, the calls the host recorded and the job itself. Tests set `js`, `width` and the flags
// before frame().
class JobPanelDrawn : public ::testing::Test {
 protected:
  void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({1000, 100});
    ImGui::BeginChild("side", {width, 700}, false);
    // The rect repeats the child window's place and size above: left 1000, top 100, `width` across
    // and 700 down. Change them together.
    const screen::PanelArgs args{
        ui.look, js.theme, ui::ThemeKind::light, {1000, 100, 1000 + width, 800}, 12, width};
    job_panel(js, ctx, args, host, instead, above);
    // Read before EndChild, while the panel's window is still the current one, so it is the width
    // the panel's own content had.
    avail = ImGui::GetContentRegionAvail().x;
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  void click(const ui::Rect& r) {
    ui.click(r, [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  void type(const std::string& text) {
    ui.type(text, [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Each match replaces the one before, so the lowest of several like buttons comes back: the
  // notes' "Edit" and not the customer's.
  const ui::AccessNode* last_node(AccessRole role, std::string_view label) const {
    const ui::AccessNode* found = nullptr;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == role && n.label == label) found = &n;
    }
    return found;
  }
  std::vector<std::string> labels(AccessRole role) const {
    std::vector<std::string> out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == role) out.push_back(n.label);
    }
    return out;
  }
  // A named carpet that every room is on and Oak that none is, with a name
  // half typed into the product shown.
  void carpet_and_oak(const std::string& carpet) {
    job::Layout layout;
    job::Product c, oak;
    c.name = carpet;
    oak.name = "Oak";
    oak.kind = job::ProductKind::boxed;
    layout.products = {c, oak};
    // Written straight into the job, with no undo step and no rebuild of the plan. A test that
    // needs the plan to follow the layout opens a new editor instead.
    js.editor->job.layout = layout;
    // Left over typing that opening another product's form has to clear.
    js.product_editor.name_text = "half typed";
  }
  // Berber on a 15' roll, Plush on 13'6 and Oak, a hard surface.
  static job::Layout two_carpets_and_oak() {
    job::Layout layout;
    job::Product berber, plush, oak;
    berber.name = "Berber";
    berber.roll = "15'";
    plush.name = "Plush";
    plush.roll = "13'6";
    oak.name = "Oak";
    oak.kind = job::ProductKind::boxed;
    layout.products = {berber, plush, oak};
    return layout;
  }
  // The cards' titles, top to bottom.
  Lines card_titles() const {
    Lines out;
    // Looks at eight card numbers and skips those with no title instead of stopping there, so gaps
    // in the numbering don't hide a later card. A job with more than eight products needs a higher
    // limit.
    for (std::size_t i = 0; i < 8; ++i) {
      if (const ui::AccessNode* t = card_title(i)) out.push_back(t->label);
    }
    return out;
  }
  const ui::AccessNode* card_title(std::size_t index) const {
    for (const ui::AccessNode& n : ui.ctx.log) {
      // Found by its id, since two cards may carry the same title.
      if (n.id == ui::id("product card", index).with("title")) return &n;
    }
    return nullptr;
  }
  // The card's button of that label: the first one under its title.
  const ui::AccessNode* card_button(std::size_t index, std::string_view label) const {
    // Cards aren't told apart below the title: the search takes the next such button down the
    // panel. Ask for a button the card is known to have, or a lower card's comes back.
    const ui::AccessNode* title = card_title(index);
    if (!title) return nullptr;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == AccessRole::button && n.label == label && n.rect.top > title->rect.top)
        return &n;
    }
    return nullptr;
  }
  // The pointers lead into the current log, so use them before the next frame is drawn.
  std::vector<const ui::AccessNode*> card_frames() const {
    std::vector<const ui::AccessNode*> frames;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == AccessRole::group && n.label == "Product card") frames.push_back(&n);
    }
    return frames;
  }
  // The lines in `row-border` drawn between the two heights, told apart by
  // their height.
  std::size_t rules_within(float top, float bottom) const {
    // Reads the drawn vertices, because rules are plain lines that leave nothing in the access
    // log. Anything else in this colour between the two heights would be counted too.
    const ImU32 rule = ui::im_color(js.theme.colors(ui::ThemeKind::light).row_border);
    std::vector<float> ys;
    const ImDrawData* data = ImGui::GetDrawData();
    // Before the first frame there is no draw data, and the count is then zero.
    for (int i = 0; data && i < data->CmdListsCount; ++i) {
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
        if (v.col == rule && v.pos.y > top && v.pos.y < bottom) ys.push_back(v.pos.y);
      }
    }
    // A line's corners lie at nearly the same height, so sorted heights less than about 4 apart
    // are one line: 200, 201, 300 and 301 make two.
    std::ranges::sort(ys);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
      if (i == 0 || ys[i] - ys[i - 1] > 4) ++lines;
    }
    return lines;
  }
  std::size_t rules_between_cards() const {
    const auto frames = card_frames();
    // Runs from the bottom of the first card to the top of the last, so three cards take in both
    // gaps. With one card the bottom lies below the top, nothing falls between, and the count is
    // zero.
    return frames.empty() ? 0 : rules_within(frames.front()->rect.bottom, frames.back()->rect.top);
  }
  // Under the last card down to the notes' heading: the section rule alone
  // when no rule follows the last card.
  std::size_t rules_under_last_card() const {
    const auto frames = card_frames();
    const ui::AccessNode* notes = node(AccessRole::label, "Notes for the installer");
    // Zero also means that there was no card or no notes heading to measure from, which is why the
    // tests expect exactly one.
    if (frames.empty() || !notes) return 0;
    return rules_within(frames.back()->rect.bottom, notes->rect.top);
  }
  std::optional<std::string> hover_at(const ui::Rect& r) {
    // Points just inside the top left corner and lets the pointer rest there until the help would
    // show; the frames this takes are drawn by draw().
    return ui::test::rested_hover_text(ui, {r.left + 2, r.top + 2},
                                       [&](ui::FrameContext& ctx) { draw(ctx); });
  }

  ui::test::UiHarness ui;
  screen::JobScreen js = test::baker_screen();
  test::PanelHost host;
  float width = 320;
  float avail = 0;  // the area's width, as the panel had it
  bool instead = false;
  bool above = false;
};

TEST_F(JobPanelDrawn, AJobWithoutAPlanShowsOnlyItsProblems) {
  // Without an editor there is no job to read, so the problems in `no_plan` are all the panel has
  // to show.
  js.editor.reset();
  js.no_plan = {"Section 1 has no rooms.", "Mark 3 is past the wall."};
  frame();
  // Either role will do for the title; the words are what matters here.
  EXPECT_TRUE(node(AccessRole::heading, "Needs a look") || node(AccessRole::label, "Needs a look"));
  const ui::AccessNode* box = node(AccessRole::group, "Problems");
  ASSERT_NE(box, nullptr);
  const ui::AccessNode* bar = node(AccessRole::image, "Problems bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->rect.width(), 3);
  // The bar runs the full height of the box, however many problems are listed.
  EXPECT_EQ(bar->rect.height(), box->rect.height());
  EXPECT_TRUE(node(AccessRole::label, "Mark 3 is past the wall."));
  EXPECT_FALSE(node(AccessRole::group, "Customer"));
  EXPECT_FALSE(node(AccessRole::label, "Product"));
  EXPECT_FALSE(node(AccessRole::label, "Notes for the installer"));
}

TEST_F(JobPanelDrawn, WithThePropertiesInsteadOnlyThePickShows) {
  instead = true;
  frame();
  EXPECT_EQ(host.calls, Lines{"picked_properties"});
  EXPECT_FALSE(node(AccessRole::group, "Customer"));
  EXPECT_FALSE(node(AccessRole::label, "Product"));
  // The host's record grows from frame to frame, so it is emptied to see the second frame's call
  // alone.
  host.calls.clear();
  js.seams_view = true;
  frame();
  EXPECT_EQ(host.calls, Lines{"room_carpet_panel"}) << "the Seams or Cuts view";
}

TEST_F(JobPanelDrawn, TheProductSectionFollowsTheLayout) {
  // No layout at all still gives one card, for the carpet the job is taken to have. The layout
  // below that has `no_default` set and no products gives none.
  js.editor->job.layout.reset();
  frame();
  EXPECT_TRUE(node(AccessRole::label, "Product"));
  EXPECT_EQ(card_titles(), Lines{"Carpet"}) << "one card for an unnamed carpet";
  EXPECT_TRUE(node(AccessRole::label, "No product picked yet"));
  EXPECT_EQ(rules_under_last_card(), 1u) << "the section rule, and no rule after the single card";

  job::Layout empty;
  // Says that the missing product is meant, so the panel doesn't fill in a carpet card.
  empty.no_default = true;
  js.editor->job.layout = empty;
  frame();
  EXPECT_TRUE(node(AccessRole::label, "Add one on the Products tab."));
  EXPECT_TRUE(card_titles().empty());
  EXPECT_FALSE(node(AccessRole::image, "Product swatch"));
}

TEST_F(JobPanelDrawn, AProductRowsEditOpensTheFormAndDoneClosesIt) {
  carpet_and_oak("Wool");
  frame();
  // The whole list in the order drawn, so an extra, lost or moved button fails here. Every room is
  // on the first carpet, hence its "Change for all"; Oak has no rooms and gets "From the library".
  EXPECT_EQ(labels(AccessRole::button),
            (Lines{"Baker", "Edit", "Edit product", "Change for all 5 rooms, 1 flight...",
                   "Edit product", "From the library", "Edit"}))
      << "the customer's row and Edit, each card's two buttons, the notes' Edit";
  // Oak is the second product, so its card is number 1, and the form must then show product 1.
  const ui::AccessNode* oak_edit = card_button(1, "Edit product");
  ASSERT_NE(oak_edit, nullptr);
  click(oak_edit->rect);
  EXPECT_TRUE(js.product_form_open);
  EXPECT_EQ(js.product_editor.shown_index, 1u);
  EXPECT_FALSE(js.product_editor.name_text) << "the form starts from the product as stored";
  EXPECT_EQ(host.calls, Lines{"commit_product_typing"}) << "the one shown before, first";
  frame();
  const ui::AccessNode* done = node(AccessRole::button, "Done");
  ASSERT_NE(done, nullptr);
  // Emptied so that the commit seen next is the one made by "Done", not the one from opening the
  // form.
  host.calls.clear();
  click(done->rect);
  EXPECT_FALSE(js.product_form_open);
  EXPECT_EQ(host.calls, Lines{"commit_product_typing"});
}

TEST_F(JobPanelDrawn, CarpetOffListsOnlyTheHardSurface) {
  job::Layout layout = two_carpets_and_oak();
  layout.carpet = false;
  // Opened anew so that the plan is built from a layout with carpet off; setting `job.layout`
  // alone would leave `carpet_on` as it was. The job is copied out of the old editor before the
  // new one takes its place.
  js.editor = plan::editor_fixtures::open_editor([&] {
    job::Job job = js.editor->job;
    job.layout = layout;
    return job;
  }());
  ASSERT_FALSE(js.editor->plan.carpet_on);
  frame();
  EXPECT_EQ(card_titles(), Lines{"Oak"});
  EXPECT_EQ(rules_under_last_card(), 1u) << "the section rule, and no rule under the one card";
  EXPECT_FALSE(node(AccessRole::label, "Berber"));
  EXPECT_FALSE(node(AccessRole::label, "Plush"));
}

TEST_F(JobPanelDrawn, EachProductIsACardWithItsSwatchAndRulesBetween) {
  js.editor->job.layout = two_carpets_and_oak();
  frame();
  EXPECT_EQ(card_titles(), (Lines{"Berber", "Plush", "Oak"}));
  // One rule in each gap, and three cards have two gaps.
  EXPECT_EQ(rules_between_cards(), 2u);
  EXPECT_EQ(rules_under_last_card(), 1u) << "the section rule only";
  std::vector<const ui::AccessNode*> swatches;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.role == AccessRole::image && n.label == "Product swatch") swatches.push_back(&n);
  }
  ASSERT_EQ(swatches.size(), 3u);
  // Swatches and cards are both in the order drawn, so swatch i belongs to card i.
  for (std::size_t i = 0; i < 3; ++i) {
    const ui::AccessNode* title = card_title(i);
    ASSERT_NE(title, nullptr);
    EXPECT_LT(swatches[i]->rect.right, title->rect.left) << "the swatch sits left of card " << i;
    EXPECT_LE(swatches[i]->rect.top, title->rect.top + 1);
    // The panel's window starts at 1000, so this is its right edge with one pixel to spare for
    // rounding.
    EXPECT_LE(title->rect.right, 1000 + avail + 1) << "card " << i << " keeps to the panel";
  }
  EXPECT_TRUE(node(AccessRole::label, "15'0 wide. Plain, no pattern match."))
      << "the first carpet reads the job's roll width, here its own";
  EXPECT_TRUE(node(AccessRole::label, "13'6 wide. Plain, no pattern match."))
      << "a carpet past the first reads its own roll";
  // Nothing in these products sets a waste or a carton size, and the panel puts that in words.
  EXPECT_TRUE(node(AccessRole::label, "Waste not set"));
  EXPECT_TRUE(node(AccessRole::label, "Carton size not set"));
}

TEST_F(JobPanelDrawn, TheChangeButtonTakesALineOfItsOwnWhenItDoesntFitBesideEdit) {
  js.editor->job.layout.reset();
  // 320 has room for both buttons on one line and 230 does not; the 300 below only tells the two
  // cases apart.
  for (const float w : {320.0f, 230.0f}) {
    width = w;
    frame();
    const ui::AccessNode* edit = card_button(0, "Edit product");
    const ui::AccessNode* change = card_button(0, "Change for all 5 rooms, 1 flight...");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(change, nullptr);
    // From here to the end of the loop body `frame` is the card's node and hides the drawing
    // method, so the panel has to be drawn above this line.
    const ui::AccessNode* frame = card_frames().front();
    EXPECT_LE(change->rect.right, frame->rect.right) << "at " << w << " it stays in its card";
    if (w > 300) {
      EXPECT_EQ(change->rect.top, edit->rect.top) << "beside Edit at " << w;
    } else {
      EXPECT_GE(change->rect.top, edit->rect.bottom) << "under Edit at " << w;
    }
  }
}

TEST_F(JobPanelDrawn, TheChangeButtonOfAnUnusedProductOpensThePickerOverIt) {
  carpet_and_oak("Berber");
  frame();
  const ui::AccessNode* change = card_button(1, "From the library");
  ASSERT_NE(change, nullptr) << "no room is on Oak";
  // The help is for a product with no rooms, where picking another from the list changes no floor.
  EXPECT_EQ(hover_at(change->rect), "Pick a different product from the shop's list");
  click(change->rect);
  EXPECT_EQ(host.calls, Lines{"open_product_window 1"});
  EXPECT_EQ(js.product_window, std::optional<std::size_t>{1});
  // Oak is a boxed product, so the picker opens on the hard surfaces and not on the carpets.
  EXPECT_EQ(js.library_picker, screen::LibraryPicker::hard_surface);
  EXPECT_FALSE(js.product_form_open) << "the change goes to the picker, not the form";
}

TEST_F(JobPanelDrawn, PrintableNotesAndTheTypingNoteLine) {
  // The middle note begins with UNKNOWN: it is kept from the list and counted in the line
  // underneath, so two notes show and one is counted.
  plan::edit::set_job_notes(*js.editor, {"Gate code 4411", "UNKNOWN sheet mark", "Dog in yard"});
  frame();
  EXPECT_TRUE(node(AccessRole::label, "Gate code 4411"));
  EXPECT_TRUE(node(AccessRole::label, "Dog in yard"));
  EXPECT_FALSE(node(AccessRole::label, "UNKNOWN sheet mark"));
  EXPECT_TRUE(node(AccessRole::button, "Edit"));
  EXPECT_TRUE(
      node(AccessRole::label,
           "1 typing note (UNKNOWN, doc pointers) stays in the job file, off the printout."));

  // No note is left to print, so the block reads as empty and offers "Add", while the line still
  // counts both notes, now in the plural.
  plan::edit::set_job_notes(*js.editor, {"UNKNOWN one", "UNKNOWN two"});
  frame();
  EXPECT_TRUE(node(AccessRole::heading, "No notes yet"));
  EXPECT_TRUE(node(AccessRole::button, "Add"));
  EXPECT_TRUE(
      node(AccessRole::label,
           "2 typing notes (UNKNOWN, doc pointers) stay in the job file, off the printout."));
}

// However narrow the panel is, the empty notes block keeps to the area it
// is drawn in (a block widened past it had its words cut at the panel's
// edge), and to 360 at most.
TEST_F(JobPanelDrawn, TheEmptyNotesBlockKeepsInsideItsAreaUpTo360) {
  plan::edit::set_job_notes(*js.editor, {});
  // The first two widths leave less than 360, so the block takes the whole area; at 500 the limit
  // of 360 decides.
  for (const float panel : {260.0f, 320.0f, 500.0f}) {
    SCOPED_TRACE(panel);
    width = panel;
    frame();
    const ui::AccessNode* block = node(AccessRole::group, "No notes yet");
    ASSERT_NE(block, nullptr);
    // `avail` comes from the frame just drawn, so it already allows for the panel's margins at
    // this width.
    EXPECT_NEAR(block->rect.width(), std::min(avail, 360.0f), 0.01);
    const ui::AccessNode* text =
        node(AccessRole::label,
             "Gate code, pets, furniture to move: what you write here prints for the installer.");
    ASSERT_NE(text, nullptr);
    EXPECT_GE(text->rect.left, block->rect.left);
    EXPECT_LE(text->rect.right, block->rect.right) << "the words run out of the block";
  }
}

// A section heading's form button keeps its hover help off what the
// section shows under the heading: the notes form's own note, the notes.
// The panel stands at the window's right edge, as on the job screen, so
// the help is held inside the window over the panel's text.
TEST_F(JobPanelDrawn, AFormButtonsHelpLeavesItsSectionsTextInView) {
  // With the default width this puts the window's edge at 1332, twelve past the panel. There is no
  // room to the right, so help placed there is pushed back over the panel.
  ui.screen.right = 1000 + width + 12;
  struct Case {
    std::string_view name;
    bool notes_open;
    std::string_view button, help, text;
  };
  const Case cases[] = {
      {"the notes form's Done", true, "Done", "Keep the notes and close the box",
       "Printed on the installation summary. One note a line."},
      {"the notes' Edit", false, "Edit", "Change the notes that print for the installer",
       "Gate code 4411: the side gate, by the garage"},
  };
  plan::edit::set_job_notes(*js.editor, {"Gate code 4411: the side gate, by the garage"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set from the case each time, so neither case depends on how the one before left the form.
    js.notes_form_open = c.notes_open;
    // Drawn twice because ImGui sizes a window's scrolling from the content of the frame before,
    // and opening or closing the form changes that content.
    frame();
    frame();
    // The notes' heading is the panel's last: its button is the last of
    // that caption (the customer's row has an Edit of its own).
    const ui::AccessNode* button = last_node(AccessRole::button, c.button);
    ASSERT_NE(button, nullptr);
    // Copied, as the frames below refill the log that `button` points into.
    const ui::Rect at = button->rect;
    ui.move_to((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    std::optional<ui::Rect> help;
    std::optional<ui::Rect> text;
    // Help waits for the pointer to rest, so enough frames are drawn for the delay to pass. `help`
    // is cleared in each one and so ends as the last frame had it.
    for (int i = 0; i < 40; ++i) {
      frame();
      help.reset();
      for (const ui::AccessNode& n : ui.ctx.log) {
        if (n.role == AccessRole::tooltip && n.label == c.help) help = n.rect;
      }
    }
    // Looked up after the loop, in the same last frame as the help, so that both rects come from
    // one picture.
    if (const ui::AccessNode* shown = node(AccessRole::label, c.text)) text = shown->rect;
    ASSERT_TRUE(help) << "no help over " << c.button;
    ASSERT_TRUE(text);
    // Two rects overlap when each starts before the other ends, both across and down. Edges that
    // just touch don't count: help ending at 230 over text starting at 230 covers nothing.
    const bool covers = help->left < text->right && text->left < help->right &&
                        help->top < text->bottom && text->top < help->bottom;
    EXPECT_FALSE(covers) << "the help from " << help->top << " to " << help->bottom << " covers \""
                         << c.text << "\" from " << text->top << " to " << text->bottom;
    // Takes the pointer off the button so that the next case doesn't begin with this help still
    // up.
    ui.move_to(0, 0);
    frame();
  }
}

// The empty notes field's hint wraps inside the field, not cut at its edge.
TEST_F(JobPanelDrawn, TheNotesHintWrapsInsideTheField) {
  plan::edit::set_job_notes(*js.editor, {});
  // Narrow enough that the hint can't stand on one line, so it has to wrap.
  width = 260;
  js.notes_form_open = true;
  frame();
  frame();
  const ui::AccessNode* field = node(AccessRole::text_field, "Notes for the installer");
  const ui::AccessNode* hint = node(AccessRole::label, notes_hint);
  ASSERT_NE(field, nullptr);
  ASSERT_NE(hint, nullptr) << "no hint in the empty field";
  // Strictly inside on these three sides: the hint may not touch the field's border.
  EXPECT_GT(hint->rect.left, field->rect.left);
  EXPECT_LT(hint->rect.right, field->rect.right) << "the hint runs out of the field";
  EXPECT_LT(hint->rect.bottom, field->rect.bottom);
}

TEST_F(JobPanelDrawn, TheCustomerRowWithoutACustomer) {
  js.editor->job.customer.reset();
  frame();
  const ui::AccessNode* title = node(AccessRole::button, "No customer yet.");
  // The words are themselves a button, so the row opens the form as "Add" does.
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(node(AccessRole::button, "Add"));
  EXPECT_TRUE(node(AccessRole::group, "Customer"));
  EXPECT_EQ(hover_at(title->rect), "Type the customer's name, address and entry code");
}

TEST_F(JobPanelDrawn, TheCustomerRowNamesTheCustomerAndItsSummary) {
  job::Customer c;
  c.first_name = "Ada";
  c.last_name = "Baker";
  c.address = "12 Elm St";
  c.city = "Dayton";
  c.entry_code = "4411";
  js.editor->job.customer = c;
  frame();
  // The row has room for the name and street address; the city and the entry code are left to the
  // hover help.
  const ui::AccessNode* title = node(AccessRole::button, "Ada Baker, 12 Elm St");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(node(AccessRole::button, "Edit"));
  EXPECT_EQ(hover_at(title->rect),
            "Ada Baker\n12 Elm St, Dayton\nEntry code 4411, prints for the installer");
}

TEST_F(JobPanelDrawn, TheCustomerLineOrItsButtonOpensTheFormAndDoneClosesIt) {
  job::Customer c;
  c.first_name = "Ada";
  c.last_name = "Baker";
  c.address = "12 Elm St";
  js.editor->job.customer = c;
  // Both ways in must do the same, so the whole round of opening and closing is run for each.
  for (const bool on_line : {true, false}) {
    SCOPED_TRACE(on_line ? "the line" : "the button");
    js.customer_form_open = false;
    frame();
    const ui::AccessNode* line = node(AccessRole::button, "Ada Baker, 12 Elm St");
    ASSERT_NE(line, nullptr);
    const ui::AccessNode* target = line;
    if (!on_line) {
      target = nullptr;
      for (const ui::AccessNode& n : ui.ctx.log) {
        // The notes have an "Edit" too, so the customer's is picked by height: its top lies within
        // 4 of the line's.
        if (n.role == AccessRole::button && n.label == "Edit" &&
            std::abs(n.rect.top - line->rect.top) < 4) {
          target = &n;
        }
      }
      ASSERT_NE(target, nullptr) << "no Edit on the customer's row";
    }
    click(target->rect);
    frame();
    EXPECT_TRUE(js.customer_form_open);
    const ui::AccessNode* done = node(AccessRole::button, "Done");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(hover_at(done->rect), "Keep what you typed and close the form");
    click(done->rect);
    frame();
    EXPECT_FALSE(js.customer_form_open);
  }
}

TEST_F(JobPanelDrawn, TheOneNameBoxIsNotedInTheForm) {
  job::Customer c;
  // The spaces around it are part of the check: the form's note shows the name trimmed. The first
  // and last names stay empty, which is when this older box is used.
  c.name = " Old Box ";
  js.editor->job.customer = c;
  js.customer_form_open = true;
  frame();
  EXPECT_TRUE(node(AccessRole::label,
                   "From the job file's one name box: Old Box. Type the last name for the job to "
                   "go by it."));
  EXPECT_TRUE(node(AccessRole::label, "The entry code prints on the installer's page 1 only."));
}

TEST_F(JobPanelDrawn, EscapeDropsTheTypingAndAClickElsewhereStoresIt) {
  js.customer_form_open = true;
  // Asks for the focus once, when the form is drawn. ImGui hands the keyboard over on the
  // following frame, hence the two frames before typing.
  js.customer_form.focus_first_field = true;
  frame();
  frame();
  // Counted before any typing, so that both the dropped and the stored edit are measured from the
  // same place.
  const std::size_t steps = js.editor->undo_steps.size();
  type("Carter");  // the keyboard's focus selects the whole name
  EXPECT_EQ(js.customer_form.last_name, "Carter");
  ui.key(ui::Key::escape, [&](ui::FrameContext& ctx) { draw(ctx); });
  frame();
  EXPECT_EQ(js.editor->job.customer->last_name, "Baker");
  EXPECT_EQ(js.editor->undo_steps.size(), steps);
  EXPECT_EQ(js.customer_form.last_name, "Baker") << "filled from the job again";

  const ui::AccessNode* field = node(AccessRole::text_field, "First name");
  ASSERT_NE(field, nullptr);
  click(field->rect);
  type("Ada");
  // Still inside the panel's window, which reaches down to 800, but on no field or button: the
  // click does nothing except take the focus away.
  click({1000, 760, 1010, 770});  // empty panel below the sections
  EXPECT_EQ(js.editor->job.customer->first_name, "Ada");
  // One step for the whole name, not one for each letter, so a single undo takes it back.
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(js.message_text, "Customer changed.");
}

TEST_F(JobPanelDrawn, NotesTypedAreCommittedOnceWhenTheFieldLetsGo) {
  frame();
  const ui::AccessNode* edit = last_node(AccessRole::button, "Edit");  // under the customer's
  ASSERT_NE(edit, nullptr);
  click(edit->rect);
  EXPECT_TRUE(js.notes_form_open);
  frame();
  const ui::AccessNode* field = node(AccessRole::text_field, "Notes for the installer");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->state.value, "Gate code 4411");
  click(field->rect);
  EXPECT_TRUE(js.notes_typing);
  // Puts the caret at the very end, so that Enter starts a second note instead of splitting the
  // first.
  ui.key(ui::Key::end, ui::Mods{false, true, false, false},
         [&](ui::FrameContext& ctx) { draw(ctx); });
  ui.key(ui::Key::enter, [&](ui::FrameContext& ctx) { draw(ctx); });
  type("Dog in yard");
  // Counted after the typing, so the one step more is the commit alone. Losing the focus and
  // "Done" both try to store the notes, and the second must find nothing left to do.
  const std::size_t steps = js.editor->undo_steps.size();
  // "Done" takes the focus from the field and is clicked: one commit.
  const ui::AccessNode* done = node(AccessRole::button, "Done");
  ASSERT_NE(done, nullptr);
  click(done->rect);
  EXPECT_EQ(js.editor->job.notes, (Lines{"Gate code 4411", "Dog in yard"}));
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(js.message_text, "Notes changed.");
  EXPECT_FALSE(js.notes_form_open);
}

TEST_F(JobPanelDrawn, AnUndoUnderTheTypingFieldStoresNothing) {
  js.notes_form_open = true;
  frame();
  const ui::AccessNode* field = node(AccessRole::text_field, "Notes for the installer");
  ASSERT_NE(field, nullptr);
  click(field->rect);
  type(" now");
  // Stands in for an undo: the job's notes change while the field still holds text that was begun
  // from the old ones.
  plan::edit::set_job_notes(*js.editor, {"Side door"});
  frame();
  EXPECT_EQ(js.notes_text, "Gate code 4411 now") << "typing is not refreshed";
  // Taken after that change, so a step it recorded itself isn't mistaken for a commit of the
  // typing.
  const std::size_t steps = js.editor->undo_steps.size();
  // Letting go would normally store the text. Here the job's notes are no longer those the typing
  // began from, so it is dropped rather than written over "Side door".
  click({1000, 760, 1010, 770});
  frame();
  EXPECT_EQ(js.editor->job.notes, Lines{"Side door"});
  EXPECT_EQ(js.editor->undo_steps.size(), steps);
  EXPECT_EQ(js.notes_text, "Side door") << "the job's notes shown again";
}

}  // namespace
}  // namespace plyfold::app::jobpanel

namespace plyfold::app::jobpanel {
namespace {

TEST(JobSummaryBody, TheListSitsInsideTheMarginsAndItsHeightComesBack) {
  ui::test::UiHarness ui;
  float height = 0;
  ImVec2 list_at;
  ui.frame([&](ui::FrameContext&) {
    // No vertical spacing, so ImGui adds no gap of its own after an item and the height is made up
    // of the margins and the list alone.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 0});
    ImGui::SetCursorScreenPos({100, 100});
    ImGui::BeginChild("summary", {300, 200}, false);
    // The body runs the callback at the point where the list belongs and returns the height used,
    // so the cursor is read there before the dummy moves it.
    height = job_summary_body(12, [&] {
      list_at = ImGui::GetCursorScreenPos();
      ImGui::Dummy({50, 40});
    });
    ImGui::EndChild();
    ImGui::PopStyleVar();
  });
  // The side margin of 12 is the one passed in; the 10 above the list is the body's own.
  EXPECT_EQ(list_at.x, 112);
  EXPECT_EQ(list_at.y, 110);
  // Top margin, list and bottom margin, 62 in all and well short of the child's 200: the height is
  // that of the content, not of the window.
  EXPECT_EQ(height, 10 + 40 + 12);
}

}  // namespace
}  // namespace plyfold::app::jobpanel
