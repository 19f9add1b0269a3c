#pragma once
// The job-wide marks and texts the user sets from the job panel and the
// plan: the quoted and handed-off marks, the customer with the day number,
// the job's notes and the locked rooms. Each is one undoable step of the
// open job (edit_job_with_undo): nothing is recorded when the job would
// not change, and an emptied list is stored absent. None of them refuses.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The mark is the caller's text (the screen passes the day, YYYY-MM-DD);
// nothing takes the mark off. True when a step was recorded.
bool quoted_mark_edit(PlanEditor& editor, const std::optional<std::string>& mark);
bool handed_off_mark_edit(PlanEditor& editor, const std::optional<std::string>& mark);

// A customer whose six texts are all absent or blank is stored as no
// customer; any other is stored whole, blank texts and all.
bool set_customer(PlanEditor& editor, const job::Customer& customer);

// The customer as set_customer stores it and the day number, in one step.
// Whether the job goes by the last name is never changed here.
bool set_customer_and_number(PlanEditor& editor, const job::Customer& customer,
                             std::optional<std::uint32_t> day_number);

// No notes when the list is empty.
void set_job_notes(PlanEditor& editor, const std::vector<std::string>& notes);

// Marks a review item looked at (`looked` true) or puts it back, by its
// key, in the job's looked list, labelled "done with a look" or "look
// again". With `drop_reader_counts` (the item counts the sheet reader's
// numbers) every other reader's count note goes first, so the one kept is
// this item's. Marking a key already there changes nothing. True when a
// step was recorded.
bool mark_looked_edit(PlanEditor& editor, const std::string& key, bool looked,
                      bool drop_reader_counts);

// Locks (or unlocks) the rooms. A merge's id stands for its parts, in the
// merge's order, and never enters the list itself. Every entry of those
// rooms already listed is taken out first, so locking again moves a room
// to the end. Ids that name no room are stored as they are. The step is
// labelled "lock " or "unlock " and the names of the given ids.
void lock_rooms(PlanEditor& editor, const std::vector<std::string>& ids, bool lock);

}  // namespace facts
}  // namespace plyfold::plan::edit
