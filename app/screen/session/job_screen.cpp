/*
 * Answers whether the open job is without carpet.
 */
#include "app/screen/session/job_screen.hpp"

namespace plyfold::app::screen {
inline namespace session {

bool job_has_no_carpet(const JobScreen& screen) {
  if (!screen.editor) return true;
  const auto& layout = screen.editor->job.layout;
  // A job with no layout record gives false: its carpet counts as on.
  return layout && layout->carpet == false;
}

}  // namespace session
}  // namespace plyfold::app::screen
