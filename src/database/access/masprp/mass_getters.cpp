// The mass getters of the computed attributes, by element reference over the
// mass-properties cache.
#include "database/access/mass_properties.h"
#include "geometry/backend/cache/mass_cache.h"

namespace krv {
namespace {

// Turns the two-integer reference of the getters into the form the mass cache takes.
DB_Ref ref_of(std::span<const int32_t, 2> element) { return DB_Ref(element[0], element[1]); }

}  // namespace

// Density has no attribute to choose by, unlike the weight, area and volume getters, which pass
// theirs on unchanged.
void massprop_density(std::span<const int32_t, 2> element, float& density) { density = mass_density(ref_of(element)); }

void massprop_weight(std::span<const int32_t, 2> element, int32_t attribute, float& weight) {
    weight = mass_weight(ref_of(element), attribute);
}

void massprop_area(std::span<const int32_t, 2> element, int32_t attribute, float& area) {
    area = mass_surface(ref_of(element), attribute);
}

void massprop_volume(std::span<const int32_t, 2> element, int32_t attribute, float& volume) {
    volume = mass_volume(ref_of(element), attribute);
}

// Uses the cache's separate coarse entry point, so the caller chooses accuracy by function and not
// by attribute.
void massprop_volume_coarse(std::span<const int32_t, 2> element, float& volume) {
    volume = mass_volume_coarse(ref_of(element));
}

// The one getter here that hands back a status; check it before using the centre.
void massprop_centre(std::span<const int32_t, 2> element, int32_t attribute, std::span<float, 3> centre,
                     int32_t& status) {
    status = mass_centre_of_gravity(ref_of(element), attribute, centre);
}

// The cache writes the nine values straight into the caller's storage.
void massprop_inertia(std::span<const int32_t, 2> element, int32_t attribute, std::span<float, 9> inertia) {
    mass_moments(ref_of(element), attribute, inertia);
}

}  // namespace krv
