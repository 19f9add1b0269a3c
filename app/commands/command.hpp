#pragma once
// One action of the open job's screen, as the menu bar, the ribbon, the
// status bar and the toolbar raise it: a one-byte code, a one-byte payload
// for the codes that take one, and a length for moving seams. The menus
// and the ribbon only carry commands; run_command does them.
//
// A command is a plain value copied freely, so a code or a payload may be
// any byte: the dispatcher ignores those it does not know.
#include <cstdint>

#include "units/length.hpp"

namespace plyfold::app::commands {

enum class CommandCode : std::uint8_t {
  AddPoint = 0,
  DeletePoint = 1,
  NextStartCorner = 2,
  SetNorth = 3,
  AskJoists = 4,
  NewJob = 5,
  GoToJobs = 6,
  SaveJob = 7,
  EditCustomer = 8,
  OpenProductLibrary = 9,
  OpenSettings = 10,
  Undo = 11,
  Redo = 12,
  DeletePicked = 13,
  DuplicateRooms = 14,
  AlignRooms = 15,
  MergeRooms = 16,
  CutOut = 17,
  CutHole = 18,
  TurnRoom = 19,
  FlipSideToSide = 20,
  FlipTopToBottom = 21,
  LockOrUnlock = 22,
  SelectEveryRoom = 23,
  ShowView = 24,
  ShowWhatNeedsALook = 25,
  SetPlanNumbers = 26,
  FitPlan = 27,
  ToggleContents = 28,
  ToggleProperties = 29,
  ToggleRollStrip = 30,
  SetTextSize = 31,
  ToggleDarkMode = 32,
  TogglePattern = 33,
  ToggleMeasureSheet = 34,
  ChooseMeasureSheet = 35,
  RemoveMeasureSheet = 36,
  SetTool = 37,
  TurnCarpet = 38,
  ResetCarpet = 39,
  MoveSeams = 40,
  OpenSeamRules = 41,
  PrintWorkOrder = 42,
  SaveAsPdf = 43,
  SetWhatPrints = 44,
  SetSheetAsLastPage = 45,
  MarkQuoted = 46,
  MarkHandedOff = 47,
  PickFromLibrary = 48,
  EditProduct = 49,
  AddCarpet = 50,
  AddHardSurface = 51,
  SetCarpetOnJob = 52,
  ShowShortcuts = 53,
  ShowGuide = 54,
  ShowAbout = 55,
};

// The payloads, each the byte of the command's `payload`.
enum class JobView : std::uint8_t { plan = 0, seams = 1, cuts = 2, quote = 3, work_order = 4 };
enum class PlanTool : std::uint8_t {
  select = 0,
  measure = 1,
  box_select = 2,
  box = 3,
  by_wall = 4,
  split = 5,
  door = 6,
  doorwall = 7,
  window = 8,
  stairs = 9,
  furniture = 10,
};
// The Align side; `none` stands for the ribbon's Align drop-down button
// itself, which runs nothing.
enum class Side : std::uint8_t { left = 0, right = 1, top = 2, bottom = 3, none = 255 };
enum class NumbersMode : std::uint8_t { running = 0, walls = 1 };
enum class WhatPrints : std::uint8_t { all_pages = 0, room_plan_only = 1 };
enum class OnOff : std::uint8_t { off = 0, on = 1 };
// The text size payload is the byte of os::TextSize (0 Normal, 1 Large, 2 Larger).

struct Command {
  CommandCode code = CommandCode::AddPoint;
  std::uint8_t payload = 0;
  units::Length length = 0;  // MoveSeams only
  friend bool operator==(const Command&, const Command&) = default;
};

// A command with its payload given as one of the payload types.
template <typename Payload>
constexpr Command command_with(CommandCode code, Payload payload) {
  return Command{code, static_cast<std::uint8_t>(payload), 0};
}

}  // namespace plyfold::app::commands
