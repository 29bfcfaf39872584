/*
 * Fills the box library's table of function pointers with the map's routines;
 * install_spatial_map_access has to run before anything is called through that table.
 */
#include "checks/clash/maplib/map_access.h"

#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/volume_walk.h"
#include "checks/clash/maplist/change_list.h"
#include "geometry/backend/spatial_map_access.h"

namespace krv {
namespace {

void refile_listed_changes() { VDEMPR(); }

}  // namespace

void install_spatial_map_access() {
    SpatialMapAccess& access = spatial_map_access();
    access.map_box = &MAPBOX;
    access.expand_types = &MRFLIS;
    access.elements_within = &MAPELE;
    access.process_changes = &refile_listed_changes;
}

}  // namespace krv
