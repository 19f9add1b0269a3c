/*
 * Runs the whole job screen frame in a UI harness and checks what it draws, in which order, and
 * what it changes on the screen's state. Each frame logs the nodes it draws, and the tests read
 * panels, buttons and tooltips from that log, then click a node's rectangle or press keys to drive
 * the next frame. State lives in the JobScreen and in the UI memory, both of which last from frame
 * to frame, while the frame's output is read after each one. The later tests fill JobFrameParts,
 * the slots through which the frame calls its panels, keys and commands, with recorders to fix the
 * order of the calls.
 */
#include "app/screen/actions/job_frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/panel_layout.hpp"
#include "app/screen/actions/screen_state.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/core/window_queries.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::screen {
namespace {

// A screen over a nearly empty job, with a harness that keeps its memory and clock between frames.
// Tests set fields on js, call frame() and read ui.ctx.
class JobFrame : public ::testing::Test {
 protected:
  JobFrame() {
    js.theme = ui::test::built_in_theme();
    job::Job job;
    job.case_text = "2026-10-02_lee";
    js.editor = editor_from_job(job, job::Settings{}).editor;
    js.heading_texts = job_heading_text(js.editor->job);
    ui.own_window = false;
  }
  // Makes one undoable change. The counter gives each note a new text, so a repeated call is a
  // real edit and adds a step of its own.
  void edit() {
    ASSERT_TRUE(plan::edit_job_with_undo(*js.editor, "notes", [this](job::Job& j) {
      j.notes = std::vector<std::string>{"note " + std::to_string(++edits)};
    }));
  }
  // Draws one frame with no parts filled in and returns its context, so a test can read the output
  // of just that frame.
  ui::FrameContext& frame() {
    ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
    return ui.ctx;
  }
  // The labels of the group nodes in the order they were logged, which is the order they were
  // drawn in.
  std::vector<std::string> panels() const {
    std::vector<std::string> ids;
    for (const ui::AccessNode& node : ui.ctx.log) {
      if (node.role == ui::AccessRole::group) ids.push_back(node.label);
    }
    return ids;
  }
  ui::test::UiHarness ui;
  JobScreen js;
  int edits = 0;
};

TEST_F(JobFrame, ThePanelsComeInTheirOrder) {
  // Without a message there would be no toast in the list.
  js.message_text = "Saved.";
  frame();
  EXPECT_EQ(panels(), (std::vector<std::string>{"title", "ribbon", "status", "contents",
                                                "inspector", "centre", "toast"}));
  js.properties_shut = true;
  // The contents panel is shut through the UI memory, while Properties has a flag on the screen.
  ui.ctx.memory.store<bool>(ui::id("contents shut"), true);
  frame();
  EXPECT_EQ(panels(), (std::vector<std::string>{"title", "ribbon", "status", "contents strip",
                                                "properties strip", "centre", "toast"}));
}

TEST_F(JobFrame, AHostThatPaintsBackdropsGetsEachPanelsRectangleAndFill) {
  frame();
  EXPECT_TRUE(ui.ctx.out.backdrops.empty()) << "a host that does not say so gets none";
  ui.ctx.host_paints_backdrops = true;
  frame();
  std::vector<ui::Rect> panel_rects;
  for (const ui::AccessNode& node : ui.ctx.log) {
    // The toast is left out because it gets no backdrop; with it the two counts wouldn't match.
    if (node.role == ui::AccessRole::group && node.label != "toast")
      panel_rects.push_back(node.rect);
  }
  const std::vector<ui::Backdrop>& backdrops = ui.ctx.out.backdrops;
  ASSERT_EQ(backdrops.size(), panel_rects.size());
  const ui::Color plan = js.theme.light.plan;
  for (std::size_t i = 0; i < backdrops.size(); ++i) {
    EXPECT_EQ(backdrops[i].rect.left, panel_rects[i].left) << i;
    EXPECT_EQ(backdrops[i].rect.bottom, panel_rects[i].bottom) << i;
  }
  // The centre is the plan's colour; the others are the panels' own.
  EXPECT_EQ(backdrops.back(), (ui::Backdrop{panel_rects.back(), plan.r, plan.g, plan.b}));
}

TEST_F(JobFrame, QuoteAndWorkOrderShowTheSettingsPanelOnlyWhileOpen) {
  js.message_text = "Copied.";
  js.quote_view = true;
  frame();
  EXPECT_EQ(panels(), (std::vector<std::string>{"title", "ribbon", "status", "centre", "toast"}));
  // A left edge that isn't finite stands for no area set aside for the message, so it isn't kept
  // to the centre.
  EXPECT_FALSE(std::isfinite(js.message_area.left)) << "the strip goes over the whole screen";
  js.quote_view = false;
  js.work_order_view = true;
  js.settings_panel_open = true;
  frame();
  EXPECT_EQ(panels(),
            (std::vector<std::string>{"title", "ribbon", "status", "settings", "centre", "toast"}));
}

TEST_F(JobFrame, TheTitleIsMarkedWhileUnsavedAndSentOncePerChange) {
  const std::string title = js.heading_texts.window_title;
  ASSERT_TRUE(title.ends_with(" — Plyfold Pro"));
  // The title is sent with the first frame. The next one sends none, because the window already
  // has it.
  EXPECT_EQ(frame().out.title, title);
  EXPECT_FALSE(frame().out.title);
  edit();
  // The edit makes the job unsaved, which adds the bullet and so sends the title once more.
  EXPECT_EQ(frame().out.title, title + " \u2022");
  EXPECT_FALSE(frame().out.title);
}

TEST_F(JobFrame, TheTextSizeKeysStepOutsideTheWorkOrderView) {
  // Presses the key with Ctrl held and draws the frame that handles it.
  const auto key = [&](ui::Key k) {
    ui.key(k, ui::Mods{.ctrl = true},
           [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  };
  // The equals key counts as plus, so Ctrl with + works without Shift.
  key(ui::Key::equals);
  EXPECT_EQ(js.text_size, ui::TextSize::large);
  key(ui::Key::plus);
  EXPECT_EQ(js.text_size, ui::TextSize::larger);
  js.work_order_view = true;
  // The size must come out of this view as it went in, at larger, for the two steps down below to
  // end at normal.
  key(ui::Key::minus);
  EXPECT_EQ(js.text_size, ui::TextSize::larger) << "the Work order view keeps its size";
  js.work_order_view = false;
  key(ui::Key::minus);
  EXPECT_EQ(js.text_size, ui::TextSize::large);
  key(ui::Key::minus);
  EXPECT_EQ(js.text_size, ui::TextSize::normal);
}

TEST_F(JobFrame, ClosingOverUnsavedWorkAsksFirst) {
  // Stays set over the frames below, as if the window were asked to close in each of them.
  ui.close_request = true;
  EXPECT_FALSE(frame().out.cancel_close) << "nothing unsaved: the window closes";
  edit();
  // The frame has to call the close off itself, or the window would go before the question could
  // be answered.
  EXPECT_TRUE(frame().out.cancel_close);
  EXPECT_EQ(js.leave_question, LeaveIntent::close_window());
  const auto asked = [&] {
    return std::any_of(ui.ctx.log.begin(), ui.ctx.log.end(), [](const ui::AccessNode& node) {
      return node.label.ends_with("Save them before the window closes?");
    });
  };
  EXPECT_TRUE(asked()) << "the question comes up in the same frame";
  EXPECT_FALSE(frame().out.close) << "and the window stays open";
  EXPECT_TRUE(asked());
  js.leave_question.reset();
  // As after an answer: the edit is still unsaved, but a confirmed close is let through and not
  // asked about again.
  js.closing_confirmed = true;
  EXPECT_FALSE(frame().out.cancel_close);
  EXPECT_FALSE(js.leave_question);
}

TEST_F(JobFrame, SeamsMovesTheRibbonToItsTabButNotAfterAnUndo) {
  // Settles the step at 0, so that the next frame sees Seams as a change of step.
  frame();
  js.seams_view = true;
  frame();
  EXPECT_EQ(js.current_step, 1);
  EXPECT_EQ(js.ribbon_tab, 1);

  js.seams_view = false;
  frame();
  EXPECT_EQ(js.ribbon_tab, 0);
  edit();
  js.seams_view = true;
  // The undo sets keep_ribbon_tab, so the frame below moves the step to 1 but leaves the ribbon on
  // tab 0.
  run_undo(js);  // in the same frame as the switch
  frame();
  EXPECT_EQ(js.current_step, 1);
  EXPECT_EQ(js.ribbon_tab, 0);
}

TEST_F(JobFrame, TheRollStripIsFoldedInThePlanAndOpenInSeamsAndCutsUntilSet) {
  job::Layout layout;
  // Needed because the frame switches Seams and Cuts off for a job without carpet.
  layout.carpet = true;
  js.editor->job.layout = layout;
  struct Case {
    const char* name;
    bool seams;
    bool cuts;
    std::optional<bool> plan_flag;   // stored under "strip collapsed"
    std::optional<bool> seams_flag;  // stored under "strip collapsed seams"
    bool collapsed;
  };
  // The plan has a flag of its own, while Seams and Cuts share the other. With nothing stored the
  // plan folds the strip and the other two open it; a stored flag wins only in its own view, as in
  // "Plan, opened", where the Seams flag says true and the strip is open.
  const Case cases[] = {
      {"Plan, nothing stored", false, false, std::nullopt, std::nullopt, true},
      {"Seams, nothing stored", true, false, std::nullopt, std::nullopt, false},
      {"Cuts, nothing stored", true, true, std::nullopt, std::nullopt, false},
      {"Plan, opened", false, false, false, true, false},
      {"Seams, folded", true, false, false, true, true},
      {"Cuts, folded in Seams", true, true, std::nullopt, true, true},
      {"Seams reads only its own", true, false, true, std::nullopt, false},
  };
  for (const Case& c : cases) {
    // The memory lasts between frames, so both flags are forgotten first; otherwise a row would
    // read what the row before it stored.
    ui.ctx.memory.forget<bool>(strip_collapsed_id());
    ui.ctx.memory.forget<bool>(strip_collapsed_seams_id());
    if (c.plan_flag) ui.ctx.memory.store<bool>(strip_collapsed_id(), *c.plan_flag);
    if (c.seams_flag) ui.ctx.memory.store<bool>(strip_collapsed_seams_id(), *c.seams_flag);
    js.seams_view = c.seams;
    js.cuts_view = c.cuts;
    frame();
    EXPECT_EQ(js.strip_collapsed, c.collapsed) << c.name;
  }
}

TEST_F(JobFrame, AJobWithoutCarpetHasNoSeamsOrCuts) {
  job::Layout layout;
  layout.carpet = false;
  js.editor->job.layout = layout;
  js.seams_view = true;
  js.cuts_view = true;
  frame();
  // The frame itself turns both views off and goes back to the plan's step, even though the screen
  // came in with them on.
  EXPECT_FALSE(js.seams_view);
  EXPECT_FALSE(js.cuts_view);
  EXPECT_EQ(js.current_step, 0);
}

TEST_F(JobFrame, TheEditorsMessageShowsOnceWithUndoOffered) {
  edit();
  js.editor->message = "Turned the room.";
  frame();
  // The message is taken off the editor as it is shown, so the next frame can't show it again.
  EXPECT_FALSE(js.editor->message);
  ASSERT_TRUE(js.toast);
  EXPECT_EQ(js.toast->text, "Turned the room.");
  // Undo is offered because the edit left a step to take back.
  EXPECT_EQ(js.toast->undo_offer, UndoOffer::undo);
  EXPECT_EQ(js.last_undo_count, 1u);
}

TEST_F(JobFrame, AMessageLivesItsTimeAndFadesIn) {
  js.message_text = "Saved.";  // 6 characters: 4.3 s
  frame();
  ASSERT_TRUE(js.toast);
  const double shown = js.toast->shown_at;
  EXPECT_TRUE(ui.ctx.repaint.now) << "still fading in";
  // The harness's clock moves by this much in the next frame: 4.2 s is still inside the 4.3, and
  // the 0.2 s after it makes 4.4 and ends the message.
  ui.delta = 4.2f;
  frame();
  EXPECT_TRUE(js.message_text);
  ui.delta = 0.2f;
  frame();
  EXPECT_FALSE(js.message_text);
  EXPECT_FALSE(js.toast);
  EXPECT_GT(ui.clock - shown, 4.3);
}

TEST_F(JobFrame, UndoFromTheStripOffersRedoAndAnotherEditWithdrawsIt) {
  edit();
  js.message_text = "Changed the notes.";
  js.pending_undo_offer = UndoOffer::undo;
  frame();
  frame();  // a new window finds its size and place on its second frame
  const ui::AccessNode* undo = ui.ctx.find_node(ui::AccessRole::button, "Undo");
  ASSERT_NE(undo, nullptr);
  const ui::Rect rect = undo->rect;
  // Runs the frames of the click through the same job_screen_frame, so the button acts as it does
  // in use.
  ui.click(rect, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  EXPECT_EQ(js.message_text, "Undid: notes");
  // The click changed only the message; this frame turns it into a toast with the Redo offer.
  frame();
  ASSERT_TRUE(js.toast);
  EXPECT_EQ(js.toast->undo_offer, UndoOffer::redo);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Redo"), nullptr);
  edit();
  frame();
  // A new edit leaves nothing to redo, so the offer goes while the toast itself stays.
  EXPECT_EQ(js.toast->undo_offer, UndoOffer::none);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::button, "Redo"), nullptr);
}

TEST_F(JobFrame, TheSeamsViewWordsTheLockedRoomMessageItsOwnWay) {
  const std::string plan_words = "A room in it is locked: pick it and press L to unlock it first.";
  const std::string seams_words =
      "A room in it is locked: pick it and unlock it first (Edit > Lock or unlock).";
  // L turns the carpet wherever the seams are shown, the Cuts view too.
  struct Row {
    const char* view;
    bool seams, cuts, quote;
    const std::string& words;
  };
  for (const Row& row :
       {Row{"plan", false, false, false, plan_words}, Row{"seams", true, false, false, seams_words},
        Row{"cuts", true, true, false, seams_words},
        Row{"quote over the seams", true, false, true, plan_words}}) {
    js.seams_view = row.seams;
    js.cuts_view = row.cuts;
    js.quote_view = row.quote;
    js.message_text = plan_words;
    // Clears the toast of the row before, so the one checked comes from this row's view.
    js.toast.reset();
    frame();
    ASSERT_TRUE(js.toast) << row.view;
    EXPECT_EQ(js.toast->text, row.words) << row.view;
  }
}

TEST_F(JobFrame, AToastThatStaysHasDismissAndNoEnd) {
  show_toast(js, "Not merged: the rooms don't touch.");
  frame();
  frame();
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::button, "Dismiss"), nullptr);
  // A whole minute in one frame, far longer than a passing message lives.
  ui.delta = 60;
  frame();
  EXPECT_TRUE(js.toast);
  const ui::Rect rect = ui.ctx.find_node(ui::AccessRole::button, "Dismiss")->rect;
  // Back to a normal frame time before the click, so that it isn't spread over minutes.
  ui.delta = 1.0f / 60;
  ui.click(rect, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  // Dismiss takes away the message and not just the toast, or the next frame would put it up
  // again.
  EXPECT_FALSE(js.message_text);
}

TEST_F(JobFrame, TheUndoButtonIsOfferedOnlyWithAStep) {
  frame();
  const ui::AccessNode* undo = ui.ctx.find_node(ui::AccessRole::button, "Undo (Ctrl+Z)");
  ASSERT_NE(undo, nullptr);
  // The button is drawn without a step too, only disabled, so the tests look at its state and not
  // at whether it is there.
  EXPECT_TRUE(undo->state.disabled);
  edit();
  frame();
  EXPECT_FALSE(ui.ctx.find_node(ui::AccessRole::button, "Undo (Ctrl+Z)")->state.disabled);
  EXPECT_TRUE(ui.ctx.find_node(ui::AccessRole::button, "Redo (Shift+Ctrl+Z)")->state.disabled);
}

TEST_F(JobFrame, ARoomBeingDrawnOffersUndoAndHoldsRedoBack) {
  edit();
  run_undo(js);  // the undo list empty, the redo list not
  js.by_wall = ByWallSession{};
  js.by_wall->drawing = plan::walls::ByWallDrawing{{{0, 0}}, {}};
  // A button that isn't in the log counts as not offered, the same as a disabled one.
  const auto offered = [&](const char* label) {
    const ui::AccessNode* node = ui.ctx.find_node(ui::AccessRole::button, label);
    return node != nullptr && !node->state.disabled;
  };
  frame();
  EXPECT_TRUE(offered("Undo (Ctrl+Z)")) << "a corner to take back";
  // The undone edit is there to redo, so it is the drawing alone that holds Redo back.
  EXPECT_FALSE(offered("Redo (Shift+Ctrl+Z)")) << "Redo waits while the room is drawn";
  js.quote_view = true;
  frame();
  EXPECT_FALSE(offered("Undo (Ctrl+Z)")) << "the drawing counts only on the plan side";
  EXPECT_TRUE(offered("Redo (Shift+Ctrl+Z)"));

  // A job whose file didn't open: Undo only while drawing, never Redo, and
  // the title unmarked.
  js.quote_view = false;
  // With no editor there are no plan steps, so whatever is still offered comes from the drawing.
  js.editor.reset();
  frame();
  EXPECT_TRUE(offered("Undo (Ctrl+Z)"));
  EXPECT_FALSE(offered("Redo (Shift+Ctrl+Z)"));
  // The label is the bare heading, with no mark for unsaved work.
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, js.heading_texts.heading), nullptr);
  js.by_wall.reset();
  frame();
  // The drawing was the last thing to take back.
  EXPECT_FALSE(offered("Undo (Ctrl+Z)"));
}

TEST_F(JobFrame, TheTitlesHoverTellsTheTitleTheMeasuredLineAndTheStatus) {
  frame();
  frame();
  const ui::AccessNode* title = ui.ctx.find_node(ui::AccessRole::button, js.heading_texts.heading);
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(js.heading_texts.measured_line);
  ui.move_to((title->rect.left + title->rect.right) / 2,
             (title->rect.top + title->rect.bottom) / 2);
  // Keeps the pointer still for forty frames, to outlast the wait before a tooltip shows.
  for (int i = 0; i < 40; ++i) frame();
  const std::string expected = js.heading_texts.heading + "\n" + *js.heading_texts.measured_line +
                               "\nSaved\nClick to edit the customer.";
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::tooltip, expected), nullptr) << expected;
}

TEST_F(JobFrame, TheFramesThemeTakesTheJobsColours) {
  const ui::Theme plain = frame_theme(js, ui::ThemeKind::light);
  EXPECT_EQ(plain.light.palette, std::vector<ui::Color>{}) << "no products, no palette";
  job::Layout layout;
  job::Product roll;
  roll.color = "#9CB890";
  job::Product boxed;
  boxed.kind = job::ProductKind::boxed;
  boxed.color = "#D0A878";
  layout.products = {roll, boxed};
  js.editor->job.layout = layout;
  const ui::Theme theme = frame_theme(js, ui::ThemeKind::light);
  const ui::ThemeColors& light = js.theme.light;
  // The expected colours are built in the frame's own order: the palette from the roll product's
  // colour, the room fill from the boxed product's, then the job's products over both.
  const ui::ThemeColors want = ui::job_product_palette(
      ui::theme_with_room_fill(
          ui::theme_with_product_palette(light, ui::Color{0x9C, 0xB8, 0x90, 255}),
          ui::Color{0xD0, 0xA8, 0x78, 255}),
      &layout, ui::Color{0xD0, 0xA8, 0x78, 255});
  EXPECT_EQ(theme.light, want);
  // The last step sets the room fill to the first product's colour, #9CB890, over the boxed one
  // put in before it.
  EXPECT_EQ(theme.light.room_fill, (ui::Color{0x9C, 0xB8, 0x90, 255}));
  EXPECT_EQ(theme.dark, js.theme.dark) << "only the set in force";
  js.editor.reset();
  // With no editor there is no job to take colours from, so the theme comes back as it was.
  EXPECT_EQ(frame_theme(js, ui::ThemeKind::light).light, light);
}

TEST_F(JobFrame, ThePageChoiceIsReadForTheJobFile) {
  js.file_path = "/jobs/lee.json";
  frame();
  EXPECT_FALSE(js.room_plan_only) << "unset: all pages";
  // The choice is stored for each job file, so this one, for another path, must not change the
  // screen.
  ui::store_print_pages(ui.ctx.memory, "/jobs/other.json", ui::PrintPages{1});
  frame();
  EXPECT_FALSE(js.room_plan_only);
  // As the page choice's command leaves it.
  ui::store_print_pages(ui.ctx.memory, "/jobs/lee.json", ui::PrintPages{1});
  // The screen's flag follows the stored choice at the next frame: 1 is the room plan only, 0 is
  // all pages.
  frame();
  EXPECT_TRUE(js.room_plan_only);
  ui::store_print_pages(ui.ctx.memory, "/jobs/lee.json", ui::PrintPages{0});
  frame();
  EXPECT_FALSE(js.room_plan_only);
}

TEST_F(JobFrame, AFileMessageOffersOpenAndShowInFolderAndSaysWhenTheyFail) {
  std::vector<std::filesystem::path> opened;
  // A returned text is the reason for the failure, which the message repeats in brackets.
  js.shell.open_file = [&](const std::filesystem::path& p) -> std::optional<std::string> {
    opened.push_back(p);
    return "exit code: 3";
  };
  js.shell.show_in_folder = [&](const std::filesystem::path& p) -> std::optional<std::string> {
    opened.push_back(p);
    return "No such file or directory";
  };
  const std::filesystem::path pdf = "/jobs/my jobs/2026-10-02_lee.pdf";
  js.message_text = "Saved the work order beside the job.";
  js.pending_message_file = pdf;
  frame();
  frame();
  ASSERT_TRUE(js.toast);
  // Longer than the 4.3 s of a short message, which gives time to reach for the buttons.
  EXPECT_EQ(toast_lifetime(*js.toast), 12.0);
  const ui::AccessNode* open = ui.ctx.find_node(ui::AccessRole::button, "Open");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::button, "Show in folder"), nullptr);
  ui.click(open->rect, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  EXPECT_EQ(js.message_text, "The PDF didn't open (exit code: 3).");
  EXPECT_TRUE(js.message_stays);

  // The failure replaced the message and made it stay, so the text, the flag and the file are all
  // set again for the second button.
  js.message_text = "Saved the work order beside the job.";
  js.message_stays = false;
  js.pending_message_file = pdf;
  frame();
  frame();
  const ui::AccessNode* show = ui.ctx.find_node(ui::AccessRole::button, "Show in folder");
  ASSERT_NE(show, nullptr);
  ui.click(show->rect, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look); });
  EXPECT_EQ(js.message_text, "The folder didn't open (No such file or directory).");
  // Each button called its own hook once, with the path as it was given, space included.
  EXPECT_EQ(opened, (std::vector<std::filesystem::path>{pdf, pdf}));
}

TEST_F(JobFrame, MarkHandedOffFromTheStripPutsTheMarkOnAndKeepsTheMessage) {
  std::vector<std::pair<int, int>> marks;
  JobFrameParts parts;
  parts.set_step_mark = [&](JobScreen&, std::uint8_t kind, std::uint8_t flag) {
    marks.emplace_back(kind, flag);
  };
  const auto run = [&] {
    ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
  };
  js.message_text = "The work order is open in your PDF viewer: Print it from there.";
  // The offer is taken with the message by the next frame. Its two numbers come back as the kind
  // and the flag when the button is clicked.
  js.pending_step_mark = StepMarkOffer{1, 1};
  run();
  run();
  const ui::AccessNode* mark = ui.ctx.find_node(ui::AccessRole::button, "Mark handed off");
  ASSERT_NE(mark, nullptr);
  ui.click(mark->rect, [&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_EQ(marks, (std::vector<std::pair<int, int>>{{1, 1}}));
  // Unlike Undo, this button leaves the message as it is, since the print instruction still holds.
  EXPECT_EQ(js.message_text, "The work order is open in your PDF viewer: Print it from there.");
}

// Every slot of the frame's parts, recording its name when it runs.
struct Spy {
  std::vector<std::string> calls;
  // The arguments each drawing slot was given, kept so a test can compare them with the panel's
  // node.
  std::vector<std::pair<std::string, PanelArgs>> panels;
  bool keys_taken_seen = false;

  // The slots hold a pointer to this Spy, so it has to outlive the parts and stay where it is. The
  // argument is what the typed wall slot answers when asked whether it took the frame's keys.
  JobFrameParts parts(bool typed_takes_keys = false) {
    JobFrameParts p;
    const auto step = [this](std::string name) {
      return [this, name](JobScreen&, ui::FrameContext&) { calls.push_back(name); };
    };
    const auto keys = [this](std::string name) {
      return [this, name](JobScreen&, ui::FrameContext&, bool taken) {
        calls.push_back(name);
        // Each key slot writes over it, so it ends as what the last one was told.
        keys_taken_seen = taken;
      };
    };
    const auto draw = [this](std::string name) {
      return [this, name](JobScreen&, ui::FrameContext&, const PanelArgs& args) {
        calls.push_back(name);
        panels.emplace_back(name, args);
      };
    };
    p.typed_wall_edit = [this, typed_takes_keys](JobScreen&, ui::FrameContext&) {
      calls.push_back("typed wall");
      return typed_takes_keys;
    };
    p.update_carpet_layout = step("layout");
    p.seams_keys = keys("seams keys");
    p.shortcut_keys = keys("keys");
    p.escape = keys("escape");
    p.title_menus = [this](JobScreen&, ui::FrameContext&,
                           const PanelArgs&) -> std::unique_ptr<TitleMenus> {
      calls.push_back("title menus");
      return nullptr;
    };
    p.sheet_turn = step("sheet turn");
    p.commit_room_rename = step("commit rename");
    p.ribbon = draw("ribbon");
    p.status = draw("status");
    p.settings = draw("settings");
    p.step_centre = draw("step centre");
    p.contents = draw("contents");
    p.contents_strip = draw("contents strip");
    p.properties_strip = draw("properties strip");
    p.inspector = draw("inspector");
    p.plan_centre = draw("plan centre");
    p.ribbon_drop = draw("ribbon drop");
    p.library_picker = draw("library picker");
    p.shortcuts_sheet = draw("shortcuts sheet");
    p.set_north = draw("set north");
    p.product_kind_dialog = draw("product kind");
    return p;
  }
  // The arguments of the first call under that name, or null if the slot never ran.
  const PanelArgs* args(std::string_view name) const {
    for (const auto& [n, a] : panels) {
      if (n == name) return &a;
    }
    return nullptr;
  }
};

TEST_F(JobFrame, TheStepsAndPanelsRunInTheirOrder) {
  Spy spy;
  const JobFrameParts parts = spy.parts();
  // The seams keys slot runs only in this view.
  js.seams_view = true;
  js.message_text = "Saved.";
  // A rename with no matching room, so that the commit slot has something to do.
  js.pending_rename = PendingRename{"no such room", "Den"};
  ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
  // The layout comes twice, before the keys and after them, so an edit made by a key reaches it in
  // the same frame. The menus come after the rename and before the panels, and the floating
  // windows after the centre.
  EXPECT_EQ(spy.calls, (std::vector<std::string>{
                           "typed wall", "layout", "seams keys", "keys", "layout", "escape",
                           "sheet turn", "commit rename", "title menus", "ribbon", "status",
                           "contents", "inspector", "plan centre", "ribbon drop", "library picker",
                           "shortcuts sheet", "set north", "product kind"}));
  EXPECT_EQ(panels(), (std::vector<std::string>{"title", "ribbon", "status", "contents",
                                                "inspector", "centre", "toast"}));
  // Each panel draws over its own node, with the frame's margin; the
  // inspector is told its widest width.
  for (const char* name : {"ribbon", "status", "contents", "inspector"}) {
    const ui::AccessNode* node = ui.ctx.find_node(ui::AccessRole::group, name);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_NE(spy.args(name), nullptr) << name;
    EXPECT_EQ(spy.args(name)->rect, node->rect) << name;
    EXPECT_EQ(spy.args(name)->margin, panel_margin(js.theme)) << name;
  }
  PanelState state;
  // View 1 is Seams, as the frame was drawn; the widest inspector is worked out here for the same
  // view and screen size.
  state.view = 1;
  const PanelLayout layout = panel_layout(1500, 920, state);
  EXPECT_EQ(spy.args("inspector")->max_width, layout.inspector_max);
  EXPECT_EQ(spy.args("ribbon drop")->rect, ui.ctx.screen) << "floating windows get the screen";
}

TEST_F(JobFrame, TheQuoteViewDrawsItsOwnCentreAndTheKeysHearOfTypedWalls) {
  Spy spy;
  const JobFrameParts parts = spy.parts(true);
  js.quote_view = true;
  js.settings_panel_open = true;
  ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
  // The Quote view runs neither the layout nor the seams keys, and one step centre takes the place
  // of the contents, the inspector and the plan centre.
  EXPECT_EQ(spy.calls, (std::vector<std::string>{"typed wall", "keys", "escape", "sheet turn",
                                                 "title menus", "ribbon", "status", "settings",
                                                 "step centre", "ribbon drop", "library picker",
                                                 "shortcuts sheet", "set north", "product kind"}));
  // The key slots still run when the input has taken the keys. They are only told so, and each has
  // to hold back by itself.
  EXPECT_TRUE(spy.keys_taken_seen) << "the typed wall input took this frame's keys";
  EXPECT_FALSE(std::isfinite(js.message_area.left));
}

TEST_F(JobFrame, TheNumbersFollowTheJobAndPickedThingsAreShown) {
  js.editor->job.numbers = job::Numbers::walls;
  // Sixteen layers hidden, the doors among them; picking a door has to bring its layer back, or
  // the picked thing couldn't be seen.
  js.hidden_layers = 0xffff;
  js.picked_door = OpeningRef{"r1", "o1", 1, 0, 0};
  // Left from the frame before. The list is emptied at each frame for its panels to fill again.
  js.panel_item_outlines = {PanelItemOutline{"r1", 0}};
  frame();
  EXPECT_EQ(js.numbers_mode, 1);
  EXPECT_EQ(js.hidden_layers & doors_layer, 0) << "the picked door's layer is ticked again";
  EXPECT_TRUE(js.panel_item_outlines.empty()) << "last frame's are not this frame's";
}

TEST_F(JobFrame, TheFloatingWindowsComeAfterTheCentreAndBeforeTheStrip) {
  JobFrameParts parts;
  // Logs a group node, so that panels() lists the window among the frame's own panels.
  const auto window = [](const char* name) {
    return [name](JobScreen&, ui::FrameContext& ctx, const PanelArgs& args) {
      ctx.log_node(ui::id(name), ui::AccessRole::group, name, args.rect);
    };
  };
  parts.ribbon_drop = window("ribbon drop");
  parts.library_picker = window("library picker");
  parts.shortcuts_sheet = window("shortcuts sheet");
  parts.set_north = window("set-north");
  parts.product_kind_dialog = window("product kind");
  js.message_text = "Saved.";
  // Both views, because the windows have to keep their place whichever centre is drawn.
  for (const bool quote : {false, true}) {
    js.quote_view = quote;
    ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
    std::vector<std::string> want = {"title", "ribbon", "status"};
    // The Quote view has no side panels, and the rest of the order is the same.
    if (!quote) want.insert(want.end(), {"contents", "inspector"});
    want.insert(want.end(), {"centre", "ribbon drop", "library picker", "shortcuts sheet",
                             "set-north", "product kind", "toast"});
    EXPECT_EQ(panels(), want) << (quote ? "Quote" : "Plan");
  }
}

TEST_F(JobFrame, ARenameLeftByAnotherRoomIsHandedOnBeforeItIsDropped) {
  std::optional<PendingRename> handed;
  JobFrameParts parts;
  parts.commit_room_rename = [&](JobScreen& screen, ui::FrameContext&) {
    // Copied inside the slot, since the frame clears the rename right after it.
    handed = screen.pending_rename;
  };
  js.pending_rename = PendingRename{"r9", "Den"};  // no room of this plan is picked
  ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_EQ(handed, (PendingRename{"r9", "Den"}));
  EXPECT_FALSE(js.pending_rename) << "a rename no one took is dropped";
  handed.reset();
  frame();
  EXPECT_FALSE(handed);
}

TEST_F(JobFrame, TheSheetPictureIsKeptOnlyWhileItPrints) {
  const auto kept = [&](bool sheet_page, std::optional<std::string> reason, bool slot) {
    JobFrameParts parts;
    if (slot) {
      parts.sheet_page_unavailable_reason = [reason](const JobScreen&) { return reason; };
    }
    js.measure_sheet_page = sheet_page;
    // Stored anew for each call, so that a missing value afterwards means this frame dropped it.
    ui.ctx.memory.store<bool>(ui::work_order_sheet_id(), true);
    ui.frame([&](ui::FrameContext& ctx) { job_screen_frame(js, ctx, ui.look, parts); });
    return ui.ctx.memory.stored<bool>(ui::work_order_sheet_id()).has_value();
  };
  // The picture is kept only if the measure sheet is to be printed, the slot is there and it gives
  // no reason against it. Each line below breaks one of these.
  EXPECT_TRUE(kept(true, std::nullopt, true));
  EXPECT_FALSE(kept(false, std::nullopt, true));
  EXPECT_FALSE(
      kept(true, "This job has no measure sheet. Add one with Choose, on the View tab.", true));
  EXPECT_FALSE(kept(true, std::nullopt, false)) << "no one says it can print";
}

TEST_F(JobFrame, AJobPanelSectionThatOpensReopensProperties) {
  js.properties_shut = true;
  // The shut state is in two places, the screen and the memory, and the frame has to change both.
  ui.ctx.memory.store<bool>(properties_shut_id(), true);
  frame();
  EXPECT_TRUE(js.properties_shut) << "nothing asks";
  js.customer_form_open = true;  // the customer section
  js.quote_view = true;
  frame();
  // The form stays open meanwhile, so the request is still there when the plan comes back below.
  EXPECT_TRUE(js.properties_shut) << "not in the Quote view, which has no Properties";
  js.quote_view = false;
  frame();
  EXPECT_FALSE(js.properties_shut);
  // Stored as false and not forgotten, so the panel stays open in later frames.
  EXPECT_EQ(ui.ctx.memory.stored<bool>(properties_shut_id()), false);
  // The fifth panel, after title, ribbon, status and contents, is the full inspector again and not
  // its strip.
  EXPECT_EQ(panels()[4], "inspector");
}

}  // namespace
}  // namespace plyfold::app::screen
