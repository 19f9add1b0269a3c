#pragma once
// Editor actions on the windows of rooms, named by the window's key (the
// room whose stored window it is, its place in that list, and whether the
// list is a drawn room's own or the job's). A window's place is its
// identity: deleting one moves the later windows of its list up by one,
// so keys taken before an edit may name another window after it.
//
// Thread rule: the editor's thread only.
#include "plan/editor.hpp"
#include "plan/refusal.hpp"
#include "plan/window_fit.hpp"

namespace plyfold::plan::edit {

// The window taken out of its list (a list left empty made absent), as one
// step "delete window on <room>"; its room locked (4), or no such window
// (1).
RefusalCode delete_window(PlanEditor& editor, const WindowKey& key);

}  // namespace plyfold::plan::edit
