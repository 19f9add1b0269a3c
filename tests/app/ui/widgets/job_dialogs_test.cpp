/*
 * Holds each job dialog to a table of its wording, its buttons with their hover help, and what it
 * answers to a click, to Escape and to a click outside. Each row carries a function that draws one
 * frame of its dialog through ask_dialog and gives the answer as a word. The question is open
 * while the fixture's pending holds a value, and an answer clears it, so a test must ask again
 * before the next gesture. Checks read the log left by the last frame drawn. The remaining tests
 * cover the text builders and the keys that the delete question and the note take from the queue.
 */
#include "app/ui/widgets/job_dialogs.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// An answer as the tests read it: the code, or the flag's name; "" for none.
template <typename E>
std::string word(E e) {
  // The tables hold the enum's number, so "2" is the choice with value 2, not the third button.
  // Changing the order of an enum changes the answers expected below.
  return e == E::none ? "" : std::to_string(static_cast<int>(e));
}
// These overloads win over the template for their own types, whose answers are not a single enum.
std::string word(const SeedFlags& f) { return f.copy ? "copy" : f.not_now ? "not now" : ""; }
// The cancel flag is looked at first, as it stands apart from the choice.
std::string word(const JobsFolderAnswer& a) { return a.cancelled ? "cancel flag" : word(a.choice); }
std::string word(bool closed) { return closed ? "closed" : ""; }

// One frame of a dialog through the calling order, with its own answer
// cell and close answer; what it was answered with, or "".
using Draw = std::function<std::string(FrameContext&, const test::UiHarness&, std::optional<int>&)>;

// Binds a dialog's body to its name and its two fixed cells: none is the cell before any answer,
// and close is what Escape or a click outside gives. The body writes its answer into the cell,
// ask_dialog hands a finished cell to the last callback, and word turns it into text.
template <typename Cell, typename Body>
Draw through(DialogName name, Cell none, Cell close, Body body) {
  // Everything is captured by value, as the Draw is kept in a table long after this call has
  // returned. Only the frame's own arguments come by reference, so clearing pending reaches the
  // fixture.
  return [=](FrameContext& ctx, const test::UiHarness& ui, std::optional<int>& pending) {
    // Stays empty on a frame without an answer, which is how callers tell the two apart.
    std::string answered;
    ask_dialog(
        ctx, ui.look, ui.theme(), ui.colors(), name, pending, none, close,
        [&](const DialogLook& dl, int, Cell& cell) { body(ctx, dl, cell); },
        [&](int, const Cell& cell) { answered = word(cell); });
    return answered;
  };
}

// One button as the log and a click should show it, with its answer in the form that word gives.
struct Button {
  std::string label;
  std::string hover;  // as shown, "" for none
  std::string answer;
};

struct DialogCase {
  std::string name;
  Draw draw;
  std::vector<std::string> texts;  // title and paragraphs, in order
  std::vector<Button> buttons;     // primary first
  std::string close;               // of Escape and of a click outside
};

// The dialogs raised outside the open job's screen, whose buttons are at
// least 32 high.
bool outside_job_screen(const DialogCase& c) {
  // This goes by the case's name: "ask" finds the jobs folder and seed cases. Renaming a case, or
  // adding one with "ask" in its name, changes whether its buttons' height is checked.
  return c.name.find("ask") != std::string::npos || c.name == "delete job" || c.name == "bin note";
}

// Hover help swaps the blank before a closing shortcut for a no-break space, so the shortcut can't
// wrap onto a line of its own. The help expected below has to hold the same character.
const std::string nb = "\u00a0";
// The percent sign would start a conversion if the name were ever used as a format string. The
// "##" in other samples would be cut off if ImGui took the text as a label.
const std::string job_name = "50% off";
const std::vector<std::string> note_lines{"Not every file is in the Trash.", "A##2 is there."};

std::vector<DialogCase> cases() {
  // Work that opens, for a job that was saved later: this brings the extra paragraph with the
  // warning.
  const RecoverTexts opens = recover_texts("today at 9:05", std::nullopt, true);
  // Work that can't be opened: the reason given starts the first paragraph, and the buttons offer
  // to set the file aside in place of restoring or discarding it.
  const RecoverTexts broken =
      recover_texts("today at 9:05", std::string("It isn't a job file."), false);
  // Shared by both recover cases. Its answer is also their close answer, so Escape and a click
  // outside leave the unsaved work alone just as this button does.
  const Button not_now{"Not now",
                       "Open the job as it was last saved. The unsaved work is kept as it is and "
                       "offered again next time, whatever you change now" +
                           nb + "(Esc)",
                       "2"};
  return {
      {"delete job",
       through(DialogName::delete_job, DeleteAnswer::none, delete_close_answer,
               [](FrameContext& ctx, const DialogLook& dl, DeleteAnswer& a) {
                 const std::string title = delete_title_text("A##2");
                 delete_job_body(ctx, dl,
                                 {title, "2 rooms, quoted 10-02-2026.",
                                  "It goes to the Trash. You can put it back from there."},
                                 a);
               }),
       {"Delete A##2?", "2 rooms, quoted 10-02-2026.",
        "It goes to the Trash. You can put it back from there."},
       {{"Cancel", "Keep the job" + nb + "(Enter or Esc)", "0"},
        {"Delete", "Move the job and its files to the Trash", "1"}},
       "0"},
      {"bin note",
       through(DialogName::bin_note, false, note_close_answer,
               [](FrameContext& ctx, const DialogLook& dl, bool& closed) {
                 message_body(ctx, dl, "Smith was deleted", note_lines, closed);
               }),
       {"Smith was deleted", note_lines[0], note_lines[1]},
       {{"OK", "Close this" + nb + "(Enter or Esc)", "closed"}},
       "closed"},
      {"unsaved",
       through(DialogName::unsaved, UnsavedChoice::none, unsaved_close_answer,
               [](FrameContext& ctx, const DialogLook& dl, UnsavedChoice& a) {
                 unsaved_changes_body(ctx, dl, job_name, "Save them before going back to Jobs?", a);
               }),
       {"Save your changes?",
        "50% off has changes that aren't saved. Save them before going back to Jobs?"},
       {{"Save", "Save the job, then go on", "0"},
        {"Don't save", "Go on and lose the changes since the last save", "1"},
        {"Cancel", "Stay on this job" + nb + "(Esc)", "2"}},
       "2"},
      {"differs",
       through(DialogName::differs, ConflictChoice::none, conflict_close_answer,
               [](FrameContext& ctx, const DialogLook& dl, ConflictChoice& a) {
                 save_conflict_body(ctx, dl, "The file for A##2 isn't the one.",
                                    "… a spare, a.json.bak.", a);
               }),
       {"This job was saved somewhere else", "The file for A##2 isn't the one.",
        "… a spare, a.json.bak."},
       {{"Save mine as a copy",
         "Keep both: yours becomes a new job beside this one, and this window carries on with "
         "the copy",
         "2"},
        {"Save over it",
         "Yours takes its place. The other one is kept beside the job as a spare until the next "
         "save",
         "1"},
        {"Cancel", "Save nothing yet and stay on this job" + nb + "(Esc)", "0"}},
       "0"},
      {"recover, work that opens",
       through(DialogName::recover, RecoverChoice::none, recover_close_answer,
               [opens](FrameContext& ctx, const DialogLook& dl, RecoverChoice& a) {
                 // The texts are copied into the lambda, which outlives this function's locals.
                 recover_body(ctx, dl, opens, a);
               }),
       {"Unsaved work was found for this job", "It was last written today at 9:05.",
        "Restoring opens it with its changes still unsaved. Discarding removes it for good.",
        "The job was saved after this work was begun, here or at another desk. If you restore "
        "it, Save will ask before writing over that."},
       {{"Restore it", "Open the unsaved work. Nothing is written to the job's file until you save",
         "0"},
        {"Discard it", "Remove the unsaved work for good and open the job as it was last saved",
         "1"},
        not_now},
       "2"},
      {"recover, work that can't open",
       through(DialogName::recover, RecoverChoice::none, recover_close_answer,
               [broken](FrameContext& ctx, const DialogLook& dl, RecoverChoice& a) {
                 recover_body(ctx, dl, broken, a);
               }),
       {"Unsaved work for this job can't be opened",
        "It isn't a job file. It was last written today at 9:05.",
        "Setting it aside keeps the file beside the job under another name and stops this "
        "question. The job opens as it was last saved."},
       {{"Set it aside", "Keep the file beside the job under another name, and don't ask again",
         "0"},
        not_now},
       "2"},
      {"jobs folder ask",
       through(DialogName::jobs_folder, JobsFolderAnswer{}, jobs_folder_close_answer,
               [](FrameContext& ctx, const DialogLook& dl, JobsFolderAnswer& a) {
                 // The numbers don't follow the order of the buttons: moving is first and answers
                 // 1, looking there is second and answers 0. Cancel is a flag, so it can't be
                 // taken for choice 0.
                 jobs_folder_question_body(ctx, dl, "/shop/50% jobs", "/home/lee/Jobs", a);
               }),
       {"Use this jobs folder?", "/shop/50% jobs",
        "Move: everything in /home/lee/Jobs goes there, and that folder is the jobs folder. "
        "Nothing is deleted.",
        "Just look there: the jobs stay where they are, and the jobs list shows that folder's."},
       {{"Move my jobs there",
         "Move everything in the jobs folder to this one, and use it. Nothing is deleted.", "1"},
        {"Just look there",
         "Use this folder for jobs. The jobs in the folder now stay where they are.", "0"},
        {"Cancel", "Keep the jobs folder as it is", "cancel flag"}},
       "cancel flag"},
      {"seed ask",
       through(DialogName::seed, SeedFlags{}, seed_close_answer,
               [](FrameContext& ctx, const DialogLook& dl, SeedFlags& a) {
                 // This question has no heading, so its one paragraph is all the text expected.
                 // Its buttons have no hover help, which the empty strings check.
                 seed_question_body(ctx, dl,
                                    seed_question_text("/shop/shared", MissingShopFiles::both), a);
               }),
       {"/shop/shared has no products or shop settings yet. Copy this computer's there? If it's a "
        "OneDrive or Dropbox folder still syncing, wait until it's done."},
       {{"Copy", "", "copy"}, {"Not now", "", "not now"}},
       "not now"},
  };
}

// Draws the table's dialogs in one harness, with pending as the open question. Its value plays no
// part here, as the callbacks ignore the number: only whether it is set counts.
class JobDialogs : public ::testing::Test {
 protected:
  // One frame with the question asked afresh when `ask`; what answered.
  std::string frame(const DialogCase& c, bool ask = false) {
    // Without ask, the frame shows whatever the last gesture left, which may be no dialog at all.
    if (ask) pending = 1;
    return ui.frame([&](FrameContext& ctx) { return c.draw(ctx, ui, pending); });
  }
  // Runs a gesture of several frames and gathers what was answered. It doesn't ask again, so the
  // question must be open beforehand.
  template <typename Gesture>
  std::string answer_of(const DialogCase& c, Gesture gesture) {
    std::string answered;
    const auto body = [&](FrameContext& ctx) {
      const std::string a = c.draw(ctx, ui, pending);
      // A second answer within one gesture is joined on, so a dialog that answers twice gives
      // "0+0" and fails the comparison with "0".
      if (!a.empty()) answered += (answered.empty() ? "" : "+") + a;
    };
    gesture(body);
    return answered;
  }
  // The pointers lead into the log, which the next frame writes anew. Copy what is needed before
  // drawing again.
  std::vector<const AccessNode*> nodes(AccessRole role) const {
    std::vector<const AccessNode*> out;
    for (const AccessNode& n : ui.ctx.log) {
      if (n.role == role) out.push_back(&n);
    }
    return out;
  }
  std::string hover_of(const DialogCase& c, const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Help shows after half a second of rest. The first of three frames of 0.3 s sees the pointer
    // arrive and the other two make 0.6 s, so three frames do the work of more than thirty.
    ui.delta = 0.3;
    for (int i = 0; i < 3; ++i) frame(c, true);
    // Back to the usual step, so the gestures that follow run at normal speed.
    ui.delta = 1.0f / 60;
    const std::vector<const AccessNode*> tips = nodes(AccessRole::tooltip);
    return tips.empty() ? "" : tips.back()->label;
  }

  test::UiHarness ui;
  std::optional<int> pending = 1;
};

TEST_F(JobDialogs, EachShowsItsTextsInOrderThePrimaryFirstAndItsAnswers) {
  const ImU32 accent = im_color(ui.colors().accent);
  for (const DialogCase& c : cases()) {
    SCOPED_TRACE(c.name);
    frame(c, true);
    // Drawn twice so that the modal has its size and place before its rectangles are read.
    frame(c, true);
    std::vector<std::string> texts;
    // Headings are gathered before labels, which gives the table's order of title first, then
    // paragraphs.
    for (const AccessNode* n : nodes(AccessRole::heading)) texts.push_back(n->label);
    for (const AccessNode* n : nodes(AccessRole::label)) texts.push_back(n->label);
    EXPECT_EQ(texts, c.texts);
    const std::vector<const AccessNode*> buttons = nodes(AccessRole::button);
    ASSERT_EQ(buttons.size(), c.buttons.size());
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->label, c.buttons[i].label);
      // Copied out, because the hovering and clicking below draw new frames.
      rects.push_back(buttons[i]->rect);
      if (i > 0) {
        EXPECT_GT(rects[i].left, rects[i - 1].right) << "one row";
        EXPECT_EQ(rects[i].top, rects[0].top) << "one row";
      }
      if (outside_job_screen(c)) {
        EXPECT_GE(rects[i].height(), 32) << c.buttons[i].label;
      }
      // Checks both ways: the first button must have the accent colour in it and the others must
      // not. For the delete question that makes Cancel the accented one.
      EXPECT_EQ(test::vertices_of_color_in(accent, rects[i]).has_value(), i == 0)
          << c.buttons[i].label << ": only the first is filled with accent";
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // Only the Delete button goes on to the check that it is drawn with the ink colour.
      if (c.name != "delete job" || c.buttons[i].label != "Delete") continue;
      EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().ink), rects[i]).has_value());
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(hover_of(c, rects[i]), c.buttons[i].hover) << c.buttons[i].label;
      // The click of the round before cleared the question. Without this the next button wouldn't
      // be there to click.
      pending = 1;
      EXPECT_EQ(answer_of(c, [&](auto body) { ui.click(rects[i], body); }), c.buttons[i].answer)
          << c.buttons[i].label;
      EXPECT_FALSE(pending) << "an answer clears the question";
    }
    frame(c, true);
    EXPECT_EQ(answer_of(c, [&](auto body) { ui.key(Key::escape, body); }), c.close) << "Escape";
    frame(c, true);
    // The loop leaves the last group logged as the dialog; this first look only gives a starting
    // value, which stays null if there is no group.
    const AccessNode* dialog = ui.ctx.find_node(AccessRole::group, "");
    for (const AccessNode* n : nodes(AccessRole::group)) dialog = n;
    ASSERT_NE(dialog, nullptr);
    // Copied before the click draws new frames. A point 10 left of and 10 above its corner is
    // clear of the dialog.
    const Rect outside = dialog->rect;
    EXPECT_EQ(answer_of(c, [&](auto body) { ui.click(outside.left - 10, outside.top - 10, body); }),
              c.close)
        << "a click outside";
    // Takes the pointer off and draws one frame with no question open, so the next case starts
    // with no dialog and no hover left over.
    ui.move_to(0, 0);
    frame(c);
  }
}

TEST(JobDialogTexts, TheSeedQuestionNamesWhatIsMissing) {
  EXPECT_EQ(seed_question_text("D:/shop", MissingShopFiles::shop_settings),
            "D:/shop has no shop settings yet. Copy this computer's there? If it's a OneDrive or "
            "Dropbox folder still syncing, wait until it's done.");
  // The first 27 characters are just "D:/shop has no products yet"; the rest is the same as in the
  // full text above.
  EXPECT_EQ(seed_question_text("D:/shop", MissingShopFiles::products).substr(0, 27),
            "D:/shop has no products yet");
}

// The flag is passed on as given, and without a reason the work counts as able to open.
TEST(JobDialogTexts, TheSavedLaterWarningOnlyWhenFlagged) {
  EXPECT_TRUE(recover_texts("now", std::nullopt, true).saved_later);
  EXPECT_FALSE(recover_texts("now", std::nullopt, false).saved_later);
  EXPECT_FALSE(recover_texts("now", std::nullopt, false).cannot_open);
}

TEST_F(JobDialogs, TheWarningIsNotShownWhenTheFileWasNotSavedLater) {
  const RecoverTexts texts = recover_texts("today at 9:05", std::nullopt, false);
  // Only the draw function is used here, so the expected texts and buttons are left empty.
  const DialogCase c{"recover",
                     through(DialogName::recover, RecoverChoice::none, recover_close_answer,
                             [texts](FrameContext& ctx, const DialogLook& dl, RecoverChoice& a) {
                               recover_body(ctx, dl, texts, a);
                             }),
                     {},
                     {},
                     ""};
  frame(c, true);
  // Two paragraphs remain, when the work was written and what restoring or discarding does. The
  // warning would be the third.
  EXPECT_EQ(nodes(AccessRole::label).size(), 2u);
}

}  // namespace
}  // namespace plyfold::app::ui

namespace plyfold::app::ui {
namespace {

TEST_F(JobDialogs, JobNamesShowAsTypedInTheUnsavedQuestion) {
  // Each name would show a different slip: "%s%n" taken as a format would read arguments that were
  // never passed, and "A##2" taken as a label would lose its end.
  for (const std::string name : {"50% off", "A##2", "%s%n"}) {
    const DialogCase c{"unsaved",
                       through(DialogName::unsaved, UnsavedChoice::none, unsaved_close_answer,
                               [name](FrameContext& ctx, const DialogLook& dl, UnsavedChoice& a) {
                                 unsaved_changes_body(ctx, dl, name, "Save them?", a);
                               }),
                       {},
                       {},
                       ""};
    frame(c, true);
    const std::vector<const AccessNode*> lines = nodes(AccessRole::label);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->label, name + " has changes that aren't saved. Save them?");
    // Drawn whole: as wide as the whole text in the body font, not cut at "##".
    ImFont* font = ui.look.font(ui.theme().style(StyleName::body).font);
    const std::string& text = lines[0]->label;
    // The font's own measure takes the text as it is, with "##" and all, and FLT_MAX with a wrap
    // width of 0 keeps it on one line.
    const float full = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.c_str()).x;
    EXPECT_NEAR(lines[0]->rect.width(), full, 1.0f) << name;
  }
}

}  // namespace
}  // namespace plyfold::app::ui

namespace plyfold::app::ui {
namespace {

// Enter keeps the job, but only as a fresh press: a repeat from a key held down since before the
// question is swallowed without answering. Delete, Space and Backspace are swallowed too, so none
// of them can delete the job or reach what lies behind. In the last case A and Escape are left in
// the queue, which makes 2.
TEST(DialogKeys, TheDeleteQuestionSwallowsItsKeysAndOnlyAFirstEnterKeeps) {
  struct Case {
    std::vector<KeyEvent> presses;
    bool keep;
    std::size_t left;  // presses still in the queue
  };
  const Case cases[] = {
      {{test::press(Key::enter)}, true, 0},
      {{test::press(Key::enter, no_mods, true)}, false, 0},
      {{test::press(Key::delete_), test::press(Key::space), test::press(Key::backspace)}, false, 0},
      {{test::press(Key::a), test::press(Key::enter, no_mods, true), test::press(Key::escape)},
       false,
       2},
  };
  for (const Case& c : cases) {
    // A queue for each case, so presses left over from one don't count in the next.
    InputQueue input;
    for (const KeyEvent& e : c.presses) input.push(e);
    EXPECT_EQ(take_delete_question_keys(input), c.keep);
    EXPECT_EQ(input.events().size(), c.left);
  }
}

// Unlike the delete question, the note has nothing to lose, so a repeated Enter is taken like a
// first one.
TEST(DialogKeys, TheNoteTakesEveryEnter) {
  InputQueue input;
  input.push(test::press(Key::enter));
  input.push(test::press(Key::escape));
  input.push(test::press(Key::enter, no_mods, true));
  EXPECT_TRUE(take_note_keys(input));
  ASSERT_EQ(input.events().size(), 1u);
  EXPECT_EQ(input.events()[0].key, Key::escape) << "Escape is the modal's";
  // Both Enters went in the first call, and the Escape still waiting doesn't count as closing the
  // note here.
  EXPECT_FALSE(take_note_keys(input));
}

}  // namespace
}  // namespace plyfold::app::ui
