// The picked job's preview: what shows for each kind of entry, its
// buttons' reasons, the customer form's answers (Escape in a field, Done
// and Cancel in one frame), the step bar's marker, and the form itself.
#include "app/jobs/job_preview.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/panel/rested_hover.hpp"
#include "assets/embedded.hpp"

namespace plyfold::app::jobs {
namespace {

using store::JobListEntry;
using ui::AccessRole;

// An entry with a date, a customer, a product, carpet and a drawn room, so that each test takes
// away or changes just the part it is about. Stage 2 is one of the two at which "Quote it" is
// offered.
JobListEntry opened_entry() {
  JobListEntry e;
  e.name = "Baker";
  e.title = "Baker, 11-13-2026";
  e.path = "/jobs/2026-11-13_Baker.json";
  e.date = "2026-11-13";
  e.progress.drawn = true;
  e.stage = 2;
  e.status = "Rooms check out. Pick the product and look over the seams.";
  e.summary = "812.50 SF";
  e.carpet_area = "77.00 SY";
  e.carpet_line = "57'9 off a 12'0 roll, 5 cuts";
  e.product_line = "Plush, 12'0";
  job::Customer c;
  c.last_name = "Baker";
  c.first_name = "Ann";
  e.customer = c;
  e.outlines = {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  return e;
}

// The labels of one frame's access log. Matching is on the whole label, so a text that is merely
// part of a longer one doesn't count as shown.
struct Shown {
  std::vector<std::string> labels;
  bool has(std::string_view text) const {
    return std::find(labels.begin(), labels.end(), text) != labels.end();
  }
};

// Draws the preview and keeps the answers and labels of the latest frame; each further frame
// overwrites both, including those run by a click or a hover.
struct PreviewUi {
  ui::test::UiHarness h;
  PreviewAnswers last;
  Shown shown;
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return h.ctx.find_node(role, label);
  }
  auto body(const PreviewInputs& in) {
    // The inputs are copied into the frame, but the entry and the form inside them are pointers,
    // so the caller's objects must outlive it. Changing the entry between draws is therefore seen
    // by the next one.
    return [this, in](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("home preview", {400, 880});
      last = job_preview(ctx, h.look, h.theme(), h.colors(), in);
      ImGui::EndChild();
      shown.labels.clear();
      for (const ui::AccessNode& n : ctx.log) shown.labels.push_back(n.label);
    };
  }
  void draw(const PreviewInputs& in) { h.frame(body(in)); }
};

TEST(JobPreview, WhatShowsForEachKindOfEntry) {
  struct Case {
    const char* name;
    JobListEntry entry;
    std::optional<std::string> recovery;
    std::vector<std::string> shows;
    std::vector<std::string> hidden;
  };
  std::vector<Case> cases;
  {
    // A job from a newer format still shows its customer, plan and carpet, but not the note about
    // unsaved work, which would tell the user to open a job that can't be opened here. The
    // carpet's "77.00 SY" is drawn as a figure and its unit in words, two labels.
    JobListEntry e = opened_entry();
    e.progress.newer_format = 7;
    cases.push_back(
        {"saved by format 7",
         e,
         "Unsaved work from 9:14 is waiting. Open the job to restore or discard it.",
         {"Baker", "Customer", "Plan", "77.00", "square yards", e.status},
         {"Unsaved work from 9:14 is waiting. Open the job to restore or discard it.", "Lay out"}});
  }
  {
    // For a file that won't read, the detail and the unsaved work note show, while the customer,
    // plan and carpet figure stay hidden although the entry still holds them.
    JobListEntry e = opened_entry();
    e.progress.wont_open = true;
    e.detail = "A key is written twice";
    cases.push_back({"won't read",
                     e,
                     "Unsaved work from 9:14 is waiting. Open the job to restore or discard it.",
                     {"Baker", "Measured 11-13-2026.", "Open the job", "Delete job", "Plush, 12'0",
                      e.status, "A key is written twice", "Lay out",
                      "Unsaved work from 9:14 is waiting. Open the job to restore or discard it."},
                     {"Customer", "Plan", "77.00", "No product picked yet."}});
  }
  {
    JobListEntry e = opened_entry();
    e.date.reset();
    cases.push_back({"no date nor detail", e, std::nullopt, {"Baker"}, {"Measured 11-13-2026."}});
    // The three cases build on each other: with neither date nor detail there is no such line, the
    // detail alone becomes a sentence, and with both the detail comes before the date.
    e.name_more = "Upstairs";
    cases.push_back({"detail only", e, std::nullopt, {"Upstairs."}, {}});
    e.date = "2026-11-13";
    cases.push_back({"detail and date", e, std::nullopt, {"Upstairs. Measured 11-13-2026."}, {}});
  }
  {
    JobListEntry e = opened_entry();
    e.progress.drawn = false;
    e.outlines.clear();
    e.carpet_area.reset();
    e.carpet_line.reset();
    e.product_line.reset();
    e.stage = 0;
    cases.push_back({"no rooms drawn",
                     e,
                     std::nullopt,
                     {"No carpet figured yet.", "No rooms yet", "No customer yet."},
                     {"No product picked yet.", "Quote it"}});
    // `push_back` copied the entry, so the customer is taken from the stored copy and not from
    // `e`.
    cases.back().entry.customer.reset();
  }
  {
    JobListEntry e = opened_entry();
    e.carpet_area.reset();
    e.carpet_line.reset();
    e.product_line.reset();
    // This flag says that the missing product is why there is no carpet figure. The area line then
    // carries that reason, and the separate line about the product must not repeat it.
    e.no_product_item = true;
    cases.push_back({"no product",
                     e,
                     std::nullopt,
                     {"812.50 SF. No product yet."},
                     {"No product picked yet."}});
    // The same entry without the flag: now the area line says there is no carpet to cut, and the
    // missing product gets its own line.
    e.no_product_item = false;
    cases.push_back({"no carpet",
                     e,
                     std::nullopt,
                     {"812.50 SF. No carpet to cut.", "No product picked yet."},
                     {}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, so no focus, scroll or labels carry over from the one before.
    PreviewUi ui;
    PreviewInputs in;
    in.entry = &c.entry;
    in.recovery_note = c.recovery;
    ui.draw(in);
    for (const std::string& s : c.shows) EXPECT_TRUE(ui.shown.has(s)) << s;
    for (const std::string& s : c.hidden) EXPECT_FALSE(ui.shown.has(s)) << s;
  }
}

// The whole-house sample as the jobs list reads it: its preview paints
// the plank vinyl rooms in the vinyl's colour and the carpet rooms in the
// carpet's, as the job's plan does.
TEST(JobPreview, EachRoomInItsOwnProductsColour) {
  os::testing::TempFolder dir;
  const assets::EmbeddedFile sample = assets::sample_jobs()[0];
  const std::filesystem::path path = dir / std::string(sample.name);
  // The sample is embedded in the program, and the scan reads a file, so its bytes are written to
  // a temporary folder first.
  os::testing::put_file_making_folders(
      path, {reinterpret_cast<const char*>(sample.bytes.data()), sample.bytes.size()});
  const store::JobListEntry entry = store::scan_job_file(path, job::Settings{});
  ASSERT_FALSE(entry.problem) << entry.summary;
  // Fills are matched to outlines by position, so the two lists must be equally long.
  ASSERT_EQ(entry.outline_fills.size(), entry.outlines.size());
  const ui::ThemeColors colors = ui::test::built_in_theme().light;
  std::set<std::array<std::uint8_t, 4>> floors;
  for (const canvas::PreviewOutline& o : job_preview_outlines(entry, colors)) {
    // A hole is an opening in a floor, not a floor with a product's colour, so it is left out of
    // the set.
    if (o.hole) continue;
    ASSERT_TRUE(o.fill);
    floors.insert({o.fill->r, o.fill->g, o.fill->b, o.fill->a});
  }
  // Only the layout is carried over, which is enough to ask for the room colours in the way the
  // job's own plan does.
  job::Job products;
  products.layout = entry.layout;
  const ui::ThemeColors job_colors = screen::job_room_colors(colors, products);
  const ui::Color carpet = ui::product_room_fill(job_colors, 0);
  const ui::Color vinyl = ui::product_room_fill(job_colors, 1);
  // If the two colours were equal, the set would shrink to one and the comparison below could no
  // longer tell the products apart.
  ASSERT_NE(carpet, vinyl);
  // Equal sets ask for both colours to appear and for no third one, such as a default fill, to
  // turn up.
  EXPECT_EQ(floors, (std::set<std::array<std::uint8_t, 4>>{{carpet.r, carpet.g, carpet.b, carpet.a},
                                                           {vinyl.r, vinyl.g, vinyl.b, vinyl.a}}));
}

TEST(JobPreview, QuoteItShowsAtTheLayOutAndQuoteStepsOnly) {
  // Runs through 5, the finished stage after the five steps, where there is nothing left to quote.
  for (std::uint8_t stage = 0; stage <= 5; ++stage) {
    JobListEntry e = opened_entry();
    e.stage = stage;
    // The stage is cast because a `std::uint8_t` would be written into the failure message as a
    // character.
    EXPECT_EQ(offers_quote_it(e), stage == 2 || stage == 3) << int(stage);
  }
}

TEST(JobPreview, ANewerFormatIsMutedAndCantOpen) {
  JobListEntry e = opened_entry();
  e.progress.newer_format = 7;
  EXPECT_EQ(open_disabled_reason(e),
            "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open it.");
  PreviewUi ui;
  PreviewInputs in;
  in.entry = &e;
  ui.draw(in);
  const ui::AccessNode* open = ui.node(AccessRole::button, "Open the job");
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->state.disabled);
  const ui::Rect title = ui.node(AccessRole::label, "Baker")->rect;
  // The title's own rectangle is searched, as muted ink elsewhere in the preview would prove
  // nothing.
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.h.colors().muted), title));
  // A disabled button must still answer a resting pointer, as its hover is where the user reads
  // the reason.
  EXPECT_EQ(
      ui::test::rested_hover_text(ui.h, {open->rect.left + 4, open->rect.top + 4}, ui.body(in)),
      *open_disabled_reason(e));
  JobListEntry blocked = opened_entry();
  // A read that panicked blocks opening with its own wording, with no newer format involved.
  blocked.read_panicked = true;
  EXPECT_EQ(open_disabled_reason(blocked),
            "Something in this job's file stops Plyfold Pro, so it can't open it.");
  EXPECT_EQ(open_disabled_reason(opened_entry()), std::nullopt);
}

TEST(JobPreview, ButtonsAnswer) {
  const JobListEntry e = opened_entry();
  PreviewUi ui;
  PreviewInputs in;
  in.entry = &e;
  ui.draw(in);
  struct Case {
    const char* button;
    PreviewAnswer answer;
  };
  for (const Case& c :
       {Case{"Open the job", PreviewAnswer::open}, Case{"Quote it", PreviewAnswer::open_at_quote},
        Case{"Delete job", PreviewAnswer::delete_job}}) {
    SCOPED_TRACE(c.button);
    // Drawn again in each round, so the button is looked up in a log without the last click's
    // effects.
    ui.draw(in);
    const ui::AccessNode* b = ui.node(AccessRole::button, c.button);
    ASSERT_TRUE(b);
    ui.h.click(b->rect, ui.body(in));
    EXPECT_EQ(ui.last.answer, c.answer);
  }
  ui.draw(in);
  const ui::AccessNode* edit = ui.node(AccessRole::button, "Edit");
  ASSERT_TRUE(edit);
  ui.h.click(edit->rect, ui.body(in));
  // The link answers through `customer`, apart from the `answer` that the three buttons use.
  EXPECT_EQ(ui.last.customer, CustomerAction::edit);
  // Delete's hover names the Trash and its key.
  ui.draw(in);
  // The rectangle is copied because the hover runs frames of its own, and those replace the log.
  const ui::Rect del = ui.node(AccessRole::button, "Delete job")->rect;
  EXPECT_EQ(ui::test::rested_hover_text(ui.h, {del.left + 4, del.top + 4}, ui.body(in)),
            "Move this job and its files to the Trash\u00a0(Delete)");
}

TEST(JobPreview, WithTheFormOpenDeleteWaitsAndEscapeCancels) {
  const JobListEntry e = opened_entry();
  ui::CustomerForm form;
  ui::fill_customer_form(form, e.customer);
  PreviewUi ui;
  PreviewInputs in;
  in.entry = &e;
  // Having a form here is what puts the preview into editing; a null one means the customer is
  // just shown.
  in.form = &form;
  ui.draw(in);
  EXPECT_FALSE(ui.node(AccessRole::button, "Edit")) << "the link hides while the form is open";
  const ui::AccessNode* del = ui.node(AccessRole::button, "Delete job");
  ASSERT_TRUE(del);
  EXPECT_TRUE(del->state.disabled);
  const ui::Rect del_rect = del->rect;
  EXPECT_EQ(ui::test::rested_hover_text(ui.h, {del_rect.left + 4, del_rect.top + 4}, ui.body(in)),
            "Finish the customer first: Done or Cancel.");
  // A Trash that can't be used gives its own reason instead.
  EXPECT_EQ(delete_disabled_reason(std::string("This folder has no Trash."), true),
            "This folder has no Trash.");
  EXPECT_EQ(delete_disabled_reason(std::nullopt, true),
            "Finish the customer first: Done or Cancel.");
  EXPECT_EQ(delete_disabled_reason(std::nullopt, false), std::nullopt);

  // Escape in a field: Cancel.
  ui.draw(in);
  const ui::AccessNode* first = ui.node(AccessRole::text_field, "First name");
  ASSERT_TRUE(first);
  ui.h.click(first->rect, ui.body(in));
  // Typing puts the field in the middle of an edit, the state in which Escape is first of all the
  // field's own key.
  ui.h.type("x", ui.body(in));
  ASSERT_TRUE(ui.node(AccessRole::text_field, "First name")->state.focused);
  // The answer comes on the frame the field lets go.
  bool cancelled = false;
  ui.h.key(ui::Key::escape, [&](ui::FrameContext& ctx) {
    ui.body(in)(ctx);
    // The key press may run several frames, and each overwrites `last`, so the cancel is latched
    // when it is seen instead of being read at the end.
    cancelled = cancelled || ui.last.customer == CustomerAction::cancel;
  });
  EXPECT_TRUE(cancelled);
}

TEST(JobPreview, DoneAndCancelAnswerAndTheFocusGoesToLastNameOnce) {
  const JobListEntry e = opened_entry();
  ui::CustomerForm form;
  ui::fill_customer_form(form, e.customer);
  form.focus_first_field = true;
  PreviewUi ui;
  PreviewInputs in;
  in.entry = &e;
  in.form = &form;
  ui.draw(in);
  // The request is used up by the first draw. Left standing, it would pull the keyboard back to
  // the last name on each frame.
  EXPECT_FALSE(form.focus_first_field);
  // The focus asked for in one frame shows in the log of a later one, hence the second draw before
  // looking.
  ui.draw(in);
  const ui::AccessNode* last = ui.node(AccessRole::text_field, "Last name");
  ASSERT_TRUE(last);
  EXPECT_TRUE(last->state.focused);
  // A click in another field keeps the keyboard there.
  const ui::Rect city = ui.node(AccessRole::text_field, "City")->rect;
  ui.h.click(city, ui.body(in));
  // A further frame after the click, in which a repeated focus request would have taken the
  // keyboard away from City.
  ui.draw(in);
  EXPECT_TRUE(ui.node(AccessRole::text_field, "City")->state.focused);
  EXPECT_FALSE(ui.node(AccessRole::text_field, "Last name")->state.focused);
  // Both are pressed on the same open form: the preview reports the choice and leaves closing the
  // form to its caller.
  for (const auto& [button, action] :
       {std::pair{"Done", CustomerAction::done}, std::pair{"Cancel", CustomerAction::cancel}}) {
    SCOPED_TRACE(button);
    ui.draw(in);
    const ui::AccessNode* b = ui.node(AccessRole::button, button);
    ASSERT_TRUE(b);
    ui.h.click(b->rect, ui.body(in));
    EXPECT_EQ(ui.last.customer, action);
  }
  EXPECT_TRUE(ui.shown.has("Saved to the job file when you press Done."));
}

TEST(JobPreview, TheStepBarMarksTheStep) {
  JobListEntry e = opened_entry();
  e.stage = 0;
  PreviewUi ui;
  PreviewInputs in;
  in.entry = &e;
  ui.draw(in);
  // The bar is one image in the log, labelled with the current step's word, so finding it by
  // "Rooms" also checks the word for stage 0.
  const ui::AccessNode* bar = ui.node(AccessRole::image, "Rooms");
  ASSERT_TRUE(bar);
  // The first segment, 4 points below the area's top, carries the marker.
  const ui::Rect first{bar->rect.left, bar->rect.top + 4, bar->rect.left + 21, bar->rect.top + 9};
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.h.colors().this_one), first));
  e.stage = 5;
  ui.draw(in);
  const ui::AccessNode* done = ui.node(AccessRole::image, "Handed off");
  ASSERT_TRUE(done);
  // At stage 5 the bar is finished: no segment is marked, and all five are in the ok ink. They
  // start 25 apart, so the last one covers 100 to 121 from the bar's left.
  for (int i = 0; i < 5; ++i) {
    const float x = done->rect.left + 25.0f * static_cast<float>(i);
    EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.h.colors().ok_ink),
                                               {x, done->rect.top + 4, x + 21, done->rect.top + 9}))
        << i;
  }
}

TEST(CustomerForm, TextsOfSpacesAreAbsentAndTheNameBoxStays) {
  job::Customer only_box;
  // The form has no field for `name`, so filling from this customer leaves the five texts blank.
  only_box.name = "Ford kitchen";
  ui::CustomerForm form;
  ui::fill_customer_form(form, only_box);
  for (const std::string* t :
       {&form.last_name, &form.first_name, &form.address, &form.city, &form.entry_code}) {
    EXPECT_TRUE(t->empty());
  }
  form.last_name = "  Ford ";
  form.city = "   ";
  form.entry_code = "\t1234\n";
  // The customer the form was filled from is passed again, because what the form can't hold has to
  // be taken from there; without it the name would be lost on saving.
  const job::Customer c = ui::customer_from_form(form, only_box);
  EXPECT_EQ(c.last_name, "Ford");
  EXPECT_EQ(c.city, std::nullopt);
  EXPECT_EQ(c.first_name, std::nullopt);
  // Tabs and line breaks are trimmed like spaces, and a text with nothing left, as the city here,
  // becomes absent instead of an empty string.
  EXPECT_EQ(c.entry_code, "1234");
  EXPECT_EQ(c.name, "Ford kitchen");
  // Filling again clears `edited` and keeps the other flags.
  form.edited = true;
  form.touched = true;
  ui::fill_customer_form(form, c);
  EXPECT_FALSE(form.edited);
  EXPECT_TRUE(form.touched);
}

}  // namespace
}  // namespace plyfold::app::jobs
