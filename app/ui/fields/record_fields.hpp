#pragma once
// Two small record forms the job dialogs place in their grids: the five
// customer boxes (last name, first name, address, city, entry code) and the
// New job dialog's measure-sheet row (Choose... with the drop hint, or the
// chosen picture's name with Remove). Neither saves anything: the boxes
// edit the caller's texts in place and the row reports its clicks.
//
// Interface thread only, inside a window; the customer boxes inside a
// table of two columns the caller has begun, one row each.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// The five texts of a customer form, edited in place.
struct CustomerTexts {
  std::string& last_name;
  std::string& first_name;
  std::string& address;
  std::string& city;
  std::string& entry_code;
};

// Each true when it holds for any of the five boxes this frame.
struct CustomerFieldsResult {
  bool has_focus = false;
  bool lost_focus = false;
  bool changed = false;
  friend bool operator==(const CustomerFieldsResult&, const CustomerFieldsResult&) = default;
};

inline constexpr float customer_box_width = 190;
inline constexpr float customer_box_height = 32;

// `focus_first` puts the keyboard focus in Last name, scrolled into view.
CustomerFieldsResult customer_fields(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                     const ThemeColors& colors, UiId id, CustomerTexts texts,
                                     bool focus_first);

struct SheetFieldClicks {
  bool choose = false;
  bool remove = false;
  friend bool operator==(const SheetFieldClicks&, const SheetFieldClicks&) = default;
};

// Draws the chosen picture's row from the right end: Remove, then the
// file's name; true when Remove was clicked.
using SheetChosenRow = std::function<bool(std::string_view file_name)>;

// "Measure sheet", then Choose... (disabled while a picker is open) with
// the drop hint, or, with a photo chosen, the chosen row over its file
// name (bytes that aren't text replaced; empty when the path ends in a
// separator).
SheetFieldClicks measure_sheet_field(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                     const ThemeColors& colors, UiId id,
                                     const std::optional<std::filesystem::path>& photo,
                                     bool picker_open, const SheetChosenRow& chosen_row);

// The last part of the photo's path as text.
std::string sheet_file_name(const std::filesystem::path& photo);

}  // namespace fields
}  // namespace plyfold::app::ui
