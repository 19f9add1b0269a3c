/*
 * Tests the short texts that reports derive from a job or a plan: who measured it, the job's name,
 * notes on carpet and estimates, doorway level rows, and which free notes may be printed. Small
 * builders make jobs and plans with just the fields a case needs. Many tests then change one field
 * of the same object and check again, so the order of the steps matters. An absent result means
 * that the line is left out.
 */
#include "report/plan_notes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.hpp"
#include "plan/model/titles.hpp"
#include "report/estimates.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report {
namespace {

using namespace fixtures;

job::DrawnRoom drawn(std::string id, std::string measured_by) {
  job::DrawnRoom room;
  room.id = std::move(id);
  // Copied from room.id, since the id parameter has already been moved from.
  room.name = room.id;
  room.measured_by = std::move(measured_by);
  return room;
}

TEST(MeasuredByText, Table) {
  job::Job job;
  job.case_text = "2026-10-25_x";
  EXPECT_EQ(measured_by_text(job), std::nullopt);  // no rooms at all
  // Names are trimmed before they are compared, so " Ann " is the same person as "Ann" and is
  // listed once.
  job.drawn = std::vector<job::DrawnRoom>{drawn("a", "Ann"), drawn("b", " Ann "), drawn("c", "Bo")};
  EXPECT_EQ(measured_by_text(job), "Measured by Ann and Bo");
  job.drawn->push_back(drawn("d", "Cy"));
  EXPECT_EQ(measured_by_text(job), "Measured by Ann, Bo and Cy");
  // A blank name counts as none, and the text falls back to the date at the start of the case
  // text.
  job.drawn = std::vector<job::DrawnRoom>{drawn("a", "  ")};
  EXPECT_EQ(measured_by_text(job), "Measured 10-25-2026");
  job.case_text = "kitchen";
  EXPECT_EQ(measured_by_text(job), std::nullopt);
  // With no drawn rooms, a room in a section is enough for the dated text. The first check above
  // had a date but no rooms and gave nothing.
  job.drawn.reset();
  job.case_text = "2026-10-25_x";
  job::Section section;
  section.id = "A";
  section.rooms.emplace_back();
  section.rooms.back().name = "Den";
  job.sections.push_back(section);
  EXPECT_EQ(measured_by_text(job), "Measured 10-25-2026");
}

// Without a last name the customer stays unset, which is a different input from a customer whose
// name is blank.
job::Job named_job(std::string case_text, std::optional<std::string> last) {
  job::Job job;
  job.case_text = std::move(case_text);
  if (last) job.customer = customer_named(std::move(*last));
  return job;
}

TEST(DocumentJobName, Table) {
  // The date is dropped and hyphens become spaces once there is a customer name to lead with.
  EXPECT_EQ(document_job_name(named_job("2026-10-25_kitchen-remodel", "Vantorp")),
            "Vantorp, kitchen remodel");
  // The customer's name isn't repeated, whatever its case: "kitchen" equals "Kitchen" and goes
  // entirely, and in the next case only the leading "lee" goes.
  EXPECT_EQ(document_job_name(named_job("2026-10-25_kitchen", "Kitchen")), "Kitchen");
  EXPECT_EQ(document_job_name(named_job("2026-10-25_lee-kitchen", "  Lee ")), "Lee, kitchen");
  EXPECT_EQ(document_job_name(named_job("2026-10-25_BSMT", "Lee")), "Lee, BSMT");
  // Without a usable customer name the date leads and the rest gets a capital. A blank name gives
  // the same result, while an undated text is left as written.
  EXPECT_EQ(document_job_name(named_job("2026-10-25_kitchen", std::nullopt)),
            "10-25-2026, Kitchen");
  EXPECT_EQ(document_job_name(named_job("2026-10-25_kitchen", "  ")), "10-25-2026, Kitchen");
  EXPECT_EQ(document_job_name(named_job("kitchen", std::nullopt)), "kitchen");
  EXPECT_EQ(document_job_name(named_job("kitchen remodel", "Lee")), "Lee, kitchen remodel");
  EXPECT_EQ(document_job_name(named_job("lee", "Lee")), "Lee");

  job::Job by_name = named_job("2026-10-25_kitchen", "Lee");
  by_name.named_by_last_name = true;
  // For a job named by last name the expected text is built from the plan's own title, with the
  // spaced middle dot turned into a comma. The last check makes sure no dot survived the
  // replacement.
  std::string want = plan::job_title(by_name).title;
  base::replace_all(want, " \u00b7 ", ", ");
  EXPECT_EQ(document_job_name(by_name), want);
  EXPECT_EQ(want.find("\u00b7"), std::string::npos);
}

TEST(PlanNotes, NoCarpetRooms) {
  plan::Plan plan =
      plan_of({rect_room("a", "Den", 0, 0, ft, ft), rect_room("b", "Den", 0, 0, ft, ft),
               rect_room("c", "Hall", 0, 0, ft, ft)});
  EXPECT_EQ(plan_notes(plan), std::nullopt);
  // The two rooms called Den give one name, and "x", which is no room of this plan, is written as
  // stairs.
  plan.carpet_off = {"a", "b", "x"};
  EXPECT_EQ(plan_notes(plan), "No carpet (grey): Den, Stairs x.");
  plan.hard_surface = {hard_entry(plan.groups[0].rooms[0], 0),
                       hard_entry(plan.groups[1].rooms[0], 0),
                       plan::HardSurfaceEntry{.room_id = "x", .room_name = "x"}};
  EXPECT_EQ(plan_notes(plan), std::nullopt);  // every carpet-off room is hard surface
  // Cleared first, so that the switched-off carpet is the only reason for the missing note below.
  plan.hard_surface.clear();
  plan.carpet_on = false;
  EXPECT_EQ(plan_notes(plan), std::nullopt);
}

plan::PlanMark mark(std::string label, std::string value) {
  plan::PlanMark m;
  m.label = std::move(label);
  m.value = std::move(value);
  return m;
}

TEST(PlanPageNotes, InOrderOnlyThoseThatApply) {
  plan::Plan plan = plan_of({rect_room("a", "Den", 0, 0, ft, ft)});
  EXPECT_TRUE(plan_page_notes(plan).empty());
  // The door has no placed offset, which is what brings the note about dashed doors. Setting the
  // offset to 96 further down removes it.
  plan::PlanDoor door;
  door.kind = job::DoorKind::door;
  plan.groups[0].rooms[0].doors.push_back(door);
  // Only the first mark is an estimate. Its " ISH" is cut from the printed value, giving 12'6, and
  // the plain 9'0 is left out.
  plan.groups[0].marks = {mark("12'6 ISH", "12'6 ISH"), mark("9'0", "9'0")};
  plan::PlanGroup section;
  section.kind = plan::PlanGroupKind::unplaced;
  section.section_id = "S";
  section.source_id = "p1";
  section.name = "Start p1";
  section.marks = {mark(" ISH", "7'3")};
  plan.groups.push_back(section);
  plan.carpet_off = {"a"};
  EXPECT_EQ(plan_page_notes(plan),
            (std::vector<std::string>{
                "Doors drawn dashed are not placed: where they sit isn't measured.",
                "Estimates (ISH); check on site: 12'6 (start drawn a), 7'3 (start p1).",
                "No carpet (grey): Den.",
            }));
  plan.groups[0].rooms[0].doors[0].placed_offset = 96;
  plan.groups[0].marks.clear();
  EXPECT_EQ(plan_page_notes(plan), (std::vector<std::string>{
                                       "Estimates (ISH); check on site: 7'3 (start p1).",
                                       "No carpet (grey): Den.",
                                   }));
}

// Open decision: a measured section's estimates name its start point's
// id, since its group is named "Start <id>"; other groups give their name.
TEST(EstimateLine, OpenDecisionSectionStartsByTheirId) {
  plan::Plan plan;
  plan::PlanGroup section;
  section.kind = plan::PlanGroupKind::anchor;
  section.source_id = "p1";
  section.name = "Start p1";
  // The label decides: it must end in " ISH", with the space. The third mark is skipped for that
  // reason although its value ends so. The fourth value is empty once the ending is cut, which
  // leaves only the start's name.
  section.marks = {mark("a ISH", "12'6"), mark("b ISH", "ISH"), mark("ISH", "9'0 ISH"),
                   mark("c ISH", " ISH")};
  plan.groups.push_back(section);
  EXPECT_EQ(estimated_marks(plan),
            (std::vector<std::string>{"12'6 (start p1)", "ISH (start p1)", " (start p1)"}));
  // The cursor remembers the place between calls. Each call gives the next estimate, and after the
  // last one there is no value.
  MarkCursor cursor;
  EXPECT_EQ(estimate_line(plan, cursor), "12'6 (start p1)");
  EXPECT_EQ(estimate_line(plan, cursor), "ISH (start p1)");
  EXPECT_EQ(estimate_line(plan, cursor), " (start p1)");
  EXPECT_EQ(estimate_line(plan, cursor), std::nullopt);
}

TEST(DoorwayLevelRows, Wording) {
  job::Job job;
  job.case_text = "2026-10-25_x";
  plan::PlanRoom kitchen = rect_room("k", "Kitchen", 0, 0, ft, ft);
  plan::PlanDoor to_hall;
  to_hall.exterior = threshold_to(" Hall ");
  plan::PlanDoor doorwall;
  doorwall.kind = job::DoorKind::doorwall;
  plan::PlanDoor vinyl;
  vinyl.heights = job::Heights{};
  // A covering without a thickness prints its name and says the thickness is missing; the tile
  // door below has only a thickness and prints that alone.
  vinyl.heights->there_now = job::Noted{"Vinyl", std::nullopt};
  vinyl.heights->molding = " T-mold ";
  plan::PlanDoor tile;
  tile.leads_to = "Porch";
  tile.heights = job::Heights{};
  tile.heights->there_now = job::Noted{std::nullopt, units::TypedThickness{"3/8\"", 76'200}};
  kitchen.doors = {to_hall, doorwall, vinyl, tile};
  plan::PlanRoom stairs = rect_room("s", "Stairs", 0, 0, ft, ft);
  // A room with stairs adds no rows, so its doorwall must not appear in the result.
  stairs.stairs = plan::PlanStairs{};
  stairs.doors = {doorwall};
  const plan::Plan plan = plan_of({kitchen, stairs});

  const std::vector<DoorwayLevelRow> rows =
      doorway_level_rows(job, plan, units::ThicknessUnit::inches, "NOT MEASURED");
  // A row with nothing measured. The helper below copies it and changes only the three columns in
  // which these doorways differ.
  const DoorwayLevelRow nm{"", "NOT MEASURED", "NOT MEASURED", "NOT MEASURED", "Not picked", {}};
  auto row = [&](std::string doorway, std::string molding, std::optional<std::string> now) {
    DoorwayLevelRow r = nm;
    r.doorway = std::move(doorway);
    r.molding = std::move(molding);
    r.there_now = std::move(now);
    return r;
  };
  EXPECT_EQ(rows, (std::vector<DoorwayLevelRow>{
                      row("Kitchen to Hall", "Not picked", std::nullopt),
                      row("Kitchen doorwall", "Not picked", std::nullopt),
                      row("Kitchen door", "T-mold", "Vinyl, thickness NOT MEASURED"),
                      row("Kitchen to Porch", "Not picked", "3/8\""),
                  }));
}

TEST(DoorwayLevelRows, MeasuredSides) {
  job::Product oak = hard("Oak");
  // The stored values fit 203,200 to the inch: 3/4 is 152,400 and 1/2 is 101,600. The difference
  // of 50,800 is the 1/4 inch expected in the row.
  oak.thickness = units::TypedThickness{"3/4", 152'400};
  // Without an underlayment, the product's own thickness is the whole height of that side.
  oak.underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
  job::Product tile = hard("Tile");
  tile.thickness = units::TypedThickness{"1/2", 101'600};
  tile.underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
  job::Job job = job_with({oak, tile});
  job.layout->rooms = {room_entry("h")};
  // Only the hall is given the tile. The kitchen has no entry and takes the oak, the first
  // product.
  job.layout->rooms[0].product = "Tile";
  plan::PlanRoom kitchen = rect_room("k", "Kitchen", 0, 0, ft, ft);
  kitchen.doors = {doorway_to("h", 3 * ft)};
  const plan::Plan plan = plan_of({kitchen, rect_room("h", "Hall", ft, 0, ft, ft)});
  const std::vector<DoorwayLevelRow> rows =
      doorway_level_rows(job, plan, units::ThicknessUnit::inches, "NOT MEASURED");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (DoorwayLevelRow{"Kitchen doorwall to Hall", "3/4\"", "1/2\"", "1/4\" higher",
                                      "Not picked", std::nullopt}));
}

TEST(NoteIsPrintable, Table) {
  const std::string every =
      "Every room was measured on its own (the shop's ruling, 2026-10-25); each has its own start, "
      "nothing ties them.";
  const std::string poles =
      "The measurer wrote: 2 POLES \u2013 WHITE BASE / \u00d8 '14 = white wall base, no quarter "
      "round "
      "(the shop's ruling). Poles not located: not placed.";
  const std::string alcove =
      "The alcove is a closet, part of the one room outline (as in the shop's drawing).";
  // The sizes pin the three sentences, so a slip in copying them shows here and not as a puzzling
  // failure below. They count bytes: in UTF-8 the dash takes three and the crossed O two.
  EXPECT_EQ(every.size(), 110u);
  EXPECT_EQ(poles.size(), 139u);
  EXPECT_EQ(alcove.size(), 80u);
  // Some words and turns of 90, 180 or 270 stop a note anywhere in it, while "Turn 9" passes. The
  // three long notes are refused only as a whole, after trimming: one character more, less or
  // changed makes them printable.
  const std::pair<std::string, bool> cases[] = {
      {"Turn 90 before cutting", false},
      {"Turn 9", true},
      {"Turn 180", false},
      {"Turn 270 here", false},
      {"see notes.md", false},
      {"width (approx)", false},
      {"UNKNOWN sill", false},
      {"JOB_FORMAT 3", false},
      {"format additions", false},
      {"  " + every + "\n", false},
      {" " + poles + " ", false},
      {"\t" + alcove, false},
      {every.substr(0, every.size() - 1) + "!", true},
      {poles.substr(1), true},
      {alcove + "x", true},
      {"", true},
      {"Move the piano first.", true},
  };
  for (const auto& [note, want] : cases) EXPECT_EQ(note_is_printable(note), want) << note;
}

}  // namespace
}  // namespace plyfold::report
