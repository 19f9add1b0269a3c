#pragma once
// Where the columns of a jobs-list group go for the width it has: the Step
// column's x (a), the width left for "What happens next" (d), and whether
// that is too little, so the status moves under the row's first line.
//
// Pure; any thread.
namespace plyfold::app::jobs {

struct GroupColumns {
  float a = 0;  // the Step column's x from the group's left edge
  float d = 0;  // the wrap width of "What happens next" in the wide layout
  bool narrow = false;
  friend bool operator==(const GroupColumns&, const GroupColumns&) = default;
};

// The Job column sits at 40 and is cut at a - 52; "What happens next" at
// a + 150; Measured at W - 228; Carpet ends at W - 24.
inline constexpr float job_column_x = 40;
inline constexpr float status_column_gap = 150;
inline constexpr float measured_from_right = 228;
inline constexpr float carpet_from_right = 24;

GroupColumns group_columns(float width);

}  // namespace plyfold::app::jobs
