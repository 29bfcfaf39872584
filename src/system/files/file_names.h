#pragma once
// File names beyond opening files: joining a directory and a name, the names
// of a project's database and macro files, existence tests along search
// paths, starting a program found along a search path, and the file-layer
// name routines with names in the internal text format.
//
// Counted texts hold their count in word 0 and one character per word after it.
// Implemented in file_names.cpp, program_lookup.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The longest name, in local characters, that the counted-name tests pass on;
// a longer one fails with "FTL" rather than being cut to another name.
inline constexpr std::size_t kCountedNameLength = 120;
// The buffer the internal-format wrappers convert a name into.
inline constexpr std::size_t kLocalNameBuffer = 1024;

// The directory (trailing blanks ignored) and the name joined by "/", unless
// the directory already ends in "/" or ">"; "/" and the name for a blank
// directory. The result is blank-padded.
void FICONC(std::string_view directory, std::string_view name, std::span<char> result);

// The current project's database file name: DBFNAM's for a database number
// other than 0; for 0 the first 13 characters of it followed by the two
// further numbers in four digits each, joined by "_" (count 22).
void DBFNMP(std::span<int32_t> result, int32_t area, int32_t database, int32_t first, int32_t second);
// The project's macro file name: the database name with "MAC" for the area
// digits and ".mac" appended.
void FIMACN(std::span<int32_t> result, int32_t area, int32_t macro);
// "/%MUVOWK%/", the project letters in lower case, the macro number in three
// digits and ".mac" (count 20).
void WKMACN(std::span<int32_t> result, int32_t macro, std::span<const int32_t> project);

// Existence along search paths of a counted name in internal format; the
// program test appends ".exe". LFILOK is false only when the file layer
// calls the name badly formed.
bool FIQXST(std::span<const int32_t> counted);
bool EXEXST(std::span<const int32_t> counted);
bool LFILOK(std::span<const int32_t> counted);

// Existence of a file, following a search path; a locked file exists.
bool FHEXST(std::string_view name);

// Runs the program named by the first word of the command line, found along
// its search path, with the rest as its arguments (split, no shell), and ends
// this process. Returns only in no-exit mode.
void FHOUT(std::string_view command_line);

// The file layer's name routines with names in the internal text format.
bool FOENTC(std::string_view path, std::span<char> output);
bool FOFULC(std::string_view directory, std::string_view name, std::span<char> output);
bool FOINFC(std::string_view file, std::string_view request, std::span<char> output);
bool SYSPLC(std::string_view name, std::span<char> directory, std::span<char> file);
bool FHSRCC(std::string_view name, std::span<char> result);
bool FHEXSC(std::string_view name);

// A name in internal format converted to the local encoding (multibyte in a
// multibyte edition, else the single-byte code page when one is set, else
// unchanged). False with status "FTL" when the converted name would be longer
// than limit: a name cut short could name another file.
bool local_name_of(std::string_view internal, std::size_t limit, std::string& local);

// The same for a counted name whose first character is the "/" that marks a
// file name: the local name is the rest.
bool counted_local_name(std::span<const int32_t> counted, std::size_t limit, std::string& local);

// A local name from the file layer back in internal format, into the
// blank-padded field; false when it had to be cut to fit.
bool internal_name_of(std::string_view local, std::span<char> field);

}  // namespace krv
