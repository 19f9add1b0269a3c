#pragma once
// The checks that refuse a folder picked for the jobs folder, or for the
// shop's files, before anything is made or moved: each gives the sentence
// to show, or nothing when the folder may be used. Both sides are compared
// in their full form (`os::canonical_path`), component by component, so a
// folder that doesn't exist yet compares by its nearest existing parent and
// "/jobs2" never counts as inside "/jobs". The jobs folder is compared by
// identity too (device and inode), so one folder reached by two paths is
// one folder.
//
// A folder inside this computer's own folder may become the jobs folder:
// the default jobs folder lies there.
//
// Other names: `check_program_folder` is `check_own_folder_choice` (given
// the app-data folder or this computer's folder), and
// `check_shared_folder_choice` is `check_dropped_folder`.
//
// Threads: any. They ask the file system for the full forms, which can
// block on a network drive that stopped answering; the interface thread
// asks them only of folders it has found reachable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/os/folder_identity.hpp"

namespace plyfold::app::shop {

// The chosen folder against the jobs folder in use: the same, inside it, or
// holding it, by path or by identity.
std::optional<std::string> check_new_jobs_folder(const std::filesystem::path& jobs_folder,
                                                 const std::filesystem::path& chosen);
// The same, with the identities given by `identify` (tests stand in for a
// second mount with it).
std::optional<std::string> check_new_jobs_folder_by(const std::filesystem::path& jobs_folder,
                                                    const std::filesystem::path& chosen,
                                                    const os::IdentifyFolder& identify);
// The chosen folder against the application-data folder: inside it (or it),
// or holding it.
std::optional<std::string> check_folder_choice(const std::filesystem::path& app_data_folder,
                                               const std::filesystem::path& chosen);
// The chosen folder against this computer's folder: the same, or holding
// it.
std::optional<std::string> check_own_folder_choice(const std::filesystem::path& own_folder,
                                                   const std::filesystem::path& chosen);
// The folders a new jobs folder is checked against: the one in use, and
// the program's own two, each when known.
struct JobsFolderPlaces {
  std::filesystem::path jobs_folder;
  std::optional<std::filesystem::path> app_data_folder;
  std::optional<std::filesystem::path> own_folder;
};
// A folder that would become the jobs folder (picked, or named by
// folders.json) against all three, in this order: `check_new_jobs_folder`,
// `check_folder_choice`, `check_own_folder_choice`; the first refusal.
std::optional<std::string> check_jobs_folder_place(const JobsFolderPlaces& places,
                                                   const std::filesystem::path& chosen);

// Whether two paths name one folder: the same components once "." and
// ".." and a trailing "/" are taken out, or else the same full form when
// both answer within the bounded check (a folder that doesn't answer is
// only itself).
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);
// `paths` without those that name `except` or a folder named before them,
// compared as `same_folder` does (the full forms all taken at once, within
// one bound: when they don't come in time, by components alone).
std::vector<std::filesystem::path> distinct_folders(
    const std::vector<std::filesystem::path>& paths,
    const std::optional<std::filesystem::path>& except);

// Where a file that lay below `old` is once `old` has moved to `now`: its
// path below `old`, by its own components or else by the full forms of
// both, joined onto `now`. None for a file not below `old` (or `old`
// itself, or no file).
std::optional<std::filesystem::path> path_after_move(const std::filesystem::path& file,
                                                     const std::filesystem::path& old,
                                                     const std::filesystem::path& now);

// A folder dropped or picked for the shop's files: refused only when it is
// the application-data folder or lies inside it.
std::optional<std::string> check_dropped_folder(const std::filesystem::path& app_data_folder,
                                                const std::filesystem::path& chosen);

}  // namespace plyfold::app::shop
