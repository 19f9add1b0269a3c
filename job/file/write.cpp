/*
 * Turns a Job into the text of its job file. write_job_text owns the string and sets a JobWriter
 * over it, serialize_job gives the fields in file order, and the smaller serializers are reached
 * through write_value when a value of their type comes up. A refused value is reported with
 * w.fail, which returns normally, so the walk goes on and the failure is looked at once, at the
 * end.
 */
#include "job/file/write.hpp"

#include <string>

#include "job/file/settings_write.hpp"
#include "job/file/write_fields.hpp"
#include "job/file/write_records.hpp"
#include "job/job.hpp"

namespace plyfold::job {

std::expected<std::string, WriteFailure> write_job_text(const Job& job) {
  std::string text;
  text.reserve(128);
  JobWriter w(text);
  serialize_job(job, w);
  // Asked only after serialize_job has returned. On a failure the half-written text goes away with
  // the local string, so a caller never gets part of a file.
  if (!w.ok()) return std::unexpected(*w.failure());
  text += '\n';
  return text;
}

void serialize_job(const Job& job, JobWriter& w) {
  RecordOut<Job> r(w);
  // The format leads the object; the job's own fields follow it.
  w.key("format");
  // Written through w directly, so this key is not checked against the Job's field description as
  // the others are.
  w.number(job_format);
  r.always("case", job.case_text);
  r.always("turn", job.turn, [&](QuarterTurn turn) {
    // The cast makes any negative number a large one, so one comparison lets through just 0 to 3.
    if (static_cast<unsigned>(turn) > 3) {
      w.fail("the turn is not a quarter turn");
      return;
    }
    w.number(quarter_turn_degrees(turn));
  });
  r.present("customer", job.customer);
  r.when_true("named_by_last_name", job.named_by_last_name);
  r.present("day_number", job.day_number, [&](std::uint32_t n) {
    // An unset number is simply left out; a stored 0 or 1 fails the whole write.
    if (n < 2) {
      w.fail("a day's number is a whole number from 2, not " + std::to_string(n));
      return;
    }
    w.number(n);
  });
  // A header of null reads back as no header at all, so none is written.
  if (!job.header || !job.header->is_null()) r.present("header", job.header);
  r.present("notes", job.notes);
  // Written even when empty: a job without sections has "sections": [].
  r.always("sections", job.sections);
  r.present("placement", job.placement);
  r.present("drawn", job.drawn);
  r.present("merges", job.merges);
  r.present("starts", job.starts);
  r.present("locked", job.locked);
  r.present("baked", job.baked);
  r.present("layout", job.layout);
  r.present("overrides", job.overrides);
  r.present("numbers", job.numbers);
  r.present("sheet", job.sheet);
  r.present("settings", job.settings, [&](const Settings& s) { serialize_settings(s, w); });
  r.present("quoted", job.quoted);
  r.present("handed_off", job.handed_off);
  r.present("looked", job.looked);
  r.present("reader", job.reader);
  r.present("north", job.north, [&](std::int16_t north) {
    // Each direction has one spelling: 180 is written, and -180, the same direction, is refused.
    if (north < -179 || north > 180) {
      w.fail("north must be whole degrees from -179 to 180, not " + std::to_string(north));
      return;
    }
    w.number(north);
  });
  r.present("windows", job.windows);
  r.present("details", job.details);
  r.present("furniture", job.furniture);
}

void serialize_customer(const Customer& customer, JobWriter& w) {
  RecordOut<Customer> r(w);
  r.present("last_name", customer.last_name);
  r.present("first_name", customer.first_name);
  r.present("name", customer.name);
  r.present("address", customer.address);
  r.present("city", customer.city);
  r.present("entry_code", customer.entry_code);
}

// Notes that are set but hold three empty lists come out as an empty object, which differs from a
// job without "reader".
void serialize_reader_notes(const ReaderNotes& notes, JobWriter& w) {
  RecordOut<ReaderNotes> r(w);
  r.not_empty("unsure", notes.unsure);
  r.not_empty("unplaced", notes.unplaced);
  r.not_empty("proposals", notes.proposals);
}

void serialize_unplaced(const Unplaced& unplaced, JobWriter& w) {
  RecordOut<Unplaced> r(w);
  r.always("id", unplaced.id);
  r.present("value", unplaced.value);
  r.present("axis", unplaced.axis);
  r.always("photo", unplaced.photo);
  // A missing "unsure" stands for false, so false is never written out.
  r.when_true("unsure", unplaced.unsure);
}

void serialize_reader_proposal(const ReaderProposal& proposal, JobWriter& w) {
  RecordOut<ReaderProposal> r(w);
  r.always("region", proposal.region);
  r.always("section", proposal.section);
}

void serialize_override(const Override& changed, JobWriter& w) {
  RecordOut<Override> r(w);
  r.always("section", changed.section);
  r.always("mark", changed.mark);
  r.always("value", changed.value);
}

}  // namespace plyfold::job
