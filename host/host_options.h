#pragma once
// The options of krvhost:
//   krvhost [--batch] [--project CODE [--user NAME --password-file FILE] [--mdb NAME]]
// Passwords never come from the command line: only from the first line of
// the password file.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krvhost {

struct HostOptions {
    bool batch = false;
    std::string project;        // empty: no project is opened
    std::string user;           // empty: no login (or the interactive one)
    std::string password_file;  // given with the user
    std::string mdb;            // empty: no MDB is selected
};

inline constexpr std::string_view kUsage =
    "usage: krvhost [--batch] [--project CODE [--user NAME --password-file FILE] [--mdb NAME]]";

// The options of the arguments (the program name left out), or nothing for
// an unknown option, a missing value (or one that begins with "--"), a
// repeated option, --user without --password-file (or the other way round),
// or --user or --mdb without --project.
std::optional<HostOptions> parse_options(std::span<const std::string_view> arguments);

}  // namespace krvhost
