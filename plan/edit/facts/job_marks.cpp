/*
 * Writes job-wide marks, texts and lists, each call making one undo step. Where a list or the
 * customer ends up empty the field is cleared, so a job that was set and then cleared compares the
 * same as one that never had the field. Locking works out its label and opens up merges from the
 * job as it stands before its edit begins.
 */
#include "plan/edit/facts/job_marks.hpp"

#include <algorithm>

#include "job/checks/lookup.hpp"
#include "job/review/looked.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

std::optional<job::Customer> stored_customer(const job::Customer& customer) {
  if (job::customer_is_blank(customer)) return std::nullopt;
  return customer;
}

// The ids with each merge's id put in place of its parts.
std::vector<std::string> expanded_ids(const job::Job& job, const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const std::string& id : ids) {
    // Only one level is opened: a part is copied as it stands and not looked up as a merge again.
    const auto merge = job::find_merge(job, id);
    if (!merge) {
      out.push_back(id);
      continue;
    }
    const job::Merge& m = (*job.merges)[*merge];
    out.insert(out.end(), m.parts.begin(), m.parts.end());
  }
  return out;
}

}  // namespace

bool quoted_mark_edit(PlanEditor& editor, const std::optional<std::string>& mark) {
  return edit_job_with_undo(editor, mark ? "mark quoted" : "take off the quoted mark",
                            [&](job::Job& job) { job.quoted = mark; });
}

bool handed_off_mark_edit(PlanEditor& editor, const std::optional<std::string>& mark) {
  return edit_job_with_undo(editor, mark ? "mark handed off" : "take off the handed off mark",
                            [&](job::Job& job) { job.handed_off = mark; });
}

bool set_customer(PlanEditor& editor, const job::Customer& customer) {
  return edit_job_with_undo(editor, std::nullopt,
                            [&](job::Job& job) { job.customer = stored_customer(customer); });
}

bool set_customer_and_number(PlanEditor& editor, const job::Customer& customer,
                             std::optional<std::uint32_t> day_number) {
  // A missing day number is stored too, so passing none clears the one the job had.
  return edit_job_with_undo(editor, std::nullopt, [&](job::Job& job) {
    job.customer = stored_customer(customer);
    job.day_number = day_number;
  });
}

void set_job_notes(PlanEditor& editor, const std::vector<std::string>& notes) {
  edit_job_with_undo(editor, std::nullopt, [&](job::Job& job) {
    if (notes.empty())
      job.notes.reset();
    else
      job.notes = notes;
  });
}

bool mark_looked_edit(PlanEditor& editor, const std::string& key, bool looked,
                      bool drop_reader_counts) {
  return edit_job_with_undo(editor, looked ? "done with a look" : "look again", [&](job::Job& job) {
    // Works on a copy and stores it at the end, when it is known whether the list has become
    // empty.
    std::optional<std::vector<std::string>> list = job.looked;
    // Runs for an item put back as well, and before the key itself is handled, so the search for
    // the key sees the trimmed list.
    job::review::drop_other_reader_counts(list, key, drop_reader_counts);
    if (looked) {
      if (!list) list.emplace();
      if (std::find(list->begin(), list->end(), key) == list->end()) list->push_back(key);
    } else {
      job::review::drop_looked_key(list, key);
    }
    if (list && list->empty()) list.reset();
    job.looked = std::move(list);
  });
}

void lock_rooms(PlanEditor& editor, const std::vector<std::string>& ids, bool lock) {
  const std::vector<std::string> rooms = expanded_ids(editor.job, ids);
  std::vector<std::string> names;
  names.reserve(ids.size());
  for (const std::string& id : ids) names.push_back(room_name_for_id(editor, id));
  const std::string label = (lock ? "lock " : "unlock ") + name_list_text(names);
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    std::vector<std::string> locked = job.locked.value_or(std::vector<std::string>{});
    // Every copy of a listed id goes, for locking and unlocking alike. With a, b, c locked,
    // locking a gives b, c, a, and unlocking a merge of b and c leaves a.
    std::erase_if(locked, [&](const std::string& entry) {
      return std::find(rooms.begin(), rooms.end(), entry) != rooms.end();
    });
    if (lock) locked.insert(locked.end(), rooms.begin(), rooms.end());
    if (locked.empty())
      job.locked.reset();
    else
      job.locked = std::move(locked);
  });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
