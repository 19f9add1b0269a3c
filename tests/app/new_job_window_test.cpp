/*
 * Drives the New job dialog by keys, typing and clicks over drawn frames, then reads the App's
 * state, the access nodes a frame logged and the files in the jobs folder. The fixture's helpers
 * draw through body(), which runs the whole App frame on the fixed clock. Entries go straight into
 * app.new_job_dialog before its fields are first drawn, and a test draws again before it looks for
 * a note or a moved focus. Where Create has to fail, a test puts its own function in
 * app.create_job or points app.jobs_folder somewhere unusable.
 */
#include "app/home_host/new_job_window.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app_frame.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/store/work/create_job.hpp"
#include "app/store/work/new_job.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app_harness.hpp"
#include "os/faulty_file_ops.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using ui::AccessNode;
using ui::AccessRole;
using ui::Key;

// One sentence answers both a date with no such month and a day its month lacks, so the cases that
// refuse a date compare against the same text, word for word.
constexpr std::string_view date_refused = "Type the date as month, day, year, like 11-13-2026.";

// The App's frame with the New job dialog over the Jobs screen, on a clock
// fixed at 13 November 2026.
class NewJob : public AppTest {
 protected:
  // 1794582000 is 15:00 UTC on 13 November 2026, and the 0 puts local time level with UTC. The
  // expected dates and file names below are spelled from this day, so a change here changes them
  // too.
  void SetUp() override { app.fixed_clock = FixedClock{1794582000, 0}; }

  // The screen is set again from width at each frame, so a test may change width and see it at the
  // next one. The closure holds `this` and is good only while the test lives.
  auto body() {
    return [this](ui::FrameContext& ctx) {
      ctx.screen = {0, 0, width, 920};
      app_frame(app, ctx);
    };
  }
  void frame() { ui.frame(body()); }
  void key(Key k) { ui.key(k, body()); }
  // The form opened with these entries, as if typed: a field with the focus
  // keeps its own text over the form's, so they go in before the first frame.
  void open(std::optional<std::string> last_name = std::nullopt,
            std::optional<std::string> date = std::nullopt) {
    // Only makes the form; nothing is drawn until the first frame below. An entry left as nullopt
    // keeps the form's own value, so open("Lee") still has today's date.
    open_new_job_form(app);
    // A failed ASSERT returns from this helper alone, and the calling test carries on.
    ASSERT_TRUE(app.new_job_dialog);
    if (last_name) app.new_job_dialog->last_name = *last_name;
    if (date) app.new_job_dialog->date = *date;
    frame();
    frame();
  }
  // Null when no such node was drawn, so a test checks the pointer before it reads a rect or a
  // state.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  const AccessNode* field(std::string_view label) const {
    return node(AccessRole::text_field, label);
  }
  bool focused(std::string_view label) const {
    const AccessNode* f = field(label);
    return f != nullptr && f->state.focused;
  }
  // After the frames that let the dialog settle where it is centred.
  void click(std::string_view button) {
    frame();
    frame();
    // Looked up after the two frames, so the click lands on the button's settled place and not
    // where the dialog first drew it.
    const AccessNode* b = node(AccessRole::button, button);
    ASSERT_NE(b, nullptr) << button;
    ui.click(b->rect, body());
  }
  // The form opened with the entries, then Create clicked.
  void create_with(std::string last_name, std::string date) {
    open(std::move(last_name), std::move(date));
    click("Create");
  }
  // Names only, without the folder. Photo copies are left out by their extension, and a folder
  // that doesn't exist counts as empty. The order is whatever the directory gives, so compare
  // whole lists only where at most one job is expected.
  std::vector<fs::path> job_files() const {
    std::vector<fs::path> out;
    if (!fs::exists(app.jobs_folder)) return out;
    for (const auto& e : fs::directory_iterator(app.jobs_folder)) {
      if (e.path().extension() == ".json") out.push_back(e.path().filename());
    }
    return out;
  }
  void clear_jobs_folder() {
    // The folder itself stays. It must exist by now, as directory_iterator throws on a missing
    // one.
    for (const auto& e : fs::directory_iterator(app.jobs_folder)) fs::remove_all(e.path());
  }
  // The photo, outside the jobs folder.
  fs::path photo() {
    // The extension is in capitals on purpose for the checks below: the copy beside the job is
    // expected as .jpg, while the dialog's label shows sheet.JPG as it is.
    const fs::path p = temp.path() / "pictures" / "sheet.JPG";
    os::testing::put_file_making_folders(p, "\xFF\xD8 not much of a picture");
    return p;
  }

  // Wide enough that the dialog isn't squeezed; the narrow-window test sets 500 before it opens
  // the form.
  float width = 1500;
};

// Ctrl+N makes the form, and the frame after it draws the fields; the nodes are looked up only
// then. The date is the fixed clock's day.
TEST_F(NewJob, OpensWithTodaysDateAndTheFocusInLastName) {
  frame();
  key(Key::n);  // no Ctrl: nothing
  EXPECT_FALSE(app.new_job_dialog);
  ui.key(Key::n, ui::ctrl_mod, body());
  ASSERT_TRUE(app.new_job_dialog);
  frame();
  ASSERT_NE(field("Date"), nullptr);
  EXPECT_EQ(field("Date")->state.value, "11-13-2026");
  EXPECT_TRUE(focused("Last name"));
  EXPECT_FALSE(focused("Date"));
  EXPECT_EQ(app.new_job_dialog->focus_entry, jobs::no_entry) << "the request is consumed";
  EXPECT_NE(node(AccessRole::heading, "New job"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Saves with your jobs."), nullptr);
}

// One row of the refusal table. An empty sentence sends the case down the other path, where a job
// file must appear and the dialog must go.
struct Refusal {
  std::string name;
  std::string last_name;
  std::string date;
  std::string sentence;  // "" when taken
  std::string under;     // the row it shows under and whose field takes the focus
};

// Both ways a date can fail are here: "13-11-2026" has no month 13, and "2-29-2027" falls in a
// year that isn't a leap year, while the same day in 2028 is taken. With " " and "13-13-2026" both
// entries are wrong, and the last name's sentence must win.
TEST_F(NewJob, CreateRefusesUnderTheRowAtFaultAndMovesTheFocusThere) {
  const std::string blank = "Type the customer's last name: the job goes by it.";
  const std::string no_key = "Type a last name with a letter or a number in it.";
  const std::vector<Refusal> cases = {
      {"no month 13", "Ruiz", "13-11-2026", std::string(date_refused), "Date"},
      {"no 29 February in 2027", "Ruiz", "2-29-2027", std::string(date_refused), "Date"},
      {"29 February 2028", "Ruiz", "2-29-2028", "", ""},
      {"year first", "Ruiz", "2026-11-13", "", ""},
      {"two-digit year, slashes", "Ruiz", "11/13/26", "", ""},
      {"punctuation only", "--", "11-13-2026", no_key, "Last name"},
      {"blank", "   ", "11-13-2026", blank, "Last name"},
      {"the last name is checked first", " ", "13-13-2026", blank, "Last name"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    clear_jobs_folder();
    // A case that was taken ends on the Job screen with its job open, so the screen and the dialog
    // are put back before the next case.
    app.screen = Screen::Jobs;
    app.job_screen.reset();
    app.new_job_dialog.reset();
    frame();  // the last case's fields go
    create_with(c.last_name, c.date);
    if (c.sentence.empty()) {
      EXPECT_FALSE(app.new_job_dialog);
      EXPECT_EQ(job_files().size(), 1u);
      continue;
    }
    ASSERT_TRUE(app.new_job_dialog);
    EXPECT_EQ(app.new_job_dialog->note, c.sentence);
    EXPECT_TRUE(job_files().empty());
    // The click has set the note in the form; this frame draws it, and the one further down lets
    // the focus reach the row's field.
    frame();
    const AccessNode* note = node(AccessRole::label, c.sentence);
    ASSERT_NE(note, nullptr);
    const AccessNode* row = field(c.under);
    ASSERT_NE(row, nullptr);
    EXPECT_GT(note->rect.top, row->rect.bottom) << "under its row";
    EXPECT_EQ(note->rect.left, row->rect.left) << "under the fields' left edge";
    const AccessNode* date = field("Date");
    // Tops and bottoms grow down the screen, so a last name's note must end before the Date row
    // starts. A date's note has no row below it to compare with.
    if (c.under == "Last name") {
      EXPECT_LT(note->rect.bottom, date->rect.top);
    }
    frame();
    EXPECT_TRUE(focused(c.under));
  }
}

// The empty last name brings the refusal and moves the focus to its field, so the typed R goes
// there without a click. One letter is enough to drop both the note and the row it pointed at.
TEST_F(NewJob, TypingClearsARefusal) {
  create_with("", "11-13-2026");
  ASSERT_TRUE(app.new_job_dialog->note);
  frame();
  frame();
  ASSERT_TRUE(focused("Last name"));
  ui.type("R", body());
  EXPECT_FALSE(app.new_job_dialog->note);
  EXPECT_EQ(app.new_job_dialog->note_entry, jobs::no_entry);
  EXPECT_EQ(app.new_job_dialog->last_name, "R");
}

// "a" held in Last name for a second and a half, the window up throughout:
// the press types one, and each repeat (half a second on, thirty a second,
// each with its text) another, as in a field outside a dialog.
TEST_F(NewJob, ALetterHeldInLastNameTypesWithEachRepeat) {
  frame();
  open();
  frame();
  ASSERT_TRUE(focused("Last name"));
  // The press carries no text; its letter comes as a second event with no key. Both go in together
  // at each repeat, and the field must count the pair as one letter.
  const ui::KeyEvent press{Key::a, ui::scancode_of(Key::a), ui::no_mods, false, {}};
  ui::KeyEvent repeat = press;
  repeat.repeat = true;
  const ui::KeyEvent text{Key::none, 0, ui::no_mods, false, "a"};
  ui.held.insert(Key::a);
  int typed = 0;
  for (int tick = 0; tick < 90; ++tick) {  // 1.5 s at 60 frames a second
    // Tick 0 is the press, and ticks 30, 32 and on to 88 are 30 repeats, so 31 letters are
    // expected. A lost or doubled repeat changes the length.
    if (tick == 0 || (tick >= 30 && tick % 2 == 0)) {
      ui.presses = {tick == 0 ? press : repeat, text};
      ui.typed = "a";
      ++typed;
    }
    frame();
    ASSERT_TRUE(app.new_job_dialog);
  }
  ui.held.erase(Key::a);
  // One more frame after the key is let go shows that the release adds no letter.
  frame();
  EXPECT_EQ(app.new_job_dialog->last_name, std::string(static_cast<std::size_t>(typed), 'a'));
  EXPECT_TRUE(focused("Last name"));
}

TEST_F(NewJob, EnterInEitherFieldCreates) {
  for (const std::string row : {"Last name", "Date"}) {
    SCOPED_TRACE(row);
    clear_jobs_folder();
    app.screen = Screen::Jobs;
    app.job_screen.reset();
    frame();
    open("Lee");
    // Asks for the focus through the form, as a refusal does. Opening leaves it in Last name, so
    // without this the Date case would test the same field twice.
    app.new_job_dialog->focus_entry = row == "Date" ? jobs::date_entry : jobs::last_name_entry;
    frame();
    frame();
    ASSERT_TRUE(focused(row));
    key(Key::enter);
    EXPECT_FALSE(app.new_job_dialog);
    EXPECT_EQ(job_files(), std::vector<fs::path>{"2026-11-13_lee.json"});
    EXPECT_EQ(app.screen, Screen::Job);
  }
}

// Three ways out, each from a newly opened form: Escape, a click outside and the Cancel button.
// The files are checked once at the end, so a job made by any of them would show.
TEST_F(NewJob, EscapeAndAClickOutsideCancelAndMakeNothing) {
  open("Lee");
  key(Key::escape);
  EXPECT_FALSE(app.new_job_dialog);
  open("Lee");
  // The screen is 1500 by 920, so (10, 900) is its bottom left corner, clear of the centred
  // dialog.
  ui.click(10, 900, body());
  EXPECT_FALSE(app.new_job_dialog);
  open();
  click("Cancel");
  EXPECT_FALSE(app.new_job_dialog);
  EXPECT_TRUE(job_files().empty());
  EXPECT_EQ(app.screen, Screen::Jobs);
}

// The dialog must leave both keys alone while it is covered. The last Enter shows that it was only
// held back: the same form, still filled in, makes its job once it is on top again.
TEST_F(NewJob, EnterMakesNothingWhileAnotherWindowIsOverTheDialog) {
  open("Lee");
  app.about_open = true;
  frame();
  key(Key::enter);
  key(Key::escape);
  ASSERT_TRUE(app.new_job_dialog) << "Escape is the window's over it";
  EXPECT_TRUE(job_files().empty());
  // Cleared by hand, so what follows holds whether or not the Escape above closed that window.
  app.about_open = false;
  frame();
  key(Key::enter);
  EXPECT_EQ(job_files(), std::vector<fs::path>{"2026-11-13_lee.json"});
}

TEST_F(NewJob, RemoveDropsThePhotoAndLeavesItsFile) {
  open();
  const fs::path picture = photo();
  // Set directly in the form, so no file picker is needed. The row then shows the file's name
  // alone, without its folder.
  app.new_job_dialog->photo = picture;
  frame();
  const AccessNode* name = node(AccessRole::label, "sheet.JPG");
  ASSERT_NE(name, nullptr);
  const AccessNode* remove = node(AccessRole::button, "Remove");
  ASSERT_NE(remove, nullptr);
  EXPECT_LT(remove->rect.right, name->rect.left) << "the name beside Remove";
  click("Remove");
  ASSERT_TRUE(app.new_job_dialog);
  EXPECT_FALSE(app.new_job_dialog->photo);
  EXPECT_TRUE(fs::exists(picture));
  frame();
  EXPECT_EQ(node(AccessRole::button, "Remove"), nullptr);
}

TEST_F(NewJob, TheNameNoteSaysWhereTheJobSaves) {
  job::Job ruiz = store::new_job_record("2026-11-13_ruiz", "Ruiz");
  ruiz.named_by_last_name = true;
  os::testing::put_file_making_folders(app.jobs_folder / "2026-11-13_ruiz.json",
                                       job::write_job_text(ruiz).value());
  // Read before the form opens, so that Ruiz is among the listed jobs the form compares names
  // with.
  reload_jobs_list(app);
  open();
  EXPECT_EQ(app.new_job_dialog->preview->line, "Saves with your jobs.");
  ui.type("Lee", body());
  frame();
  EXPECT_NE(node(AccessRole::label, "Saves with your jobs as Lee, 11-13-2026."), nullptr);
  // Three backspaces take out the three letters of "Lee". The last name is then typed in capitals
  // to show that RUIZ and Ruiz count as the same customer.
  for (int i = 0; i < 3; ++i) key(Key::backspace);
  ui.type("RUIZ", body());
  frame();
  EXPECT_EQ(app.new_job_dialog->last_name, "RUIZ");
  EXPECT_NE(node(AccessRole::label,
                 "Ruiz, 11-13-2026 is a job already: this one saves as RUIZ (2), 11-13-2026."),
            nullptr);
  // The note's promise is checked against the disk: RUIZ (2) in the line becomes ruiz-2 in the
  // file name, with the older job's file left under its own.
  click("Create");
  EXPECT_EQ(app.job_screen->file_path, app.jobs_folder / "2026-11-13_ruiz-2.json");
}

// The line over the listed jobs' keys as the form took them: the customer's
// last job of that date is named, as its last name was written, and the new
// one gets the next day.
TEST(NewJobPreviewLine, NamesTheCustomersLastJobThatDay) {
  struct Case {
    std::string last_name;
    std::vector<store::FolderJob> existing;
    std::string line;
  };
  // Each listed job has its date, the key made from the last name, the name as written and its
  // number. day1 and day2 share date and key; other_day differs by its date alone and so must not
  // count as a match.
  const store::FolderJob day1{"2026-11-13", "ruiz", "Ruiz", 1};
  const store::FolderJob day2{"2026-11-13", "ruiz", "RUIZ", 2};
  const store::FolderJob other_day{"2026-11-12", "ruiz", "Ruiz", 1};
  const std::vector<Case> cases{
      {"ruiz",
       {day1, day2},
       "RUIZ (2), 11-13-2026 is a job already: this one saves as ruiz (3), 11-13-2026."},
      {"Ruiz",
       {day1},
       "Ruiz, 11-13-2026 is a job already: this one saves as Ruiz (2), 11-13-2026."},
      {"Ruiz", {other_day}, "Saves with your jobs as Ruiz, 11-13-2026."},
      {"Lee", {day1, day2}, "Saves with your jobs as Lee, 11-13-2026."},
      {"--", {day1}, "Saves with your jobs."},
      {"", {}, "Saves with your jobs."},
  };
  // Built without an App, since the line depends on the form alone. For "ruiz" with day1 and day2
  // the highest number is 2, so the new job keeps its date and becomes ruiz (3). "--" gives no
  // key, and the line then names no job.
  for (const Case& c : cases) {
    NewJobForm form;
    form.date = "11-13-2026";
    form.last_name = c.last_name;
    form.existing = c.existing;
    EXPECT_EQ(new_job_preview_line(form), c.line) << c.last_name;
  }
}

// 400 less 72 is 328 and stands; 300 less 72 is 228 and is raised to 300; 3000 less 72 is 2928 and
// is cut to 420.
TEST(NewJobWindowWidth, IsTheScreenLess72HeldBetween300And420) {
  EXPECT_EQ(new_job_window_width(400), 328);
  EXPECT_EQ(new_job_window_width(300), 300);
  EXPECT_EQ(new_job_window_width(3000), 420);
}

TEST_F(NewJob, TheNameNoteIsMadeAgainOnlyWhenATextChanged) {
  NewJobForm form;
  form.date = "11-13-2026";
  form.last_name = "Ruiz";
  refresh_new_job_note(form, {});
  ASSERT_TRUE(form.preview);
  EXPECT_EQ(form.preview->line, "Saves with your jobs as Ruiz, 11-13-2026.");
  // A mark that a remade line would overwrite: it must outlast a refresh with the same texts and
  // go when the date alone changes.
  form.preview->line = "kept";
  refresh_new_job_note(form, {});
  EXPECT_EQ(form.preview->line, "kept");
  form.date = "11-14-2026";
  refresh_new_job_note(form, {});
  EXPECT_EQ(form.preview->line, "Saves with your jobs as Ruiz, 11-14-2026.");
}

TEST_F(NewJob, CreateMakesTheJobWithItsPhotoAndOpensIt) {
  open_new_job_form(app);
  const fs::path picture = photo();
  app.new_job_dialog->photo = picture;
  app.new_job_dialog->last_name = "Ruiz";
  // Typed without a leading zero, yet the file name has 2028-02-29, padded and year first.
  app.new_job_dialog->date = "2-29-2028";
  click("Create");
  // The message after << is evaluated only when the check fails, so the dialog is not read through
  // once it is gone.
  EXPECT_FALSE(app.new_job_dialog) << app.new_job_dialog->note.value_or("");
  const fs::path job = app.jobs_folder / "2028-02-29_ruiz.json";
  ASSERT_TRUE(fs::exists(job)) << testing::PrintToString(job_files());
  const fs::path sheet = app.jobs_folder / "2028-02-29_ruiz_sheet.jpg";
  ASSERT_TRUE(fs::exists(sheet));
  EXPECT_EQ(fs::file_size(sheet), fs::file_size(picture));
  EXPECT_TRUE(fs::exists(picture)) << "copied, not moved";
  ASSERT_EQ(app.screen, Screen::Job);
  ASSERT_TRUE(app.job_screen);
  EXPECT_EQ(app.job_screen->file_path, job);
  EXPECT_EQ(app.job_screen->sheet.path, sheet);
  EXPECT_EQ(app.jobs_list.size(), 1u) << "the list read again";
}

TEST_F(NewJob, AJobNotMadeKeepsTheDialogWithTheSentenceAboveTheButtons) {
  // A folder that takes no new file, as a read-only one doesn't (the tests
  // run where permissions may not stop the writer).
  os::testing::FaultyFileOps refusing;
  refusing.fail(os::testing::Op::create_new_file, 1, EACCES);
  // The store's own writer runs here over file operations that refuse the new file, so the
  // sentence checked is the one it really gives. The lambda holds `refusing` by reference, so that
  // must stay alive while Create can be clicked.
  app.create_job = [&](const fs::path& folder, const store::NewJobEntries& entries,
                       const job::Job& job, const std::optional<fs::path>& photo) {
    return store::create_job_file(refusing, folder, entries, job, photo);
  };
  const std::string sentence =
      "The job wasn't made: the computer doesn't allow writing in that folder. Check you can "
      "change files in that folder, then try again.";
  create_with("Ruiz", "11-13-2026");
  ASSERT_TRUE(app.new_job_dialog);
  EXPECT_EQ(app.new_job_dialog->note_entry, jobs::no_entry);
  EXPECT_EQ(app.new_job_dialog->note, sentence);
  EXPECT_EQ(app.new_job_dialog->last_name, "Ruiz") << "what was typed stays";
  EXPECT_TRUE(job_files().empty());
  frame();
  const AccessNode* note = node(AccessRole::label, sentence);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(node(AccessRole::label, "Saves with your jobs as Ruiz, 11-13-2026."), nullptr)
      << "the sentence in the name note's place";
  EXPECT_GT(note->rect.top, field("Date")->rect.bottom);
  EXPECT_LT(note->rect.bottom, node(AccessRole::button, "Create")->rect.top);
}

TEST_F(NewJob, AJobsFolderThatCantBeMadeKeepsTheFormWithItsSentence) {
  // Opened while the folder is still there, because the form doesn't open over a folder that can't
  // be reached.
  open("Ruiz", "11-13-2026");
  // The folder went after the form opened: a plain file stands where it
  // would be made.
  os::testing::put_file_making_folders(temp.path() / "plain", "not a folder");
  app.jobs_folder = temp.path() / "plain" / "jobs";
  click("Create");
  ASSERT_TRUE(app.new_job_dialog);
  ASSERT_TRUE(app.new_job_dialog->note);
  EXPECT_NE(app.new_job_dialog->note->find("plain"), std::string::npos)
      << *app.new_job_dialog->note;
  EXPECT_EQ(app.new_job_dialog->note_entry, jobs::no_entry);
  EXPECT_EQ(app.new_job_dialog->focus_entry, jobs::no_entry) << "no entry is to blame";
  EXPECT_EQ(app.new_job_dialog->last_name, "Ruiz");
  EXPECT_EQ(app.screen, Screen::Jobs);
}

TEST_F(NewJob, AJobMadeThatWontOpenDropsTheFormAndSaysSoOnTheJobsScreen) {
  int made = 0;
  // Reports success but leaves a file that can't be read as a job, which splits making from
  // opening. The count shows that Create asked for one job and didn't try again after the failed
  // open.
  app.create_job =
      [&](const fs::path& folder, const store::NewJobEntries&, const job::Job&,
          const std::optional<fs::path>&) -> std::expected<store::NewJobMade, std::string> {
    ++made;
    const fs::path path = folder / "2026-11-13_ruiz.json";
    os::testing::put_file_making_folders(path, "{ not a job");
    return store::NewJobMade{path, std::nullopt};
  };
  create_with("Ruiz", "11-13-2026");
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(app.new_job_dialog) << "a second Create can't make a second job";
  EXPECT_EQ(app.screen, Screen::Jobs);
  ASSERT_TRUE(app.jobs_message);
  // Only the start is spelled out. The reason after it comes from the reader, so the test asks
  // just that there is one.
  const std::string start =
      "Made " + (app.jobs_folder / "2026-11-13_ruiz.json").string() + ", but it won't open. ";
  EXPECT_TRUE(app.jobs_message->starts_with(start)) << *app.jobs_message;
  EXPECT_GT(app.jobs_message->size(), start.size()) << "with the reason";
}

TEST_F(NewJob, ANarrowWindowGivesA420DialogWith336PointFields) {
  // 500 less 72 is 428, which the upper limit cuts to 420, so this is the narrow window that still
  // gets the full dialog.
  width = 500;
  open();
  for (const std::string_view row : {"Last name", "Date"}) {
    ASSERT_NE(field(row), nullptr);
    EXPECT_FLOAT_EQ(field(row)->rect.width(), 336) << row;
    EXPECT_GE(field(row)->rect.height(), 32) << row;
  }
  const AccessNode* dialog = node(AccessRole::group, "new job");
  ASSERT_NE(dialog, nullptr);
  EXPECT_LE(field("Date")->rect.right, dialog->rect.right - 8) << "inside the dialog's margin";
  const AccessNode* label = node(AccessRole::label, "Last name");
  ASSERT_NE(label, nullptr);
  // The label column is 72 wide with a gap of 12 before the field. Those 84 off 420 leave the 336
  // checked above; off 200 they would leave 116, which is why the field is held at 160 there.
  EXPECT_FLOAT_EQ(field("Last name")->rect.left - label->rect.left, 72 + 12);
  for (const std::string_view b : {"Create", "Cancel"}) {
    ASSERT_NE(node(AccessRole::button, b), nullptr);
    EXPECT_GE(node(AccessRole::button, b)->rect.height(), 32) << b;
  }
  EXPECT_EQ(jobs::new_job_dialog_record(app.theme, 420).field_width, 336);
  EXPECT_EQ(jobs::new_job_dialog_record(app.theme, 200).field_width, 160) << "at least 160";
}

TEST_F(NewJob, EveryButtonAndFieldHasItsHoverHelp) {
  open();
  app.new_job_dialog->photo = photo();
  frame();
  frame();  // centred again at its new height
  // Returns the last tooltip logged, or an empty string when none came up. The node's rect is used
  // before any frame runs, and each call below looks its node up anew.
  const auto hover = [&](const AccessNode* n) {
    ui.move_to((n->rect.left + n->rect.right) / 2, (n->rect.top + n->rect.bottom) / 2);
    // Three frames of 0.3 s pass 0.9 s with the pointer at rest, which is long enough for the help
    // to show. The usual frame time is put back afterwards.
    ui.delta = 0.3f;
    for (int i = 0; i < 3; ++i) frame();
    ui.delta = 1.0f / 60;
    std::string last;
    for (const AccessNode& t : ui.ctx.log) {
      if (t.role == AccessRole::tooltip) last = t.label;
    }
    return last;
  };
  // A no-break space stands before each bracket in the help, so an ordinary space in these
  // expected texts would not match.
  const std::string nb = "\u00a0";
  EXPECT_EQ(hover(node(AccessRole::button, "Create")),
            "Make the job: you draw its rooms" + nb + "(Enter)");
  EXPECT_EQ(hover(node(AccessRole::button, "Cancel")),
            "Close this without making a job" + nb + "(Esc)");
  EXPECT_EQ(hover(node(AccessRole::button, "Remove")),
            "Make the job without it" + nb + "(the file itself stays where it is)");
  EXPECT_EQ(hover(node(AccessRole::label, "sheet.JPG")),
            "A copy of it goes beside the new job as its measure sheet");
  EXPECT_EQ(hover(field("Last name")),
            "Type the customer's last name: the job goes by it, on Jobs and on paper");
  EXPECT_EQ(hover(field("Date")),
            "Type the day it was measured: month, day, year, like 11-13-2026");
}

}  // namespace
}  // namespace plyfold::app::test
