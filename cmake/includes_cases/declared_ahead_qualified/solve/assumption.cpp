/*
 * Adds what write_job returns to the job's own room count, so each call also runs the writer.
 */
#include "job/write.hpp"
namespace plyfold::solve {
int rooms_of(const job::Job& job) { return job.rooms + job::write_job(job); }
}  // namespace plyfold::solve
