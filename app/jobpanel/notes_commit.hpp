#pragma once
// The notes field's typing committed: the last of the panel's commits.
// Runs only while `notes_typing` is set (the field has had the keyboard
// since the last commit) and clears it. The typed lines are stored, the
// typing notes kept in front, as one undo step with "Notes changed." on
// the message strip; nothing when they equal the job's printable lines,
// and nothing, silently, when the job's notes changed under the field (an
// undo): the field then shows the job's notes again.
//
// Interface thread only.
#include "app/screen/session/job_screen.hpp"

namespace plyfold::app::jobpanel {

void commit_typed_notes(screen::JobScreen& js);

}  // namespace plyfold::app::jobpanel
