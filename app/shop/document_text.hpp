#pragma once
// A shop file's whole text from what a writer function puts in, with the
// closing line break, or the first value that would not read back. Never
// touches a disk. Pure; any thread.
#include <expected>
#include <string>

#include "job/file/job_writer.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::shop {

std::expected<std::string, job::WriteFailure> document_text(auto write) {
  std::string text;
  job::JobWriter w(text);
  write(w);
  if (!w.ok()) return std::unexpected(*w.failure());
  text += '\n';
  return text;
}

}  // namespace plyfold::app::shop
