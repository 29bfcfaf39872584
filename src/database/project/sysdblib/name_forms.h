#pragma once
// The forms of the names of the administration databases' elements. Every
// name stored there (the NAME name table) begins with "/"; what a user types
// is a word, so each lookup turns the typed word into the stored form here,
// and every listing prints the stored form less its leading marks.
// Implemented in name_forms.cpp.
#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

enum class NamedElement {
    user,      // "/SYSTEM"       typed SYSTEM          printed SYSTEM
    team,      // "/*TEAM"        typed TEAM            printed TEAM
    database,  // "/*TEAM/MODEL"  typed TEAM and /MODEL printed TEAM/MODEL
    mdb,       // "/DESIGN"       typed as stored       printed as stored
    stamp,     // "/STAMP1"       typed as stored       printed as stored
    module,    // "/KORVAL*"      typed KORVAL          printed KORVAL*
};

// Stored names are held in a text of this many characters.
inline constexpr std::size_t kStoredNameLimit = 120;

// The stored form of a typed name. A name that already begins with "/" is
// taken as stored. For a database the typed form is the assembled "*TEAM/D"
// (or the stored form); for a module a word ending in "*" keeps it
// ("WARDEL*" gives "/WARDEL*"), any other word gets one.
std::string stored_name(NamedElement kind, std::string_view typed);
// The stored name of a database from the team's word and the database's
// name token ("TEAM" and "/MODEL" give "/*TEAM/MODEL").
std::string stored_database_name(std::string_view team, std::string_view name);

// The printed form of a stored name: less "/" for users and modules, less
// "/*" for teams and databases, as stored for MDBs and stamps. A name too
// short to carry its marks is printed as it is.
std::string_view printed_name(NamedElement kind, std::string_view stored);
// A database's stored name less its leading "/" ("*TEAM/MODEL"), the form in
// which a database is named on a command line.
std::string_view database_print_name(std::string_view stored);

}  // namespace krv
