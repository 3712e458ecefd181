#pragma once
// Where the desktop keeps a user's files of a kind, as the XDG user-dirs convention says: the
// variable in the environment, else the line in ~/.config/user-dirs.dirs, else a folder in home.
#include <string>
#include <string_view>

namespace sky {

class UserDirs {
 public:
  /// The pictures folder ($XDG_PICTURES_DIR, user-dirs.dirs, else ~/Pictures); not created.
  static std::string Pictures();
  /// The value of p_variable in the text of a user-dirs.dirs file, $HOME replaced by p_home;
  /// empty when the file doesn't set it.
  static std::string FromDirsFile(std::string_view p_text, std::string_view p_variable, const std::string& p_home);
};

}  // namespace sky
