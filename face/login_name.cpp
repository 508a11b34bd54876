// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/login_name.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace potoran {

std::optional<std::string> FittingLoginName(const char* name) {
  if (name == nullptr || *name == '\0') return std::nullopt;
  if (std::strlen(name) + 1 > kLoginNameBuffer) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> LoginName() {
#ifdef _WIN32
  char buffer[kLoginNameBuffer];
  DWORD size = sizeof buffer;
  if (!GetUserNameA(buffer, &size)) return std::nullopt;
  return FittingLoginName(buffer);
#else
  // The user database entry of the real user; getlogin() needs a terminal.
  const passwd* pw = ::getpwuid(::getuid());
  return FittingLoginName(pw ? pw->pw_name : nullptr);
#endif
}

}  // namespace potoran
