/*
 * Keeps the connection record, source operands and head offset as function statics, so their
 * values last between commands.
 */
#include "model/modelling/connect/connection_record.h"

namespace krv {

ConnectionRecord& connection_record() {
    static ConnectionRecord record;
    return record;
}

SourceOperands& source_operands() {
    static SourceOperands operands;
    return operands;
}

float& head_offset() {
    static float offset = kDefaultHeadOffset;
    return offset;
}

}  // namespace krv
