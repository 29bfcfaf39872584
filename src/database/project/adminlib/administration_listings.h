#pragma once
// The listings of the administration data behind the administration
// commands: one user, database, MDB, team, inter-database macro, module,
// session slot or working extract, each with the parts its option word
// selects, the copy chain and the size of a database, and the status listing
// of the project's sessions. Every listing but QSYSTA appends to the current
// query buffer; QSYSTA writes to the terminal line. A name or value that
// cannot be read is replaced and the listing goes on. An option is an
// 8-character blank-padded word: "ALL" matches only "ALL" and blanks.
// Implemented in user_listing.cpp, database_listing.cpp, mdb_listing.cpp,
// team_listing.cpp, macro_listing.cpp, module_listing.cpp and
// systat_listing.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void QUUSER(std::span<const int32_t, 2> user, std::string_view option);
void QUDB(std::string_view option, std::span<const int32_t, 2> database);
void QUMDB(std::string_view option, std::span<const int32_t, 2> mdb);
void QCOPY(std::span<const int32_t, 2> database);
// status 259 when the option needs a user and none is set.
inline constexpr int32_t kMacroListingNeedsUser = 259;
void QUMAC(int32_t macro, std::string_view option, int32_t& status);
void QUTEAM(std::span<const int32_t, 2> team, std::string_view option);
void QUDBSZ(bool megabytes, float& size);
void QMODUL(std::span<const int32_t, 2> module);
// The session slot is the current element.
void QUSLOT();
void QUWEXT(std::string_view option, std::span<const int32_t, 2> extract, std::span<const int32_t, 2> user);

// What QSYSTA matches the selector text against.
enum class SessionSelector : int32_t { all = 0, user = 1, login = 2, host = 3, module = 4, mdb = 5 };
void QSYSTA(std::string_view selector, int32_t length, SessionSelector code);

}  // namespace krv
