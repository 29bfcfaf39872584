// Catalogue formulas as the FORMULA command builds them, token by token:
// random steps with random numbers (clearing, starting, ending, pushes,
// constants, operators), then the parameter list computed and every formula
// listed. The store must stay one run of records from word 1 ended by -1000,
// within its 200 words, whatever the steps and their order.
#include <cstddef>
#include <cstdint>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "model/catalogue/catalogue_definitions.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/output/query_routines.h"

namespace {

using krv::fuzzing::require;

void check_store() {
    const krv::CatalogueDefinitionRecord& record = krv::catalogue_definitions();
    require(record.next >= 1 && record.next <= krv::kFormulaStoreWords, "the next record lies in the store");
    require(record.fill == 0 || (record.fill > record.next && record.fill <= krv::kFormulaStoreWords),
            "an open record lies after the last one");
    int32_t at = 1;
    while (at < record.next) {
        const int32_t header = record.store[static_cast<std::size_t>(at)];
        require(header < 0 && header != krv::kFormulaEnd, "every record begins with minus its length");
        at += -header + 1;
    }
    require(at == record.next, "the records end where the next begins");
    require(record.store[static_cast<std::size_t>(record.next)] == krv::kFormulaEnd, "the store ends with -1000");
    require(record.constant_count >= 0 && record.constant_count <= krv::kFormulaConstants, "constants held");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::discard_stream_output_once();
    krv::CISCIN();
    krv::catalogue_definitions() = krv::CatalogueDefinitionRecord{};
    krv::empty_formula_store();
    krv::fuzzing::FuzzInput input(data, size);
    while (!input.empty()) {
        int32_t step = input.small(0, 21);
        if (step == 0) {
            // The given values the evaluation reads.
            krv::CatalogueDefinitionRecord& record = krv::catalogue_definitions();
            record.given_count = input.small(0, krv::kGivenValues);
            for (int32_t i = 0; i < record.given_count; ++i) {
                record.given[static_cast<std::size_t>(i)] = static_cast<float>(input.small(-100, 100));
            }
            continue;
        }
        if (step == 21) {
            krv::PARSET();
            continue;
        }
        krv::TKSVLI(input.small(-5, 40));
        krv::TKSVLR(static_cast<float>(input.small(-100, 100)) / 4.0F);
        krv::FORMU(step);
        check_store();
    }
    krv::PARSET();
    krv::QUINI();
    int32_t every = 8;
    krv::QCAT(every);
    krv::QUFIN();
    check_store();
    return 0;
}
