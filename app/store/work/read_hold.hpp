#pragma once
// The jobs list's reader of one job file as the running program uses it,
// with a seam for the checks of the real window only:
// PLYFOLD_TEST_HOLD_READ=<job file name>:<release file> makes the read of
// the job file of that name (in any folder) wait until the release file
// exists, so that a check can look at the list while that row is still
// being read, then let it go by making the file. The variable is read with
// the other test switches (app/seams/test_switches.hpp); unset or malformed
// (nothing before or after the first colon), the reader is `scan_job_file`
// itself and nothing waits.
//
// Any thread: the reader it gives runs on the scan's threads; a held read
// polls for the file every 20 ms and keeps its thread until then.
#include "app/store/work/jobs_scan.hpp"

namespace plyfold::app::store {
inline namespace work {

EntryReader jobs_list_reader();

}  // namespace work
}  // namespace plyfold::app::store
