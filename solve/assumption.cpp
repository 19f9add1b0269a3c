/*
 * Turns one solver assumption into a sentence for the installer. `std::visit` picks the overload
 * of `Words` that matches the variant's alternative, so a new alternative does not compile until
 * it has an overload here. Overloads that name a mark look it up in the job, so the sentence shows
 * what the sheet says.
 */
#include "solve/assumption.hpp"

#include "base/text.hpp"
#include "job/job.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::solve {

namespace {

// The first section with the given id settles the search: if the mark is not in it, the result is
// null even if another section has a mark with that id. The pointer leads into `job`.
const job::Mark* find_mark(const job::Job& job, std::string_view section_id,
                           std::string_view mark_id) {
  for (const job::Section& section : job.sections) {
    if (section.id != section_id) continue;
    for (const job::Mark& mark : section.marks) {
      if (mark.id == mark_id) return &mark;
    }
    return nullptr;
  }
  return nullptr;
}

// Holds a reference and a view, not copies, so it must not outlive the job or the section id. It
// is built for a single visit.
struct Words {
  const job::Job& job;
  std::string_view section_id;

  // The number as written on the sheet, or the id when it can't be found.
  std::string mark_words(const std::string& id) const {
    const job::Mark* mark = find_mark(job, section_id, id);
    return mark ? mark->value : id;
  }

  std::string operator()(const assumption::wall_thickness& a) const {
    return "Wall behind " + mark_words(a.mark) + ": " + length_words(a.thickness) +
           " thick, assumed";
  }
  std::string operator()(const assumption::door_width_assumed& a) const {
    return "Door " + shown_number(a.opening) + ": " + length_words(a.width) +
           " wide, assumed (no width measured)";
  }
  std::string operator()(const assumption::door_width_shrunk& a) const {
    return "Door " + shown_number(a.opening) + ": " + length_words(a.setting) + " made " +
           length_words(a.used) + " to fit its wall";
  }
  std::string operator()(const assumption::doorway_run_assumed& a) const {
    return "Door " + shown_number(a.opening) + ": carpet runs " + length_words(a.run) +
           " into the doorway (no edge written)";
  }
  std::string operator()(const assumption::flush_at_wall& a) const {
    return "Door " + shown_number(a.opening) + " (" + a.code +
           "): carpet stops flush at the wall (one number on that wall)";
  }
  std::string operator()(const assumption::closet_door_centred& a) const {
    const std::string where = a.narrower ? "all of its wall" : "centred";
    return "Closet " + shown_number(a.closet) + ": door " + length_words(a.width) + " wide, " +
           where + ", assumed (no door numbers measured)";
  }
  // Looks the mark up directly because it needs the filled text as well as the value. A missing or
  // blank filled text gives the shorter sentence; trimming is only for that test, and the text is
  // printed untrimmed.
  std::string operator()(const assumption::filled_mark_used& a) const {
    const job::Mark* mark = find_mark(job, section_id, a.mark);
    const std::string shown = mark ? mark->value : a.mark;
    if (mark && mark->filled && !base::trim(*mark->filled).empty()) {
      return shown + " filled in by you, not measured: " + *mark->filled;
    }
    return shown + " filled in by you, not measured";
  }
  std::string operator()(const assumption::approx_mark_used& a) const {
    return mark_words(a.mark) + " is an estimate (ISH): check it on site";
  }
};

}  // namespace

std::string assumption_texts(const job::Job& job, std::string_view section_id,
                             const Assumption& assumption) {
  return std::visit(Words{job, section_id}, assumption);
}

}  // namespace plyfold::solve
