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
  section.marks[1].filled = "from the old plan";
  section.marks[2].filled = "   ";
  section.marks[3].filled = " guessed";
  section.marks[4].approx = true;
  job::Section other;
  other.id = "T";
  other.marks = {mark("M1", "1'1")};
  job::Job job;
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
  const std::vector<AssumptionCase> cases = {
      {"wall", "S", WallThickness{"M1", 64, job::Axis::x}, "Wall behind 12'6: 4\" thick, assumed"},
      {"wall_other_section", "T", WallThickness{"M1", 96, job::Axis::y},
       "Wall behind 1'1: 6\" thick, assumed"},
      {"wall_of_a_list", "S", WallThickness{"[M1, M2]", 64, job::Axis::x},
       "Wall behind [M1, M2]: 4\" thick, assumed"},
      {"wall_no_section", "Q", WallThickness{"M1", 64, job::Axis::x},
       "Wall behind M1: 4\" thick, assumed"},
      {"wall_no_mark", "S", WallThickness{"M9", 0, job::Axis::x},
       "Wall behind M9: 0'0 thick, assumed"},
      {"width", "S", DoorWidthAssumed{0, 576}, "Door 1: 3'0 wide, assumed (no width measured)"},
      {"shrunk", "S", DoorWidthShrunk{2, 576, 512}, "Door 3: 3'0 made 2'8 to fit its wall"},
      {"run", "S", DoorwayRunAssumed{1, 64},
       "Door 2: carpet runs 4\" into the doorway (no edge written)"},
      {"run_zero", "S", DoorwayRunAssumed{1, 0},
       "Door 2: carpet runs 0'0 into the doorway (no edge written)"},
      {"flush", "S", FlushAtWall{"Cer", 0},
       "Door 1 (Cer): carpet stops flush at the wall (one number on that wall)"},
      {"closet_narrower", "S", ClosetDoorCentred{0, 480, true},
       "Closet 1: door 2'6 wide, all of its wall, assumed (no door numbers measured)"},
      {"closet_centred", "S", ClosetDoorCentred{1, 576, false},
       "Closet 2: door 3'0 wide, centred, assumed (no door numbers measured)"},
      {"filled_reason", "S", FilledMarkUsed{"F1"},
       "3'4 filled in by you, not measured: from the old plan"},
      {"filled_blank", "S", FilledMarkUsed{"F2"}, "2' filled in by you, not measured"},
      {"filled_leading_space", "S", FilledMarkUsed{"F3"},
       "7' filled in by you, not measured:  guessed"},
      {"filled_not_filled", "S", FilledMarkUsed{"M1"}, "12'6 filled in by you, not measured"},
      {"filled_no_section", "Q", FilledMarkUsed{"F1"}, "F1 filled in by you, not measured"},
      {"approx", "S", ApproxMarkUsed{"P1"}, "9'2 is an estimate (ISH): check it on site"},
      {"approx_no_mark", "S", ApproxMarkUsed{"P9"}, "P9 is an estimate (ISH): check it on site"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(assumption_texts(job, c.section, c.assumption), c.text);
  }
}

}  // namespace
}  // namespace plyfold::solve
