#include "drawings/spool/engine/spool_item_set.h"

#include "drawings/spool/engine/spool_exceptions.h"

const SpoolItem& SpoolItemSet::front() const {
    spoolAssert(!items_.empty());
    return items_.front();
}

void SpoolItemSet::popFront() {
    spoolAssert(!items_.empty());
    items_.popFront();
}
