/*
 * Runs the file picker headless, from the request and the answer channel up to whole gestures on
 * its window. The fixture builds a small folder on disk, start_pick puts the picker's state in a
 * slot and hands back the end that waits for the answer, and simulated clicks and keys then work
 * on that slot frame by frame. An empty slot after a gesture means the picker has closed. What it
 * answered is read by polling the waiting end, never from the window.
 */
#include "app/ui/widgets/file_picker.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

namespace fs = std::filesystem;

TEST(PickRequests, TheirTitlesFiltersAndExtensions) {
  EXPECT_EQ(job_file_request(), (PickRequest{"Open a job", "Job file", {"json"}, false}));
  EXPECT_EQ(logo_picture_request(),
            (PickRequest{"Pick a picture", "Logo", {"jpg", "jpeg", "png"}, false}));
  EXPECT_EQ(sheet_picture_request(), (PickRequest{"Choose the measure sheet",
                                                  "Measure sheet (JPG or PNG)",
                                                  {"jpg", "jpeg", "png"},
                                                  false}));
}

// There are two layers of optional: an empty poll means no answer yet, while a poll that holds an
// empty PickResult means the picker ended with nothing picked. Tests check the outer one before
// they read the inner one.
TEST(PendingPick, NotYetThenTheAnswerOnce) {
  PickEnds ends = new_pick();
  EXPECT_FALSE(ends.pending.poll());
  ends.answer.answer(fs::path("/a/job.json"));
  ends.answer.answer(fs::path("/other.json"));  // only the first counts
  const std::optional<PickResult> got = ends.pending.poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, fs::path("/a/job.json"));
}

// Losing the answering end counts as an answer of nothing, so a caller that keeps polling isn't
// left waiting for a picker that has gone.
TEST(PendingPick, APickerTakenAwayAnswersNothing) {
  std::optional<PendingPick> pending;
  {
    PickEnds ends = new_pick();
    // Only the waiting end is moved out. The answering end stays in ends and is destroyed at the
    // closing brace without having answered.
    pending.emplace(std::move(ends.pending));
  }
  const std::optional<PickResult> got = pending->poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, std::nullopt);
}

// Only the last extension counts, so sheet.jpg.txt is a txt. A name needs something before its
// dot: neither a bare jpg nor .png has an extension here. An empty filter lets every name through.
TEST(PassesFilter, ExtensionsInAnyCase) {
  const std::vector<std::string> pictures{"jpg", "jpeg", "png"};
  EXPECT_TRUE(passes_filter("sheet.JPG", pictures));
  EXPECT_TRUE(passes_filter("a.b.jpeg", pictures));
  EXPECT_FALSE(passes_filter("sheet.jpg.txt", pictures));
  EXPECT_FALSE(passes_filter("jpg", pictures));
  EXPECT_FALSE(passes_filter(".png", pictures));
  EXPECT_TRUE(passes_filter("anything", {}));
}

// A folder to pick from, with the picker over it, headless.
class Picker : public ::testing::Test {
 protected:
  Picker() {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("plyfold-picker-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left the same folder behind, and its files would show up
    // in the listings compared below.
    fs::remove_all(root);
    fs::create_directories(root / "Bathrooms");
    // Lower case on purpose: in byte order "attic" would come after "Bathrooms", so the expected
    // listing shows that the sort ignores case.
    fs::create_directories(root / "attic");
    // Two names pass the picture filter, one of them in capitals. The others must stay out of a
    // picture listing: two have other extensions and one is hidden, though it ends in .png.
    for (const char* name : {"x.JPG", "y.png", "notes.txt", ".hidden.png", "job.json"}) {
      std::ofstream(root / name) << "x";
    }
    ::mkfifo((root / "sheet.jpg").c_str(), 0600);
    // Each place points at the test's own folder, so nothing depends on the home folder of whoever
    // runs the tests.
    places.home = root;
    places.jobs = root;
    places.pictures = root;
    places.documents = root;
    ui.own_window = false;
  }
  ~Picker() override { fs::remove_all(root); }

  // The slot must be empty here, as start_pick gives nothing while a picker is open. A failed
  // ASSERT ends only this helper, and the calling test runs on.
  void start(PickRequest request = sheet_picture_request()) {
    pending = start_pick(slot, std::move(request), places, root);
    ASSERT_TRUE(pending);
    // The modal finds its size and place over its first frames.
    for (int i = 0; i < 4; ++i) frame();
  }
  // The window gets the slot itself and empties it when the picker closes, so look at the slot
  // again after each gesture before reading through it.
  void frame() {
    ui.frame([&](FrameContext& ctx) {
      file_picker_window(ctx, ui.look, ui.theme(), ui.colors(), slot);
    });
  }
  std::vector<std::string> listed() const {
    std::vector<std::string> out;
    for (const PickerEntry& e : slot->listing) out.push_back(e.name);
    return out;
  }
  // A missing node fails the test but gives an empty Rect, so the test goes on without reading
  // through a null pointer.
  Rect node(AccessRole role, std::string_view label) const {
    const AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : Rect{};
  }
  void click(const Rect& r) {
    ui.click(r, [&](FrameContext& ctx) {
      file_picker_window(ctx, ui.look, ui.theme(), ui.colors(), slot);
    });
  }
  void key(Key k, Mods m = no_mods) {
    ui.key(k, m, [&](FrameContext& ctx) {
      file_picker_window(ctx, ui.look, ui.theme(), ui.colors(), slot);
    });
  }
  // The click gives the field the focus, Ctrl+A selects what it holds so that the typing replaces
  // it, and Enter submits the path.
  void type_path(const std::string& text) {
    click(node(AccessRole::text_field, "Type a path"));
    key(Key::a, ctrl_mod);
    ui.type(text, [&](FrameContext& ctx) {
      file_picker_window(ctx, ui.look, ui.theme(), ui.colors(), slot);
    });
    key(Key::enter);
  }

  fs::path root;
  PickerPlaces places;
  test::UiHarness ui;
  std::optional<FilePickerState> slot;
  std::optional<PendingPick> pending;
};

TEST_F(Picker, FoldersFirstThenMatchingFilesAndOnePickerAtATime) {
  start();
  // notes.txt, job.json and .hidden.png are left out. sheet.jpg is a FIFO, yet it is listed, as
  // the listing goes by name.
  EXPECT_EQ(listed(),
            (std::vector<std::string>{"attic", "Bathrooms", "sheet.jpg", "x.JPG", "y.png"}));
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Choose the measure sheet"), nullptr);
  EXPECT_FALSE(start_pick(slot, job_file_request(), places, root));  // no second picker
  // The refused second pick leaves the first one open and still without an answer.
  EXPECT_FALSE(pending->poll());
}

TEST_F(Picker, EnterOnATypedFolderEntersItOnAFilePicksIt) {
  start();
  type_path((root / "Bathrooms").string());
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->folder, root / "Bathrooms");
  EXPECT_FALSE(pending->poll());
  // A relative path starts from the folder shown: from Bathrooms, ../y.png leads to y.png in the
  // root. Paths compare by their text, so the answer must come back with the .. already worked
  // out.
  type_path("../y.png");
  EXPECT_FALSE(slot);
  const std::optional<PickResult> got = pending->poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, root / "y.png");
}

// A FIFO can carry a picture's name, and opening one for reading can block until something writes
// to it. So its kind is checked on Choose: the picker stays open with a note and answers nothing.
TEST_F(Picker, AFifoIsListedButNeverAnswered) {
  start();
  click(node(AccessRole::button, "sheet.jpg"));
  click(node(AccessRole::button, "Choose"));
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->note, std::string(picker_words.not_a_file));
  EXPECT_FALSE(pending->poll());
}

TEST_F(Picker, ANameThatIsNotTextIsAnsweredAsItsOwnBytes) {
  // The byte FF can't occur in UTF-8. The row shows U+FFFD in its place, but the answer must keep
  // the real byte, or the file couldn't be opened again.
  const std::string name = "\xFFphoto.png";
  // Written before start, so that the first listing already holds it.
  std::ofstream(root / name) << "picture";
  start();
  const Rect row = node(AccessRole::button, "\uFFFDphoto.png");
  click(row);
  click(row);  // a double-click chooses it
  EXPECT_FALSE(slot);
  const std::optional<PickResult> got = pending->poll();
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->filename().native(), name);
  std::ifstream in(**got);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "picture");
}

TEST_F(Picker, ADoubleClickEntersAFolder) {
  start();
  // The row's label ends in a slash to mark a folder, while the entry's name in the listing has
  // none.
  const Rect row = node(AccessRole::button, "Bathrooms/");
  click(row);
  click(row);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->folder, root / "Bathrooms");
  EXPECT_TRUE(slot->listing.empty());
  frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::button, "Up"), nullptr);
}

// An empty folder says whether there is anything to choose: in a folder
// pick the folder itself can be chosen.
TEST_F(Picker, AnEmptyFolderSaysWhatCanBeChosen) {
  struct Case {
    std::string_view name;
    PickRequest request;
    std::string_view want;
  };
  const Case cases[] = {
      {"a file pick", sheet_picture_request(), "Nothing here to choose."},
      {"a folder pick", folder_request("Choose the jobs folder"),
       "This folder has no folders in it: Use this folder chooses it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves its picker open, and start_pick would refuse a second one.
    slot.reset();
    start(c.request);
    // Goes straight to the empty folder, without a click or a typed path.
    show_picker_folder(*slot, root / "Bathrooms");
    frame();
    ASSERT_TRUE(slot->listing.empty());
    EXPECT_NE(ui.ctx.find_node(AccessRole::label, c.want), nullptr) << c.want;
  }
}

// A folder holding only a picture, then a typed path to nothing: the list
// says nothing is there and no longer what the folder before held, and
// Use this folder is greyed with its reason until the path is changed.
TEST_F(Picker, ATypedPathToNothingSaysSoInTheListAndGreysUseThisFolder) {
  const std::string_view nothing_to_use =
      "There's nothing at the path typed: type a path that's there.";
  fs::create_directories(root / "photos");
  // A folder pick doesn't list files, so this folder counts as having nothing to list although it
  // holds a picture.
  std::ofstream(root / "photos" / "sheet.JPG") << "x";
  start(folder_request("Choose the jobs folder"));
  show_picker_folder(*slot, root / "photos");
  frame();
  ASSERT_NE(ui.ctx.find_node(AccessRole::label, picker_words.no_folders), nullptr);

  type_path((root / "no such folder").string());
  frame();
  ASSERT_TRUE(slot);
  EXPECT_EQ(ui.ctx.find_node(AccessRole::label, picker_words.no_folders), nullptr)
      << "nothing of the last folder";
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, picker_words.not_there), nullptr);
  const AccessNode* use = ui.ctx.find_node(AccessRole::button, "Use this folder");
  ASSERT_NE(use, nullptr);
  EXPECT_TRUE(use->state.disabled);
  ui.move_to((use->rect.left + use->rect.right) / 2, (use->rect.top + use->rect.bottom) / 2);
  for (int i = 0; i < 90; ++i) frame();  // long enough for its hover help
  EXPECT_NE(ui.ctx.find_node(AccessRole::tooltip, nothing_to_use), nullptr);
  click(use->rect);
  EXPECT_TRUE(slot) << "nothing chosen";
  EXPECT_FALSE(pending->poll());

  // A path that exists lifts both effects of the bad one: the message goes from the list and the
  // button can be used again.
  type_path((root / "attic").string());
  frame();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->folder, root / "attic");
  EXPECT_EQ(ui.ctx.find_node(AccessRole::label, picker_words.not_there), nullptr);
  EXPECT_FALSE(ui.ctx.find_node(AccessRole::button, "Use this folder")->state.disabled);
}

TEST_F(Picker, AFolderThatDoesNotAnswerKeepsTheLastListing) {
  start();
  const std::vector<std::string> before = listed();
  slot->wait = std::chrono::milliseconds(50);
  // The reader takes 400 ms against a wait of 50 ms and has no listing to give in the end. It
  // captures nothing, so it touches nothing of the fixture however long it runs.
  slot->read_folder = [](const fs::path&, const PickRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return std::optional<std::vector<PickerEntry>>();
  };
  show_picker_folder(*slot, root / "attic");
  // The folder is marked unreadable, but the entries listed before stay and the picker stays open,
  // so another folder can still be picked.
  EXPECT_TRUE(slot->unreadable);
  EXPECT_EQ(listed(), before);
  frame();
  EXPECT_TRUE(slot);
}

TEST_F(Picker, EscapeAnswersNothing) {
  start();
  key(Key::escape);
  EXPECT_FALSE(slot);
  const std::optional<PickResult> got = pending->poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, std::nullopt);
  // A new pick can start at once.
  EXPECT_TRUE(start_pick(slot, job_file_request(), places, root));
}

// Only folders are listed, and the answer is the folder being shown, here the root, with no row
// clicked first.
TEST_F(Picker, AFolderPickAnswersTheFolderShown) {
  start(folder_request("Pick a folder"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"attic", "Bathrooms"}));
  click(node(AccessRole::button, "Use this folder"));
  const std::optional<PickResult> got = pending->poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, root);
}

}  // namespace
}  // namespace plyfold::app::ui
