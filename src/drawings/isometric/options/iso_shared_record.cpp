#include "drawings/isometric/options/iso_shared_record.h"

namespace krv {

IsoSharedRecord& iso_shared() {
    static IsoSharedRecord record;
    return record;
}

}  // namespace krv
