// Every computed attribute of the dictionary asked through its typed getter
// on a design elbow and its catalogue, over data the input writes first:
// NaN, infinite and huge reals in the parameter list and the angle, integer
// arrays where compiled forms are kept, p-point numbers that name nothing
// and p-point set references back to the component. Each answer keeps the
// contract: the current element, the depth of the kernel's stacks and its
// error word are as they were, and a failed position is zero.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/element_layer_bridges.h"
#include "fuzz/catalogue_database.h"
#include "fuzz/fuzz_input.h"
#include "model/catalogue/catalogue_context.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::CatalogueRef;
using krv::fuzzing::require;

// Function-local static, so one model serves every input of the process. The helpers here take
// their element references from it, and the entry point therefore has it filled by build_catalogue
// before calling any of them.
krv::fuzzing::CatalogueModel& model() {
    static krv::fuzzing::CatalogueModel record;
    return record;
}

// The computed attributes of the dictionary: those defined as computed (4)
// or as both stored and computed (5), with their kinds.
struct Computed {
    int32_t code = 0;
    int32_t kind = 0;
};

// Built on the first call and kept for the life of the process, so the dictionary is walked once.
// An attribute whose definition or kind can't be read is left out. If the listing itself fails the
// result is empty, and the entry point must test for that.
const std::vector<Computed>& computed() {
    static const std::vector<Computed> list = [] {
        std::vector<Computed> found;
        std::vector<int32_t> codes(4000);
        int32_t available = 0;
        int32_t listed = 0;
        krv::ATALIS(1, codes, available, listed);
        // A nonzero listed counts as a failure and yields no codes. Otherwise the count is capped
        // at the 4000 words of room: if 4100 were available, 4000 would be read and the loop would
        // stay inside the vector.
        const int32_t count = listed == 0 ? std::min(available, static_cast<int32_t>(codes.size())) : 0;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t code = codes[static_cast<std::size_t>(i)];
            int32_t definition = 0;
            int32_t kind = 0;
            int32_t status = 0;
            krv::ATAINT(code, krv::getter_property::definition, definition, status);
            if (status != 0 || (definition != 4 && definition != 5)) continue;
            krv::ATAINT(code, krv::getter_property::kind, kind, status);
            // The sign of the kind is dropped because ask() switches on positive kinds only; a
            // kind of -8 is kept as 8 and goes to the position getter.
            if (status == 0) found.push_back({code, std::abs(kind)});
        }
        return found;
    }();
    return list;
}

// Besides NaN and the infinities this gives 3.0e9, which is finite but above the largest int32_t
// (2147483647), so code that turns a real into an integer meets a value that doesn't fit. The
// default case gives ordinary values from -25 to 25 in steps of 0.25.
float odd_real(krv::fuzzing::FuzzInput& input) {
    switch (input.small(0, 5)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return -std::numeric_limits<float>::infinity();
        case 3: return 3.0e9F;
        case 4: return static_cast<float>(input.word());
        default: return static_cast<float>(input.small(-100, 100)) / 4.0F;
    }
}

// Makes one write per call, and later calls add to or overwrite earlier ones. It leaves the
// element it wrote to as the current one, so a caller that needs the elbow current has to go back
// to it.
void change(krv::fuzzing::FuzzInput& input) {
    switch (input.small(0, 4)) {
        case 0: {
            // The length runs from 0 to 110, so an empty parameter list is among the cases.
            std::vector<float> list(static_cast<std::size_t>(input.small(0, 110)));
            for (float& value : list) value = odd_real(input);
            krv::db_go_to_element(model().component);
            krv::db_put_real_array(krv::name_code("PARA"), list, static_cast<int32_t>(list.size()));
            break;
        }
        case 1:
            krv::db_go_to_element(model().elbow);
            krv::db_put_real(krv::name_code("ANGL"), odd_real(input));
            break;
        case 2: {
            // Words where a compiled form is kept.
            std::vector<int32_t> words(static_cast<std::size_t>(input.small(0, 40)));
            for (int32_t& word : words) word = input.word();
            krv::db_go_to_element(input.byte() % 2 == 0 ? model().first : model().second);
            // The negated attribute code addresses the compiled form rather than the attribute's
            // own value.
            const int32_t attribute = input.byte() % 2 == 0 ? -krv::name_code("PDIS") : -krv::name_code("PTCD");
            krv::db_put_int_array(attribute, words, static_cast<int32_t>(words.size()));
            break;
        }
        case 3:
            krv::db_go_to_element(input.byte() % 2 == 0 ? model().first : model().second);
            // Both p-points can be given the same number by separate calls, so lookups by number
            // also meet duplicates as well as zero and negative numbers.
            krv::db_put_integer(krv::name_code("NUMB"), input.small(-2, 5));
            break;
        default: {
            // The elbow's own p-point set: a reference round to itself.
            krv::db_go_to_element(model().component);
            // The other choice is the ordinary p-point set, so a later change can take the loop
            // out again.
            const CatalogueRef target = input.byte() % 2 == 0 ? model().component : model().ppoints;
            krv::db_put_reference(krv::name_code("PTRE"), target);
            break;
        }
    }
    // A write the kernel refuses is acceptable here. Its error must not linger, or the check after
    // the first getter would blame that getter for it.
    krv::db_clear_error();
}

int32_t stack_depth() {
    int32_t depth = 0;
    krv::DQNSTK(depth);
    return depth;
}

// The kind picks the typed getter, and each answer buffer is sized by the room constant of that
// getter. Status and count are not judged, since failing is a permitted answer; only a failed
// position has a required value. What the call did to the kernel's state is checked by the caller.
void ask(const Computed& attribute, int32_t qualifier, const CatalogueRef& wrt) {
    const CatalogueRef element = model().elbow;
    const int32_t type = krv::name_code("ELBO");
    int32_t status = 0;
    int32_t count = 0;
    switch (attribute.kind) {
        case 1: {
            std::vector<int32_t> values(krv::kGetterIntegerRoom);
            krv::GATINT(element, type, attribute.code, 0, 0, qualifier, values, count, status);
            break;
        }
        case 2: {
            std::vector<float> values(krv::kGetterRealRoom);
            krv::GATREA(element, type, attribute.code, 0, 0, qualifier, wrt, krv::name_code("WORL"), values, count,
                        status);
            break;
        }
        case 3: {
            std::vector<int32_t> values(krv::kGetterLogicalRoom);
            krv::GATLOG(element, type, attribute.code, 0, 0, qualifier, values, count, status);
            break;
        }
        case 4: {
            std::vector<int32_t> text(krv::kGetterTextRoom);
            krv::GATTXT(element, type, attribute.code, qualifier, text, count, status);
            break;
        }
        case 5: {
            // A reference takes two words, hence twice the reference room.
            std::vector<int32_t> values(2 * krv::kGetterReferenceRoom);
            krv::GATREF(element, type, attribute.code, 0, 0, qualifier, values, count, status);
            break;
        }
        case 6: {
            std::vector<int32_t> values(krv::kGetterCodeRoom);
            krv::GATWRH(element, type, attribute.code, 0, 0, qualifier, values, count, status);
            break;
        }
        case 7:
        case 8:
        case 9: {
            // Sevens are put in first so that an untouched answer can be told from a zeroed one: a
            // position getter that failed without writing would leave 7, 7, 7 and break the
            // requirement below.
            std::array<float, 3> value{7.0F, 7.0F, 7.0F};
            if (attribute.kind == 8) {
                krv::GATPOS(element, type, attribute.code, qualifier, wrt, krv::name_code("WORL"), value, status);
                if (status != 0) require(value == (std::array<float, 3>{}), "a failed position is zero");
            } else if (attribute.kind == 7) {
                krv::GATDIR(element, type, attribute.code, qualifier, wrt, krv::name_code("WORL"), value, status);
            } else {
                krv::GATORI(element, type, attribute.code, qualifier, wrt, krv::name_code("WORL"), value, status);
            }
            break;
        }
        // A kind outside 1 to 9 has no getter here and nothing is asked; the caller's checks then
        // hold trivially.
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The databases are made once, on the first input. Seeding is repeated for each input, ahead
    // of its changes.
    static const bool ready = krv::fuzzing::build_catalogue(model());
    require(ready, "the catalogue and design databases are made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::fuzzing::seed_catalogue(model());
    krv::PPIHIB(true);
    const int32_t changes = input.small(0, 6);
    for (int32_t i = 0; i < changes; ++i) change(input);
    const std::vector<Computed>& attributes = computed();
    // An empty list would make the remainder below a division by zero.
    if (attributes.empty()) return 0;
    const int32_t asked = input.small(1, 24);
    for (int32_t i = 0; i < asked; ++i) {
        // Masking clears the sign bit before the word is widened, and the remainder brings it into
        // the list. With 10 attributes, a word of -1 becomes 2147483647 and picks entry 7.
        const Computed& attribute = attributes[static_cast<std::size_t>(input.word() & 0x7fffffff) % attributes.size()];
        // About one qualifier in three is an arbitrary word; the rest stay from -1 to 4, close to
        // small indexes.
        const int32_t qualifier = input.byte() % 3 == 0 ? input.word() : input.small(-1, 4);
        const CatalogueRef wrt = input.byte() % 2 == 0 ? CatalogueRef{0, 0} : model().elbow;
        // The changes may have left another element current, so the elbow is selected again before
        // the depth is taken. Both are then compared after each single question, which ties a
        // broken rule to the attribute that caused it.
        krv::db_go_to_element(model().elbow);
        const int32_t depth = stack_depth();
        ask(attribute, qualifier, wrt);
        require(krv::fuzzing::catalogue_current() == model().elbow, "the current element is kept");
        require(stack_depth() == depth, "the stack depth is kept");
        require(krv::db_last_error() == 0, "no kernel error is left");
    }
    return 0;
}
