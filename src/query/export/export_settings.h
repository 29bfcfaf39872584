#pragma once
// The model export's settings, kept from module start to module end, its
// loaded driver, and the stamps and readers the driver is given.
// Implemented in export_settings.cpp, export_stamps.cpp and driver_library.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "query/export/export_driver.h"
#include "query/export_start.h"

namespace krv {

inline constexpr std::size_t kExportFileNameLength = 255;
inline constexpr std::size_t kExportHeaderLength = 121;
inline constexpr int32_t kExportDriverModule = 75;
inline constexpr int32_t kDriverNotLoaded = 188;
inline constexpr int32_t kDefaultDriverNotLoaded = 190;

struct ExportHeaderRecord {
    int32_t first = 1;
    int32_t second = 1;
};

struct ExportSettings {
    std::string file_name;
    std::string header_text;  // empty: queried as "UNSET"
    bool replace = true;
    int32_t mode = 0;
    int32_t representation = 0;  // 0 OFF, 1 ON, 2 SOLID
    float tolerance = 0.1F;
    bool primitives = false;
    std::string primitive_name;
    int32_t naming = 0;
    int32_t encoding = 1;  // 1 EUC, 2 UTF8
    int32_t colour = 1;
    bool append = false;
    bool evaluated = false;  // the last selection of the command was evaluated
    bool exporting = false;
    ExportHeaderRecord prim;
    ExportHeaderRecord end;
    ExportHeaderRecord head;
    ExportHeaderRecord model;
    ExportHeaderRecord counts;  // "CNTB" and "CNTE"
    // The export list's root and the "Export Exclude" area; 0 before made.
    int32_t export_list = 0;
    int32_t exclude_area = 0;
};
ExportSettings& export_settings();


// ---- The driver library ----------------------------------------------------

// The loaded driver, or nullptr.
ExportDriver* export_driver();
bool export_driver_loaded();
// Loads a driver library by a plain name ("expdri" or "expdri.so", the
// extension taken off and put back) from the folder named by MUVOEXE, else
// through the loader's own search. A name that holds a folder is refused.
// On failure error_text holds the loader's (or our) text and no driver stays.
bool expdriLoad(std::string_view name, std::string& error_text);
void expdriUnload();
// A driver built into the program itself, kept as a loaded one is (nullptr
// lets it go); a library loaded before is unloaded.
void expdriAttach(ExportDriver* driver);
// The callback object handed to the driver.
ExportCallback& export_callback();

// ---- Stamps and readers ----------------------------------------------------

// Counted texts: the first word the count, then one character per word.
// "Fri Dec 18 11:42:00 2026" of the module's clock.
std::array<int32_t, 25> GETDAT();
// The user's name without trailing blanks, "@", the node name.
std::vector<int32_t> GETUZE();
// Packs the text four characters to a word, the first in the top byte, at
// most four times words.size() characters; answers the words written.
int32_t RVPACK(std::span<const int32_t> text, std::span<int32_t> words);
void PRMTXT(int32_t value, std::span<const float, 12> transform, std::span<const float, 3> first,
            std::span<const float, 3> second);
// A counted text as a plain one.
std::string counted_text(std::span<const int32_t> counted);

}  // namespace krv
