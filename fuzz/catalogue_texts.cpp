// The text forms of catalogue values over any words: four-word dimensions
// and argument words through PARTXT and DECTXT, and stored expressions and
// dimensions of any words through CATTXT on a p-point of a scratch
// catalogue. Whatever the words, every text stays within its room, its
// length is never negative and the current element stays where it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/catalogue_database.h"
#include "fuzz/fuzz_input.h"
#include "model/catalogue/axis_texts.h"
#include "model/catalogue/catalogue_queries.h"

namespace {

using krv::fuzzing::CatalogueRef;
using krv::fuzzing::require;

// Size in words of every text buffer here, and the largest room offered to a routine.
constexpr int32_t kRoom = 1000;

krv::fuzzing::CatalogueModel& model() {
    static krv::fuzzing::CatalogueModel record;
    return record;
}

// Half the words fall between -1100 and 2600, and the other half may be any 32-bit value.
int32_t argument(krv::fuzzing::FuzzInput& input) {
    return input.byte() % 2 == 0 ? input.small(-1100, 2600) : input.word();
}

// Both ends are allowed: a text may be empty or fill its room exactly.
void require_within(int32_t length, int32_t room) {
    require(length >= 0 && length <= room, "the text stays within its room");
}

// Runs three routines over one buffer and one room, which are chosen once. A room of 0 gives an
// empty span, and then only a length of 0 passes.
void texts_of_words(krv::fuzzing::FuzzInput& input) {
    std::vector<int32_t> text(static_cast<std::size_t>(kRoom));
    const int32_t room = input.small(0, kRoom);
    const std::span<int32_t> given(text.data(), static_cast<std::size_t>(room));
    const std::array<int32_t, 4> dimension{argument(input), input.small(-1, 11), argument(input),
                                           argument(input)};
    // Starting at -1 makes PARTXT set the length itself, because an untouched -1 fails the check.
    int32_t length = -1;
    int32_t status = -1;
    krv::PARTXT(dimension, given, length, status);
    require_within(length, room);
    krv::DECTXT(argument(input), given, room, length, status);
    require_within(length, room);
    krv::XYZTXT(input.small(-2, 9), given, room, length);
    require_within(length, room);
}

// Stores arbitrary words on a p-point, then asks for the text of the same attribute. A failing
// status is accepted; only the length and the current element are judged.
void stored_texts(krv::fuzzing::FuzzInput& input) {
    const CatalogueRef& ppoint = input.byte() % 2 == 0 ? model().first : model().second;
    static constexpr std::array<const char*, 4> kAttributes{"PDIS", "PBOR", "PCON", "PTCD"};
    const int32_t attribute = krv::pack_name(kAttributes[static_cast<std::size_t>(input.small(0, 3))]);
    std::vector<int32_t> words(static_cast<std::size_t>(input.small(0, 40)));
    for (int32_t& word : words) word = argument(input);
    krv::db_go_to_element(ppoint);
    // The words go either under the attribute or under its negated code, where the compiled form
    // is kept. The text is asked by the positive code in both cases, so CATTXT meets odd words
    // from either place.
    krv::db_put_int_array(input.byte() % 2 == 0 ? attribute : -attribute, words, static_cast<int32_t>(words.size()));
    // A refused write is no failure of the text routine, so its error is dropped before CATTXT
    // runs.
    krv::db_clear_error();
    std::vector<int32_t> text(static_cast<std::size_t>(kRoom));
    int32_t length = -1;
    int32_t status = -1;
    krv::db_go_to_element(ppoint);
    krv::CATTXT(attribute, text, length, status);
    require_within(length, kRoom);
    require(krv::fuzzing::catalogue_current() == ppoint, "the current element is kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = krv::fuzzing::build_catalogue(model());
    require(ready, "the catalogue and design databases are made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::fuzzing::seed_catalogue(model());
    // Seeding happens once per input, not per round, so words stored in one round are still there
    // for the next and several odd attributes can be present together.
    const int32_t rounds = input.small(1, 6);
    for (int32_t i = 0; i < rounds; ++i) {
        if (input.byte() % 2 == 0) {
            texts_of_words(input);
        } else {
            stored_texts(input);
        }
    }
    return 0;
}
