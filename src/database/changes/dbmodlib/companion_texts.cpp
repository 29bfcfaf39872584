// References with a companion text that names the referenced element, for
// readers that cannot follow references: the reference put with its text,
// and the check that the two still agree, repairing one from the other.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/companion_writes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Words = std::span<const int32_t, 2>;

constexpr int32_t kReferenceTableType = 16;
// Stands in when the kernel cannot tell the type; being anything but 16, it sends the attribute
// down the plain reference path.
constexpr int32_t kUnknownDataType = 4;
// Plain reads of a reference table answer these when the attribute is held
// as a plain reference after all.
constexpr int32_t kNotATable = 523;
constexpr int32_t kNoTableRow = 534;
constexpr std::size_t kLongestCompanion = 121;
constexpr std::size_t kLongestHeldText = 120;

// DPUTTF looks a pair up by its reference attribute, while DCHKTF does not use the table and takes
// both attributes from its caller.
struct Companion {
    int32_t reference;
    int32_t text;
};
constexpr std::array<Companion, 3> kCompanions{{{797638, 1014151}, {815868, 1012698}, {797643, 1014156}}};

int32_t data_type(int32_t attribute) {
    int32_t type = 0;
    DGETAT(0, attribute, kDbAttInfoType, type);
    if (db_last_error() != 0) {
        db_clear_error();
        return kUnknownDataType;
    }
    return type;
}

// The type picks the kernel call: a table attribute gets the reference with an empty value list,
// anything else a plain put. An error is left set for the caller to read.
void put_reference(int32_t attribute, int32_t type, Words reference) {
    if (type == kReferenceTableType) {
        DPUTFT(attribute, reference, {}, 0);
    } else {
        DPUTF(attribute, reference);
    }
}

// The referenced element's name, empty when it has none or cannot be reached.
std::string name_of(Words reference) {
    std::string name;
    MDDECO(reference, name);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    // Keeps the name within the 121 words that put_text fills, since the transform there has no
    // bound of its own.
    if (name.size() > kLongestCompanion) name.resize(kLongestCompanion);
    return name;
}

void put_text(int32_t attribute, const std::string& text) {
    std::array<int32_t, kLongestCompanion> words{};
    // Each character takes one word. Going through unsigned char keeps bytes above 127 positive
    // where char is signed, so 0xE9 is stored as 233 and not as -23.
    std::transform(text.begin(), text.end(), words.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    DPUTA(attribute, words, static_cast<int32_t>(text.size()));
}

}  // namespace

void DPUTTF(int32_t attribute, std::span<const int32_t, 2> reference) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/DPUTTF");
    put_reference(attribute, data_type(attribute), reference);
    // A refused put leaves the companion text untouched, and the error stays set for the caller.
    if (db_last_error() != 0) return;
    const auto companion = std::find_if(kCompanions.begin(), kCompanions.end(),
                                        [&](const Companion& pair) { return pair.reference == attribute; });
    if (companion == kCompanions.end()) return;
    put_text(companion->text, name_of(reference));
}

void DCHKTF(int32_t reference_attribute, int32_t text_attribute, int32_t mode, int32_t& result) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/DCHKTF");
    const int32_t type = data_type(reference_attribute);
    std::array<int32_t, 2> held{};
    if (type == kReferenceTableType) {
        std::array<int32_t, 1> values{};
        int32_t count = 0;
        DGETFT(reference_attribute, held, values, count);
        const int32_t code = db_last_error();
        // These two answers alone lead to the plain read; any other error stays set and ends in
        // result 3 below.
        if (code == kNotATable || code == kNoTableRow) {
            db_clear_error();
            DGETF(reference_attribute, held);
        }
    } else {
        DGETF(reference_attribute, held);
    }
    if (db_last_error() != 0) {
        db_clear_error();
        result = 3;
        return;
    }
    std::array<int32_t, kLongestHeldText> words{};
    int32_t length = static_cast<int32_t>(words.size());
    DGETA(text_attribute, words, length);
    if (db_last_error() != 0) {
        db_clear_error();
        result = 4;
        return;
    }
    length = std::clamp(length, 0, static_cast<int32_t>(words.size()));
    const bool null_held = held[0] == 0 && held[1] == 0;
    if (length == 0 && null_held) {
        result = 0;
        return;
    }
    std::string text;
    std::transform(words.begin(), words.begin() + length, std::back_inserter(text),
                   [](int32_t word) { return static_cast<char>(word & 0xff); });
    std::array<int32_t, 2> resolved{};
    bool resolves = false;
    if (length > 0) {
        MDENCO(text, resolved);
        // The error has to be read before the clear that follows. A text that resolves to the null
        // reference counts as unresolved.
        resolves = db_last_error() == 0 && !(resolved[0] == 0 && resolved[1] == 0);
        db_clear_error();
    }
    if (resolves && resolved == held) {
        result = 0;
        return;
    }
    // Mode 1 repairs the reference from the text, so an empty or unresolvable text gives 2 and
    // leaves the reference as it was.
    if (!resolves && mode == 1) {
        result = 2;
        return;
    }
    // Stands for a repair made; the branches below replace it when the repair was impossible,
    // refused by the kernel, or not asked for, as with a mode other than 1 and 2.
    result = 1;
    if (mode == 1) {
        put_reference(reference_attribute, type, resolved);
    } else if (mode == 2) {
        // Mode 2 rewrites the text from the reference: a null reference empties it, but a
        // reference without a reachable name gives 2 and keeps the old text.
        const std::string name = null_held ? std::string() : name_of(held);
        if (!null_held && name.empty()) {
            result = 2;
            return;
        }
        put_text(text_attribute, name);
    } else {
        result = 5;
        return;
    }
    if (db_last_error() != 0) {
        db_clear_error();
        result = 2;
    }
}

}  // namespace krv
