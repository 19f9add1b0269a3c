#pragma once
// The parts of the open job's screen record that folders above the screen
// define and alone read. The screen only holds them (behind shared
// pointers), so it names them here and never sees inside them. They stay
// in the screen's own namespace, apart from its topic folders, so that the
// folders defining them name them as plyfold::app::screen::X.
//
// Declarations only; no thread rule of its own.

namespace plyfold::app::screen {

// The plan canvas's caches (its picture and grid mesh): the canvas
// defines them and alone reads them.
struct CanvasCaches;

// The decoded measure-sheet photo the printed pages last used: the print
// step defines it and alone reads it.
struct SheetPictureCache;

// Print or Save as PDF under way on the work-order thread: the print step
// defines it and alone reads it.
struct WorkOrderRun;

// The Work order view's pages as last made, what they were made from, and
// the run making the next ones: the view defines it and alone reads it.
struct WorkOrderPages;

}  // namespace plyfold::app::screen
