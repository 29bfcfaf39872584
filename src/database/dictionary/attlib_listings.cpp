#include "database/dictionary/attlib_listings.h"

#include <algorithm>
#include <array>
#include <string>

#include "database/dictionary/attlib.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

void heading(std::string_view title, std::string_view columns) {
    MTREOL();
    MTRLAB(title);
    MTREOL();
    MTRLAB(columns);
    MTREOL();
}

// An integer where the line stands.
void number(int32_t value) { MTRLAB(std::to_string(value)); }

void code_text(int32_t code) {
    MTRLAB("%");
    MTRHSH("", code, false);
}

std::string_view kind_label(int32_t kind) {
    switch (kind) {
        case 1: return "LOG(";
        case 2: return "REAL(";
        case 3: return "INT(";
        case 4: return "TEXT(";
        default: return "?(";
    }
}

}  // namespace

void ATLSIX(const AttlibFamily& family) {
    heading("ATTLIB Attribute/Noun Index", "Counter    Hash code and word     Record    Displacement");
    for (int32_t i = 0; i < family.index_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        number(i + 1);
        MTRTAB(11);
        number(family.index_code[at]);
        MTRTAB(25);
        code_text(family.index_code[at]);
        MTRTAB(31);
        number(family.index_record[at]);
        MTRTAB(41);
        number(family.index_word[at]);
        MTREOL();
    }
}

void ATLSDF(const AttlibFamily& family) {
    heading("ATTLIB Attribute/Noun Definitions Table", "Counter    Hash code and word    Data type    Default pointer");
    for (int32_t i = 0; i < family.property_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        number(i + 1);
        MTRTAB(11);
        number(family.property_code[at]);
        MTRTAB(25);
        code_text(family.property_code[at]);
        MTRTAB(35);
        MTRLAB(std::string(kind_label(family.property_kind[at])) + std::to_string(family.property_kind[at]) + ")");
        MTRTAB(43);
        number(family.property_default[at]);
        MTREOL();
    }
    MTREOL();
    MTRLAB("ATTLIB Definition Defaults");
    if (family.default_count == 0) {
        MTREOL();
        MTRLAB("- Empty -");
        MTREOL();
    } else {
        MTRIAR("", std::span<const int32_t>(family.defaults).first(static_cast<std::size_t>(family.default_count)));
    }
    MTREOL();
}

void ATLSSX(const AttlibFamily& family) {
    // The unpacking would trace into the listing.
    const int32_t flag = MTRSFL(kDictionaryFlag, 0);
    heading("ATTLIB Attribute/Noun Syntax Table", "Counter    Pack code and word    Index Ptr.");
    for (int32_t i = 0; i < family.syntax_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::array<char, 5> text{};
        int32_t length = 0;
        ATUNPK(family.syntax_prefix[at], text, length);
        number(i + 1);
        MTRTAB(11);
        number(family.syntax_prefix[at]);
        MTRTAB(25);
        MTRLAB(std::string_view(text.data(), static_cast<std::size_t>(length)));
        MTRTAB(33);
        number(family.syntax_index[at]);
        MTREOL();
    }
    MTRSFL(kDictionaryFlag, flag);
}

void ATDUMP() {
    const AttlibCache& cache = attlib_cache();
    heading("ATTLIB Record Cache", "Cache slot      Time last used              Record");
    for (int32_t i = 0; i < kAttlibCacheSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        number(i + 1);
        MTRTAB(21);
        number(cache.time[at]);
        MTRTAB(41);
        number(cache.record[at]);
        MTREOL();
    }
}

void ATUNPK(int32_t prefix, std::span<char> text, int32_t& length) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATUNPK");
    length = 5;
    for (int32_t position = 5; position >= 1; --position) {
        const int32_t digit = prefix % 27;
        prefix /= 27;
        if (digit > 0) {
            if (static_cast<std::size_t>(position) <= text.size()) text[static_cast<std::size_t>(position - 1)] = static_cast<char>(digit + 64);
        } else {
            length = position - 1;
        }
    }
}

}  // namespace krv
