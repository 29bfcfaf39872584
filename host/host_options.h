#pragma once
// The options of krvhost:
//   krvhost [--graphics [--events FILE] [--snapshots DIR]] [--batch] [--compare]
//           [--project CODE [--user NAME --password-file FILE] [--mdb NAME]]
//   krvhost --switch FILE [--switch-signal FD] [--module CODE] [--graphics]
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
    bool graphics = false;      // forms in windows, or on the headless toolkit driven by the event script
    bool compare = false;       // the module's comparison variant, with the schematic comparison
    std::string events;         // empty: no events, the loop ends at once
    std::string snapshots;      // the folder the script's snapshots go to
    std::string project;        // empty: no project is opened
    std::string user;           // empty: no login (or the interactive one)
    std::string password_file;  // given with the user
    std::string mdb;            // empty: no MDB is selected
    // A start after a module switch: the communications file the previous
    // module wrote, the descriptor it waits on, the module code switched to.
    std::string switch_file;
    int switch_signal = -1;
    int module = 0;
};

inline constexpr std::string_view kUsage =
    "usage: krvhost [--graphics [--events FILE] [--snapshots DIR]] [--batch] [--compare] [--project CODE [--user NAME "
    "--password-file FILE] [--mdb NAME]]";

inline constexpr std::string_view kHelp =
    "  --graphics            run in graphics mode: in windows on the display, or with\n"
    "                        --events on the headless toolkit\n"
    "  --events FILE         play the event script FILE, one event a line\n"
    "  --snapshots DIR       write the script's snapshots into the folder DIR\n"
    "  --batch               run without the MDB's interactive steps\n"
    "  --compare             start the module's comparison variant, which compares\n"
    "                        the model with a schematic reference database\n"
    "  --project CODE        open the project of that code: three letters or digits,\n"
    "                        in either case (abc opens ABC)\n"
    "  --user NAME           log in as that user (the name in either case), with\n"
    "  --password-file FILE  the password on the first line of FILE\n"
    "  --mdb NAME            select the MDB of that name, written with its slash: /DESIGN\n"
    "  --switch FILE         go on from a module switch: the session, macros and\n"
    "                        variables of the communications file FILE (the\n"
    "                        module that switched starts krvhost so)\n"
    "  --help                show this text\n"
    "environment:\n"
    "  MUVOEXE               the installation folder: the schema files, attlib.dat,\n"
    "                        message.dat and the module's own forms (always needed)\n"
    "  MUVOWK                the folder of the work files (always needed)\n"
    "  ABC000, ABCMAC        the areas of the project of code ABC (its databases and\n"
    "                        its macros), needed by --project ABC; likewise for\n"
    "                        every project code\n"
    "  ZEKLIB                the folders of macro and form files, searched before\n"
    "                        the module's own forms\n"
    "  MUVOLOG               the log file, which takes a line at each start and end\n"
    "  MUVOLOGOPT            ALL, or words among MDB, SLOT and EXPUNGE: what else\n"
    "                        the log takes\n";

// The module finds its schema files, attribute data file and message file
// under MUVOEXE: without it nothing can start.
inline constexpr std::string_view kNoInstallation =
    "MUVOEXE is not set: it must name the installation folder, which holds the schema files, attlib.dat and "
    "message.dat";

// Graphics mode without an event script shows windows: refused, before the
// module starts, by a build without the window back end and where no
// display is named.
inline constexpr std::string_view kNoDisplay =
    "no display: graphics mode needs DISPLAY or WAYLAND_DISPLAY, or --events FILE for a scripted session";
inline constexpr std::string_view kNoWindowBackend =
    "no window back end: this krvhost was built without SDL2, so graphics mode needs --events FILE for a "
    "scripted session";

// The options of the arguments (the program name left out), or nothing for
// an unknown option, a missing value (or one that begins with "--"), a
// repeated option, --user without --password-file (or the other way round),
// --user or --mdb without --project, --switch with --project or --batch,
// --switch-signal or --module without --switch, --compare with --switch (the
// switch names the module), --events or --snapshots without
// --graphics, or --help with anything else.
std::optional<HostOptions> parse_options(std::span<const std::string_view> arguments);

// What is wrong with the values of well-formed options, for the user; empty
// when nothing is. A project code has three letters or digits; an MDB name
// begins with its slash.
std::string value_fault(const HostOptions& options);

// Why graphics mode cannot start as the options ask, for the user (kNoDisplay
// or kNoWindowBackend); empty when it can or the options ask for no windows.
std::string_view graphics_fault(const HostOptions& options, bool window_backend_built, bool display_named);

}  // namespace krvhost
