// Catalogue values of an elbow evaluated for its design element, over
// catalogue data the input writes: four-word dimensions of 0 to 6 words,
// compiled forms of any words, axis pairs, parameter lists of any length and
// design angles, then the p-point's distance, bore, connection and
// directions, the component's parameters and free dimensions and argument
// words. Whatever the data, evaluation answers values, and the current
// element, the units and the context are as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/changes/catalogue_ppoints.h"
#include "fuzz/catalogue_database.h"
#include "fuzz/fuzz_input.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/unit_settings.h"

namespace {

using krv::fuzzing::CatalogueRef;
using krv::fuzzing::require;

// Shared by all inputs of the process. The entry point fills it through build_catalogue before
// change() or evaluate() reads a reference from it.
krv::fuzzing::CatalogueModel& model() {
    static krv::fuzzing::CatalogueModel record;
    return record;
}

// Gives 0 to most words, so an empty list is possible and write() then removes the attribute.
// About half the words lie from -1100 to 1600; the others are arbitrary.
std::vector<int32_t> words(krv::fuzzing::FuzzInput& input, int32_t most) {
    std::vector<int32_t> values(static_cast<std::size_t>(input.small(0, most)));
    for (int32_t& value : values) value = input.byte() % 2 == 0 ? input.small(-1100, 1600) : input.word();
    return values;
}

// Writes one piece of catalogue data on the element (0 values: removes it).
void write(const CatalogueRef& element, int32_t attribute, const std::vector<int32_t>& values) {
    // The element written to stays current afterwards; evaluate() selects its own elements and
    // doesn't depend on where this leaves off.
    krv::db_go_to_element(element);
    krv::db_put_int_array(attribute, values, static_cast<int32_t>(values.size()));
    krv::db_clear_error();
}

void change(krv::fuzzing::FuzzInput& input) {
    const CatalogueRef& ppoint = input.byte() % 2 == 0 ? model().first : model().second;
    switch (input.small(0, 6)) {
        // A dimension has four words, so up to 6 covers forms that are missing, too short, exact
        // and too long.
        case 0: write(ppoint, krv::name_code("PDIS"), words(input, 6)); break;
        case 1: write(ppoint, -krv::name_code("PDIS"), words(input, 40)); break;
        case 2: write(ppoint, krv::name_code("PAXI"), words(input, 3)); break;
        case 3: write(ppoint, krv::name_code("PBOR"), words(input, 5)); break;
        case 4: {
            std::vector<float> list(static_cast<std::size_t>(input.small(0, 120)));
            // Dividing an arbitrary word by 1000 keeps the value finite, within about 2.15 million
            // either way.
            for (float& value : list) value = static_cast<float>(input.word()) / 1000.0F;
            krv::db_go_to_element(model().component);
            krv::db_put_real_array(krv::name_code("PARA"), list, static_cast<int32_t>(list.size()));
            krv::db_clear_error();
            break;
        }
        case 5:
            krv::db_go_to_element(model().elbow);
            krv::db_put_real(krv::name_code("ANGL"), static_cast<float>(input.word()) / 100.0F);
            krv::db_clear_error();
            break;
        default: write(ppoint, -krv::name_code("PTCD"), words(input, 40)); break;
    }
}

// Called after nearly every evaluation so that a lost state is caught close to the call that lost
// it. It compares the current element, both units, the design context and the nesting count with
// what evaluate() set up. The context must still name the elbow even though a catalogue element is
// current.
void require_kept(const CatalogueRef& where, int32_t nesting) {
    require(krv::fuzzing::catalogue_current() == where, "the current element is kept");
    require(krv::QDISUN() == krv::name_code("MM") && krv::QBORUN() == krv::name_code("MM"), "the units are kept");
    std::array<int32_t, 2> design{};
    int32_t type = 0;
    krv::CGTCT2(design, type);
    require(design == model().elbow && type == krv::name_code("ELBO"), "the context is kept");
    // Begins at -1, which no caller passes as nesting, so a count that was never read can't match.
    int32_t now = -1;
    krv::EXPNGT(1, now);
    require(now == nesting, "the nesting count is put back");
}

// Order matters: the elbow is made current and its catalogue entered before a p-point is chosen,
// and the nesting count is set before the first value is asked. The values themselves are mostly
// discarded, because any answer will do as long as the state survives.
void evaluate(krv::fuzzing::FuzzInput& input) {
    krv::GTPINI();
    krv::db_go_to_element(model().elbow);
    int32_t status = -1;
    krv::CGOCAT(model().spec, 0, status);
    require(status == 0, "the elbow's catalogue is entered");
    const int32_t number = input.small(0, 3);
    krv::GATGOP(krv::name_code("ELBO"), number, status);
    // The number may match no p-point, for instance after a change to the p-point set's data.
    // Falling back to the first p-point gives the evaluations an element to work on, and the
    // position is read only after this choice.
    if (status != 0) krv::db_go_to_element(model().first);
    const CatalogueRef where = krv::fuzzing::catalogue_current();
    const int32_t nesting = input.small(0, 9);
    // The count is set to an arbitrary 0 to 9 so that restoring it differs from resetting it: with
    // 5 set, a routine that leaves 0 behind fails the check.
    krv::EXPNSV(1, nesting);
    for (const char* attribute : {"PDIS", "PBOR", "PCON", "PAXI", "PHEI"}) {
        static_cast<void>(krv::YPARAM(krv::pack_name(attribute)));
        require_kept(where, nesting);
    }
    std::array<float, 3> vector{};
    krv::DPARAM(krv::name_code("PTCD"), vector);
    require_kept(where, nesting);
    std::array<float, 3> base{};
    krv::NAXIS(krv::name_code("PAXI"), vector, base, status);
    require_kept(where, nesting);
    static_cast<void>(krv::APARAM(krv::name_code("PDIS")));
    static_cast<void>(krv::BPARAM(krv::name_code("PDIS")));
    require_kept(where, nesting);
    // The four words are made up here rather than stored, so SPARAM meets combinations that don't
    // depend on what the changes wrote.
    const std::array<int32_t, 4> dimension{input.small(-80, 80), input.small(0, 10), input.small(-1100, 1600),
                                           input.word()};
    static_cast<void>(krv::SPARAM(dimension));
    static_cast<void>(krv::DECARG(input.word()));
    require_kept(where, nesting);
    float value = 0.0F;
    // The parameter number runs from -2 to 130, past both ends of the lists change() writes, which
    // hold at most 120 values.
    krv::GATPAR(model().elbow, krv::name_code("ELBO"), krv::name_code("PARA"), input.small(-2, 130), value, status);
    // The p-point is asked from the design side, so the elbow replaces the catalogue p-point as
    // the current element, and the last check compares with the elbow instead of the earlier
    // position.
    krv::db_go_to_element(model().elbow);
    std::array<float, 3> position{};
    float bore = 0.0F;
    int32_t connection = 0;
    krv::PPOINT(input.small(0, 3), position, vector, bore, connection, 0, status);
    require(krv::fuzzing::catalogue_current() == model().elbow, "the p-point leaves the elbow current");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = krv::fuzzing::build_catalogue(model());
    require(ready, "the catalogue and design databases are made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::fuzzing::seed_catalogue(model());
    krv::PPIHIB(true);
    const int32_t changes = input.small(0, 8);
    // All changes come before the evaluation, so up to 8 of them can combine, and a later one may
    // overwrite an earlier one on the same attribute.
    for (int32_t i = 0; i < changes; ++i) change(input);
    evaluate(input);
    return 0;
}
