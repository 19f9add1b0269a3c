#pragma once
// Draws the order pages' blocks. Each kind advances exactly as far as
// `block_height` says, so a column paginated beforehand is drawn to the
// same heights. A block whose cut, carpet or room index is not in the
// summary draws nothing and takes no room. Texts are drawn as they come
// (already wrapped and measured); one wider than its room runs on.
//
// Nothing here starts, ends or owns a page. Threads: the document's.
#include <vector>

#include "report/pdf/doc/page_blocks.hpp"
#include "report/pdf/pages/order_view.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// Draws the block with its top at y; gives the y under it.
float draw_page_block(PaperContext& paper, PdfDocument& page, const OrderSummaryView& summary,
                      const PageBlock& block, float x, float width, float y);

// Draws the blocks one under the other; a run of check items shares one
// ruled box. Gives y for no blocks, else the y under the last.
float draw_block_column(PaperContext& paper, PdfDocument& page, const OrderSummaryView& summary,
                        const std::vector<PageBlock>& blocks, float x, float width, float y);

}  // namespace pages
}  // namespace plyfold::report::pdf
