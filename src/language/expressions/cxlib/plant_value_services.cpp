// The module's services to the plant values: one record, filled at start-up.
#include "language/expressions/plant_value_services.h"

namespace krv {

PlantValueServices& plant_value_services() {
    static PlantValueServices services;
    return services;
}

}  // namespace krv
