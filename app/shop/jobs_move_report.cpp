/*
 * Words the outcome of a jobs-folder move for the user. jobs_move_report tries its paragraphs in a
 * fixed order: nothing started, the new folder went away, nothing arrived, everything arrived, and
 * last a mix that lists what stayed. nothing_arrived settles the middle cases, so the text and
 * other callers judge a move by the same rule. The functions share no state and work from their
 * arguments alone.
 */
#include "app/shop/jobs_move_report.hpp"

#include <cerrno>
#include <span>
#include <vector>

#include "app/os/errno_kind.hpp"
#include "base/join.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::shop {

namespace {

std::string shown(const std::filesystem::path& path) { return base::sentence_path(path.native()); }

// "a", "a and b", "a, b, c and d", "a, b, c, d and 3 more".
std::string name_list(const std::vector<std::string>& names) {
  std::vector<std::string> items;
  for (const std::string& name : names) items.push_back(base::sentence_path(name));
  if (items.size() <= 4) return base::joined_with_and(items);
  // More than four names reach this line, so the subtraction can't wrap. Seven names give 7 - 4 =
  // 3 and end in "and 3 more".
  const std::size_t more = items.size() - 4;
  return base::joined(std::span(items).first(4), ", ") + " and " + std::to_string(more) + " more";
}

// Name and reason become one string here, so name_list counts the pair as one item and passes the
// reason through sentence_path too.
std::vector<std::string> with_reasons(const std::vector<NameAndReason>& entries) {
  std::vector<std::string> out;
  for (const NameAndReason& e : entries) out.push_back(e.name + " (" + e.reason + ")");
  return out;
}

}  // namespace

std::string move_reason_words(int number) {
  // Before the kinds: a file in a folder's way is told apart from a name
  // that isn't there.
  if (number == EEXIST || number == ENOTDIR) return "a file is where a folder goes";
  switch (os::errno_kind(number)) {
    case os::ErrnoKind::busy:
      return "open in another program";
    case os::ErrnoKind::not_found:
      return "not there";
    case os::ErrnoKind::access_denied:
    case os::ErrnoKind::read_only_disk:
      return "not allowed";
    case os::ErrnoKind::disk_full:
      return "the disk is full";
    case os::ErrnoKind::other:
      break;
  }
  return "it couldn't be moved";
}

// The unit is chosen before rounding: 1,536 bytes are 2 KB rounded up and 1 KB rounded down, while
// 1,048,575 bytes rounded up show as 1024 KB.
std::string size_words(std::uint64_t bytes, bool round_up) {
  if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  const auto scaled = [&](std::uint64_t unit) {
    return round_up ? bytes / unit + (bytes % unit != 0 ? 1 : 0) : bytes / unit;
  };
  if (bytes < (std::uint64_t{1} << 20)) return std::to_string(scaled(1024)) + " KB";
  const bool giga = bytes >= (std::uint64_t{1} << 30);
  const std::uint64_t unit = giga ? std::uint64_t{1} << 30 : std::uint64_t{1} << 20;
  // In tenths of the unit; the rest is below the unit, so ten times it fits.
  const std::uint64_t rest = bytes % unit;
  // 1,600,000 bytes are one whole MB and a rest of 551,424. Ten times the rest holds 5 units with
  // some left over, so rounding down gives 15 tenths, "1.5 MB", and rounding up 16, "1.6 MB".
  const std::uint64_t tenths =
      bytes / unit * 10 + rest * 10 / unit + (round_up && rest * 10 % unit != 0 ? 1 : 0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + (giga ? " GB" : " MB");
}

bool nothing_arrived(const MoveReport& report) {
  if (report.nothing_moved) return true;
  // Comes before the lists are looked at: a carried-on run may have moved nothing itself, yet the
  // new folder is the jobs folder already.
  if (report.arrived_earlier) return false;
  const bool arrived =
      !report.moved.empty() || !report.old_kept.empty() || !report.changed_meanwhile.empty();
  if (arrived) return false;
  // A report with no entries at all, its new folder still there, gets false and is worded as a
  // plain success.
  return report.new_folder_gone || !report.clashes.empty() || !report.not_moved.empty();
}

std::string jobs_move_report(const MoveReport& report) {
  const std::string from = shown(report.from);
  if (report.nothing_moved) {
    return "Nothing was moved: " + *report.nothing_moved + ". The jobs folder is still " + from +
           ".";
  }
  std::vector<std::string> why;
  if (!report.clashes.empty()) {
    why.push_back("a file of the same name is in the new folder already: " +
                  name_list(report.clashes));
  }
  if (!report.not_moved.empty()) {
    why.push_back("these couldn't be moved: " + name_list(with_reasons(report.not_moved)));
  }
  if (report.new_folder_gone) {
    const std::string gone =
        "The new folder " + shown(report.to) + " went away during the move, so the move stopped.";
    if (nothing_arrived(report)) {
      return gone + " Nothing was moved: the jobs folder is still " + from + ".";
    }
    return gone + " What wasn't moved yet is still in " + from + ". Nothing was deleted.";
  }
  if (nothing_arrived(report)) {
    return "Nothing was moved: " + base::joined(why, "; ") + ". The jobs folder is still " + from +
           ".";
  }
  // `why` holds clashes and failures only. Kept old copies and files changed meanwhile need their
  // own test, since they too are still in the old folder.
  if (why.empty() && report.old_kept.empty() && report.changed_meanwhile.empty()) {
    return "Your jobs moved to " + shown(report.to) + ".";
  }
  std::string out =
      "Your jobs moved to " + shown(report.to) + ", but some files are still in " + from + ".";
  if (!report.clashes.empty()) {
    out +=
        " A file of the same name is in the new folder already: " + name_list(report.clashes) + ".";
  }
  if (!report.not_moved.empty()) {
    out += " These couldn't be moved: " + name_list(with_reasons(report.not_moved)) + ".";
  }
  if (!report.old_kept.empty()) {
    out += " These were copied, but their old copies couldn't be taken away: " +
           name_list(report.old_kept) + ".";
  }
  if (!report.changed_meanwhile.empty()) {
    out += " " + name_list(report.changed_meanwhile) +
           (report.changed_meanwhile.size() == 1 ? " changed while it was moved"
                                                 : " changed while they were moved") +
           ": both copies are kept.";
  }
  return out + " Nothing was deleted.";
}

}  // namespace plyfold::app::shop
