// The orientation commands' shared records.
#include "model/modelling/orient/orientation.h"

namespace krv {

AxisClause& axis_clause() {
    static AxisClause record;
    return record;
}

AngleValue& angle_value() {
    static AngleValue record;
    return record;
}

OrientationWork& orientation_work() {
    static OrientationWork record;
    return record;
}

}  // namespace krv
