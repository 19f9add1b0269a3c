#pragma once
// The file operations the program's moves of the jobs folder work through,
// with a seam for the checks of the real window only: under
// PLYFOLD_TEST_HOLD_MOVE=<file> (app/seams/test_switches.hpp) every file
// goes the road across disks, and each copy starts only once the file
// holds a whole number above the copies started before it, so that a
// check holds the move while it watches the progress window and lets it go
// a file at a time, or all at once. Unset, they are the real operations.
//
// Threads: the operations are the move's worker's alone; a held copy polls
// the file every 20 ms and keeps its thread until then.
#include <memory>

#include "app/shop/folder_ops.hpp"

namespace plyfold::app::shop {

std::unique_ptr<FolderOps> program_move_ops();

}  // namespace plyfold::app::shop
