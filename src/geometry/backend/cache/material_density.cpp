#include <cstdint>

#include "database/dictionary/nounlib/noun_classes.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/cache/mass_cache.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;

constexpr int32_t kMaterial = name_code("MATR");
constexpr int32_t kDensityTable = name_code("TDEN");
constexpr int32_t kDensity = name_code("DENS");
constexpr int32_t kConditions = name_code("SREF");
constexpr int32_t kStandard = name_code("STD");
constexpr int32_t kPressure = name_code("PRES");
constexpr int32_t kTemperature = name_code("TEMP");
constexpr int32_t kCatalogueReference = 643429;
constexpr int32_t kOwner = 10206636;
constexpr double kUnsetCondition = -100000.0;
// Owners climbed in search of a material; a deeper chain of IFCOMP owners
// than any design tree holds means a loop.
constexpr int kMostOwners = 64;

// The material of the element current now: its own, its catalogue
// component's, else that of the nearest IFCOMP owner on the way up.
bool find_material(DB_Ref& material) {
    for (int climbed = 0; climbed < kMostOwners; ++climbed) {
        if (ea::reference_attribute(kMaterial, material) && !material.isNull()) return true;
        DB_Ref catalogue;
        if (ea::reference_attribute(kCatalogueReference, catalogue) && !catalogue.isNull() &&
            ea::reference_attribute_of(catalogue, kMaterial, material) && !material.isNull())
            return true;
        DB_Ref owner;
        if (!ea::reference_attribute(kOwner, owner) || owner.isNull()) return false;
        if (IFCOMP(ea::type_of(owner)) <= 0 || !ea::go_to(owner)) return false;
    }
    return false;
}

// The density of the table current now: its member at standard conditions
// when that gives one, else its first member's.
float table_density() {
    float fallback = 0.0F;
    float standard = 0.0F;
    bool first = true;
    ea::for_each_member([&](const DB_Ref&) {
        const auto density = static_cast<float>(ea::real_attribute(kDensity));
        if (first) fallback = density;
        first = false;
        if (ea::integer_attribute(kConditions) == kStandard && ea::real_attribute(kPressure) == kUnsetCondition &&
            ea::real_attribute(kTemperature) == kUnsetCondition) {
            standard = density;
            return false;
        }
        return true;
    });
    return standard != 0.0F ? standard : fallback;
}

}  // namespace

float material_density(const DB_Ref& element) {
    const int32_t saved = ea::save_stack();
    float density = 0.0F;
    DB_Ref material;
    if (ea::go_to(element) && find_material(material) && ea::go_to(material)) {
        DB_Ref table;
        if (ea::find_by_type(table, kDensityTable)) density = table_density();
    }
    ea::pending_error();
    ea::restore_stack(saved);
    return density;
}

}  // namespace krv
