/*
 * Holds the single walk record, created at the first call.
 */
#include "drawings/isometric/extraction/walk_words.h"

namespace krv {

IsoWalkWords& iso_walk() {
    static IsoWalkWords words;
    return words;
}

}  // namespace krv
