#pragma once
// The roll strip's frame along the foot of the plan: its fill and top
// rule, and whether the carpet it shows is out of date, worked out before
// its contents (the roll strip and the cuts) draw inside it.
//
// Interface thread only, inside one frame and one ImGui window.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/settings.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// What the carpet layout on show was made for: the plan's revision and the
// settings then in force.
struct LayoutStamp {
  std::uint64_t revision = 0;
  job::ResolvedSettings settings;
  friend bool operator==(const LayoutStamp&, const LayoutStamp&) = default;
};

// Out of date once the job opened: no layout yet, or one made for another
// revision of the plan or under other settings than those in force now.
// Never for a job that didn't open.
bool roll_strip_out_of_date(const JobScreen& js, const std::optional<LayoutStamp>& made);

// The strip's contents, told whether what they show is out of date.
using RollStripContents =
    std::function<void(JobScreen&, ui::FrameContext&, const ui::Rect& strip, bool out_of_date)>;

void roll_strip_frame(JobScreen& js, ui::FrameContext& ctx, const ui::ThemeColors& colors,
                      const ui::Rect& strip, const std::optional<LayoutStamp>& made,
                      const RollStripContents& contents);

}  // namespace actions
}  // namespace plyfold::app::screen
