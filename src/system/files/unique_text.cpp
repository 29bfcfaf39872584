#include "system/files/unique_text.h"

namespace krv {

ProcessUniqueText& process_unique_text() {
    static ProcessUniqueText record;
    return record;
}

}  // namespace krv
