// The pictures folder from a user-dirs.dirs file: quoted values, $HOME, other lines around it.
#include <gtest/gtest.h>

#include "engine/io/UserDirs.h"

namespace sky {
namespace {

TEST(UserDirsTest, ThePicturesLineOfADirsFile) {
  const char* file =
      "# This file is written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIRS=\"$HOME/wrong\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(UserDirs::FromDirsFile(file, "XDG_PICTURES_DIR", "/home/ann"), "/home/ann/Bilder");
  EXPECT_EQ(UserDirs::FromDirsFile("XDG_PICTURES_DIR=/srv/shots", "XDG_PICTURES_DIR", "/home/ann"), "/srv/shots");
  EXPECT_EQ(UserDirs::FromDirsFile("XDG_MUSIC_DIR=\"$HOME/Music\"\n", "XDG_PICTURES_DIR", "/home/ann"), "");
}

}  // namespace
}  // namespace sky
