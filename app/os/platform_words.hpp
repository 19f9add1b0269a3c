#pragma once
// The few user-visible texts that say something else on Linux than on the
// system the program's words were first written for, all in one table so
// that tests can hold each one exactly. Every other text of the program
// stays as it is. Constant data: safe on any thread.
#include <string_view>

namespace plyfold::app::os {

struct PlatformWords {
  // The next step after a save refused because the file is marked
  // read-only (it has no write bit).
  std::string_view read_only_hint;
  // The display names of the back ends `dx12` and `warp`, which are not
  // Direct3D here: OpenGL on a graphics card, and the built-in software
  // drawing.
  std::string_view dx12_name;
  std::string_view warp_name;
  // The graphics line while the software drawing runs.
  std::string_view software_graphics_line;
  // Where deleted files go, as a sentence names it.
  std::string_view bin;
  // What a network drive has none of.
  std::string_view network_bin_what;
  // The refusal when a test file went from the folder but never reached
  // the Trash: the drive's Trash would delete for good.
  std::string_view bin_off_refusal;
  // Who keeps files in the Trash, or doesn't: "<who> did not keep …",
  // "… checked that <who> kept it there".
  std::string_view bin_keeper;
  std::string_view bin_keeper_capital;
  // The test file's words after the product's name.
  std::string_view bin_check_file_text;
  // The titles of a delete's warnings.
  std::string_view bin_off_title;
  std::string_view bin_not_all_title;
  std::string_view bin_unchecked_title;
  // How to turn the Trash on, and where the files can be found meanwhile.
  std::string_view bin_help_first;
  // The refusals of a back end that finds nothing to draw with, each
  // followed by the list of what was found.
  std::string_view no_card_refusal;
  std::string_view no_software_refusal;
  // The message strip's button that shows a file in the file manager.
  std::string_view show_in_folder;
  // The Settings panel's graphics line: its hover, and the note once a
  // retry of every back end was asked for.
  std::string_view graphics_hover;
  std::string_view graphics_retry_note;
};

inline constexpr PlatformWords platform_words{
    .read_only_hint = "Make the file writable in its permissions, then try again.",
    .dx12_name = "OpenGL (graphics card)",
    .warp_name = "Software (built in)",
    .software_graphics_line = "Graphics: Software (built in). Slower than a graphics card.",
    .bin = "the Trash",
    .network_bin_what = "Trash",
    .bin_off_refusal =
        "this folder's Trash is off or missing, and the system would delete it for good",
    .bin_keeper = "the system",
    .bin_keeper_capital = "The system",
    .bin_check_file_text =
        " checks that this folder's Trash takes files before it deletes a "
        "job. This file is that check: it is safe to delete.",
    .bin_off_title = "This folder's Trash is off or missing",
    .bin_not_all_title = "Not every file is in the Trash",
    .bin_unchecked_title = "The Trash wasn't checked",
    .bin_help_first =
        "To turn it on: the top folder of this drive must let a trash folder be "
        "made in it; ask whoever looks after the drive.",
    .no_card_refusal = "no graphics card to draw with through OpenGL. Found: ",
    .no_software_refusal = "no software renderer to draw with. Found: ",
    .show_in_folder = "Show in folder",
    .graphics_hover =
        "What draws Plyfold Pro's window. At each start it tries the graphics card, then OpenGL, "
        "then its own software drawing, and keeps the first that starts for next time.",
    .graphics_retry_note =
        "The next start tries the graphics card, OpenGL and software again, best first.",
};

}  // namespace plyfold::app::os
