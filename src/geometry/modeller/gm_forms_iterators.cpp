#include "geometry/modeller/gm_forms_iterators.h"

#include "geometry/modeller/gm_cc_iterators.h"
#include "geometry/modeller/gm_forms_values.h"

namespace krv {

int32_t GMCITR(int32_t item) { return gm_CreateIterator(item); }

bool GMINXT(int32_t iterator, int32_t& level) {
    int32_t reached = 0;
    const bool found = gm_IteratorNextItem(iterator, reached);
    level = found ? reached : 0;
    return found;
}

int32_t GMIITM(int32_t iterator) { return gm_IteratorGetItem(iterator); }

void GMIRTN(int32_t iterator, std::span<float, 12> transform) {
    gm_form_store(transform, gm_IteratorGetRelativeTransform(iterator));
}

int32_t GMIPOS(int32_t iterator) { return gm_IteratorGetSense(iterator); }
void GMINOD(int32_t iterator) { gm_IteratorNoDescend(iterator); }
void GMIRST(int32_t iterator) { gm_IteratorReset(iterator); }

}  // namespace krv
