// The evaluation context: who catalogue values are evaluated for, and what
// went wrong in the last evaluation.
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"

namespace krv {

// Keeps one static record that the setters and getters here all share, so a value set by one call
// stays until another call replaces it.
CatalogueContextRecord& catalogue_context() {
    static CatalogueContextRecord record;
    return record;
}

void CGTCT2(std::span<int32_t, 2> reference, int32_t& word) {
    reference[0] = catalogue_context().design[0];
    reference[1] = catalogue_context().design[1];
    word = catalogue_context().type;
}

void CSTCT2(std::span<const int32_t, 2> reference, int32_t word) {
    catalogue_context().design = {reference[0], reference[1]};
    catalogue_context().type = word;
}

// Resets the design element, type and suppress word only; error, inhibit and the catalogue element
// keep their values.
void PPINI() {
    CatalogueContextRecord& context = catalogue_context();
    context.design = {0, 0};
    context.type = catalogue_names::kImpliedTube;
    context.suppress = 0;
}

// Also starts a new error period, since PPQERR goes on returning the last error until it is
// cleared here.
void PPIHIB(bool inhibit) {
    CatalogueContextRecord& context = catalogue_context();
    context.inhibit = inhibit;
    context.catalogue = {0, 0};
    context.error = 0;
}

int32_t PPQERR() { return catalogue_context().error; }

void CATFSV(int32_t word) { catalogue_context().suppress = word; }

void CATFGT(int32_t& word) { word = catalogue_context().suppress; }

// Flag bit 1 hides in the first visibility mode and bit 2 in the second; flags of 3 hide in both.
bool LPPSEE(int32_t mode, int32_t flags) {
    const CatalogueContextRecord& context = catalogue_context();
    if (mode == context.visibility[0] && (flags & 1) != 0) return false;
    if (mode == context.visibility[1] && (flags & 2) != 0) return false;
    return true;
}

}  // namespace krv
