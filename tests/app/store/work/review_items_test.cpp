// The open job's review items over the editing tests' job (a section of
// three rooms with a flight, and two drawn rooms), solved by the real
// solver; the plan's own lists are filled in by hand where a case needs
// what the fixture's plan does not hold.
#include "app/store/work/review_items.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <thread>
#include <vector>

#include "job/checks/problems.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::store {
namespace {

using plan::editor_fixtures::open_editor;
using plan::editor_fixtures::open_job;

// Builds a real editor from the fixture job, has review_items_from_plan turn it into a list, and
// compares the items' words, rooms and flags. A case gets its input in one of two ways: the job is
// changed before open_editor solves it, or the plan is changed afterwards and, not being solved
// again, keeps the hand-made entries as set. Laid rooms go in as a separate optional argument. The
// helpers that mark items as looked at, and split looked from open, are also tested on plain
// lists.
std::vector<std::string> words_of(const std::vector<ReviewItem>& items) {
  std::vector<std::string> words;
  for (const ReviewItem& item : items) words.push_back(item.words);
  return words;
}

// Points into the given vector, so the pointer is good only while that vector lives unchanged. Of
// two items with the same words the first is returned.
const ReviewItem* item_saying(const std::vector<ReviewItem>& items, std::string_view words) {
  for (const ReviewItem& item : items) {
    if (item.words == words) return &item;
  }
  return nullptr;
}

plan::PlanMark mark_labelled(std::string value, std::string label,
                             std::optional<std::size_t> room = std::nullopt) {
  plan::PlanMark mark;
  mark.value = std::move(value);
  mark.label = std::move(label);
  mark.room_index = room;
  return mark;
}

// A carpet layout with one product and an entry per room given.
job::Layout carpet_layout(std::vector<job::RoomLayout> rooms = {}) {
  job::Layout layout;
  job::Product carpet;
  carpet.name = "Berber";
  layout.products.push_back(carpet);
  layout.rooms = std::move(rooms);
  return layout;
}

job::RoomLayout entry_of(std::string room, bool no_product, std::optional<bool> carpet = {}) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  if (no_product) entry.no_product = true;
  entry.carpet = carpet;
  return entry;
}

TEST(ReviewItems, TheFixtureJobNeedsNothing) {
  EXPECT_EQ(words_of(review_items_from_plan(open_editor(), std::nullopt)),
            std::vector<std::string>{});
}

// Feeds several sources at once to pin the order between them: the tile mention, the estimate, the
// job's notes, the skipped position, the merge result, then the drawn rooms' problems.
TEST(ReviewItems, EachStepsWordsAndTheirOrder) {
  job::Job job = open_job();
  // Leading space does not hide an UNKNOWN, and it is kept in the item's words. The lower-case
  // note gives no item, and UNKNOWNS counts although the word runs on.
  job.notes = std::vector<std::string>{" UNKNOWN: gate code", "unknown: the dog", "UNKNOWNS"};
  job.sections[0].rooms[1].floor = std::vector<std::string>{"9x9 tile under the rug"};
  job.sections[0].rooms[1].named = "Dining";  // the plan's name, as the mention has it
  plan::PlanEditor editor = open_editor(std::move(job));
  plan::PlanGroup& first = editor.plan.groups.front();
  first.marks.push_back(mark_labelled("ISH", "ISH"));  // three bytes: no estimate
  first.marks.push_back(mark_labelled("12'6 ISH", "12'6 ISH"));
  editor.plan.plan_problems.push_back(job::problem::LockedMissing{"Porch"});
  const plan::MergeProblem merge{plan::MergeProblemKind::PartsDontTouch, "", "M1"};
  editor.plan.merge_results.push_back(merge);
  const job::JobProblem outside = job::problem::BoxStartNotDrawn{"Den", 2, false};
  const job::JobProblem twice = job::problem::LockedTwice{"Den"};
  // Both problems sit in the same list, but only LockedTwice is led by "Left off the plan: "; the
  // other is shown with its own text alone.
  editor.plan.drawn_problems = {twice, outside};

  const std::vector<ReviewItem> items = review_items_from_plan(editor, std::nullopt);
  const std::vector<std::string> expected = {
      "9x9 tile (asbestos) noted on the job: Dining. It prints in a band on the work order's "
      "page 1.",
      "12'6 from start A is an estimate (ISH). Check it on site.",
      " UNKNOWN: gate code",
      "UNKNOWNS",
      "Saved position skipped: Porch is locked but isn't in the job.",
      "Drawn as its parts: " + plan::merge::merge_problem_text(merge),
      "Left off the plan: Den is locked twice.",
      job::job_problem_text(outside),
  };
  EXPECT_EQ(words_of(items), expected);
  EXPECT_EQ(items[0].room, "DS1");
  EXPECT_EQ(items[1].room, first.rooms.front().id);  // a mark of no room: the group's first
  for (std::size_t i = 2; i < items.size(); ++i) EXPECT_EQ(items[i].room, std::nullopt) << i;
  for (const ReviewItem& item : items) {
    EXPECT_FALSE(item.looked || item.needs_product || item.about_layout) << item.words;
  }
}

TEST(ReviewItems, AnEstimatePointsAtTheRoomItsMarkNames) {
  plan::PlanEditor editor = open_editor();
  plan::PlanGroup& group = editor.plan.groups.front();
  ASSERT_FALSE(group.rooms.empty());
  group.marks.push_back(mark_labelled("3'0 ISH", "3'0 ISH", 0));
  // ISH stands only in the label here, and that is enough to make an estimate; the value supplies
  // the 4'0 that is shown. Index 7 has to be checked against the room count before it is used.
  group.marks.push_back(mark_labelled("4'0", "4'0 ISH", 7));  // past the rooms: the first
  const std::vector<ReviewItem> items = review_items_from_plan(editor, std::nullopt);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].words,
            "3'0 from start " + group.source_id + " is an estimate (ISH). Check it on site.");
  EXPECT_EQ(items[1].words,
            "4'0 from start " + group.source_id + " is an estimate (ISH). Check it on site.");
  EXPECT_EQ(items[0].room, group.rooms[0].id);
  EXPECT_EQ(items[1].room, group.rooms[0].id);
}

// A room with no entry in the layout counts as being on the first product, so with a product in
// place it is the entries marked no_product that give items.
struct NoProductCase {
  const char* what;
  std::optional<job::Layout> layout;
  std::vector<std::string> rooms;  // the items' rooms, in order
};

TEST(ReviewItems, RoomsWithoutAProduct) {
  const std::vector<NoProductCase> cases = {
      {"no layout", std::nullopt, {}},
      {"a layout with no products", job::Layout{}, {}},
      {"every room on the first product", carpet_layout(), {}},
      {"Den and the flight marked",
       carpet_layout({entry_of("D1", true), entry_of("ST1", true)}),
       {"ST1", "D1"}},  // the flight's group comes before the drawn rooms
  };
  for (const NoProductCase& c : cases) {
    job::Job job = open_job();
    job.layout = c.layout;
    const std::vector<ReviewItem> items = review_items_from_plan(open_editor(job), std::nullopt);
    std::vector<std::string> rooms;
    for (const ReviewItem& item : items) {
      EXPECT_TRUE(item.needs_product) << c.what;
      rooms.push_back(item.room.value_or("?"));
    }
    EXPECT_EQ(rooms, c.rooms) << c.what;
  }
  job::Job job = open_job();
  job.layout = carpet_layout({entry_of("D1", true)});
  const std::vector<ReviewItem> den = review_items_from_plan(open_editor(job), std::nullopt);
  ASSERT_EQ(den.size(), 1u);
  EXPECT_EQ(den[0].words, "No product yet: Den. Click the room, then its Product line.");
}

// The flight takes the den's id, so the single D1 entry fits both the flight and the drawn room.
// The shared id must be reported once, not once for each thing that bears it.
TEST(ReviewItems, ARoomAndAFlightOfOneIdGiveOneItem) {
  job::Job job = open_job();
  job.sections[0].flights->front().id = "D1";
  job.layout = carpet_layout({entry_of("D1", true)});
  std::vector<ReviewItem> items = review_items_from_plan(open_editor(job), std::nullopt);
  std::erase_if(items, [](const ReviewItem& item) { return !item.needs_product; });
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].room, "D1");
}

layout::LaidRoom laid_den() {
  layout::LaidRoom den;
  den.id = "D1";
  den.name = "Den";
  layout::RoomNote note;
  note.text = "seam in the doorway to Study";
  den.notes.push_back(note);
  return den;
}

TEST(ReviewItems, LaidRoomNotesOnlyWhileTheCarpetIsOn) {
  const std::vector<layout::LaidRoom> laid = {laid_den()};
  const std::span<const layout::LaidRoom> rooms(laid);

  const std::vector<ReviewItem> on = review_items_from_plan(open_editor(), rooms);
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(on[0].words, "Den: seam in the doorway to Study");
  EXPECT_EQ(on[0].room, "D1");
  EXPECT_TRUE(on[0].about_layout);

  job::Job job = open_job();
  job.layout = job::Layout{};
  job.layout->carpet = false;
  const plan::PlanEditor off = open_editor(job);
  // Confirms that the setting reached the plan. Without this the empty list below could have some
  // other cause, since both halves pass the same laid rooms.
  ASSERT_FALSE(off.plan.carpet_on);
  EXPECT_TRUE(review_items_from_plan(off, rooms).empty());
}

TEST(ReviewItems, DoorsOnOpenFloorNameBothRooms) {
  plan::PlanEditor editor = open_editor();
  plan::PlanRoom& room = editor.plan.groups.front().rooms.front();
  ASSERT_FALSE(room.doors.empty());
  // Set on the solved plan; the item then takes its words from the room that holds the door and
  // the name stored here.
  room.doors.front().touching_room = "Hall";
  const std::vector<ReviewItem> items = review_items_from_plan(editor, std::nullopt);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].words, room.name +
                                " has a door on open floor: no wall between it and Hall. Open "
                                "floor needs no door.");
  EXPECT_EQ(items[0].room, room.id);
}

// Two 10-foot rooms a 4-inch wall apart, west and east (y growing
// downwards), each with a doorway on that wall, two feet apart.
plan::PlanRoom room_with_doorway(std::string id, std::string name, units::Length left,
                                 units::Length door_x, units::Length y0, std::int64_t nx) {
  plan::PlanRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  // Lengths count 192 to the foot and 16 to the inch, so 1920 is a ten-foot side.
  room.outline = {{left, 0}, {left + 1920, 0}, {left + 1920, 1920}, {left, 1920}};
  plan::PlanDoor door;
  door.span = plan::PointPair{{door_x, y0}, {door_x, y0 + 576}};
  door.centre = geom::PlanPoint{door_x, y0 + 288};
  // The sign of nx turns the normal into the door's own room: -1024 for Hall, west of the wall,
  // and 1024 for Den, east of it.
  door.normal = {nx, 0};
  room.doors = {door};
  return room;
}

TEST(ReviewItems, TwoDoorwaysOnOneWall) {
  plan::PlanEditor editor = open_editor();
  // 64 is four inches, just the gap between Hall's east side at 1920 and Den's west side at 1984,
  // so the two doors lie on the two faces of one wall.
  editor.plan.wall_thickness = 64;
  // Leaves exactly two groups, whose rooms and marks are then replaced, so nothing of the
  // fixture's adds an item. With one room in each, the check has to look across groups.
  editor.plan.groups.resize(2);
  editor.plan.groups[0].marks.clear();
  editor.plan.groups[1].marks.clear();
  editor.plan.groups[0].rooms = {room_with_doorway("hall", "Hall", 0, 1920, 192, -1024)};
  // Hall's doorway runs from 192 to 768 and Den's from 1152 to 1728. They do not overlap, 384 or
  // two feet lies between them, and they are still reported as a pair.
  editor.plan.groups[1].rooms = {room_with_doorway("den", "Den", 1984, 1984, 1152, 1024)};
  const std::vector<ReviewItem> items = review_items_from_plan(editor, std::nullopt);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].words, "Hall and Den: two doorways on one wall. Same one?");
  EXPECT_EQ(items[0].room, "hall");
  EXPECT_EQ(items[0].hint, "Drag one onto the other.");
  const std::vector<std::pair<std::string, std::uint64_t>> spots = {{"hall", 0}, {"den", 0}};
  EXPECT_EQ(items[0].spots, spots);
}

TEST(ReviewItems, LookedFlagsFollowTheWords) {
  job::Job job = open_job();
  job.notes = std::vector<std::string>{"UNKNOWN: gate code", "UNKNOWN: dog"};
  job.looked = std::vector<std::string>{"UNKNOWN: gate code"};
  const std::vector<ReviewItem> items = review_items_from_plan(open_editor(job), std::nullopt);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].looked);
  EXPECT_FALSE(items[1].looked);
  EXPECT_EQ(words_of(keep_open_review_items(items)), std::vector<std::string>{"UNKNOWN: dog"});

  // One character changed: the item is new again.
  job.notes = std::vector<std::string>{"UNKNOWN: gate code!"};
  // job.looked still holds the old text, so the added "!" alone breaks the match: words are
  // compared in full, not by how they begin.
  const std::vector<ReviewItem> changed = review_items_from_plan(open_editor(job), std::nullopt);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_FALSE(changed[0].looked);
}

TEST(ReviewItems, LookedAndOpenSplitTheListInOrder) {
  EXPECT_TRUE(looked_review_items({}).empty());
  std::vector<ReviewItem> items(5);
  for (std::size_t i = 0; i < items.size(); ++i) items[i].words = "item " + std::to_string(i);
  EXPECT_TRUE(looked_review_items(items).empty());
  items[1].looked = true;
  items[4].looked = true;
  EXPECT_EQ(words_of(looked_review_items(items)), (std::vector<std::string>{"item 1", "item 4"}));
  EXPECT_EQ(words_of(keep_open_review_items(items)),
            (std::vector<std::string>{"item 0", "item 2", "item 3"}));
  // The result is the list's own storage.
  std::vector<ReviewItem> owned = items;
  // Taken before the move, since owned's contents cannot be relied on afterwards. Equal pointers
  // mean the items were filtered in place, with no second buffer.
  const ReviewItem* storage = owned.data();
  EXPECT_EQ(looked_review_items(std::move(owned)).data(), storage);
}

struct ReaderCase {
  std::vector<std::string> looked;
  std::uint64_t count;
  bool looked_at;
};

// Reader items are matched by number: 5 is covered by the looked 5, while 6 is more than both 5
// and 3 and stays open. With no looked texts even a count of 0 is open.
TEST(ReviewItems, ReaderItemsStayLookedWhileTheirCountDoesNotGrow) {
  const std::vector<ReaderCase> cases = {
      {{"The reader found 5 numbers on the photo", "3 numbers on the photo"}, 5, true},
      {{"The reader found 5 numbers on the photo", "3 numbers on the photo"}, 6, false},
      {{"1 number on the photo"}, 1, true},
      {{"1 number on the photo"}, 2, false},
      {{"five numbers on the photo"}, 1, false},  // a count in letters is no reader note
      {{}, 0, false},
  };
  for (const ReaderCase& c : cases) {
    ReviewItem item;
    // Ends in "here", unlike the looked texts, so a match by words cannot be what sets the flag.
    item.words = "The reader found " + std::to_string(c.count) + " numbers here";
    item.reader_count = c.count;
    std::vector<ReviewItem> items = {item};
    mark_looked_review_items(items, c.looked);
    EXPECT_EQ(items[0].looked, c.looked_at) << c.count << " over " << c.looked.size();
  }
}

TEST(ReviewItems, OneUnknownNoteAndARoomWithoutAProduct) {
  job::Job job = open_job();
  job.notes = std::vector<std::string>{"UNKNOWN: which carpet in the den"};
  job.layout = carpet_layout({entry_of("D1", true)});
  const std::vector<ReviewItem> open =
      keep_open_review_items(review_items_from_plan(open_editor(job), std::nullopt));
  ASSERT_EQ(open.size(), 2u);
  EXPECT_TRUE(open[0].needs_product);
  EXPECT_FALSE(open[1].needs_product);
  ASSERT_NE(item_saying(open, "UNKNOWN: which carpet in the den"), nullptr);
}

TEST(ReviewItemsThreads, FourThreadsOverCopiesOfOneEditorAgree) {
  job::Job job = open_job();
  job.notes = std::vector<std::string>{"UNKNOWN: gate code"};
  job.layout = carpet_layout({entry_of("D1", true)});
  job.sections[0].rooms[1].floor = std::vector<std::string>{"9x9 tile"};
  const plan::PlanEditor editor = open_editor(job);
  const std::vector<layout::LaidRoom> laid = {laid_den()};
  const std::vector<ReviewItem> alone = review_items_from_plan(editor, laid);
  ASSERT_GE(alone.size(), 4u);

  // Sized before a thread starts and not grown later, so the references taken in the loop stay
  // good and each thread writes to its own slot.
  std::vector<std::vector<ReviewItem>> got(4);
  std::vector<std::thread> threads;
  for (std::vector<ReviewItem>& out : got) {
    // The editor is copied here, on the main thread, so each thread works on its own; laid is
    // shared and only read.
    threads.emplace_back([&out, copy = editor, &laid] {
      for (int i = 0; i < 20; ++i) out = review_items_from_plan(copy, laid);
    });
  }
  // The results may be read only once their writers are done, so joining comes before the
  // comparison.
  for (std::thread& t : threads) t.join();
  for (const std::vector<ReviewItem>& out : got) EXPECT_EQ(out, alone);
}

}  // namespace
}  // namespace plyfold::app::store
