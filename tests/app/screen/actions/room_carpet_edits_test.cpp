// A room's seam shift and fill cuts stored from the plan's drags, on the
// editing fixture job with a carpet layout applied that lays the Den.

#include "app/screen/actions/room_carpet_edits.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screen/session/den_carpet.hpp"
#include "job/derived/room_product.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::screen {
namespace {

using plan::editor_fixtures::After;
using plan::editor_fixtures::after_of;
using units::Length;

// The layout is stamped with the change count of the editor it goes with, so the editor has to be
// set before that line reads it. A given entry becomes the sole room entry of a fresh layout;
// without one the fixture job keeps its own.
JobScreen fixture_screen(std::optional<job::RoomLayout> den_entry = std::nullopt) {
  job::Job job = plan::editor_fixtures::open_job();
  if (den_entry) {
    job.layout.emplace();
    job.layout->rooms = {*den_entry};
  }
  JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(std::move(job));
  screen.applied_layout = AppliedLayout{screen.editor->change_count, den_carpet_layout()};
  return screen;
}

// Starts from a new entry for D1, the Den's id, so the fields not passed in keep the defaults of
// new_room_layout. The tests compare whole entries, so an edit that touches some other field fails
// them too.
job::RoomLayout entry_of(std::optional<std::string> shift, std::optional<job::Axis> lay,
                         std::vector<job::FillEdit> fills = {}) {
  job::RoomLayout entry = job::new_room_layout("D1");
  entry.shift = std::move(shift);
  entry.lay = lay;
  entry.fills = std::move(fills);
  return entry;
}

// A job with no layout and a layout with no entry for the Den both give nullopt, so a test can
// expect "no entry" without caring which it is. The entry is copied out and stays good when the
// job changes later.
std::optional<job::RoomLayout> den_entry_now(const JobScreen& screen) {
  const std::optional<job::Layout>& layout = screen.editor->job.layout;
  if (!layout) return std::nullopt;
  const job::RoomLayout* entry = job::find_room_layout(layout->rooms, "D1");
  return entry ? std::optional(*entry) : std::nullopt;
}

// The edit is one undo step under the label, the redo list kept empty and
// the change count one up; the Den's entry then reads `want`, and undo
// gives the job back.
void expect_den_edit(JobScreen& screen, std::string_view label,
                     const std::optional<job::RoomLayout>& want,
                     const std::function<void()>& edit) {
  // Both snapshots are taken before the edit runs. The job is copied whole, so the last check also
  // catches an undo that brings back the Den's entry but loses something else.
  const job::Job before = screen.editor->job;
  const After was = after_of(*screen.editor);
  edit();
  EXPECT_EQ(den_entry_now(screen), want);
  EXPECT_EQ(after_of(*screen.editor),
            (After{was.undo_steps + 1, std::string(label), 0, was.change_count + 1}));
  ASSERT_TRUE(plan::undo_edit(*screen.editor));
  EXPECT_EQ(screen.editor->job, before);
}

using Offsets = std::vector<std::pair<std::string, Length>>;

// One drag and what it should leave. The offsets are the screen's own record of where the layout
// had the seams, kept beside the job and not in it. Lengths count sixteen to the inch, so 64 is 4
// inches, stored as 0'4. `lay` is 0 for Axis::x and 1 for Axis::y.
struct ShiftCase {
  const char* name;
  std::optional<job::RoomLayout> before;  // the Den's entry before the drag
  Offsets offsets_before;
  Length old_shift;
  bool from_layout;
  Length new_shift;
  std::uint8_t lay;
  std::optional<job::RoomLayout> after;
  Offsets offsets_after;
};

TEST(SetRoomSeamShift, Table) {
  const std::optional<job::RoomLayout> none;
  // When the old shift came from the layout it is remembered, replacing an earlier offset for that
  // room: D1 5, L1 7 becomes L1 7, D1 80. A drag from the layout's 16 to 0 stores 0'0, because an
  // unset shift would fall back to the layout's offset; a typed shift taken to 0 is unset instead.
  // The lay passed in fills an unset lay but doesn't replace a stored one, so Axis::x survives a
  // lay of 1.
  const ShiftCase cases[] = {
      {"the layout's offset moved: remembered, shift and lay stored",
       none,
       {},
       80,
       true,
       64,
       1,
       entry_of("0'4", job::Axis::y),
       {{"D1", 80}}},
      {"one entry a room, the newest last",
       none,
       {{"D1", 5}, {"L1", 7}},
       80,
       true,
       64,
       1,
       entry_of("0'4", job::Axis::y),
       {{"L1", 7}, {"D1", 80}}},
      {"the layout's offset dragged to 0 keeps 0",
       none,
       {},
       16,
       true,
       0,
       0,
       entry_of("0'0", job::Axis::x),
       {{"D1", 16}}},
      {"a typed shift taken to 0 is unset, the lay kept",
       entry_of("0'1", job::Axis::x),
       {},
       16,
       false,
       0,
       1,
       entry_of(std::nullopt, job::Axis::x),
       {}},
      {"a shift of 0 moved below it stays negative",
       entry_of("0'0", job::Axis::y),
       {},
       0,
       false,
       -16,
       1,
       entry_of("-0'1", job::Axis::y),
       {}},
      {"the layout's 0 left at 0 sets only the lay",
       none,
       {},
       0,
       true,
       0,
       1,
       entry_of(std::nullopt, job::Axis::y),
       {{"D1", 0}}},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = fixture_screen(c.before);
    screen.layout_seam_offsets = c.offsets_before;
    expect_den_edit(screen, "move seams in Den", c.after, [&] {
      set_room_seam_shift(screen, "D1", c.old_shift, c.from_layout, c.new_shift, c.lay,
                          "move seams in");
      // Checked inside the edit, before expect_den_edit undoes it, so the offsets are seen as the
      // drag left them.
      EXPECT_EQ(screen.layout_seam_offsets, c.offsets_after);
    });
  }
}

// The offset lives on the screen and needs no job, so it is stored even with no editor to edit.
// The second call has `from_layout` false: its old shift of 32 isn't the layout's and must not
// overwrite the 80.
TEST(SetRoomSeamShift, WithoutAnEditorOnlyTheOffsetIsRemembered) {
  JobScreen screen;
  set_room_seam_shift(screen, "D1", 80, true, 64, 1, "move seams in");
  EXPECT_EQ(screen.layout_seam_offsets, (Offsets{{"D1", 80}}));
  EXPECT_FALSE(screen.editor);
  set_room_seam_shift(screen, "D1", 32, false, 64, 1, "move seams in");
  EXPECT_EQ(screen.layout_seam_offsets, (Offsets{{"D1", 80}}));
}

// The entry already reads 0'4, which is 64, and has its lay, so nothing would change. The whole
// After is compared because such a call must leave the change count alone as well as the undo
// list.
TEST(SetRoomSeamShift, TheSameShiftAgainRecordsNoStep) {
  JobScreen screen = fixture_screen(entry_of("0'4", job::Axis::y));
  const After was = after_of(*screen.editor);
  set_room_seam_shift(screen, "D1", 64, false, 64, 1, "move seams in");
  EXPECT_EQ(after_of(*screen.editor), was);
}

struct StateCase {
  const char* name;
  std::optional<job::RoomLayout> entry;
  bool laid;  // the applied layout lays the Den
  // Pairs the shift with a flag that is true when the layout supplied it, and false when it is the
  // job's typed shift or there is neither.
  RoomSeamState want;
};

TEST(RoomSeamState, Table) {
  // 0'2 is 2 x 16 = 32. The text 0'1 1/2 would be 24 but reads 0, and its flag stays false: a
  // shift in the entry, whole inches or not, keeps the layout's 80 from being used.
  const StateCase cases[] = {
      {"a typed shift wins over the layout", entry_of("0'2", std::nullopt), true, {32, false}},
      {"a shift that is no whole inch reads 0, still the job's",
       entry_of("0'1 1/2", std::nullopt),
       true,
       {0, false}},
      {"no shift: where the layout put the seams",
       entry_of(std::nullopt, job::Axis::y),
       true,
       {80, true}},
      {"no entry: where the layout put the seams", std::nullopt, true, {80, true}},
      {"neither: the typed shift", std::nullopt, false, {0, false}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = fixture_screen(c.entry);
    if (!c.laid) screen.applied_layout.layout.reset();
    EXPECT_EQ(room_seam_state(screen, "D1"), c.want);
  }
}

// In the table above the offset of 80 comes back as it is, so the roll is narrowed here until the
// offset passes the usable width. What is left is the remainder, 80 - 64, since seams a full width
// along fall in the same places.
TEST(RoomSeamState, TheLayoutsOffsetIsTakenOnItsUsableWidth) {
  JobScreen screen = fixture_screen();
  // 80 across a usable width of 64 (a 5" roll less 1" of trim) is 16.
  screen.applied_layout.layout->rules.roll = 80;
  screen.applied_layout.layout->rules.settings.trim = 16;
  EXPECT_EQ(room_seam_state(screen, "D1"), (RoomSeamState{16, true}));
}

// The cuts are given as stored text, such as 4'0, unlike the lengths passed to
// set_room_fill_pieces.
job::FillEdit fill_of(std::uint64_t piece, std::uint64_t count, std::vector<std::string> at) {
  return job::FillEdit{piece, count, std::move(at)};
}

// `at` holds the cuts as lengths and `after` holds them as text: 544 / 16 is 34 inches, stored as
// 2'10, and 640 / 16 is 40 inches, stored as 3'4. An empty `at` is allowed with a count of 3 and
// stores an empty list.
struct FillCase {
  const char* name;
  std::optional<job::RoomLayout> before;
  bool laid;
  std::uint64_t piece, count;
  std::vector<Length> at;
  std::optional<job::RoomLayout> after;
};

TEST(SetRoomFillPieces, Table) {
  // The first row starts with pieces 3 and 2 out of order; piece 2's old edit goes, its 4'0 cut
  // included, and the list comes back as 2, 3. The second has two edits for piece 5 that must not
  // swap when piece 1 goes in front, so the sort has to be stable. Both keep their stored Axis::x
  // although the layout lays the Den along Axis::y, which the third row, with no lay stored,
  // takes.
  const FillCase cases[] = {
      {"replaces that piece's edit and sorts by piece",
       entry_of(std::nullopt, job::Axis::x, {fill_of(3, 2, {}), fill_of(2, 2, {"4'0"})}),
       true,
       2,
       3,
       {},
       entry_of(std::nullopt, job::Axis::x, {fill_of(2, 3, {}), fill_of(3, 2, {})})},
      {"equal pieces keep their order",
       entry_of(std::nullopt, job::Axis::x, {fill_of(5, 2, {"1'0"}), fill_of(5, 3, {})}),
       true,
       1,
       2,
       {544},
       entry_of(std::nullopt, job::Axis::x,
                {fill_of(1, 2, {"2'10"}), fill_of(5, 2, {"1'0"}), fill_of(5, 3, {})})},
      {"an unset lay becomes the laid room's",
       std::nullopt,
       true,
       4,
       3,
       {544, 640},
       entry_of(std::nullopt, job::Axis::y, {fill_of(4, 3, {"2'10", "3'4"})})},
      {"a room not laid keeps its lay unset",
       std::nullopt,
       false,
       4,
       1,
       {},
       entry_of(std::nullopt, std::nullopt, {fill_of(4, 1, {})})},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = fixture_screen(c.before);
    // With no layout there is no laid Den to take a lay from.
    if (!c.laid) screen.applied_layout.layout.reset();
    expect_den_edit(screen, "fill pieces in Den", c.after,
                    [&] { set_room_fill_pieces(screen, "D1", c.piece, c.count, c.at); });
  }
}

// The applied layout does lay the Den here, so the missing editor is the one reason for nothing to
// happen.
TEST(SetRoomFillPieces, WithoutAnEditorNothingIsEdited) {
  JobScreen screen;
  screen.applied_layout.layout = den_carpet_layout();
  set_room_fill_pieces(screen, "D1", 1, 2, std::vector<Length>{544});
  EXPECT_FALSE(screen.editor);
  EXPECT_TRUE(screen.layout_seam_offsets.empty());
}

// The fixture job with a carpet and a hard surface, the Den on the carpet.
JobScreen floor_screen() {
  job::Job job = plan::editor_fixtures::open_job();
  job.layout.emplace();
  job::Product carpet;
  carpet.name = "Berber";
  job::Product oak;
  oak.name = "Oak";
  oak.kind = job::ProductKind::boxed;
  // The order matters: the actions name a product by its index in this list, 0 for Berber and 1
  // for Oak.
  job.layout->products = {carpet, oak};
  JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(std::move(job));
  return screen;
}

TEST(ApplyFloorAction, EachActionIsOneStepWithItsMessage) {
  namespace fa = floor_action;
  struct Case {
    std::string name;
    FloorAction action;
    std::string label;
    std::string message;
  };
  // Each row runs on a fresh screen, so the rows don't build on one another. The label names the
  // rooms while the message counts them once there are two: D1 and D2 give "Den and Study" in one
  // and "2 rooms" in the other.
  const std::vector<Case> cases{
      {"two rooms on a product", fa::SetProduct{1, {"D1", "D2"}}, "product in Den and Study",
       "2 rooms are now on Oak. No other room changed."},
      {"one room", fa::SetProduct{1, {"D1"}}, "product in Den",
       "Den is now on Oak. No other room changed."},
      {"planks across", fa::PlankDirection{0, "D1"}, "plank direction in Den", "Planks run across"},
      {"planks up and down", fa::PlankDirection{1, "D1"}, "plank direction in Den",
       "Planks run up and down"},
      {"pattern on its own", fa::PatternStart{1, {"D1"}}, "pattern start in Den",
       "Pattern: On its own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = floor_screen();
    const std::size_t steps = screen.editor->undo_steps.size();
    apply_floor_action(screen, c.action);
    // Stops here if no step was added, since back() on an empty list is undefined.
    ASSERT_EQ(screen.editor->undo_steps.size(), steps + 1);
    EXPECT_EQ(screen.editor->undo_steps.back().label, c.label);
    EXPECT_EQ(screen.message_text, c.message);
  }
}

TEST(ApplyFloorAction, SeveralRoomsAndFlightsAreCountedInTheMessage) {
  namespace fa = floor_action;
  JobScreen screen = floor_screen();
  std::vector<std::string> rooms;
  for (const plan::PlanGroup& group : screen.editor->plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      // Stairs are left out because the message counts flights apart from rooms, and one in this
      // list would upset the count of 3.
      if (!room.stairs) rooms.push_back(room.id);
    }
  }
  ASSERT_GE(rooms.size(), 3u);
  ASSERT_FALSE(screen.editor->solved.flights.empty());
  const std::string flight = screen.editor->solved.flights.front().id;
  apply_floor_action(screen, fa::SetProduct{0, {rooms[0], rooms[1], rooms[2]}});
  EXPECT_EQ(screen.message_text, "3 rooms are now on Berber. No other room changed.");
  // One list of ids carries both kinds, and the message has to split it into two rooms and a
  // flight.
  apply_floor_action(screen, fa::SetProduct{1, {rooms[0], rooms[1], flight}});
  EXPECT_EQ(screen.message_text, "2 rooms and 1 flight are now on Oak. No other room changed.");
  // The choice already in force is still an edit call with its message.
  apply_floor_action(screen, fa::PatternStart{1, {rooms[0]}});
  apply_floor_action(screen, fa::PatternStart{1, {rooms[0]}});
  EXPECT_EQ(screen.message_text, "Pattern: On its own");
}

TEST(ApplyFloorAction, TheJobChangesAsAsked) {
  namespace fa = floor_action;
  JobScreen screen = floor_screen();
  apply_floor_action(screen, fa::SetProduct{1, {"D1", "D2"}});
  // Used just until the next action. The later checks go back through screen.editor, since an edit
  // may replace the layout and leave this reference dangling.
  const job::Layout& layout = *screen.editor->job.layout;
  EXPECT_EQ(job::room_product_index(layout, "D1"), 1u);
  EXPECT_EQ(job::room_product_index(layout, "D2"), 1u);
  apply_floor_action(screen, fa::PlankDirection{1, "D1"});
  EXPECT_EQ(job::find_room_layout(screen.editor->job.layout->rooms, "D1")->lay, job::Axis::y);
  // Direction 1 stored Axis::y, and 2 clears the lay again while the Den's entry stays, which the
  // next line reads through.
  apply_floor_action(screen, fa::PlankDirection{2, "D1"});
  EXPECT_FALSE(job::find_room_layout(screen.editor->job.layout->rooms, "D1")->lay);
  EXPECT_EQ(screen.message_text, "Plank direction not set");
  apply_floor_action(screen, fa::PatternStart{1, {"D2"}});
  EXPECT_TRUE(job::room_pattern_flag(*screen.editor->job.layout, "D2"));
  apply_floor_action(screen, fa::PatternStart{0, {"D2"}});
  EXPECT_FALSE(job::room_pattern_flag(*screen.editor->job.layout, "D2"));
  EXPECT_EQ(screen.message_text, "Pattern: Lined up with its group");
}

TEST(ApplyFloorAction, ANewCarpetOnNoProductsIsNoSecondBlankCarpet) {
  job::Job job = plan::editor_fixtures::open_job();
  job.layout.emplace();
  // The Den starts out marked as left without a product, in a layout that lists no products. The
  // action has to lift that mark and may leave at most one product in the list.
  job::RoomLayout left = job::new_room_layout("D1");
  left.no_product = true;
  job.layout->rooms = {left};
  JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(std::move(job));
  apply_floor_action(screen, floor_action::NewProduct{false, {"D1"}});
  // On the job's one blank carpet the layout may have nothing left to say.
  const std::optional<job::Layout>& layout = screen.editor->job.layout;
  if (layout) {
    EXPECT_LE(layout->products.size(), 1u);
    EXPECT_FALSE(job::room_left_without_product(*layout, "D1"));
  }
  EXPECT_EQ(screen.editor->undo_steps.back().label, "product in Den");
}

// floor_screen opens a new editor, so an empty undo list shows that the pick edited nothing. The
// message has to stay unset in both halves, or it would tell of a change that wasn't made.
TEST(ApplyFloorAction, APickFromTheLibraryOrNoEditorDoesNothingHere) {
  JobScreen screen = floor_screen();
  apply_floor_action(screen, floor_action::PickFromLibrary{true, {"D1"}});
  EXPECT_TRUE(screen.editor->undo_steps.empty());
  EXPECT_FALSE(screen.message_text);
  JobScreen none;
  apply_floor_action(none, floor_action::SetProduct{0, {"D1"}});
  EXPECT_FALSE(none.message_text);
}

}  // namespace
}  // namespace plyfold::app::screen
