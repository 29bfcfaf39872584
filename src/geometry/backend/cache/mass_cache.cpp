/*
 * Answers questions about an element's surface, volume, weight, centre and moments, using one
 * MASSP computation for several of them. The getters other than mass_density and
 * mass_volume_coarse go through mass_values, which reads the cache entry or else measures, adds
 * the density and stores the result. Flags in the entry record which quantities were handed out,
 * and a second request for one forces a new computation. An element has one entry for both modes,
 * so alternating between gross and net computes each time.
 */
#include "geometry/backend/cache/mass_cache.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "database/access/mass_computation.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/cache/pline_cache.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;

// The kind-18 payload: the reals, then the status and mode words, then the
// delivered flags and the scratch flag.
constexpr std::size_t kSurfaceReal = 0;
constexpr std::size_t kVolumeReal = 1;
constexpr std::size_t kCentreReals = 2;
constexpr std::size_t kInertiaReals = 5;
constexpr std::size_t kDensityReal = 14;
// One surface, one volume, 3 centre, 9 inertia and one density value. The total must stay within
// PlineCacheEntry::kMostReals, as the entry's array has that fixed size.
constexpr std::size_t kMassReals = 15;
constexpr std::size_t kStatusWord = 0;
constexpr std::size_t kModeWord = 1;
// These index the entry's flags, which have room for exactly these five.
enum Delivered : std::size_t { kSurfaceDelivered, kVolumeDelivered, kCentreDelivered, kMomentsDelivered, kScratch };

constexpr double kWeightScale = 1e-9;
constexpr int32_t kGrossMode = 0;
constexpr int32_t kNetMode = 1;
constexpr int32_t kCoarseMode = 2;

struct MassValues {
    float surface = 0.0F;
    float volume = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    int32_t status = 0;
    float density = 0.0F;
};

// Any attribute other than the net one passed in means gross, unknown codes included.
int32_t mode_for(int32_t attribute, int32_t net_attribute) { return attribute == net_attribute ? kNetMode : kGrossMode; }

MassValues values_of(const PlineCacheEntry& entry) {
    MassValues v;
    v.surface = entry.reals[kSurfaceReal];
    v.volume = entry.reals[kVolumeReal];
    std::copy_n(entry.reals.begin() + kCentreReals, 3, v.centre.begin());
    std::copy_n(entry.reals.begin() + kInertiaReals, 9, v.inertia.begin());
    v.density = entry.reals[kDensityReal];
    v.status = entry.words[kStatusWord];
    return v;
}

// MASSP of the element, made current for it.
MassValues measure(const DB_Ref& element, int32_t mode) {
    MassValues v;
    const int32_t saved = ea::save_stack();
    if (ea::go_to(element)) {
        MASSP(mode, v.surface, v.volume, v.centre, v.inertia, v.status);
    } else {
        // The values stay 0 when the element cannot be reached; the status alone tells this from a
        // real 0.
        v.status = kNoMassProperties;
    }
    ea::pending_error();
    ea::restore_stack(saved);
    return v;
}

void remember(const DB_Ref& element, int32_t mode, const MassValues& v, std::size_t delivered) {
    PlineCache* cache = pline_cache();
    if (cache == nullptr) return;
    // prepare clears the flags, so after a store only the quantity being asked for is marked.
    // Failed results are stored as well, with their status.
    PlineCacheEntry& entry = cache->prepare(kCacheMassProperties, element, kMassReals);
    entry.reals[kSurfaceReal] = v.surface;
    entry.reals[kVolumeReal] = v.volume;
    std::copy(v.centre.begin(), v.centre.end(), entry.reals.begin() + kCentreReals);
    std::copy(v.inertia.begin(), v.inertia.end(), entry.reals.begin() + kInertiaReals);
    entry.reals[kDensityReal] = v.density;
    entry.words[kStatusWord] = v.status;
    entry.words[kModeWord] = mode;
    entry.flags[delivered] = true;
}

// The element's mass properties for one quantity: the cached ones while
// that quantity has not been handed out since they were computed in this
// mode (always, with test_delivered false), else computed anew. The
// quantity is marked handed out either way.
MassValues mass_values(const DB_Ref& element, int32_t mode, std::size_t delivered, bool test_delivered = true) {
    if (PlineCache* cache = pline_cache()) {
        if (PlineCacheEntry* entry = cache->lookup(kCacheMassProperties, element)) {
            // After a surface request, a volume request in the same mode is served from the entry.
            // A second volume request finds its flag set and computes anew, and that new entry can
            // then serve the surface again.
            entry->flags[kScratch] = test_delivered && entry->flags[delivered];
            if (!entry->flags[kScratch] && entry->words[kModeWord] == mode) {
                entry->flags[delivered] = true;
                return values_of(*entry);
            }
        }
    }
    MassValues v = measure(element, mode);
    v.density = material_density(element);
    remember(element, mode, v, delivered);
    return v;
}

}  // namespace

float mass_density(const DB_Ref& element) {
    if (PlineCache* cache = pline_cache()) {
        // Mode and flags play no part, since the density depends on the material alone. A miss
        // stores nothing, so the next call looks the material up again.
        if (const PlineCacheEntry* entry = cache->lookup(kCacheMassProperties, element)) return entry->reals[kDensityReal];
    }
    return material_density(element);
}

float mass_weight(const DB_Ref& element, int32_t attribute) {
    // The weight shares the volume's delivered flag: it takes a volume just
    // handed out, and marks it handed out in its turn.
    const MassValues v = mass_values(element, mode_for(attribute, name_code("NWEI")), kVolumeDelivered, false);
    // Multiplied in double and narrowed at the end: 1,000,000 cubic millimetres at density 7850
    // give 7.85.
    return static_cast<float>(static_cast<double>(v.volume) * v.density * kWeightScale);
}

int32_t mass_centre_of_gravity(const DB_Ref& element, int32_t attribute, std::span<float, 3> centre) {
    const MassValues v = mass_values(element, mode_for(attribute, name_code("NCOF")), kCentreDelivered);
    // The centre is written whatever the status, so callers must check the returned word before
    // using it.
    std::copy(v.centre.begin(), v.centre.end(), centre.begin());
    return v.status;
}

float mass_surface(const DB_Ref& element, int32_t attribute) {
    return mass_values(element, mode_for(attribute, name_code("NSRF")), kSurfaceDelivered).surface;
}

float mass_volume(const DB_Ref& element, int32_t attribute) {
    // Because of the shared flag, a volume asked for right after the weight is computed anew,
    // while a weight asked for after the volume is not.
    return mass_values(element, mode_for(attribute, name_code("NVOL")), kVolumeDelivered).volume;
}

void mass_moments(const DB_Ref& element, int32_t attribute, std::span<float, 9> inertia) {
    const MassValues v = mass_values(element, mode_for(attribute, name_code("NMOF")), kMomentsDelivered);
    std::copy(v.inertia.begin(), v.inertia.end(), inertia.begin());
}

// Goes round the cache both ways, so a coarse result never replaces the values kept for the other
// modes.
float mass_volume_coarse(const DB_Ref& element) { return measure(element, kCoarseMode).volume; }

}  // namespace krv
