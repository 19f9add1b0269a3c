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
// A folder dropped or picked for the shop's files: refused only when it is
// the application-data folder or lies inside it.
std::optional<std::string> check_dropped_folder(const std::filesystem::path& app_data_folder,
                                                const std::filesystem::path& chosen);

}  // namespace plyfold::app::shop
