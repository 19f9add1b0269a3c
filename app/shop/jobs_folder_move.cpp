#include "app/shop/jobs_folder_move.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/os/canonical_path.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/shared_folder.hpp"

namespace plyfold::app::shop {

namespace {

constexpr const char* kNotWhole = "the copy didn't come out whole";

std::string words(const os::SysError& e) { return move_reason_words(e.number); }

bool is_plain_folder(const os::FileInfo& info) { return info.kind == os::EntryKind::folder; }

// The old folder, once its entries have gone: removed when empty, else
// named with the reason it stayed.
void remove_emptied(const std::filesystem::path& src, const std::string& name_rel, FolderOps& ops,
                    MoveReport& report) {
  const auto removed = remove_folder_if_empty(src, ops);
  if (!removed) report.folders_left.push_back({name_rel, words(removed.error())});
}

// A folder on another disk: made there, filled entry by entry, and the old
// one removed when it has emptied.
void copy_folder_across(const std::filesystem::path& src, const std::filesystem::path& dst,
                        const std::string& name_rel, FolderOps& ops, MoveReport& report) {
  if (const auto made = ops.make_folders(dst); !made) {
    report.not_moved.push_back({name_rel, words(made.error())});
    return;
  }
  copy_folder_tree(src, dst, name_rel, std::nullopt, ops, report);
  remove_emptied(src, name_rel, ops, report);
}

}  // namespace

os::SysResult<bool> remove_folder_if_empty(const std::filesystem::path& path, FolderOps& ops) {
  const auto entries = ops.files().list_folder(path);
  if (!entries || !entries->empty()) return false;
  const auto removed = ops.remove_folder(path);
  if (removed || removed.error().number == ENOENT) return true;
  return std::unexpected(removed.error());
}

void copy_one_file(const std::filesystem::path& src, const std::filesystem::path& dst,
                   const std::string& name_rel, FolderOps& ops, MoveReport& report) {
  std::filesystem::path part = dst;
  part += "." + std::to_string(::getpid()) + ".part";
  std::optional<std::string> reason;
  bool part_is_ours = true;
  bool clash = false;
  const auto src_info = ops.files().file_info(src);
  const auto copied = ops.copy_file(src, part);
  if (!copied) {
    reason = words(copied.error());
    // A name of ours taken already is not ours to remove.
    part_is_ours = copied.error().number != EEXIST;
  } else {
    const auto part_info = ops.files().file_info(part);
    if (!src_info || !part_info || src_info->size != part_info->size ||
        part_info->size != *copied) {
      reason = kNotWhole;
    }
  }
  if (!reason) {
    if (const auto flushed = ops.flush_to_disk(part); !flushed) reason = words(flushed.error());
  }
  if (!reason) {
    // Never over a name: a file that came to the new folder since it was
    // looked at stays as it is, and this one is a clash.
    if (const auto named = ops.files().rename_new(part, dst); !named) {
      reason = words(named.error());
      clash = named.error().number == EEXIST;
    }
  }
  if (reason) {
    if (part_is_ours) (void)ops.files().remove_file(part);
    if (clash) {
      report.clashes.push_back(name_rel);
    } else {
      report.not_moved.push_back({name_rel, *reason});
    }
    return;
  }
  // The new name on the disk before the old file goes; a folder that can't
  // be flushed is no reason to keep both.
  (void)ops.files().fsync_folder(dst.parent_path());
  if (ops.remove_file(src)) {
    report.moved.push_back(name_rel);
  } else {
    report.old_kept.push_back(name_rel);
  }
}

void copy_folder_tree(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::string& relative, const std::optional<std::filesystem::path>& skip,
                      FolderOps& ops, MoveReport& report) {
  const bool keep_shop_files =
      relative.empty() || (skip && os::same_components(os::canonical_path(source), *skip));
  const auto listed = ops.files().list_folder(source);
  if (!listed) {
    if (relative.empty()) {
      report.nothing_moved = "the jobs folder couldn't be read (" + words(listed.error()) + ")";
    } else {
      report.not_moved.push_back({relative, words(listed.error())});
    }
    return;
  }
  std::vector<std::string> names;
  for (const os::FolderEntry& entry : *listed) names.push_back(entry.name);
  std::sort(names.begin(), names.end());

  for (const std::string& name : names) {
    if (keep_shop_files && is_shop_file_name(std::filesystem::path(name))) continue;
    const std::string name_rel = relative.empty() ? name : relative + "/" + name;
    const std::filesystem::path src = source / name;
    const std::filesystem::path dst = target / name;

    const auto src_info = ops.files().file_info(src);
    if (!src_info) {
      if (src_info.error().number != ENOENT) {
        report.not_moved.push_back({name_rel, words(src_info.error())});
      }
      continue;
    }
    const bool folder = is_plain_folder(*src_info);
    const bool contains_skip = skip && folder && os::lies_within(*skip, os::canonical_path(src));

    const auto dst_info = ops.files().file_info(dst);
    if (dst_info) {
      if (!folder || !is_plain_folder(*dst_info)) {
        report.clashes.push_back(name_rel);
        continue;
      }
      copy_folder_tree(src, dst, name_rel, skip, ops, report);
      remove_emptied(src, name_rel, ops, report);
      continue;
    }
    if (dst_info.error().number != ENOENT) {
      report.not_moved.push_back({name_rel, words(dst_info.error())});
      continue;
    }
    if (contains_skip) {
      if (const auto made = ops.make_folders(dst); !made) {
        report.not_moved.push_back({name_rel, words(made.error())});
        continue;
      }
      copy_folder_tree(src, dst, name_rel, skip, ops, report);
      remove_emptied(src, name_rel, ops, report);
      continue;
    }
    const auto renamed = ops.rename_over(src, dst);
    if (renamed) {
      report.moved.push_back(name_rel);
      continue;
    }
    // Taken since it was looked at: never written over.
    if (renamed.error().number == EEXIST) {
      report.clashes.push_back(name_rel);
      continue;
    }
    if (folder) {
      copy_folder_across(src, dst, name_rel, ops, report);
    } else {
      copy_one_file(src, dst, name_rel, ops, report);
    }
  }
}

MoveReport move_jobs_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::optional<std::filesystem::path>& store_folder,
                            FolderOps& ops) {
  MoveReport report;
  report.from = from;
  report.to = to;
  if (!ops.files().list_folder(from)) {
    report.nothing_moved = "the jobs folder couldn't be reached";
    return report;
  }
  if (const auto made = ops.make_folders(to); !made) {
    report.nothing_moved = "the new folder couldn't be made (" + words(made.error()) + ")";
    return report;
  }
  std::optional<std::filesystem::path> skip;
  if (store_folder) {
    const std::filesystem::path store = os::canonical_path(*store_folder);
    if (os::lies_within(store, os::canonical_path(from))) skip = store;
  }
  copy_folder_tree(from, to, "", skip, ops, report);
  const auto removed = remove_folder_if_empty(from, ops);
  report.old_folder_removed = removed && *removed;
  return report;
}

}  // namespace plyfold::app::shop
