/*
 * Lets the user pick one file or folder in a modal window and hands the choice to whoever asked.
 * start_pick fills the caller's slot and returns the pending end of the pick; file_picker_window
 * draws the slot's state each frame and empties the slot once an answer has been given. Typed and
 * chosen paths go through picker_go_to, which finds out what the path is and then answers, opens
 * the folder or leaves a message. show_picker_folder does the moving between folders. Both look at
 * the disk under the state's time limit, so that a folder that hangs doesn't hold the window for
 * good.
 */
#include "app/ui/widgets/file_picker.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/os/bounded_check.hpp"
#include "app/os/file_ops.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"

namespace plyfold::app::ui {
inline namespace widgets {
namespace fs = std::filesystem;
namespace {

constexpr float picker_width = 620;
constexpr float list_height = 300;

// Follows links, so a link to a folder counts as a folder. An error counts as no folder: a broken
// link is treated as a file.
bool folder_of_link_or_own(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// "~" and "~/x" start at the home folder, other relative paths at the folder shown. With /a/b
// shown, "../c" gives /a/c; the dots are resolved in the text alone, without following links. A
// form such as "~name" isn't expanded and counts as relative.
fs::path absolute_in(const FilePickerState& state, std::string_view typed) {
  std::string text(base::trim(typed));
  if (text == "~") return state.places.home;
  if (text.starts_with("~/")) return state.places.home / text.substr(2);
  fs::path path(text);
  if (path.is_relative()) path = state.folder / path;
  return path.lexically_normal();
}

std::string entry_words(const PickerEntry& e) {
  return base::lossy_utf8(e.name) + (e.folder ? "/" : "");
}

}  // namespace

PickRequest job_file_request() { return {"Open a job", "Job file", {"json"}, false}; }
PickRequest logo_picture_request() {
  return {"Pick a picture", "Logo", {"jpg", "jpeg", "png"}, false};
}
PickRequest sheet_picture_request() {
  return {"Choose the measure sheet", "Measure sheet (JPG or PNG)", {"jpg", "jpeg", "png"}, false};
}
PickRequest folder_request(std::string title) { return {std::move(title), "", {}, true}; }

PickerPlaces picker_places(const os::Env& env, const fs::path& jobs_folder) {
  PickerPlaces places;
  places.home = env.non_empty("HOME").value_or("/");
  places.jobs = jobs_folder;
  places.pictures = env.non_empty("XDG_PICTURES_DIR")
                        .transform([](std::string p) { return fs::path(std::move(p)); })
                        .value_or(places.home / "Pictures");
  places.documents = env.non_empty("XDG_DOCUMENTS_DIR")
                         .transform([](std::string p) { return fs::path(std::move(p)); })
                         .value_or(places.home / "Documents");
  return places;
}

// Extensions are given without their dot and match in either case, and the last dot in the name
// counts. "Plan.JSON" passes for json, while ".json" is taken as a name without an extension and
// fails.
bool passes_filter(std::string_view name, const std::vector<std::string>& extensions) {
  if (extensions.empty()) return true;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view ext = name.substr(dot + 1);
  return std::ranges::any_of(
      extensions, [&](const std::string& e) { return base::same_ignoring_ascii_case(ext, e); });
}

// nullopt means the folder couldn't be listed, which differs from an empty list. Names that start
// with a dot are left out, and a folder request gets no files at all.
std::optional<std::vector<PickerEntry>> read_picker_folder(const fs::path& folder,
                                                           const PickRequest& request) {
  auto names = os::real_file_ops().list_folder(folder);
  if (!names) return std::nullopt;
  std::vector<PickerEntry> folders;
  std::vector<PickerEntry> files;
  for (const os::FolderEntry& e : *names) {
    if (e.name.empty() || e.name.front() == '.') continue;
    if (folder_of_link_or_own(folder / e.name)) {
      folders.push_back({e.name, true});
    } else if (!request.folder && passes_filter(e.name, request.extensions)) {
      files.push_back({e.name, false});
    }
  }
  // Names that differ only in case fall back to an exact comparison, so the order doesn't depend
  // on how the disk listed them: "plan", "Attic" and "Plan" come out as Attic, Plan, plan.
  const auto by_name = [](const PickerEntry& a, const PickerEntry& b) {
    const std::string la = base::to_lower(a.name);
    const std::string lb = base::to_lower(b.name);
    return la != lb ? la < lb : a.name < b.name;
  };
  std::ranges::sort(folders, by_name);
  std::ranges::sort(files, by_name);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

// path is captured by value because the look may outlast this call when the wait runs out; the
// result is then no_answer. An error while looking counts as missing.
PickerPathKind picker_path_kind(const fs::path& path, std::chrono::milliseconds wait) {
  const std::optional<PickerPathKind> kind = os::run_bounded<PickerPathKind>(
      [path] {
        std::error_code ec;
        const fs::file_status s = fs::status(path, ec);
        if (ec || s.type() == fs::file_type::not_found) return PickerPathKind::missing;
        if (s.type() == fs::file_type::directory) return PickerPathKind::folder;
        if (s.type() == fs::file_type::regular) return PickerPathKind::regular_file;
        return PickerPathKind::other;
      },
      wait);
  return kind.value_or(PickerPathKind::no_answer);
}

// A slot holds one pick at a time: if it is taken, this gives nullopt and leaves the open pick
// alone. The request has to be in the state before the folder is shown, because the read filters
// by it.
std::optional<PendingPick> start_pick(std::optional<FilePickerState>& slot, PickRequest request,
                                      PickerPlaces places, const fs::path& start) {
  if (slot) return std::nullopt;
  PickEnds ends = new_pick();
  FilePickerState& state = slot.emplace();
  state.request = std::move(request);
  state.answer = std::move(ends.answer);
  // start may refer into the caller's places, as in pick_job_file. The parameter is a copy of its
  // own, so moving from it leaves start whole.
  state.places = std::move(places);
  show_picker_folder(*slot, start);
  return std::move(ends.pending);
}

std::optional<PendingPick> pick_job_file(std::optional<FilePickerState>& slot,
                                         const PickerPlaces& places) {
  return start_pick(slot, job_file_request(), places, places.jobs);
}

std::optional<PendingPick> pick_picture_file(std::optional<FilePickerState>& slot,
                                             const PickerPlaces& places, PickRequest request) {
  const fs::path start = os::folder_exists_within(places.pictures) ? places.pictures : places.home;
  return start_pick(slot, std::move(request), places, start);
}

std::optional<PendingPick> pick_folder(std::optional<FilePickerState>& slot,
                                       const PickerPlaces& places, std::string title) {
  // Starting one level up makes the jobs folder itself a row that can be picked. With no jobs
  // folder set, the parent is empty and home is used.
  fs::path start = places.jobs.parent_path();
  if (start.empty()) start = places.home;
  return start_pick(slot, folder_request(std::move(title)), places, start);
}

namespace {

// The path field still holds the path that was found to name nothing.
bool names_nothing(const FilePickerState& state) {
  // Editing the field ends this, since the two texts no longer match; spaces at the ends don't
  // count.
  return state.missing && *state.missing == base::trim(state.typed);
}

}  // namespace

// The folder and the field change before the read, so a folder that can't be read still becomes
// the current one and Up works from it. The selection is dropped because it is an index into the
// listing before.
void show_picker_folder(FilePickerState& state, const fs::path& folder) {
  state.folder = folder;
  state.typed = folder.string();
  state.selected.reset();
  state.note.reset();
  state.missing.reset();
  auto read = state.read_folder;
  const PickRequest request = state.request;
  // The look holds copies only: a folder that never answers keeps its
  // thread, not our state.
  const std::optional<std::optional<std::vector<PickerEntry>>> got =
      os::run_bounded<std::optional<std::vector<PickerEntry>>>(
          [read, folder, request] { return read(folder, request); }, state.wait);
  // The outer optional is empty when the time ran out, the inner one when the reader couldn't list
  // the folder. Both show as unreadable.
  if (got && *got) {
    state.listing = std::move(**got);
    state.unreadable = false;
  } else {
    state.unreadable = true;
  }
}

// take_folder tells choosing from going. picker_choose passes true, so in a folder request the
// folder becomes the answer; Enter in the path field passes false and opens it. In a file request
// a folder opens either way.
void picker_go_to(FilePickerState& state, std::string_view typed, bool take_folder) {
  const fs::path path = absolute_in(state, typed);
  switch (picker_path_kind(path, state.wait)) {
    case PickerPathKind::folder:
      if (take_folder && state.request.folder) {
        state.answer.answer(path);
      } else {
        show_picker_folder(state, path);
      }
      return;
    case PickerPathKind::regular_file:
      if (!state.request.folder) {
        state.answer.answer(path);
      } else {
        state.note = std::string(picker_words.not_a_file);
      }
      return;
    case PickerPathKind::other:
      state.note = std::string(picker_words.not_a_file);
      return;
    case PickerPathKind::missing:
      // The list speaks of the path typed, not of the folder before.
      state.missing = std::string(base::trim(typed));
      // The rows are hidden while missing is set, so a selection kept here could be chosen without
      // being seen once the field is edited.
      state.selected.reset();
      state.note.reset();
      return;
    case PickerPathKind::no_answer:
      state.note = std::string(picker_words.unreadable);
      return;
  }
}

// A selected row goes before the text in the field. Without one, a folder request takes the folder
// shown if the field is empty or still names it, and a file request with an empty field does
// nothing.
void picker_choose(FilePickerState& state) {
  if (names_nothing(state)) return;
  if (state.selected && *state.selected < state.listing.size()) {
    const PickerEntry& e = state.listing[*state.selected];
    picker_go_to(state, (state.folder / e.name).string(), true);
    return;
  }
  const std::string typed(base::trim(state.typed));
  // Empty text needs its own test: absolute_in turns it into the folder with a closing slash, and
  // /a/b/ doesn't compare equal to /a/b.
  if (state.request.folder && (typed.empty() || absolute_in(state, typed) == state.folder)) {
    state.answer.answer(state.folder);
    return;
  }
  if (!typed.empty()) picker_go_to(state, typed, true);
}

// Clicks on rows and buttons are only noted while drawing and carried out after end_modal_dialog,
// so the listing doesn't change under the loop over it. Enter in the path field acts at once,
// which is before the list is drawn, so the list shows the result in the same frame.
void file_picker_window(FrameContext& ctx, const UiLook& look, const Theme& theme,
                        const ThemeColors& colors, std::optional<FilePickerState>& slot) {
  if (!slot) return;
  FilePickerState& state = *slot;
  const ModalDialog modal =
      modal_window(ctx, colors, "file picker",
                   std::min(picker_width, std::max(ctx.screen.width() - 40, 320.0f)));
  const UiId base = modal.id;
  ImFont* strong = style_font(look, theme, StyleName::strong);
  ImFont* small = style_font(look, theme, StyleName::small);

  if (strong) ImGui::PushFont(strong);
  ui::text_unformatted(state.request.title.c_str());
  if (strong) ImGui::PopFont();
  ctx.log_node(base.with("title"), AccessRole::heading, state.request.title,
               last_item_response(base.with("title")).rect);
  if (!state.request.folder) {
    std::string filter = state.request.filter_name + " (";
    for (std::size_t i = 0; i < state.request.extensions.size(); ++i) {
      filter += (i ? ", *." : "*.") + state.request.extensions[i];
    }
    filter += ")";
    if (small) ImGui::PushFont(small);
    ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.muted));
    ui::text_unformatted(filter.c_str());
    ImGui::PopStyleColor();
    if (small) ImGui::PopFont();
  }

  // The places and Up.
  std::optional<fs::path> go;
  const auto place = [&](std::string_view label, const fs::path& where, std::string_view key) {
    if (text_button(ctx, look, base.with(key), label).clicked) go = where;
    ImGui::SameLine();
  };
  if (text_button(ctx, look, base.with("up"), picker_words.up).clicked) {
    // The root has no relative part, so Up stays there; from /home it goes to /.
    go = state.folder.has_relative_path() ? state.folder.parent_path() : state.folder;
  }
  ImGui::SameLine();
  place(picker_words.home, state.places.home, "home");
  if (!state.places.jobs.empty()) place(picker_words.jobs, state.places.jobs, "jobs");
  place(picker_words.pictures, state.places.pictures, "pictures");
  place(picker_words.documents, state.places.documents, "documents");
  ImGui::NewLine();

  // The path field: Enter goes to what it names; a click selects what it
  // holds, so a typed path replaces it.
  ImGui::SetNextItemWidth(modal.inner_width);
  const UiId path_id = base.with("path");
  const bool entered = ImGui::InputTextWithHint(
      "##picker path", picker_words.type_path.data(), &state.typed,
      ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
  const Response path_box = last_item_response(path_id);
  // Enter makes the field inactive in the same frame, so this is already false then. The separate
  // test of entered further down keeps that one keypress from also counting as Choose.
  const bool path_focused = ImGui::IsItemActive();
  if (path_focused) ctx.focused = path_id;
  AccessState path_state;
  path_state.focused = path_focused;
  path_state.value = state.typed;
  ctx.log_node(path_id, AccessRole::text_field, std::string(picker_words.type_path), path_box.rect,
               path_state);
  if (entered) picker_go_to(state, state.typed, false);

  // The listing.
  bool choose = false;
  ImGui::BeginChild("##picker list", {modal.inner_width, list_height}, true);
  if (state.missing) {
    ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.mark_filled));
    ImGui::PushTextWrapPos(0);
    ui::text_unformatted(picker_words.not_there.data(),
                         picker_words.not_there.data() + picker_words.not_there.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ctx.log_node(base.with("not there"), AccessRole::label, std::string(picker_words.not_there),
                 last_item_response(base.with("not there")).rect);
  } else if (state.unreadable) {
    ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.mark_filled));
    ui::text_unformatted(picker_words.unreadable.data(),
                         picker_words.unreadable.data() + picker_words.unreadable.size());
    ImGui::PopStyleColor();
  }
  if (state.listing.empty() && !state.unreadable && !state.missing) {
    // A folder pick lists only folders, and the folder shown is itself a
    // choice.
    const std::string_view empty =
        state.request.folder ? picker_words.no_folders : picker_words.nothing;
    ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.muted));
    ImGui::PushTextWrapPos(0);
    ui::text_unformatted(empty.data(), empty.data() + empty.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ctx.log_node(base.with("empty"), AccessRole::label, std::string(empty),
                 last_item_response(base.with("empty")).rect);
  }
  for (std::size_t i = 0; i < (state.missing ? 0 : state.listing.size()); ++i) {
    const PickerEntry& e = state.listing[i];
    const std::string words = entry_words(e);
    const UiId row = base.with("entry").with(e.name);
    // The row number keeps ImGui's ids apart when two names show as the same words.
    ImGui::PushID(static_cast<int>(i));
    const bool picked = state.selected == i;
    if (ImGui::Selectable(words.c_str(), picked, ImGuiSelectableFlags_AllowDoubleClick)) {
      state.selected = i;
      state.note.reset();
      // The first click of a pair has already selected the row. A double click opens a folder even
      // in a folder request, where the choose button would take it as the answer.
      if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
        if (e.folder) {
          go = state.folder / e.name;
        } else {
          choose = true;
        }
      }
    }
    ImGui::PopID();
    AccessState row_state;
    row_state.selected = picked;
    ctx.log_node(row, AccessRole::button, words, last_item_response(row).rect, row_state);
  }
  ImGui::EndChild();

  if (state.note) {
    ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.mark_filled));
    ImGui::PushTextWrapPos(0);
    ui::text_unformatted(*state.note);
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
  }

  // Choose and Cancel, at the right.
  const std::string_view ok_words =
      state.request.folder ? picker_words.use_folder : picker_words.choose;
  const float ok_w = button_width(look, ok_words);
  const float cancel_w = button_width(look, picker_words.cancel);
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                       std::max(0.0f, modal.inner_width - ok_w - cancel_w - gap));
  // Nothing to choose while the field still names nothing.
  const bool can_choose = !names_nothing(state);
  // Greyed as an ordinary button: a disabled accent fill still reads as
  // something to press.
  const Response ok = can_choose
                          ? accent_button(ctx, look, colors, base.with("choose"), ok_words, true)
                          : text_button(ctx, look, base.with("choose"), ok_words, false);
  if (!can_choose) with_hover_help(ctx, ok, picker_words.nothing_to_use, small);
  if (ok.clicked && can_choose) choose = true;
  ImGui::SameLine();
  const bool cancel = text_button(ctx, look, base.with("cancel"), picker_words.cancel).clicked;
  end_modal_dialog();

  // Enter anywhere but in the path field chooses.
  if (!path_focused && !entered && ctx.input.take(KeyChord{Key::enter, {}}) && can_choose) {
    choose = true;
  }

  // One action a frame, in this order: closing goes before moving, and moving before choosing. In
  // a file request, choosing a selected folder opens it.
  if (cancel || modal.close_asked) {
    state.answer.answer(std::nullopt);
  } else if (go) {
    show_picker_folder(state, *go);
  } else if (choose && state.selected && *state.selected < state.listing.size() &&
             state.listing[*state.selected].folder && !state.request.folder) {
    show_picker_folder(state, state.folder / state.listing[*state.selected].name);
  } else if (choose) {
    picker_choose(state);
  }
  // This also catches an answer given by the path field earlier in the frame. The reset destroys
  // what state refers to, so nothing may use it afterwards.
  if (state.answer.answered()) {
    slot.reset();
    ctx.request_repaint();
  }
}

}  // namespace widgets
}  // namespace plyfold::app::ui
