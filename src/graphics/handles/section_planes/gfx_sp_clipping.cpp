// A plane's section in a 2D view (its clip side, read and flipped), the
// clipping of the current 3D view by a plane, and the look-ups of views and
// plane libraries by name.
#include <memory>
#include <string>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/session/db_mdb.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_section_element.h"

namespace krv {
namespace {

constexpr int32_t kSpClipPlaneNumber = 1;
// The numbers written to PMOD. sp_pmode_text() turns them back into the texts that the methods
// below compare, so the two must change together.
constexpr int32_t kSpPmodeNone = 1;
constexpr int32_t kSpPmodeStandard = 2;
constexpr int32_t kSpPmodeReversed = 3;

// The plane's section: the first section member of the view that refers
// to it; null for a view that is none.
DB_Element sp_section_in(const DB_Element& view, const DB_Element& plane) {
    // Callers may pass any element: one that is not live or not a view gives null, which they take
    // as having no section.
    if (!gfx_sp_live(view) || view->type() != NOUN_VIEW) return DB_Element();
    const DB_Attribute* plrf = gfx_sp_attribute("PLRF");
    if (plrf == nullptr) return DB_Element();
    for (DB_Element member = view->mrbFirstMember(); member.isOK(); member = member->mrbNext()) {
        if (member->type() != NOUN_VSEC) continue;
        DB_Element named;
        // The isOK() test keeps an unset reference from matching a null plane.
        if (member->getAtt(*plrf, named) && named.isOK() && named == plane) return member;
    }
    return DB_Element();
}

// The clip mode's text by the dictionary's numbers; a number outside them,
// or none, reads as "None".
std::string sp_pmode_text(const DB_Element& section) {
    const DB_Attribute* pmod = gfx_sp_attribute("PMOD");
    int value = 0;
    if (pmod == nullptr || !section->getAtt(*pmod, value)) {
        // A failed read is an ordinary answer here, so the error is cleared rather than left for
        // later code to find.
        db_clear_error();
        return "None";
    }
    if (value == kSpPmodeStandard) return "Standard";
    if (value == kSpPmodeReversed) return "Reversed";
    return "None";
}

// A failed write is dropped and the callers are not told; the section then simply has not been
// given the new mode.
void sp_put_pmode(DB_Element section, int32_t value) {
    const DB_Attribute* pmod = gfx_sp_attribute("PMOD");
    if (pmod == nullptr || !section->putAtt(*pmod, value)) db_clear_error();
}

DB_Element sp_find_of_type(std::string_view name, const DB_Noun* type) {
    const DB_Element found = DB_MDB::instance()->findElement(std::string(name));
    if (!gfx_sp_live(found)) return DB_Element();
    const std::array<int32_t, 2> reference{found->asPointer()[0], found->asPointer()[1]};
    // A result of 0 counts as not found. The type is checked only afterwards, so an element of the
    // wrong type has been gone to as well before null is returned.
    if (db_go_to_element(reference) == 0) {
        db_clear_error();
        return DB_Element();
    }
    return found->type() == type ? found : DB_Element();
}

}  // namespace

int32_t GFX_SP_GraphicsManager::getPmodeAttribute(const MUVO_Element& plane, const DB_Element& view) const {
    const DB_Element section = sp_section_in(view, plane.element());
    if (section.isNull()) return sp_clip_code::NO_SECTION;
    return sp_pmode_text(section) == "Standard" ? sp_clip_code::STANDARD : sp_clip_code::REVERSED;
}

// True only for the two clipping modes; a view without a section for the plane and a section whose
// mode reads "None" both give false.
bool GFX_SP_GraphicsManager::getClipping(const MUVO_Element& plane, const DB_Element& view) const {
    const DB_Element section = sp_section_in(view, plane.element());
    if (section.isNull()) return false;
    const std::string text = sp_pmode_text(section);
    return text == "Standard" || text == "Reversed";
}

void GFX_SP_GraphicsManager::switchClipSide(const MUVO_Element& plane, const DB_Element& view) {
    const DB_Element section = sp_section_in(view, plane.element());
    if (section.isNull()) return;
    // Standard becomes Reversed, and everything else becomes Standard, so switching a section
    // whose mode is None also starts its clipping.
    sp_put_pmode(section, sp_pmode_text(section) == "Standard" ? kSpPmodeReversed : kSpPmodeStandard);
}

// Does nothing when the view has no section for the plane; none is created.
void GFX_SP_GraphicsManager::setPmodeAttribute(const MUVO_Element& plane, const DB_Element& view, bool on) {
    const DB_Element section = sp_section_in(view, plane.element());
    if (section.isNull()) return;
    sp_put_pmode(section, on ? kSpPmodeReversed : kSpPmodeNone);
}

// Gives the point and normal of the one clip plane that stands for the element. On false, the
// outputs may already have been written, so callers must not use them.
bool gfx_sp_clip_plane_of(const MUVO_Element& plane, D3_Point& point, D3_Vector& normal) {
    std::unique_ptr<MUVO_SectionElement> section = gfx_sp_section_of(&plane);
    if (section == nullptr) return false;
    const DB_Noun* type = plane.getDBType();
    if (type == NOUN_PPLA || type == NOUN_FPLA) {
        point = section->getPosition();
    } else if (type == NOUN_SPLA) {
        // Only a plane of one step stands for one clip plane.
        const DB_Element first = plane.element()->mrbFirstMember();
        // One step means exactly two WPOS members: a single one fails on the second test, and a
        // third of any type fails on the mrbNext() check.
        if (!gfx_sp_live(first) || first->type() != NOUN_WPOS) return false;
        const DB_Element second = first->mrbNext();
        if (!gfx_sp_live(second) || second->type() != NOUN_WPOS || second->mrbNext().isOK()) return false;
        // The position comes from the first WPOS, while the normal below comes from the plane's
        // own section.
        point = MUVO_SectionElement(first).getPosition();
    } else {
        return false;
    }
    normal = section->getNormal();
    // A plane of no direction cuts nothing.
    return normal.unit() != D3_Vector();
}

// The plane must yield a point and normal even when switching off, since they are passed to the
// view either way. True means that the view was given the setting, not that clipping is on.
bool GFX_SP_GraphicsManager::clipViewByPlane(const MUVO_Element& plane, bool on) {
    D3_Point point;
    D3_Vector normal;
    if (!gfx_sp_clip_plane_of(plane, point, normal)) return false;
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (view == nullptr) return false;
    // The same plane number serves every call, whichever plane element is passed.
    view->setClipPlane(kSpClipPlaneNumber, point, normal, on);
    return true;
}

void GFX_SP_GraphicsManager::removePlaneFromPlanSection(const MUVO_Element& plane) {
    const DB_Element view = findView("/PLAN-SECT");
    if (view.isNull()) return;
    const DB_Attribute* plrf = gfx_sp_attribute("PLRF");
    if (plrf == nullptr) return;
    for (DB_Element member = view->mrbFirstMember(); member.isOK() && member->type() == NOUN_VSEC;
         member = member->mrbNext()) {
        DB_Element named;
        if (member->getAtt(*plrf, named) && named == plane.element()) {
            // The walk ends here because it must not step on from a deleted member; at most one
            // section is removed per call.
            if (!member->elDelete()) db_clear_error();
            return;
        }
    }
}

DB_Element GFX_SP_GraphicsManager::findView(std::string_view name) const { return sp_find_of_type(name, NOUN_VIEW); }

// Null when the name is unknown or belongs to an element that is not a PLLB.
DB_Element GFX_SP_GraphicsManager::findPlaneLibrary(std::string_view name) const {
    return sp_find_of_type(name, NOUN_PLLB);
}

void GFX_SP_GraphicsManager::showClipItems(const MUVO_Element& plane, bool show, const DB_Element& view) {
    const DB_Element section = sp_section_in(view, plane.element());
    if (section.isNull()) return;
    const DB_Attribute* idln = gfx_sp_attribute("IDLN");
    DB_Element list;
    // The section names its list of items through IDLN. Without a readable reference there is
    // nothing to mark, so the error is cleared and the view is left as it is.
    if (idln == nullptr || !section->getAtt(*idln, list)) {
        db_clear_error();
        return;
    }
    markClipItems(view, list, show);
}

}  // namespace krv
