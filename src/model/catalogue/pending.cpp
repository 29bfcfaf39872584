// The unit settings until the catalogue is built: a plain record that the
// UNITS settings of the catalogue will own, read here as the catalogue's
// routines read it.
#include <utility>

#include "model/catalogue/unit_settings.h"

namespace krv {

UnitSettingsRecord& unit_settings() {
    static UnitSettingsRecord record;
    return record;
}

int32_t QDISUN() { return unit_settings().distance_unit; }
int32_t QBORUN() { return unit_settings().bore_unit; }
int32_t QDISTY() { return unit_settings().distance_style; }
void QDISTY(int32_t style) { unit_settings().distance_style = style; }
void SDISUN(int32_t& unit) { std::swap(unit, unit_settings().distance_unit); }
void SBORUN(int32_t& unit) { std::swap(unit, unit_settings().bore_unit); }

}  // namespace krv

// ---- Feet and inches -------------------------------------------------------------
#include <algorithm>
#include <cmath>
#include <string>

namespace krv {

int32_t INTOFI(float inches, int32_t denominator, std::span<char> text) {
    const int32_t d = denominator == 0 ? 1 : denominator;
    const double half = 1.0 / (2.0 * d);
    const double x = inches;
    std::string out;
    if (std::fabs(x) <= half) {
        out = "0";
    } else if (!(std::fabs(x) < 1e15)) {
        out = "*";  // no whole number of inches to write
    } else {
        const double y = std::fabs(x) + half;
        const int64_t whole = static_cast<int64_t>(y);
        const int64_t feet = whole / 12;
        const int64_t rest = whole - 12 * feet;
        int64_t numerator = static_cast<int64_t>(d * (y - static_cast<double>(whole)));
        int64_t reduced = d;
        while (numerator != 0 && numerator % 2 == 0 && reduced % 2 == 0) {
            numerator /= 2;
            reduced /= 2;
        }
        if (x < 0) out += '-';
        if (feet != 0) out += std::to_string(feet) + "'";
        if (numerator != 0 || rest != 0) {
            out += std::to_string(rest);
            if (numerator != 0) out += "." + std::to_string(numerator) + "/" + std::to_string(reduced);
        }
    }
    const std::size_t n = std::min(out.size(), text.size());
    std::copy_n(out.begin(), n, text.begin());
    return static_cast<int32_t>(n);
}

}  // namespace krv

// ---- Nominal bores -----------------------------------------------------------------
// The flag alone, until the bore tables that read it are built.
#include "model/catalogue/bore_settings.h"

namespace krv {
namespace {

struct BoreSettingsRecord {
    bool nominal = true;
};

BoreSettingsRecord& bore_settings() {
    static BoreSettingsRecord record;
    return record;
}

}  // namespace

bool QNOMBR() { return bore_settings().nominal; }

bool SNOMBR(int32_t keyword) {
    const bool previous = bore_settings().nominal;
    bore_settings().nominal = keyword == kNominalBoreKeyword;
    return previous;
}

}  // namespace krv

// ---- Catalogue parameters --------------------------------------------------------
// Until catalogue access is built no component can be reached: every list is
// unavailable.
#include "model/catalogue/catalogue_parameters.h"

namespace krv {

void GATPAR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*index*/,
            float& value, int32_t& status) {
    constexpr int32_t kNotAvailable = 201;
    value = 0.0F;
    status = kNotAvailable;
}

}  // namespace krv

// ---- P-point operands --------------------------------------------------------------
// No command reads p-points yet, so there is never a result to give.
#include "model/catalogue/ppoint_results.h"

namespace krv {

void PPGTST(std::span<int32_t> /*block*/, int32_t& count, int32_t& status) {
    constexpr int32_t kNoResult = 152;
    count = 0;
    status = kNoResult;
}

void PPAINI() {}

}  // namespace krv

// ---- Bore and bolt tables ---------------------------------------------------------
// No bore or bolt table is loaded and the built-in pairs are not kept yet:
// no bore has a nominal partner, a bore keeps its size and no bolt table
// holds a dimension.
#include "model/catalogue/bore_tables.h"

namespace krv {

void CNOMB2(int32_t /*unit*/, float value, float& millimetres, float& inches, bool& found) {
    millimetres = value;
    inches = value;
    found = false;
}

void CNOMBO(float actual, float& nominal, int32_t /*unit*/) { nominal = actual; }

void NBRBOL(int32_t /*table*/, int32_t /*unit*/, float value, float& converted, bool& found) {
    converted = value;
    found = false;
}

}  // namespace krv

// ---- Catalogue start-up ------------------------------------------------------------
// Bolting, choosing and catalogue evaluation are not built: nothing reads the
// lists and settings the start-up hands over.
#include "model/catalogue/catalogue_start.h"

namespace krv {

void USLTSP(int32_t /*area*/) {}
void USTTOT(int32_t /*total*/) {}
void USTLST(int32_t /*element*/) {}
void USPTOT(int32_t /*total*/) {}
void USPLST(int32_t /*element*/) {}
void BLTINI() {}
void CHOINI() {}
void DCTINI() {}

}  // namespace krv

// ---- Catalogue context and end p-points --------------------------------------------
// The context is kept as it was set, for the readers that put it back around
// their reads; no component has catalogue p-points until the catalogue is
// built.
#include <algorithm>

#include "model/catalogue/catalogue_context.h"

namespace krv {
namespace {

struct CatalogueContextRecord {
    int32_t reference[2] = {0, 0};
    int32_t word = 0;
};

CatalogueContextRecord& catalogue_context() {
    static CatalogueContextRecord record;
    return record;
}

void no_point(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
              bool& found) {
    std::fill(position.begin(), position.end(), 0.0F);
    std::fill(direction.begin(), direction.end(), 0.0F);
    bore = 0.0F;
    connection = 0;
    found = false;
}

}  // namespace

void CGTCT2(std::span<int32_t, 2> reference, int32_t& word) {
    reference[0] = catalogue_context().reference[0];
    reference[1] = catalogue_context().reference[1];
    word = catalogue_context().word;
}

void CSTCT2(std::span<const int32_t, 2> reference, int32_t word) {
    catalogue_context().reference[0] = reference[0];
    catalogue_context().reference[1] = reference[1];
    catalogue_context().word = word;
}

void PLEAVE(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            bool& found) {
    no_point(position, direction, bore, connection, found);
}

void PARRIV(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            bool& found) {
    no_point(position, direction, bore, connection, found);
}

}  // namespace krv

// ---- Specification choice ------------------------------------------------------------
#include "model/catalogue/specification_choice.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {

void SPINI() {}

void VCHOOS(bool /*all*/, std::span<int32_t, 2> /*remembered*/, int32_t /*limit*/, std::span<int32_t> /*references*/,
            int32_t& count, int32_t& status) {
    count = 0;
    QU_Buffer name;
    name.Append("VCHOOS");
    mr_routine_message()->Text(1, name);
    status = 899;
}

}  // namespace krv
