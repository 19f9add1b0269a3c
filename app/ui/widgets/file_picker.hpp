#pragma once
// The program's own file and folder picker: a modal window over the screen
// (so the form behind it takes no Enter), titled from the request, with its
// filter's name and extensions, a path field that takes a typed path, Up,
// the places Home, the jobs folder, Pictures and Documents, and the folder's
// subfolders first, then its files that pass the filter. A double-click
// enters a folder or chooses a file; Enter, Choose (Use this folder),
// Cancel and Escape answer. The answer goes out once, through the pick's
// PendingPick.
//
// Names are bytes: one that is not UTF-8 is shown lossily but answered as
// its own bytes. A file pick answers only a regular file (links followed),
// so a FIFO or a device never reaches a reader. A folder is read on a
// thread of its own, waited for at most a second; a folder that does not
// answer in time keeps the last listing and says so.
//
// At most one picker is open: the App holds its state while a pick is
// open and draws it last, over every other window. Interface thread only.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/env.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/pending_pick.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// The picker's own words.
struct PickerWords {
  std::string_view choose = "Choose";
  std::string_view use_folder = "Use this folder";
  std::string_view cancel = "Cancel";
  std::string_view up = "Up";
  std::string_view home = "Home";
  std::string_view jobs = "Jobs folder";
  std::string_view pictures = "Pictures";
  std::string_view documents = "Documents";
  std::string_view type_path = "Type a path";
  std::string_view nothing = "Nothing here to choose.";
  std::string_view no_folders = "This folder has no folders in it: Use this folder chooses it.";
  std::string_view unreadable = "This folder can't be read now.";
  std::string_view not_a_file = "That can't be chosen: it isn't a plain file.";
  std::string_view not_there = "Nothing is there: check the path.";
  std::string_view nothing_to_use = "There's nothing at the path typed: type a path that's there.";
};
inline constexpr PickerWords picker_words{};

// The three requests and the folder pick.
PickRequest job_file_request();
PickRequest logo_picture_request();
PickRequest sheet_picture_request();
PickRequest folder_request(std::string title);

// The usual places: home, the jobs folder, Pictures (XDG_PICTURES_DIR, else
// ~/Pictures) and Documents (XDG_DOCUMENTS_DIR, else ~/Documents).
struct PickerPlaces {
  std::filesystem::path home;
  std::filesystem::path jobs;
  std::filesystem::path pictures;
  std::filesystem::path documents;
};
PickerPlaces picker_places(const os::Env& env, const std::filesystem::path& jobs_folder);

// Whether a name ends in one of the extensions, ASCII letters in any case;
// every name passes an empty list.
bool passes_filter(std::string_view name, const std::vector<std::string>& extensions);

struct PickerEntry {
  std::string name;  // the bytes of the name
  bool folder = false;
  friend bool operator==(const PickerEntry&, const PickerEntry&) = default;
};
// The folder's entries as listed: subfolders (links followed), then the
// names that pass the request's filter (none in a folder pick), each group
// by name; names starting with a dot left out. None when the folder can't
// be read. Runs on the listing's own thread.
std::optional<std::vector<PickerEntry>> read_picker_folder(const std::filesystem::path& folder,
                                                           const PickRequest& request);

enum class PickerPathKind : std::uint8_t { folder, regular_file, other, missing, no_answer };
// What a path is, links followed, asked on a thread of its own.
PickerPathKind picker_path_kind(const std::filesystem::path& path, std::chrono::milliseconds wait);

struct FilePickerState {
  PickRequest request;
  PickAnswer answer;
  PickerPlaces places;
  std::filesystem::path folder;
  std::vector<PickerEntry> listing;  // the last listing that came in time
  bool unreadable = false;           // the last look did not answer
  std::string typed;                 // the path field
  std::optional<std::size_t> selected;
  std::optional<std::string> note;
  // The path last typed when it named nothing: the list says so in place
  // of the last folder's, and Choose (Use this folder) waits, greyed, for
  // another path while the field still holds it.
  std::optional<std::string> missing;
  // How folders are read and how long a look may take (tests stall it).
  std::function<std::optional<std::vector<PickerEntry>>(const std::filesystem::path&,
                                                        const PickRequest&)>
      read_folder = read_picker_folder;
  std::chrono::milliseconds wait{1000};
};

// Opens a picker on `start`, unless one is open already (then none).
std::optional<PendingPick> start_pick(std::optional<FilePickerState>& slot, PickRequest request,
                                      PickerPlaces places, const std::filesystem::path& start);
// The starters: a job file in the jobs folder; a picture in Pictures, else
// home; a folder in the jobs folder's parent.
std::optional<PendingPick> pick_job_file(std::optional<FilePickerState>& slot,
                                         const PickerPlaces& places);
std::optional<PendingPick> pick_picture_file(std::optional<FilePickerState>& slot,
                                             const PickerPlaces& places, PickRequest request);
std::optional<PendingPick> pick_folder(std::optional<FilePickerState>& slot,
                                       const PickerPlaces& places, std::string title);

// Shows that folder, its listing read again (the last one kept on a
// time-out).
void show_picker_folder(FilePickerState& state, const std::filesystem::path& folder);
// A path typed, double-clicked or chosen: a folder is entered, or in a
// folder pick answered when `take_folder`; a regular file is answered in a
// file pick; anything else leaves a note, a path to nothing the list's
// sentence instead of the last folder's. Relative paths are taken in the
// folder shown, and "~" as home.
void picker_go_to(FilePickerState& state, std::string_view typed, bool take_folder);
// Choose (Use this folder): the selected entry, else the typed path, else
// (a folder pick) the folder shown.
void picker_choose(FilePickerState& state);

// The window, while the slot holds a picker; the slot is emptied once it
// has answered.
void file_picker_window(FrameContext& ctx, const UiLook& look, const Theme& theme,
                        const ThemeColors& colors, std::optional<FilePickerState>& slot);

}  // namespace widgets
}  // namespace plyfold::app::ui
