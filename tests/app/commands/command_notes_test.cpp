/*
 * Checks the sentences that tell a user why an edit, carpet, joist or align command can't run,
 * along with the hints for cutting a hole and picking a product. Small builders make a screen with
 * chosen rooms already picked, and a fake host supplies the carpet layout and room counts that a
 * test sets. The screen and host go to the function under test, and the returned note is compared
 * word for word; an empty note means the command may run. Tests that need real geometry or locks
 * open an editor on the shared fixture job instead.
 */
#include "app/commands/command_notes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/commands/refusal_text.hpp"
#include "job/product.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rooms/hard_surface.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "units/length.hpp"

namespace plyfold::app::commands {
namespace {

using plan::PlanRoom;

// Expected when the screen has no editor, even if the work order view is on as well.
constexpr std::string_view f1 = "This job's file didn't open. Go back to Jobs.";
// Expected for an open job shown in the work order view.
constexpr std::string_view f2 = "Go to the Plan first: this works on the plan.";

// Builds a room with no measured_by, which the tests treat as a measured one. Corners step through
// a grid 192 units apart: four give (0,0), (192,0), (0,192) and (192,192), and three drop the
// last.
PlanRoom room_of(std::string id, std::size_t corners = 4) {
  PlanRoom room;
  // The name is copied first because the next line moves id away.
  room.name = id;
  room.id = std::move(id);
  for (std::size_t i = 0; i < corners; ++i) {
    room.outline.push_back(
        {static_cast<std::int64_t>(i % 2) * 192, static_cast<std::int64_t>(i / 2) * 192});
  }
  return room;
}
// Setting measured_by is the one difference from room_of, and it is what makes the notes treat the
// room as drawn by the user.
PlanRoom drawn(std::string id, std::size_t corners = 4) {
  PlanRoom room = room_of(std::move(id), corners);
  room.measured_by = "Lee";
  return room;
}
// An empty merge record is enough to count as merged. measured_by stays unset, yet the delete row
// expects the merged wording, so the merge has to be considered ahead of the measured-room
// refusal.
PlanRoom merged(std::string id) {
  PlanRoom room = room_of(std::move(id));
  room.merge.emplace();
  return room;
}
// Starts from a drawn room, so a refusal in the stairs rows comes from the stairs and not from the
// room being measured.
PlanRoom stairs(std::string id) {
  PlanRoom room = drawn(std::move(id));
  room.stairs.emplace();
  return room;
}

// A plan of the groups given, every room of them picked.
JobScreen picked(std::vector<std::vector<PlanRoom>> groups) {
  JobScreen screen;
  // A present editor is what tells an open job from a failed one. With no groups given, the result
  // is still an open job with an empty plan, which is how the nothing-picked row differs from a
  // bare JobScreen.
  screen.editor.emplace();
  for (std::vector<PlanRoom>& rooms : groups) {
    plan::PlanGroup group;
    for (PlanRoom& room : rooms) {
      // The id has to be copied before the room is moved into its group on the next line.
      screen.picked_rooms.ids.push_back(room.id);
      group.rooms.push_back(std::move(room));
    }
    screen.editor->plan.groups.push_back(std::move(group));
  }
  return screen;
}

// One drawn room laid with a nailed-down hard surface whose joists are
// `joists`.
JobScreen nailed(plan::EntryJoists joists) {
  JobScreen screen = picked({{drawn("N")}});
  plan::HardSurfaceEntry entry;
  // Same id as the drawn room above, which ties the entry to it.
  entry.room_id = "N";
  entry.room_name = "N";
  // The entry keeps the install method as a small number, hence the cast from the enum.
  entry.install = static_cast<std::uint8_t>(job::Install::nail_down);
  // Decides the outcome of the joist rows: a known direction such as x counts as answered and the
  // command is refused, while unknown, joists_not_given and an empty optional each leave a
  // question open, so the command is allowed.
  entry.joists = joists;
  screen.editor->plan.hard_surface.push_back(entry);
  return screen;
}

// Answers the host's questions from public fields, so a test sets the carpet or counts before
// asking for a note. Left alone, it reports no carpet and no per-product counts.
class NotesHost : public RecordingHost {
 public:
  std::optional<layout::CarpetLayout> carpet;
  RoomsAndFlights all;
  std::vector<RoomsAndFlights> per_product;
  // The pointer refers to this host's own field, so it holds only while the host lives and carpet
  // isn't cleared.
  const layout::CarpetLayout* latest_carpet_layout(const JobScreen&) override {
    return carpet ? &*carpet : nullptr;
  }
  RoomsAndFlights count_rooms_and_flights(const JobScreen&) override { return all; }
  std::vector<RoomsAndFlights> counted_rooms_per_product(const JobScreen&) override {
    return per_product;
  }
  // Keeps the plural whatever the number, which is why expected hints read "1 flights".
  std::string product_change_scope_text(RoomsAndFlights c) override {
    return std::to_string(c.rooms) + " rooms, " + std::to_string(c.flights) + " flights";
  }
};

TEST(CommandNotes, Table) {
  // One case: screen builds the input, note asks for a single sentence, and want is the answer,
  // where nullopt means the command isn't refused.
  struct Row {
    std::string_view name;
    std::function<JobScreen()> screen;
    // The host is passed as non-const so that a row can give it a carpet layout before asking.
    std::function<Note(const JobScreen&, NotesHost&)> note;
    Note want;
  };
  // This and the next two each take one field out of the full set of edit notes, so a row compares
  // just the command it is about.
  const auto delete_note = [](const JobScreen& s, NotesHost& h) {
    return edit_command_notes(s, h).delete_;
  };
  const auto turn_note = [](const JobScreen& s, NotesHost& h) {
    return edit_command_notes(s, h).turn;
  };
  const auto hole_note = [](const JobScreen& s, NotesHost& h) {
    return edit_command_notes(s, h).cut_hole;
  };
  const Row rows[] = {
      {"a measured and a drawn room: delete",
       [] {
         // One drawn room among the picked ones is enough to allow delete; the refusal in the next
         // row needs both rooms to be measured.
         return picked({{room_of("A")}, {drawn("D")}});
       },
       delete_note, std::nullopt},
      {"two measured rooms: delete",
       [] {
         return picked({{room_of("A"), room_of("B")}});
       },
       delete_note, "Measured rooms are the job's measure: they aren't deleted."},
      {"one merged room: delete", [] { return picked({{merged("M")}}); }, delete_note,
       "A merged room: Unmerge it in its panel first, then delete the parts you drew."},
      {"nothing picked: delete", [] { return picked({}); }, delete_note,
       "Pick a room you drew, a door, a window, furniture or a leftover wall, first."},
      {"two rooms of one section: turn",
       [] {
         // The inner braces put both rooms in one group, which is the section that can turn as a
         // whole.
         return picked({{room_of("A"), room_of("B")}});
       },
       turn_note, std::nullopt},
      {"two drawn rooms: turn",
       [] {
         // Here each room has a group of its own, so there is no shared section to turn.
         return picked({{drawn("D1")}, {drawn("D2")}});
       },
       turn_note, "Turn works on one room at a time: select one."},
      {"stairs: cut hole", [] { return picked({{stairs("S")}}); }, hole_note,
       "Stairs take no hole: pick the room the hole goes in first."},
      {"two rooms: cut hole",
       [] {
         return picked({{drawn("D1")}, {drawn("D2")}});
       },
       hole_note, "Pick one room, the one the hole goes in, first."},
      {"work order, failed job: cut hole",
       [] {
         // Both reasons to refuse hold at once: no editor and the work order view. The row expects
         // f1, so the failed job is reported ahead of the wrong view.
         JobScreen s;
         s.work_order_view = true;
         return s;
       },
       hole_note, std::string(f1)},
      {"three corners, a wall picked: delete point",
       [] {
         JobScreen s = picked({{drawn("T", 3)}});
         // The pick names a wall of room T, so the corner count is what refuses: taking one corner
         // from three would leave two, too few for an outline.
         s.room_wall_edit = {{screen::WallEditState::Kind::Wall, 0}, "T", "", true};
         return s;
       },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).delete_point; },
       "A room keeps three corners."},
      {"four corners, a wall picked: delete point",
       [] {
         JobScreen s = picked({{drawn("Q", 4)}});
         // Four corners less one leaves the three a room must keep, so this is allowed.
         s.room_wall_edit = {{screen::WallEditState::Kind::Wall, 1}, "Q", "", true};
         return s;
       },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).delete_point; },
       std::nullopt},
      {"four corners, no wall picked: add point", [] { return picked({{drawn("Q", 4)}}); },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).add_point; },
       "Click a wall's square on the plan first: that's the wall."},
      {"a measured room: add point", [] { return picked({{room_of("A")}}); },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).add_point; },
       "A measured room's corners come from its numbers."},
      {"stairs: start corner", [] { return picked({{stairs("S")}}); },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).start_corner; },
       "Stairs have no start corner."},
      {"stairs on Seams with a laid room: turn the carpet",
       [] {
         JobScreen s = picked({{stairs("S")}});
         // Without the Seams view the answer would be the "Go to Seams" sentence expected by a
         // later row, and the stairs would not be reached.
         s.seams_view = true;
         return s;
       },
       [](const JobScreen& s, NotesHost& h) {
         layout::CarpetLayout carpet;
         carpet.rooms.emplace_back();
         // The laid room has the picked room's id, since the refusal is about the carpet in that
         // room.
         carpet.rooms.back().id = "S";
         carpet.rooms.back().stairs.emplace();
         // Must come before the call below, as the host reports no layout while its carpet is
         // empty.
         h.carpet = carpet;
         return carpet_command_refusals(s, h).turn;
       },
       "Stairs are cut down the steps: no turning, no seams to move."},
      {"a laid room never changed: reset the carpet",
       [] {
         JobScreen s = picked({{drawn("D")}});
         s.seams_view = true;
         return s;
       },
       [](const JobScreen& s, NotesHost& h) {
         layout::CarpetLayout carpet;
         // Only the id is filled in. The rest stays at its defaults, which stands for carpet that
         // nobody has turned or moved, so reset has nothing to undo.
         carpet.rooms.emplace_back();
         carpet.rooms.back().id = "D";
         h.carpet = carpet;
         return carpet_command_refusals(s, h).reset;
       },
       "Nothing to put back: this room's carpet is as it was first laid."},
      {"on Plan: turn the carpet", [] { return picked({{drawn("D")}}); },
       [](const JobScreen& s, NotesHost& h) { return carpet_command_refusals(s, h).turn; },
       "Go to Seams, then pick a room."},
      {"Align with one room", [] { return picked({{drawn("D")}}); },
       [](const JobScreen& s, NotesHost&) { return align_refusal(s); },
       "Pick two or more rooms first (Shift+click)."},
      {"a locked room: start corner",
       [] {
         JobScreen s = picked({{drawn("L")}});
         // The flag is set straight on the plan's room, the only one that picked made. The
         // expected words come from edit_refusal_text, so the row checks which refusal is given
         // and follows any change of wording.
         s.editor->plan.groups[0].rooms[0].locked = true;
         return s;
       },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).start_corner; },
       edit_refusal_text(plan::RefusalCode::locked)},
      {"an unlocked room: start corner", [] { return picked({{drawn("U")}}); },
       [](const JobScreen& s, NotesHost&) { return command_refusal(s).start_corner; },
       std::nullopt},
      {"a hole drawn on the plan: cut hole", [] { return picked({{drawn("Hole 2")}}); }, hole_note,
       std::nullopt},
      {"joists with no nailed room", [] { return picked({{drawn("D")}}); },
       [](const JobScreen& s, NotesHost&) { return joists_command_refusal(s); },
       "No room has nail-down or staple-down hardwood. Set a hard surface's Install to "
       "Nail-down or Staple-down first."},
      {"joists run along x", [] { return nailed(plan::EntryJoists{job::Joists::x}); },
       [](const JobScreen& s, NotesHost&) { return joists_command_refusal(s); },
       "Every room's joists are answered. Pick a room to change its answer in Properties."},
      {"joists not known", [] { return nailed(plan::EntryJoists{job::Joists::unknown}); },
       [](const JobScreen& s, NotesHost&) { return joists_command_refusal(s); }, std::nullopt},
      {"joists left out of the details", [] { return nailed(plan::joists_not_given); },
       [](const JobScreen& s, NotesHost&) { return joists_command_refusal(s); }, std::nullopt},
      {"a nailed room with no details", [] { return nailed(std::nullopt); },
       [](const JobScreen& s, NotesHost&) { return joists_command_refusal(s); }, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new host for each row keeps a carpet set by one row from reaching the next.
    NotesHost host;
    const JobScreen screen = row.screen();
    EXPECT_EQ(row.note(screen, host), row.want);
  }
}

// What counts as a hole hangs on both name and origin: drawn rooms called "Hole" and "Hole 2" do,
// a drawn "Holes" doesn't, and neither does a measured "Hole".
TEST(CommandNotes, TheCutHoleHintSaysWhetherItCutsThePickedHole) {
  NotesHost host;
  EXPECT_EQ(edit_command_notes(picked({{drawn("Hole")}}), host).cut_hole_hint,
            "Cut this shape out of the room under it, as a hole");
  const HoleCheck hole = picked_hole_check(picked({{drawn("Hole 2")}}));
  EXPECT_EQ(hole, (HoleCheck{HoleCheck::Kind::Hole, "Hole 2"}));
  // A measured room named Hole is no hole drawn on the plan.
  EXPECT_EQ(picked_hole_check(picked({{room_of("Hole")}})).kind, HoleCheck::Kind::Room);
  EXPECT_EQ(edit_command_notes(picked({{drawn("Holes")}}), host).cut_hole_hint,
            "Put a hole in this room (a kitchen island, a hearth, a crawlspace): type its size, "
            "drag it where it goes, then Cut hole again");
}

TEST(CommandNotes, OffThePlanEveryEditIsF2) {
  NotesHost host;
  JobScreen screen = picked({{drawn("D")}});
  // The editor is present, so this is the wrong view and not a failed job, and the seven notes
  // below share one sentence.
  screen.work_order_view = true;
  const CommandNotes notes = edit_command_notes(screen, host);
  const Note want = std::string(f2);
  EXPECT_EQ(notes.delete_, want);
  EXPECT_EQ(notes.merge, want);
  EXPECT_EQ(notes.split, want);
  EXPECT_EQ(notes.turn, want);
  EXPECT_EQ(notes.cut_out, want);
  EXPECT_EQ(notes.duplicate, want);
  EXPECT_EQ(notes.cut_hole, want);
  // The count of picked rooms is still reported even though no edit is allowed.
  EXPECT_EQ(notes.picked_count, 1u);
}

// The fixture job with Den drawn as two 5-foot blocks joined along the top,
// the 4-inch slot between them a leftover wall; Den locked when asked.
JobScreen den_with_a_slot(bool locked) {
  // Lengths are 192 units to the foot and 16 to the inch. Each block is 960 wide, or 5 feet, and
  // the slot runs from x 960 to 1024, which is 64 units or 4 inches. It starts at y 64, leaving a
  // strip that joins the blocks.
  const std::vector<geom::PlanPoint> corners{{0, 0},     {1984, 0}, {1984, 960}, {1024, 960},
                                             {1024, 64}, {960, 64}, {960, 960},  {0, 960}};
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  den.measured_by = "Pat";
  // Corners are stored in the job as length text with y negated and shifted by 40 feet, 7680
  // units: plan y 0 becomes -7680 and y 960 becomes -8640.
  for (const geom::PlanPoint p : corners)
    den.corners.push_back({units::length_text(p.x), units::length_text(-p.y - 40 * 192)});
  // The fixture must already hold a drawn room, because its first one is replaced by Den below.
  job::Job job = plan::editor_fixtures::open_job();
  (*job.drawn)[0] = std::move(den);
  // The lock is entered by room id, before the editor is opened from this job.
  if (locked) job.locked = std::vector<std::string>{"D1"};
  JobScreen screen;
  screen.editor.emplace(plan::editor_fixtures::open_editor(std::move(job)));
  return screen;
}

// Finds room D1 and returns its leftover wall only when there is exactly one. None or several give
// nullopt, which stops the calling test at its ASSERT instead of letting it go on with the wrong
// wall.
std::optional<plan::walls::LeftoverWall> den_slot(const JobScreen& screen) {
  const plan::Plan& plan = screen.editor->plan;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      if (plan.groups[g].rooms[r].id != "D1") continue;
      const std::vector<plan::walls::LeftoverWall> walls =
          plan::walls::leftover_walls(plan, {g, r});
      if (walls.size() == 1) return walls.front();
    }
  }
  return std::nullopt;
}

TEST(CommandNotes, APickedLeftoverWallIsFoundAgainForItsDeleteNote) {
  NotesHost host;
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    JobScreen screen = den_with_a_slot(locked);
    const std::optional<plan::walls::LeftoverWall> slot = den_slot(screen);
    ASSERT_TRUE(slot.has_value());
    // The pick holds the room id and the wall's two ends, not the wall itself, so the note has to
    // find the wall on the plan again from those.
    screen.picked_leftover_wall = screen::LeftoverWallPick{"D1", slot->low, slot->high};
    // The text is wrapped in Note because a bare string literal and nullopt have no common type
    // for the conditional.
    const Note want = locked
                          ? Note("Den is locked: this wall can't be taken out. Unlock Den first.")
                          : std::nullopt;
    EXPECT_EQ(edit_command_notes(screen, host).delete_, want);
    // A wall no longer on the plan has no note.
    screen.picked_leftover_wall->to.x += 16;
    EXPECT_EQ(edit_command_notes(screen, host).delete_, std::nullopt);
  }
}

TEST(CommandNotes, AlignAsksThePlanWhichPickedRoomCannotMove) {
  job::Job job = plan::editor_fixtures::open_job();
  job.locked = std::vector<std::string>{"D2"};
  JobScreen screen;
  screen.editor.emplace(plan::editor_fixtures::open_editor(std::move(job)));
  // Names are read from the editor, so the expected sentences follow the fixture's own naming.
  const std::string study = plan::room_name_for_id(*screen.editor, "D2");
  const std::string front = plan::room_name_for_id(*screen.editor, "LS1");
  // D1 can move, so the refusal must name the second picked room and not simply the first.
  screen.picked_rooms.ids = {"D1", "LS1"};
  EXPECT_EQ(align_refusal(screen), front + " wasn't drawn here: Align moves rooms you drew.");
  screen.picked_rooms.ids = {"D1", "D2"};
  EXPECT_EQ(align_refusal(screen), study + " is locked: unlock it first (Edit > Lock or unlock).");
  screen.editor->job.locked.reset();
  // The lock was cleared in the job, while Align's answer comes from the plan, so the plan is
  // refreshed before asking again.
  plan::refresh_plan(*screen.editor);
  EXPECT_EQ(align_refusal(screen), std::nullopt);
}

// With products the hint counts the first product's rooms and flights and
// names its kind; the plan's own count is not asked.
TEST(CommandNotes, TheLibraryHintFollowsTheFirstProduct) {
  const auto with_products = [](std::vector<job::ProductKind> kinds) {
    JobScreen screen = picked({{room_of("A")}});
    // The layout is created even for an empty list of kinds. That row therefore has a layout
    // without products, and expects the carpet wording with the host's overall count of 9 rooms.
    job::Layout& layout = screen.editor->job.layout.emplace();
    for (const job::ProductKind kind : kinds) layout.products.emplace_back().kind = kind;
    return screen;
  };
  // Follows the counts only. When the first product has no rooms and no flights, or no counts came
  // back, the hint stops after "products".
  const std::string rest = ". To change one room, pick the room and use its Product row.";
  struct Row {
    std::string_view name;
    JobScreen screen;
    std::vector<RoomsAndFlights> per_product;
    std::string want;
  };
  const Row rows[] = {
      {"a hard surface first",
       with_products({job::ProductKind::boxed, job::ProductKind::roll}),
       {{2, 1}, {5, 0}},
       "Pick the job's hard surface from the shop's products: 2 rooms, 1 flights" + rest},
      {"a carpet first",
       with_products({job::ProductKind::roll, job::ProductKind::boxed}),
       {{0, 1}},
       "Pick the job's carpet from the shop's products: 0 rooms, 1 flights" + rest},
      {"nothing on the first product",
       with_products({job::ProductKind::boxed}),
       {{0, 0}, {4, 0}},
       "Pick the job's hard surface from the shop's products"},
      {"no counts given",
       with_products({job::ProductKind::boxed}),
       {},
       "Pick the job's hard surface from the shop's products"},
      {"an empty product list",
       with_products({}),
       {{2, 0}},
       "Pick the job's carpet from the shop's products: 9 rooms, 0 flights" + rest},
      {"the job failed", JobScreen{}, {{2, 0}}, "Pick the job's carpet from the shop's products"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NotesHost host;
    // No per-product count in the table is 9, so a 9 in a hint shows that the overall count was
    // used. Products whose counts are zero or absent must not fall back to it, and neither must a
    // failed job.
    host.all = {9, 0};
    host.per_product = row.per_product;
    EXPECT_EQ(library_pick_hint(row.screen, host), row.want);
  }
}

TEST(CommandNotes, LibraryHintAndAlignTexts) {
  NotesHost host;
  // This screen has no products, so the overall count supplies the number in the hint.
  host.all = {3, 0};
  const JobScreen screen = picked({{room_of("A"), room_of("B"), room_of("C")}});
  EXPECT_EQ(
      library_pick_hint(screen, host),
      "Pick the job's carpet from the shop's products: 3 rooms, 0 flights. To change one room, "
      "pick the room and use its Product row.");
  // Zero rooms and zero flights drop both the count and the advice about changing one room.
  host.all = {0, 0};
  EXPECT_EQ(library_pick_hint(screen, host), "Pick the job's carpet from the shop's products");

  // From here the wording is checked directly from hand-made refusals, with no plan involved.
  EXPECT_EQ(align_refusal_text({AlignRefusal::Kind::NotDrawn, "Den", {}}),
            "Den wasn't drawn here: Align moves rooms you drew.");
  EXPECT_EQ(align_refusal_text({AlignRefusal::Kind::Refused, "Den", plan::RefusalCode::locked}),
            "Den is locked: unlock it first (Edit > Lock or unlock).");
  // Refusals other than a lock get the room's name, a colon and the general edit wording.
  EXPECT_EQ(align_refusal_text(
                {AlignRefusal::Kind::Refused, "Den", plan::RefusalCode::walls_would_cross}),
            "Den: " + edit_refusal_text(plan::RefusalCode::walls_would_cross).value_or(""));
  // A code with no words leaves the name, a colon and a blank.
  EXPECT_EQ(
      align_refusal_text({AlignRefusal::Kind::Refused, "Den", plan::RefusalCode::nothing_to_do}),
      "Den: ");
  // A side value of 9 still yields a usable label, the one for left.
  EXPECT_EQ(line_up_menu_entry(static_cast<Side>(9), std::nullopt).label, "Align left");
  // Giving a reason for refusal doesn't remove the command: the entry still carries AlignRooms
  // with its side.
  EXPECT_EQ(line_up_menu_entry(Side::top, "Why.").command,
            command_with(CommandCode::AlignRooms, Side::top));
}

}  // namespace
}  // namespace plyfold::app::commands
