/*
 * Checks the exact sentence assumption_texts returns for a table of assumptions. One job built by
 * sheet serves all the rows: each names a section and an assumption, and the job supplies the
 * written value that the sentence quotes. The job is const, so no row can affect another. Lengths
 * count sixteenths of an inch, so 64 prints as 4" and 576 as 3'0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/sheet.hpp"
#include "solve/assumption.hpp"

namespace plyfold::solve {
namespace {

using namespace assumption;

job::Mark mark(std::string id, std::string value) {
  job::Mark m;
  m.id = std::move(id);
  m.value = std::move(value);
  m.origin = "A";
  return m;
}

// Section S holds M1 (12'6), F1 filled with a reason, F2 filled with only
// spaces, F3 filled with a leading space, P1 approximate.
job::Job sheet() {
  job::Section section;
  section.id = "S";
  section.marks = {mark("M1", "12'6"), mark("F1", "3'4"), mark("F2", "2'"), mark("F3", "7'"),
                   mark("P1", "9'2")};
  // The indices follow the order of the list above: 1 is F1, 2 is F2, 3 is F3 and 4 is P1. A mark
  // inserted before them would shift these settings onto the wrong marks.
  section.marks[1].filled = "from the old plan";
  section.marks[2].filled = "   ";
  section.marks[3].filled = " guessed";
  section.marks[4].approx = true;
  job::Section other;
  other.id = "T";
  other.marks = {mark("M1", "1'1")};
  job::Job job;
  // T comes first and has its own M1, so a lookup that ignored the section id would print 1'1
  // where the S rows expect 12'6.
  job.sections = {other, section};
  return job;
}

struct AssumptionCase {
  std::string name;
  std::string section;
  Assumption assumption;
  std::string text;
};

TEST(AssumptionTexts, EveryVariantAndForm) {
  const job::Job job = sheet();
  // Doors and closets count from 0 in the assumption and from 1 in the sentence: index 2 gives
  // Door 3. If the section or the mark is not found (Q, M9, P9), the id is printed in place of the
  // value. F2's blank reason drops the colon, while F3's leading space is kept, giving two spaces
  // after it.
  const std::vector<AssumptionCase> cases = {
      {"wall", "S", wall_thickness{"M1", 64, job::Axis::x}, "Wall behind 12'6: 4\" thick, assumed"},
      {"wall_other_section", "T", wall_thickness{"M1", 96, job::Axis::y},
       "Wall behind 1'1: 6\" thick, assumed"},
      {"wall_of_a_list", "S", wall_thickness{"[M1, M2]", 64, job::Axis::x},
       "Wall behind [M1, M2]: 4\" thick, assumed"},
      {"wall_no_section", "Q", wall_thickness{"M1", 64, job::Axis::x},
       "Wall behind M1: 4\" thick, assumed"},
      {"wall_no_mark", "S", wall_thickness{"M9", 0, job::Axis::x},
       "Wall behind M9: 0'0 thick, assumed"},
      {"width", "S", door_width_assumed{0, 576}, "Door 1: 3'0 wide, assumed (no width measured)"},
      {"shrunk", "S", door_width_shrunk{2, 576, 512}, "Door 3: 3'0 made 2'8 to fit its wall"},
      {"run", "S", doorway_run_assumed{1, 64},
       "Door 2: carpet runs 4\" into the doorway (no edge written)"},
      {"run_zero", "S", doorway_run_assumed{1, 0},
       "Door 2: carpet runs 0'0 into the doorway (no edge written)"},
      {"flush", "S", flush_at_wall{"Cer", 0},
       "Door 1 (Cer): carpet stops flush at the wall (one number on that wall)"},
      {"closet_narrower", "S", closet_door_centred{0, 480, true},
       "Closet 1: door 2'6 wide, all of its wall, assumed (no door numbers measured)"},
      {"closet_centred", "S", closet_door_centred{1, 576, false},
       "Closet 2: door 3'0 wide, centred, assumed (no door numbers measured)"},
      {"filled_reason", "S", filled_mark_used{"F1"},
       "3'4 filled in by you, not measured: from the old plan"},
      {"filled_blank", "S", filled_mark_used{"F2"}, "2' filled in by you, not measured"},
      {"filled_leading_space", "S", filled_mark_used{"F3"},
       "7' filled in by you, not measured:  guessed"},
      {"filled_not_filled", "S", filled_mark_used{"M1"}, "12'6 filled in by you, not measured"},
      {"filled_no_section", "Q", filled_mark_used{"F1"}, "F1 filled in by you, not measured"},
      {"approx", "S", approx_mark_used{"P1"}, "9'2 is an estimate (ISH): check it on site"},
      {"approx_no_mark", "S", approx_mark_used{"P9"}, "P9 is an estimate (ISH): check it on site"},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message; EXPECT_EQ then lets the remaining rows run.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(assumption_texts(job, c.section, c.assumption), c.text);
  }
}

}  // namespace
}  // namespace plyfold::solve
