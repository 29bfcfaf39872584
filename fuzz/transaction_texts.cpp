// A transaction database's moments, database types and access modes come
// from its file, so they are whatever a damaged file holds: the input gives
// an operation of a scratch transaction database up to four words of each
// moment and any type number and mode, and the transaction family answers
// every moment, the moment the qualifier names, the type word and the mode
// as texts. Nothing may crash or write past the text's room, a text is a
// date of 17 characters, a type word of at most six or a mode's name, and
// the current element is kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "fuzz/catalogue_database.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDesignDbno = 15;
constexpr int32_t kTransactionDbno = 16;
using Ref = std::array<int32_t, 2>;

constexpr std::array<int32_t, 12> kMoments{
    krv::name_code("DATE"),   krv::name_code("DATEFO"), krv::name_code("DATECR"), krv::name_code("DATEAK"),
    krv::name_code("DATECM"), krv::name_code("DATERP"), krv::name_code("DATERK"), krv::name_code("DATEND"),
    krv::name_code("DATERD"), krv::name_code("DATERN"), krv::name_code("DATESN"), krv::name_code("DATESL")};

struct Operation {
    Ref reference{};
    bool ready = false;
};

const Operation& operation() {
    static const Operation made = [] {
        Operation o;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDesignDbno, master)) return o;
        if (!krv::fuzzing::new_catalogue_master(kTransactionDbno, krv::name_code("TRAN"), "yarvir.dat",
                                                "transactions.db")) {
            return o;
        }
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return o;
        krv::fuzzing::make_named(krv::name_code("TRLIST"), "/TL");
        krv::fuzzing::make_named(krv::name_code("TROPER"), "/OP");
        o.reference = current_element();
        krv::fuzzing::forget_error();
        krv::TRAPPG();
        o.ready = true;
        return o;
    }();
    return made;
}

// The family's text with room for at most room characters; the length it
// gives.
int32_t text_of(int32_t attribute, int32_t qualifier, std::size_t room) {
    std::vector<int32_t> text(room + 4, -7);
    int32_t length = -1;
    bool found = false;
    int32_t status = -1;
    krv::GATPTX(operation().reference, krv::name_code("TROPER"), attribute, qualifier,
                std::span<int32_t>(text).first(room), length, found, status);
    require(length >= 0 && static_cast<std::size_t>(length) <= room, "the length lies within the room");
    for (std::size_t i = room; i < text.size(); ++i) require(text[i] == -7, "nothing is written past the room");
    require(status == 0 || (!found && length == 0), "a refusal answers no text");
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Operation& o = operation();
    require(o.ready, "the transaction database is made");
    FuzzInput input(data, size);
    krv::DGOTO(o.reference);
    for (const int32_t moment : kMoments) {
        std::array<int32_t, 4> words{};
        const int32_t count = input.small(0, 4);
        for (int32_t i = 0; i < count; ++i) words[static_cast<std::size_t>(i)] = input.word();
        krv::db_put_int_array(moment, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)),
                              count);
    }
    krv::db_put_integer(krv::name_code("TRSTYP"), input.word());
    krv::db_put_integer(krv::name_code("TRDACC"), input.word());
    krv::fuzzing::forget_error();
    const Ref before = current_element();
    const std::size_t room = static_cast<std::size_t>(input.small(0, 20));
    for (const int32_t moment : kMoments) {
        const int32_t length = text_of(moment, 0, room);
        require(length == 0 || length == 17, "a moment reads as a whole date or nothing");
    }
    text_of(krv::name_code("DATCON"), kMoments[static_cast<std::size_t>(input.small(0, 11))], room);
    text_of(krv::name_code("DATCON"), input.word(), room);
    require(text_of(krv::name_code("TRSTYP"), 0, room) <= 6, "a type word has at most six characters");
    require(text_of(krv::name_code("TRDACC"), 0, room) <= 10, "a mode's name has at most ten characters");
    require(current_element() == before, "the current element is kept");
    return 0;
}
