/*
 * Reads whole files, replaces them in one step, moves them without overwriting, and clears up
 * temporaries. A write fills a temporary beside the target, flushes it, renames it over the target
 * and then flushes the directory, in that order. A write cut off before the rename leaves the old
 * file whole and a temporary behind, which the sweep for leftovers knows by its suffix.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Log.h"
#include "engine/io/Portable.h"

namespace sky {
namespace {

void SetError(std::string* p_error, const std::string& p_text) {
  if (p_error) *p_error = p_text;
}

// A taken target and a missing source are outcomes of their own and set no error text.
Files::MoveOutcome OutcomeOfErrno(int p_errno, std::string* p_error) {
  if (p_errno == EEXIST) return Files::MoveOutcome::TargetExists;
  if (p_errno == ENOENT) return Files::MoveOutcome::SourceMissing;
  SetError(p_error, std::strerror(p_errno));
  return Files::MoveOutcome::Failed;
}

/// Flushes the directory holding p_path, so a rename in it is on disk too.
bool SyncDirectory(const std::string& p_path, std::string* p_error) {
  const std::string dir = std::filesystem::path(p_path).parent_path().string();
  // A bare file name has no parent path, so the current directory is flushed.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(p_error, dir + ": " + std::strerror(errno));
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  if (!synced) SetError(p_error, dir + ": " + std::strerror(errno));
  ::close(fd);
  return synced;
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& p_path, std::string* p_error) {
  std::ifstream in(p_path, std::ios::binary);
  if (!in) {
    SetError(p_error, p_path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail bit on the output stream, not the bad bit on this one, so it reads
  // as an empty string.
  if (in.bad()) {
    SetError(p_error, p_path + ": read failed");
    return std::nullopt;
  }
  return bytes.str();
}

bool Files::WriteAtomic(const std::string& p_path, std::string_view p_bytes, std::string* p_error) {
  // Kept beside the target because a rename can't cross file systems.
  const std::string temporary = p_path + std::string(kTemporarySuffix);
  // The caller tells a read-only from a full disk by errno, so the clean-up must not change it.
  auto fail = [&](const std::string& p_what, int p_fd) {
    const int cause = errno;
    SetError(p_error, p_what + ": " + std::strerror(cause));
    if (p_fd >= 0) ::close(p_fd);
    ::unlink(temporary.c_str());
    errno = cause;
    return false;
  };
  // A file created here is open to its owner alone, and the rename carries that mode over to the
  // target.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(temporary, -1);
  size_t written = 0;
  while (written < p_bytes.size()) {
    // One call may take part of the bytes: if 60 of 100 go through, the next call starts at 60.
    const ssize_t n = ::write(fd, p_bytes.data() + written, p_bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that takes nothing has no room left
    if (n <= 0) return fail(temporary, fd);
    written += static_cast<size_t>(n);
  }
  // The bytes must reach the disk before the rename, or a power cut could leave the target's name
  // on an incomplete file.
  if (::fsync(fd) != 0) return fail(temporary, fd);
  // Closing can report a late write error. The descriptor must not be closed a second time, hence
  // the -1.
  if (::close(fd) != 0) return fail(temporary, -1);
  if (::rename(temporary.c_str(), p_path.c_str()) != 0) return fail(p_path, -1);
  // The target is already replaced here, so false doesn't mean that the old contents are still
  // there.
  if (!SyncDirectory(p_path, p_error)) return false;
  PersistWrites();
  return true;
}

Files::MoveOutcome Files::MoveWithoutReplacing(const std::string& p_from, const std::string& p_to,
                                               std::string* p_error) {
  if (::renameat2(AT_FDCWD, p_from.c_str(), AT_FDCWD, p_to.c_str(), RENAME_NOREPLACE) == 0) return MoveOutcome::Moved;
  // EINVAL can mean that the file system doesn't support the no-replace flag; a check and a plain
  // rename then take its place.
  if (errno != EINVAL) return OutcomeOfErrno(errno, p_error);
  if (Exists(p_to)) return MoveOutcome::TargetExists;
  if (std::rename(p_from.c_str(), p_to.c_str()) == 0) return MoveOutcome::Moved;
  return OutcomeOfErrno(errno, p_error);
}

bool Files::Exists(const std::string& p_path) {
  std::error_code error;
  // With the error code passed in, a path that can't be examined counts as absent instead of
  // throwing.
  return std::filesystem::exists(p_path, error);
}

// Not to be run while a write into p_dir is under way, since its temporary carries the same
// suffix.
void Files::RemoveLeftovers(const std::string& p_dir) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(p_dir, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || !name.ends_with(kTemporarySuffix)) continue;
    if (std::filesystem::remove(entry.path(), error)) Log::Info("removed {}, left by a write that was cut off", entry.path().string());
    else Log::Warning("cannot remove {}, left by a write that was cut off: {}", entry.path().string(), error.message());
  }
}

}  // namespace sky
