#pragma once
// What every page painter of a document is handed: the paper look and the
// fonts, the printed date, and the shop's details for the page header.
//
// Threads: the document's thread.
#include <memory>
#include <optional>
#include <string>

#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The shop as the page header shows it; a blank text is not shown.
struct ShopHeader {
  std::string shop_name;
  std::string shop_phone;
  std::string shop_address;
  std::string shop_web;
  std::shared_ptr<const PdfPicture> logo;
};

struct PageContext {
  PaperContext paper;
  std::string printed_date;  // "YYYY-MM-DD"
  std::optional<ShopHeader> shop;
};

}  // namespace doc
}  // namespace plyfold::report::pdf
