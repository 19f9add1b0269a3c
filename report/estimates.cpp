/*
 * Collects the plan's estimated marks as lines of text by walking groups and their marks with a
 * cursor. The cursor is the only state, and the caller holds it, so one call gives one line and
 * the next goes on from there.
 */
#include "report/estimates.hpp"

namespace plyfold::report {
namespace {

constexpr std::string_view ish = " ISH";

// A section group is named "Start <id>"; its start point's id alone is the
// start's name.
std::string_view start_name(const plan::PlanGroup& group) {
  switch (group.kind) {
    case plan::PlanGroupKind::anchor:
    case plan::PlanGroupKind::placed:
    case plan::PlanGroupKind::unplaced:
      return group.source_id;
    default:
      return group.name;
  }
}

}  // namespace

std::optional<std::string> estimate_line(const plan::Plan& plan, MarkCursor& cursor) {
  while (cursor.group < plan.groups.size()) {
    const plan::PlanGroup& group = plan.groups[cursor.group];
    while (cursor.mark < group.marks.size()) {
      // The cursor moves on before the mark is tested, so neither a skipped nor a returned mark is
      // met again.
      const plan::PlanMark& mark = group.marks[cursor.mark++];
      if (mark.label.size() < ish.size() || !mark.label.ends_with(ish)) continue;
      std::string_view value = mark.value;
      // A value of "12'6 ISH" is listed as "12'6".
      if (value.size() > 3 && value.ends_with(ish)) value.remove_suffix(ish.size());
      return std::string(value) + " (start " + std::string(start_name(group)) + ")";
    }
    ++cursor.group;
    // The next group must be read from its first mark.
    cursor.mark = 0;
  }
  return std::nullopt;
}

std::vector<std::string> estimated_marks(const plan::Plan& plan) {
  std::vector<std::string> lines;
  MarkCursor cursor;
  while (auto line = estimate_line(plan, cursor)) lines.push_back(std::move(*line));
  return lines;
}

}  // namespace plyfold::report
