#pragma once
// The options of krvhost:
//   krvhost [--graphics [--events FILE] [--snapshots DIR]] [--batch]
//           [--project CODE [--user NAME --password-file FILE] [--mdb NAME]]
//   krvhost --help
// Passwords never come from the command line: only from the first line of
// the password file.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krvhost {

struct HostOptions {
    bool help = false;
    bool batch = false;
    bool graphics = false;      // forms on the headless toolkit, driven by the event script
    std::string events;         // empty: no events, the loop ends at once
    std::string snapshots;      // the folder the script's snapshots go to
    std::string project;        // empty: no project is opened
    std::string user;           // empty: no login (or the interactive one)
    std::string password_file;  // given with the user
    std::string mdb;            // empty: no MDB is selected
};

inline constexpr std::string_view kUsage =
    "usage: krvhost [--graphics [--events FILE] [--snapshots DIR]] [--batch] [--project CODE [--user NAME "
    "--password-file FILE] [--mdb NAME]]";

inline constexpr std::string_view kHelp =
    "  --graphics            run in graphics mode on the headless toolkit\n"
    "  --events FILE         play the event script FILE, one event a line\n"
    "  --snapshots DIR       write the script's snapshots into the folder DIR\n"
    "  --batch               run without the MDB's interactive steps\n"
    "  --project CODE        open the project of that code: three letters or digits,\n"
    "                        in either case (abc opens ABC)\n"
    "  --user NAME           log in as that user (the name in either case), with\n"
    "  --password-file FILE  the password on the first line of FILE\n"
    "  --mdb NAME            select the MDB of that name, written with its slash: /DESIGN\n"
    "  --help                show this text\n";

// The options of the arguments (the program name left out), or nothing for
// an unknown option, a missing value (or one that begins with "--"), a
// repeated option, --user without --password-file (or the other way round),
// --user or --mdb without --project, --events or --snapshots without
// --graphics, or --help with anything else.
std::optional<HostOptions> parse_options(std::span<const std::string_view> arguments);

// What is wrong with the values of well-formed options, for the user; empty
// when nothing is. A project code has three letters or digits; an MDB name
// begins with its slash.
std::string value_fault(const HostOptions& options);

}  // namespace krvhost
