// The draw list's, clip box's and aids' routines that the view queries call
// through their plug.
#include <array>
#include <cstddef>

#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/view_axis.h"
#include "module/krvmain/view_query_plugs.h"
#include "query/view_query_sources.h"

namespace krv {
namespace {

DrawnEntry drawn_entry(int32_t position) {
    const DrawListEntry entry = draw_list_entry(position);
    return {entry.element, entry.colour, entry.translucency, entry.edges};
}

int32_t clip_box() { return clip_box_record().element; }

// The query's kinds in the order of the aid command's.
constexpr std::array<AidKind, kQueriedAidKinds> kStoreOf{
    AidKind::line, AidKind::text, AidKind::arrow, AidKind::arc, AidKind::sphere, AidKind::box, AidKind::cylinder,
};

int32_t aid_store(QueriedAid kind) {
    return aid_lists().lists[static_cast<std::size_t>(kStoreOf[static_cast<std::size_t>(kind)])];
}

int32_t aid_translucency() { return aid_settings().translucency; }

}  // namespace

void install_view_query_sources() {
    ViewQuerySources& sources = view_query_sources();
    sources.drawn_count = DRLLEN;
    sources.drawn_entry = drawn_entry;
    sources.clip_box = clip_box;
    sources.view_axis = view_axis_words;
    sources.aid_store = aid_store;
    sources.aid_translucency = aid_translucency;
}

}  // namespace krv
