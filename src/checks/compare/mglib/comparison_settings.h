#pragma once
// The comparison's settings: the option record MGOPTS (flags, the three
// name-map tables, the selected reference database) and the work record
// MGWORK (the map being recorded, the display names of both sides, the
// levels, the current item, identified element and sheet, the line tag and
// the attribute exclusion list), with the selection of a schematic reference
// database, the exclusion list and the name maps.
//
// Counted texts are a count word n and n words: names of databases one
// character per word, name-map texts four characters per word (PACKTX, the
// rest of the field zero, so equal names are equal word for word).
// Implemented in settings_records.cpp, reference_selection.cpp,
// exclusion_list.cpp, pipe_names.cpp and name_maps.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kReferenceDatabaseType = 9;
inline constexpr int32_t kRequiredFormatVersion = 2;
inline constexpr int32_t kMapTextWords = 120;
inline constexpr int32_t kDisplayNameLength = 256;

namespace reporting_level {
inline constexpr int32_t kFull = -5101311;
inline constexpr int32_t kLongErrors = -5102312;
inline constexpr int32_t kShortErrors = -5103313;
inline constexpr int32_t kOff = -5104314;
}  // namespace reporting_level
namespace summary_level {
inline constexpr int32_t kLong = -5105321;
inline constexpr int32_t kShort = -5106322;
inline constexpr int32_t kOff = -5107323;
}  // namespace summary_level

namespace settings_status {
inline constexpr int32_t kWrongVersion = 1;
inline constexpr int32_t kEmptyDatabase = 2;
inline constexpr int32_t kMemory = 2;
inline constexpr int32_t kInternal = 4;
inline constexpr int32_t kDatabaseError = 6;
inline constexpr int32_t kNotFound = 502;
inline constexpr int32_t kIndexFailed = 909;
}  // namespace settings_status

// A map text: count word and 120 words; a Name keeps its compiled edit in
// the word after its text words, hence one more word.
using MapText = std::array<int32_t, kMapTextWords + 1>;
using MapName = std::array<int32_t, kMapTextWords + 2>;
// A database's printable name, one character per word.
using DatabaseName = std::array<int32_t, 122>;

struct ComparisonOptions {
    bool topology_check = true;
    bool second_flag = true;
    bool missing_attribute = false;
    bool extra_attribute = false;
    int32_t reference_map = 0;
    int32_t model_map = 0;
    int32_t copy_map = 0;
    int32_t selected_database = 0;
    DatabaseName selected_name{};
};

struct ComparisonWork {
    MapText map_from{};
    MapName map_name{};
    MapText edit_string{};
    std::array<char, kDisplayNameLength> reference_display{};
    int32_t reference_display_length = 0;
    std::array<char, kDisplayNameLength> model_display{};
    int32_t model_display_length = 0;
    int32_t reporting = reporting_level::kLongErrors;
    int32_t summary = summary_level::kShort;
    std::array<int32_t, 2> current_item{};
    std::array<int32_t, 2> identified{};
    std::array<int32_t, 2> current_sheet{};
    std::array<char, 3> line_tag{' ', ' ', ' '};
    int32_t exclusion_list = 0;
};

ComparisonOptions& MGOPTS();
ComparisonWork& MGWORK();

void MGINIT(int32_t area, int32_t& status);
void MGINAT(int32_t& status);
void MGQREF(bool listing, int32_t& count, int32_t& only, int32_t& status);
void MGREFD(std::span<const int32_t> word, std::span<const int32_t> name, int32_t& database, int32_t& status);
void MGDBNM(std::span<int32_t> result, std::span<const int32_t> first, std::span<const int32_t> second);
void MGSELE(int32_t database, int32_t& required, int32_t& found, int32_t& status);
bool MGVERS(int32_t database, int32_t& required, int32_t& found);
bool MGEMTY(int32_t database);
void MGCOPY(std::span<const int32_t> source, std::span<int32_t> destination, int32_t words);
void MGWORL(int32_t& status);
bool MGCREF();
// MGEXIT is declared in comparison_start.h, for the MDB's leaving.
void MGEXCL(int32_t& list, int32_t& status);
void MGPUTS(std::string_view name, int32_t name_length, int32_t& status);
void MGCUTS(std::string_view name, int32_t name_length, int32_t& status);
void MGFLAG(std::span<bool, 4> flags, int32_t& status);
int32_t MGMRAT();
int32_t MGMTAT();
void MGSTAT(int32_t& reporting, int32_t& summary, int32_t& status);
void MGPIPE(std::span<char> name, int32_t& name_length);
void MGPPIP(std::span<char> name, int32_t& name_length);
void MGPACK(int32_t table, int32_t& status);
void MGFIND(int32_t table, int32_t& status);

// Records a map text (From, Name or edit string) four characters a word.
void put_map_text(std::span<int32_t> counted, std::string_view text);
// The characters of a map text.
std::string_view map_text(std::span<const int32_t> counted, std::span<char> field);

}  // namespace krv
