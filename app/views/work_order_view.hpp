#pragma once
// The Work order step's body: at the left, in a framed pages area, the
// pages exactly as they print (the page preview); at the right, in the
// "work-order-side" scroll area, the side column. Ctrl+= or Ctrl+Plus,
// Ctrl+- and Ctrl+0 zoom the pages (several in one frame apply in, out,
// fit).
//
// The pages are kept with what they were made from (the plan's change
// counter, the numbers mode, the room plan choice, the settings in force,
// the measure sheet's file stamp, the shop's details and logo) and made
// again only when one of those changed: on the "work-order" thread, never
// in the frame, with the background carpet layout handed over when it
// still fits. The old pages stay shown until the new ones come; inputs
// changed meanwhile give one more run after. Before any pages exist the
// area says "Making the work order…". The sheet file's stamp is read at
// most once a second of input time, and at once when the window is
// focused again, so a photo replaced in another program shows within
// about a second.
//
// Below 312 points the pages area is 0 wide and the side column takes
// what there is.
//
// Interface thread only, inside a frame; the worker holds its own copies
// and its own slot for the answer, and a closed screen drops the answer.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/shop/settings_file.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/views/page_preview.hpp"
#include "app/views/sheet_key.hpp"
#include "app/views/work_order_document.hpp"
#include "app/views/work_order_print.hpp"
#include "job/settings.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::app::views {

using SharedPages = std::shared_ptr<const std::vector<report::pdf::PageRecord>>;

// What a set of pages was made from.
struct WorkOrderPageKey {
  bool opened = false;
  std::uint64_t change_count = 0;
  std::uint8_t numbers_mode = 0;
  bool room_plan_only = false;
  job::ResolvedSettings settings;
  std::optional<SheetPageKey> sheet;
  shop::ShopDetails shop;
  screen::SharedLogo logo;  // the very same picture, or both none
};
bool same_page_inputs(const WorkOrderPageKey& a, const WorkOrderPageKey& b);

// The pages (or the reason there are none) with the sheet's notice.
struct MadePages {
  SharedPages pages;
  std::optional<std::string> reason;
  std::optional<std::string> sheet_notice;
};

// The last pages made and what they were made from.
struct WorkOrderPageCache {
  WorkOrderPageKey key;
  MadePages made;
};

// The last sheet key made, when, and the sheet panel's picture state then.
struct CachedSheetKey {
  SheetPageKey key;
  double made_at = 0;
  std::optional<std::string> picture_state;  // none: the photo read
};

struct MadePagesSlot {
  std::mutex lock;
  std::optional<MadePages> made;
};

// The side column's width in a view `width` wide: 0.28 of it, held to
// 300 … 360, and never more than the view.
float work_order_side_width(float width);

// The pages of a document made from the inputs, or its reason.
MadePages pages_of(WorkOrderDocument document);

// One frame of the view in `args.rect`; `seams` brings the sheet page's
// reason and the stand-ins for the thread and the document's maker.
void work_order_view(screen::JobScreen& screen, ui::FrameContext& ctx,
                     const screen::PanelArgs& args, commands::CommandHost& host,
                     const PrintSeams& seams);

}  // namespace plyfold::app::views

namespace plyfold::app::screen {

struct WorkOrderPages {
  std::optional<views::WorkOrderPageCache> cache;
  std::optional<views::CachedSheetKey> sheet_key;
  // The run making the next pages, with what it makes them from.
  std::shared_ptr<views::MadePagesSlot> running;
  views::WorkOrderPageKey running_key;
  std::optional<double> retry_at;  // a thread that couldn't start
};

}  // namespace plyfold::app::screen
