/*
 * Settles which floor details a merged room keeps from its parts, how the dropped ones are put
 * into words, which part a merge is named after and how a refusal reads without its prefix. A list
 * of Part rows is the common source: job_of turns it into a job with details and a layout, and
 * entries_of turns the same rows into the merge's entries. Both go to merge_detail_notes with the
 * id of the lead part, and the result is compared as a whole. The two conversions must use the
 * same ids, or the details would not be found for the entries.
 */
#include "plan/model/kept_details.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/product.hpp"
#include "plan/model/room_details.hpp"

namespace plyfold::plan {
namespace {

using job::Joists;
using job::Planks;
using job::Subfloor;
using job::SubfloorKind;
using job::WallBase;
using job::WallBaseKind;

// The kind of floor decides whether a part's joists and planks count: they do in the nailed and
// stapled rows below, and they don't for floating, carpet or none.
enum class Floor { nailed, stapled, floating, carpet, none };

// The id ties together the details, the layout row and the merge entry. The name goes only into
// the entry, which is where the notes get it from.
struct Part {
  std::string id;
  std::string name;
  Floor floor;
  job::RoomDetails details;
};

job::Product product(std::string name, job::ProductKind kind, std::optional<job::Install> install) {
  job::Product p;
  p.name = std::move(name);
  p.kind = kind;
  p.install = install;
  return p;
}

// These names must match the products listed in job_of, because a room's layout refers to its
// product by name. Floor::none has no name, and job_of marks such a room with no_product.
std::optional<std::string> product_name(Floor floor) {
  switch (floor) {
    case Floor::nailed:
      return "Oak";
    case Floor::stapled:
      return "Maple";
    case Floor::floating:
      return "Click";
    case Floor::carpet:
      return "Plush";
    case Floor::none:
      return std::nullopt;
  }
  return std::nullopt;
}

// A job whose measured rooms hold the parts' details and whose layout lays
// each with its floor.
job::Job job_of(const std::vector<Part>& parts, bool with_layout = true) {
  job::Job job;
  // Without this block job.layout stays absent, which the last part of the notes test needs.
  if (with_layout) {
    job::Layout layout;
    layout.products = {product("Oak", job::ProductKind::boxed, job::Install::nail_down),
                       product("Maple", job::ProductKind::boxed, job::Install::staple_down),
                       product("Click", job::ProductKind::boxed, job::Install::floating),
                       product("Plush", job::ProductKind::roll, std::nullopt)};
    for (const Part& part : parts) {
      job::RoomLayout room;
      room.room = part.id;
      room.product = product_name(part.floor);
      if (!room.product) room.no_product = true;
      layout.rooms.push_back(room);
    }
    job.layout = layout;
  }
  // No section or drawn room is added, so the job knows the parts by id alone and their names must
  // come from entries_of.
  for (const Part& part : parts) set_room_details(job, part.id, part.details);
  return job;
}

// The order of the rows is kept, and it matters: when the lead has no value, the first part that
// has one supplies it.
std::vector<MergePart> entries_of(const std::vector<Part>& parts) {
  std::vector<MergePart> entries;
  for (const Part& part : parts) entries.push_back({part.id, part.name});
  return entries;
}

job::RoomDetails subfloor(SubfloorKind kind) {
  job::RoomDetails d;
  d.subfloor = Subfloor::of(kind);
  return d;
}

// The run can be absent or Joists::unknown, and the rules treat these differently, so the optional
// is passed through as given.
job::RoomDetails joists(std::optional<Joists> run, std::optional<Planks> planks = std::nullopt) {
  job::RoomDetails d;
  d.joists = run;
  d.planks = planks;
  return d;
}

// The lead is a part's id and may match no part at all, as "Z" does. Because want is compared
// whole, leaving out its notes also asserts that none were written.
struct KeptCase {
  const char* what;
  std::vector<Part> parts;
  std::string lead;
  KeptDetails want;
};

// A value comes from the lead if it has one, otherwise from the first part that does, and a part
// with a different value gets a note. The choice is made detail by detail: with Kitchen empty, the
// plywood comes from Baths and the cove base from Hall.
TEST(KeptDetails, OneChoiceKeptAndTheOthersNoted) {
  const Subfloor plywood = Subfloor::of(SubfloorKind::plywood);
  job::RoomDetails cove = subfloor(SubfloorKind::concrete);
  cove.wall_base = WallBase::of(WallBaseKind::cove);
  job::RoomDetails own_words;
  // The blank at the end is deliberate: the wording still counts as the lead's "Plywood", so no
  // note is written although the two values differ.
  own_words.subfloor = Subfloor::other("Plywood ");
  // For joists a known run goes before an unknown one, even when the unknown one is the lead's,
  // and an unknown run earns no note. Planks across are not kept, and Den's planks along don't
  // take their place. A name ending in s takes a bare apostrophe, as in "Bess' subfloor".
  const KeptCase cases[] = {
      {"no part has a subfloor",
       {{"A", "Kitchen", Floor::carpet, {}}, {"B", "Den", Floor::carpet, {}}},
       "A",
       {}},
      {"the lead's subfloor wins and the odd one is noted",
       {{"A", "Kitchen", Floor::carpet, subfloor(SubfloorKind::plywood)},
        {"B", "Den", Floor::carpet, subfloor(SubfloorKind::concrete)},
        {"C", "Hall", Floor::carpet, subfloor(SubfloorKind::plywood)}},
       "A",
       {.subfloor = plywood,
        .notes = "Den's subfloor (Concrete) wasn't kept: the merged room's is Plywood."}},
      {"a lead without one: the first part that has one",
       {{"A", "Kitchen", Floor::carpet, {}},
        {"B", "Baths", Floor::carpet, subfloor(SubfloorKind::plywood)},
        {"C", "Hall", Floor::carpet, cove}},
       "A",
       {.wall_base = WallBase::of(WallBaseKind::cove),
        .subfloor = plywood,
        .notes = "Hall's subfloor (Concrete) wasn't kept: the merged room's is Plywood."}},
      {"no lead at all",
       {{"A", "Kitchen", Floor::carpet, cove},
        {"B", "Bess", Floor::carpet, subfloor(SubfloorKind::plywood)}},
       "Z",
       {.wall_base = WallBase::of(WallBaseKind::cove),
        .subfloor = Subfloor::of(SubfloorKind::concrete),
        .notes = "Bess' subfloor (Plywood) wasn't kept: the merged room's is Concrete."}},
      {"wordings compare, not values",
       {{"A", "Kitchen", Floor::carpet, subfloor(SubfloorKind::plywood)},
        {"B", "Den", Floor::carpet, own_words}},
       "A",
       {.subfloor = plywood}},
      {"carpeted and floating parts' joists and planks never count",
       {{"A", "Kitchen", Floor::carpet, joists(Joists::x, Planks::along)},
        {"B", "Den", Floor::floating, joists(Joists::y, Planks::along)},
        {"C", "Hall", Floor::none, joists(Joists::y)}},
       "A",
       {}},
      {"a known run beats the lead's unknown one, with no note for the lead",
       {{"A", "Kitchen", Floor::nailed, joists(Joists::unknown, Planks::along)},
        {"B", "Den", Floor::stapled, joists(Joists::x, Planks::along)}},
       "A",
       {.planks = Planks::along, .joists = Joists::x}},
      {"kept joists with planks across keep no planks",
       {{"A", "Kitchen", Floor::nailed, joists(Joists::x, Planks::across)},
        {"B", "Den", Floor::nailed, joists(Joists::y, Planks::along)}},
       "A",
       {.joists = Joists::x,
        .notes = "Den's joists (up-down on the plan) weren't kept: the merged room's run across "
                 "the plan."}},
      {"only unknown runs: the first that is set, and no note",
       {{"A", "Kitchen", Floor::nailed, {}},
        {"B", "Den", Floor::nailed, joists(Joists::unknown, Planks::along)}},
       "A",
       {.planks = Planks::along, .joists = Joists::unknown}},
      {"no joists anywhere: the planks still come from the lead or the first",
       {{"A", "Kitchen", Floor::nailed, {}},
        {"B", "Den", Floor::nailed, joists(std::nullopt, Planks::along)}},
       "A",
       {.planks = Planks::along}},
  };
  for (const KeptCase& c : cases) {
    const job::Job job = job_of(c.parts);
    EXPECT_EQ(merge_detail_notes(job, entries_of(c.parts), c.lead), c.want) << c.what;
  }
}

// All three details differ between the two parts, so the text shows the fixed order of the notes.
// The blanks around "Painted MDF" are gone in the note.
TEST(KeptDetails, NotesComeSubfloorWallBaseJoistsJoinedByOneBlank) {
  job::RoomDetails a = subfloor(SubfloorKind::plywood);
  a.wall_base = WallBase::of(WallBaseKind::wood);
  a.joists = Joists::x;
  job::RoomDetails b = subfloor(SubfloorKind::osb);
  b.wall_base = WallBase::other(" Painted MDF ");
  b.joists = Joists::y;
  const std::vector<Part> parts{{"A", "Kitchen", Floor::nailed, a}, {"B", "Den", Floor::nailed, b}};
  job::Job job = job_of(parts);
  EXPECT_EQ(merge_detail_notes(job, entries_of(parts), "A").notes,
            "Den's subfloor (OSB) wasn't kept: the merged room's is Plywood. Den's wall base "
            "(Painted MDF) wasn't kept: the merged room's is Wood. Den's joists (up-down on the "
            "plan) weren't kept: the merged room's run across the plan.");
  // With a north the runs are worded by the compass.
  job.north = 0;
  // The lead is now B, so it is the Kitchen's run that is dropped. With a north of 0, x reads as
  // east-west and y as north-south.
  const KeptDetails kept = merge_detail_notes(job, entries_of(parts), "B");
  EXPECT_EQ(kept.joists, Joists::y);
  // Only the end is compared, since the subfloor and wall base notes still come before the joists.
  EXPECT_TRUE(kept.notes->ends_with(
      "Kitchen's joists (east-west) weren't kept: the merged room's run north-south."))
      << *kept.notes;

  // A job without a layout has no joists that count.
  const job::Job no_layout = job_of(parts, false);
  // The subfloor survives without a layout but the joists don't, because no product says that the
  // floor is nailed or stapled.
  const std::vector<PartDetails> records = part_details_list(no_layout, entries_of(parts));
  // The lines below index into the list, so a wrong size has to stop the test here.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Kitchen");
  EXPECT_EQ(records[0].details.joists, std::nullopt);
  EXPECT_EQ(records[0].details.subfloor, a.subfloor);
}

// The measured room K1 is shown as "Kitchen", from its given name without the blanks, and not as
// "sheet name"; the drawn room D1 is shown as "Den". A merge name is matched against these shown
// names.
job::Job job_with_merge(std::string name, std::vector<std::string> parts) {
  job::Job job;
  job::DrawnRoom den;
  den.id = "D1";
  den.name = "Den";
  job.drawn = std::vector<job::DrawnRoom>{den};
  job::Room kitchen;
  kitchen.id = "K1";
  kitchen.name = "sheet name";
  kitchen.named = " Kitchen ";
  job.sections = {job::Section{
      .id = "S1", .origins = {}, .marks = {}, .rooms = {kitchen}, .flights = std::nullopt}};
  job.merges = std::vector<job::Merge>{
      job::Merge{.id = "M1", .name = std::move(name), .parts = std::move(parts), .start = {}}};
  return job;
}

// The answer is the id of the part shown under the merge's own name, or the first part if there is
// none. "den" doesn't equal "Den", so parts K1 and D1 give K1. "X9" belongs to no room and is
// passed over in favour of D1.
TEST(KeptDetails, TheNamedPartOfAMerge) {
  struct Case {
    const char* what;
    job::Job job;
    // The position in job.merges. One past the end, or any position when the job has no merges,
    // gives no value instead of failing.
    std::size_t index;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"named like its second part", job_with_merge("Kitchen", {"D1", "K1"}), 0, "K1"},
      {"named like a drawn part", job_with_merge("Den", {"K1", "D1"}), 0, "D1"},
      {"named like none: the first part", job_with_merge("Great room", {"D1", "K1"}), 0, "D1"},
      {"names compare byte for byte", job_with_merge("den", {"K1", "D1"}), 0, "K1"},
      {"a part that names no room is skipped", job_with_merge("Den", {"X9", "D1"}), 0, "D1"},
      {"without parts nothing", job_with_merge("Den", {}), 0, std::nullopt},
      {"an index past the list", job_with_merge("Den", {"D1"}), 1, std::nullopt},
      {"no merges", job::Job{}, 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(merge_named_part(c.job, c.index), c.want) << c.what;
}

// The prefix goes only if it matches exactly, including its case and the blank after the colon.
// The first letter is raised either way, so "not merged: ..." keeps its words and just gains a
// capital. The prefix alone leaves empty text, and a leading sharp s becomes "SS".
TEST(KeptDetails, ARefusalStandsByItself) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Not merged: the rooms don't touch.", "The rooms don't touch."},
      {"Not merged: ", ""},
      {"not merged: the rooms don't touch.", "Not merged: the rooms don't touch."},
      {"NOT MERGED: x", "NOT MERGED: x"},
      {"Not merged:the rooms", "Not merged:the rooms"},
      {"Not merged: ßig", "SSig"},
      {"", ""},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(strip_not_merged(text), want) << text;
}

}  // namespace
}  // namespace plyfold::plan
