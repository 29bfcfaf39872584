// Stand-in for the text-file areas of the macro language's FILE objects until
// those objects are built: an area is named here by the file layer's token of
// its open text file, and a record is one line of that file.
#include <string>

#include "language/objects/text_files.h"
#include "runtime/console/console.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {

void TXFWRI(int32_t area, std::span<const int32_t> text, int32_t& status) {
    // A record that ends with a new line is that line; the file layer ends it.
    if (!text.empty() && text.back() == '\n') text = text.first(text.size() - 1);
    std::string line;
    line.reserve(text.size());
    for (int32_t c : text) line += static_cast<char>(c);
    status = FHWLIN(area, line) ? 0 : 1;
}

void TXFERR(std::string_view insert, int32_t area, int32_t status) {
    const std::string reason = FLSTXT();
    console_error_line("Text file " + std::string(insert) + " (area " + std::to_string(area) +
                       ") failed with status " + std::to_string(status) + ": " + reason);
}

}  // namespace krv

// ---- Direction axes ---------------------------------------------------------
// Until the geometry objects of the macro language are built, the split of a
// direction into axes lives here, as those objects will define it.
#include <cmath>

#include "language/objects/direction_words.h"
#include "runtime/output/query_numbers.h"

namespace krv {

void UTQDIR(std::span<const float, 3> direction, float& angle, float& elevation, int32_t& first,
            int32_t& second, int32_t& vertical) {
    constexpr double kNegligible = 0.00005;
    constexpr double kDegrees = 57.29577951308232;
    auto significant = [](float c) { return std::fabs(c) < kNegligible ? 0.0 : double{c}; };
    const double east = significant(direction[0]);
    const double north = significant(direction[1]);
    const double up = significant(direction[2]);
    const int32_t east_west = east > 0 ? 1 : 2;
    const int32_t north_south = north > 0 ? 3 : 4;

    angle = 0.0F;
    elevation = 0.0F;
    first = 0;
    second = 0;
    vertical = up == 0.0 ? 0 : (up > 0 ? 5 : 6);
    if (east != 0.0 && north != 0.0) {
        const auto from_north = static_cast<float>(std::atan2(std::fabs(east), std::fabs(north)) * kDegrees);
        if (from_north < 45.0F && !QEQUAL(from_north, 45.0F, kUnitPlainNumber)) {
            first = north_south;
            second = east_west;
            angle = from_north;
        } else {
            first = east_west;
            second = north_south;
            angle = 90.0F - from_north;
        }
    } else if (east != 0.0) {
        first = east_west;
    } else if (north != 0.0) {
        first = north_south;
    }
    if (first != 0 && vertical != 0) {
        const double horizontal = std::hypot(east, north);
        elevation = static_cast<float>(std::atan2(std::fabs(up), horizontal) * kDegrees);
    }
}

}  // namespace krv

// ---- Matrix transpose -------------------------------------------------------
// Until the geometry objects of the macro language are built, the transpose
// they offer the routine layer lives here.
#include "geometry/values/mathlib_arith.h"
#include "language/objects/matrix_transpose.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void MTPOSE(std::span<const float, 9> m, std::span<float, 9> out) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MTPOSE");
    mathlib::store(out, mathlib::transpose(mathlib::load(m)));
}

}  // namespace krv

// ---- Start-up of the object types -----------------------------------------------
// The text-file areas and the built-in object types are not offered to macros
// until they are built; of the system object types only DBREF is defined,
// since the current element is kept in one (CE), and none has methods yet.
#include "language/macro/macro_objects.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"

namespace krv {

void TXFINI() {}

void DTOINI() {}

void FOINI() {}

void PXINIT() {
    // A second start of the library keeps the type, and the variables of it.
    if (ZEKSDX("DBREF")) return;
    ZEKDFO("DBREF");
    ZEKDMB("REF1", "REAL");
    ZEKDMB("REF2", "REAL");
    ZEKDMB("TYPE", "REAL");
    ZEKEDO();
}

}  // namespace krv
