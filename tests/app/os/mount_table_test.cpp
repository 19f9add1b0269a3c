/*
 * Checks the reading of mount tables: which mount points a table lists, and whether a folder lies
 * under a listed entry that isn't mounted now. The tables are passed as text, so no test depends
 * on the mounts of the machine. The one fstab below serves both tests, so a line added to it can
 * change the results of each.
 */
#include "app/os/mount_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::app::os {
namespace {

// In the last entry \040 is a space written in octal, and the trailing slash is dropped, which
// gives "/srv/Shop Files". The swap entry is left out, since its "none" is no path.
constexpr std::string_view fstab =
    "# <file system> <mount point> <type> <options> <dump> <pass>\n"
    "UUID=1234 / ext4 errors=remount-ro 0 1\n"
    "\n"
    "   UUID=5678   /home   ext4 defaults 0 2\n"
    "/dev/sda3 none swap sw 0 0\n"
    "//nas/shop /mnt/nas cifs credentials=/etc/nas,noauto 0 0\n"
    "nas:/export /srv/Shop\\040Files/ nfs defaults\t0 0\n";

TEST(MountTable, TheMountPointsOfATable) {
  const std::vector<std::filesystem::path> want = {"/", "/home", "/mnt/nas", "/srv/Shop Files"};
  EXPECT_EQ(mount_points(fstab), want);
  EXPECT_EQ(mount_points(""), std::vector<std::filesystem::path>{});
  // A line with a single field has no mount point and is passed over.
  EXPECT_EQ(mount_points("lonely-field\n# / / ext4\n"), std::vector<std::filesystem::path>{});
}

TEST(MountTable, AFolderWhereAListedShareIsntMounted) {
  const std::string local = "/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n";
  const std::string with_nas = local + "//nas/shop /mnt/nas cifs rw 0 0\n";
  struct Case {
    const char* folder;
    const std::string* mounts;
    bool unmounted;
  };
  // Whole path components are compared, so /mnt/nasty isn't under /mnt/nas although its text
  // begins the same. /mnt lies above the entry, and a relative path is under none.
  const Case cases[] = {
      {"/mnt/nas", &local, true},
      {"/mnt/nas/", &local, true},
      {"/mnt/nas/shop", &local, true},
      {"/mnt/./nas/shop", &local, true},
      {"/srv/Shop Files", &local, true},
      {"/mnt/nas", &with_nas, false},
      {"/mnt/nas/shop", &with_nas, false},
      {"/mnt/nasty", &local, false},
      {"/mnt", &local, false},
      {"/home/lee/shop", &local, false},
      {"relative/mnt/nas", &local, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(under_unmounted_entry(fstab, *c.mounts, c.folder), c.unmounted) << c.folder;
  }
  // Something mounted nearer the folder than the unmounted entry holds it.
  const std::string inner = local + "//nas/shop /mnt/nas/shop cifs rw 0 0\n";
  EXPECT_FALSE(under_unmounted_entry(fstab, inner, "/mnt/nas/shop/2026"));
  // This folder is outside the inner mount, so the unmounted /mnt/nas decides again.
  EXPECT_TRUE(under_unmounted_entry(fstab, inner, "/mnt/nas/other"));
  // No live mounts to go by: nothing can be told.
  EXPECT_FALSE(under_unmounted_entry(fstab, "", "/mnt/nas"));
}

}  // namespace
}  // namespace plyfold::app::os
