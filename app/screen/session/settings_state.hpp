#pragma once
// What the open job's Settings panel keeps between frames on the job
// screen: the scope it shows, the text half-typed into one setting's field
// and the note under one field. The settings code itself lives above the
// screen (app/settings); these plain records are all the screen needs to
// hold its state and to have a half-typed setting taken in before a save.
//
// Plain data; any thread.
#include <cstdint>
#include <string>

namespace plyfold::app::screen {
inline namespace session {

// Which settings a change touches: the open job's own (undoable, saved
// with the job) or the shop's defaults (saved at once, not undoable).
enum class SettingsScope : std::uint8_t { ThisJob = 0, ShopDefaults = 1 };

// The text typed into a numbered setting's field and not taken in yet.
struct PendingSettingText {
  SettingsScope scope = SettingsScope::ThisJob;
  std::uint8_t number = 0;
  std::string text;
  friend bool operator==(const PendingSettingText&, const PendingSettingText&) = default;
};

// A message shown under one setting's field while its scope is shown.
struct SettingTextNote {
  SettingsScope scope = SettingsScope::ThisJob;
  std::uint8_t number = 0;
  std::string text;
  friend bool operator==(const SettingTextNote&, const SettingTextNote&) = default;
};

}  // namespace session
}  // namespace plyfold::app::screen
