// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current user's login name, as the system knows it.
#include <optional>
#include <string>

namespace potoran {

// Names this long or longer (in bytes) do not fit the 128-byte buffer the
// greeting was designed with; the greeting then says "人間".
inline constexpr std::size_t kLoginNameBuffer = 128;

// The login name, or nothing when the system gives none or it does not fit.
std::optional<std::string> LoginName();

// The rule above, for a name the system gave (null when it gave none).
std::optional<std::string> FittingLoginName(const char* name);

}  // namespace potoran
