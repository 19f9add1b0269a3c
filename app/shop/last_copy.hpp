#pragma once
// The last copy of the shared folder on this computer: byte copies of the
// shared folder's products.json, settings.json and logo.png as last read
// from it or written to it, so that the shop can go on working from them
// while the folder can't be reached or a file there is busy. folder.txt in
// the copy's folder names the shared folder it mirrors (its display text and
// a line feed; a run of CR and LF at its end is ignored when read back), so
// a copy of one shared folder is never used for another: reads check it
// after reading, and the first write for another folder empties the copy of
// the old folder's files and rewrites folder.txt before it writes.
//
// device.txt in the copy records what the shared folder lay on at its last
// successful read (its device, its file-system type, and whether that is a
// network one: "<device> 0x<type> network" or "… local" and a line feed),
// so that an empty local folder left where the share was mounted can be
// told from the share. It belongs to the folder that folder.txt names and
// goes with the copy's other files when the copy changes folder.
//
// Without a last-copy folder every operation does nothing: reads give
// nothing, writes are skipped. No failure is ever reported: a copy that
// can't be made, read or matched is simply not used.
//
// On the interface thread. When folder.txt doesn't name the shared folder
// in the very same text, the two are compared by their canonical forms on a
// worker within the bounded check's second.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "app/os/network_drive.hpp"

namespace plyfold::app::shop {

using OptionalFolder = std::optional<std::filesystem::path>;

// The text that folder.txt holds for a shared folder, line feed included.
std::string folder_txt_text(const std::filesystem::path& shared_folder);

bool last_copy_matches(const std::filesystem::path& shared_folder,
                       const std::filesystem::path& last_copy_folder);

// The named file's bytes in the copy, only when the copy mirrors the folder.
std::optional<std::string> read_last_copy_file(const std::filesystem::path& shared_folder,
                                               const OptionalFolder& last_copy_folder,
                                               std::string_view name);

// Makes the copy's folder ready for this shared folder: made when missing,
// emptied of another folder's files and given its folder.txt. True when it
// is ready.
bool prepare_last_copy(const std::filesystem::path& shared_folder,
                       const std::filesystem::path& last_copy_folder,
                       os::FileOps& ops = os::real_file_ops());

// Stores one file of the copy (products.json, settings.json, device.txt),
// byte for byte.
void write_last_copy_file(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder, std::string_view name,
                          std::string_view bytes, os::FileOps& ops = os::real_file_ops());

// Stores logo.png in the copy, or takes it out when there is no logo.
void write_last_copy_logo(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder,
                          const std::optional<std::string>& bytes,
                          os::FileOps& ops = os::real_file_ops());

// device.txt's text for a folder's device, and back; nothing for a text of
// any other form.
std::string device_txt_text(const os::FolderDevice& device);
std::optional<os::FolderDevice> parse_device_txt(std::string_view text);

// What the shared folder lay on at its last successful read, when the copy
// mirrors it and has a record that reads.
std::optional<os::FolderDevice> read_last_copy_device(const std::filesystem::path& shared_folder,
                                                      const OptionalFolder& last_copy_folder);
// Records it; a record that already says the same is left as it is.
void write_last_copy_device(const std::filesystem::path& shared_folder,
                            const OptionalFolder& last_copy_folder, const os::FolderDevice& device,
                            os::FileOps& ops = os::real_file_ops());

}  // namespace plyfold::app::shop
