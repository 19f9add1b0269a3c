#pragma once
// A job turned into its plan editor, or into the reasons it has no plan:
// the solver's problems in order and, when the job solves under the
// built-in settings, the sentence that says a setting is what stops it.
//
// Pure; any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::screen {
inline namespace session {

inline constexpr std::string_view solves_with_built_in_settings_text =
    "It solves with the built-in settings: a shop default or this job's setting (Settings, top "
    "right) is what stops it.";

struct EditorResult {
  std::size_t problem_count = 0;           // the solver's problems; 0 when it solved
  std::optional<plan::PlanEditor> editor;  // Ready
  std::vector<std::string> no_plan;        // NoPlan: why there is no plan, in order
  bool ready() const { return editor.has_value(); }
};

EditorResult editor_from_job(const job::Job& job, const job::Settings& shop);

}  // namespace session
}  // namespace plyfold::app::screen
