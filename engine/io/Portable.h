#pragma once
// What the browser build lacks or does differently, in one place, so the rest of the code reads
// the same in both builds: the desktop build compiles every line here to what it had before.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cerrno>
#endif

namespace sky {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

/// Makes the files written so far outlive the page: in a browser the data folder is a copy in
/// memory of the page's IndexedDB, written back here; a desktop's files already are on disk.
inline void PersistWrites() {
#ifdef __EMSCRIPTEN__
  // clang-format off
  EM_ASM({ if (Module.persistWrites) Module.persistWrites(); });
  // clang-format on
#endif
}

}  // namespace sky

#ifdef __EMSCRIPTEN__
#include <fcntl.h>
// The browser's file system has no rename that refuses to replace; the callers' fallback (look,
// then rename) is safe there, as nothing else writes the page's data folder.
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
#endif
inline int renameat2(int, const char*, int, const char*, unsigned) {
  errno = EINVAL;
  return -1;
}
#endif
