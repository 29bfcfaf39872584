/*
 * Creates cut surfaces, sections, normalised items, combinations and user-facet items, and adds
 * points and members to them. Ids are first turned into checked objects, and a failed check ends
 * the call, with 0 where there is a result. What wraps an existing item takes its kind from that
 * item's family, while a combination takes it from a type number. Creators journal after the
 * object exists, because the line names it; functions given existing ids to fill or query journal
 * before their checks. gm_call turns an exception into the failure result.
 */
#include "geometry/modeller/gm_cc_composite.h"

#include <memory>
#include <string>

#include "geometry/modeller/gm_3d_geom_normalised.h"
#include "geometry/modeller/gm_3d_geom_section.h"
#include "geometry/modeller/gm_3d_geom_user_facets.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_aggregate_normalised.h"
#include "geometry/modeller/gm_aggregate_section.h"
#include "geometry/modeller/gm_aggregate_user_facets.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_complex_combination.h"
#include "geometry/modeller/gm_complex_normalised.h"
#include "geometry/modeller/gm_complex_section.h"
#include "geometry/modeller/gm_complex_user_facets.h"
#include "geometry/modeller/gm_cut_surface.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_solid_normalised.h"
#include "geometry/modeller/gm_solid_section.h"
#include "geometry/modeller/gm_solid_user_facets.h"

namespace {

// The places internal faults of this interface are reported under.
constexpr std::string_view kCompositeSource = "GM_CC";
// Passed as the line of an internal fault, one number for each step, so that a report tells a kind
// that could not be chosen from a first member that was turned down.
constexpr int32_t kSectionKindLine = 1402;
constexpr int32_t kSectionMemberLine = 1405;
constexpr int32_t kNormalisedKindLine = 1437;
constexpr int32_t kNormalisedMemberLine = 1443;

// The four families a section, normalised item or user-facets item can stand
// for, in the order they are tested.
enum class Family { solid, geometry, complex, aggregate, none };

// The first match wins, so the order would decide for an item that answers to two of these codes.
// A GM_3DGeomPrimitive, for example, fails 14, answers 37 through GM_3DGeom and counts as
// geometry.
Family family_of(const GM_Item& item) {
    if (item.isOfType(14)) return Family::solid;
    if (item.isOfType(37)) return Family::geometry;
    if (item.isOfType(9)) return Family::complex;
    if (item.isOfType(4)) return Family::aggregate;
    return Family::none;
}

// One kind per family; none (after the internal fault at line) for an item
// of no family.
template <class Solid, class Geometry, class Complex, class Aggregate, class... Args>
GM_Item* make_of_family(const GM_Item& item, int32_t line, Args&&... args) {
    // Callers must name the kinds in the order solid, geometry, complex, aggregate; a swapped pair
    // can still compile and would make the wrong kind. Every case is compiled for each use, so all
    // four kinds need a constructor that takes the same arguments.
    switch (family_of(item)) {
        case Family::solid: return gm_make<Solid>(std::forward<Args>(args)...);
        case Family::geometry: return gm_make<Geometry>(std::forward<Args>(args)...);
        case Family::complex: return gm_make<Complex>(std::forward<Args>(args)...);
        case Family::aggregate: return gm_make<Aggregate>(std::forward<Args>(args)...);
        case Family::none: break;
    }
    gm_internal_fault(kCompositeSource, line);
    return nullptr;
}

// The item as the composite's first member, without a transform.
void add_first_member(GM_Item& composite, GM_Item& item, int32_t line) {
    // An internal fault and not a refusal, since the composite's kind was chosen to suit this very
    // item. The caller is not told and carries on with the composite.
    if (GM_Item::addMember(composite, item, nullptr) != 0) gm_internal_fault(kCompositeSource, line);
}

// Null stays null through the cast, so callers test the result as they would that of any other
// check.
GM_CutSurface* check_cut_surface(int32_t id, std::string_view prefix) {
    return static_cast<GM_CutSurface*>(gm_check_cut_surface(id, prefix));
}

// Shared by the two functions that keep an item's facets; they differ in the surfaces asked for,
// the call site and the journal code.
int32_t create_facet_structure(int32_t item_id, bool with_surfaces, GM_CallSite& site, std::string_view code) {
    return gm_call(site, int32_t{0}, [&] {
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        GM_FacetRequest request;
        request.setWantsSurfaces(with_surfaces);
        // The structure belongs to this function until one of the cases below moves it into an
        // item.
        std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(*item, request);
        const GM_Settings& settings = gm_settings();
        // Has to come before the switch, which leaves `facets` empty. The defaults are read now,
        // so a later change of the settings does not reach facets kept earlier.
        facets->normalise(settings.default_normalisation_tolerance, settings.default_tangent_tolerance, 2);
        // The kinds' constructors take the structure over.
        GM_Item* made = nullptr;
        // The family is that of the source item, not of the structure. For geometry the
        // constructor then tests that the structure really is simple and non-solid.
        switch (family_of(*item)) {
            case Family::solid: made = gm_make<GM_SolidUserFacets>(std::move(facets)); break;
            case Family::geometry: made = gm_make<GM_3DGeomUserFacets>(std::move(facets)); break;
            case Family::complex: made = gm_make<GM_ComplexUserFacets>(std::move(facets)); break;
            case Family::aggregate: made = gm_make<GM_AggregateUserFacets>(std::move(facets)); break;
            // Returning here keeps the journal line below from dereferencing a null item.
            case Family::none: gm_internal_fault(site.prefix, 0); return 0;
        }
        // Comes last because it names the new item; a call that fails earlier therefore leaves no
        // line.
        gm_journal_line(gm_journal_name_of(*made), ":= [ ", code, gm_journal_name_of(*item), "]");
        return made->id();
    });
}

}  // namespace

int32_t gm_CreateCutSurface() {
    static GM_CallSite site{"GMCCUT/gm_CreateCutSurface"};
    return gm_call(site, int32_t{0}, [&] {
        GM_CutSurface* surface = gm_make<GM_CutSurface>();
        surface->setLabel(gm_settings().default_label);
        gm_journal_line(gm_journal_name_of(*surface), ":= [ gmccut ]");
        return surface->id();
    });
}

// Has no result, so a refused point shows only as a message; the count from gm_QueryNumberOfPoints
// tells a caller whether the point went in.
void gm_AddCutProfilePoint(const D2_Point& point, int32_t surface_id) {
    static GM_CallSite site{"GMAPTC/gm_AddCutProfilePoint"};
    gm_call(site, [&] {
        // Written before the id is checked, so the journal also holds attempts that are then
        // refused.
        gm_journal_line("gmaptc rvec( ", point.x(), ", ", point.y(), " )", gm_journal_name(surface_id));
        GM_CutSurface* surface = check_cut_surface(surface_id, site.prefix);
        if (surface == nullptr) return;
        if (!surface->addPoint(point)) gm_refuse(101, site.prefix, " - Coincident Points");
    });
}

int32_t gm_QueryNumberOfPoints(int32_t surface_id) {
    static GM_CallSite site{"GMQNPT/gm_QueryNumberOfPoints"};
    return gm_call(site, int32_t{0}, [&] {
        gm_journal_line("gmqnpt", gm_journal_name(surface_id));
        const GM_CutSurface* surface = check_cut_surface(surface_id, site.prefix);
        // A bad id and a surface without points both answer 0; the result alone does not tell them
        // apart.
        return surface != nullptr ? surface->numberOfPoints() : 0;
    });
}

// Wraps the item in a section of its own family: a curve gives a GM_3DGeomSection, a solid a
// GM_SolidSection. The cuts are not given here but are added to the section afterwards as further
// members.
int32_t gm_CreateSection(int32_t item_id, int32_t operation, int32_t cut_mode) {
    static GM_CallSite site{"GMCXSE/gm_CreateSection"};
    return gm_call(site, int32_t{0}, [&] {
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        // Tested before anything is made, so a refusal leaves no section behind. The cut mode is
        // passed on without a test here.
        if (operation != GM_INTERSECTION && operation != GM_DIFFERENCE) {
            gm_refuse(2011, site.prefix, " - Invalid operation type");
            return 0;
        }
        GM_Item* section = make_of_family<GM_SolidSection, GM_3DGeomSection, GM_ComplexSection, GM_AggregateSection>(
            *item, kSectionKindLine, operation, cut_mode);
        if (section == nullptr) return 0;
        // The item to be cut must be the first member, since GM_3DItem::limits takes member 0 for
        // the box of the whole section. A cut added ahead of it would be measured instead.
        add_first_member(*section, *item, kSectionMemberLine);
        section->setLabel(gm_settings().default_label);
        gm_journal_line(gm_journal_name_of(*section), ":= [ gmcxse", gm_journal_name_of(*item), ", ", operation, ", ", cut_mode, " ]");
        return section->id();
    });
}

int32_t gm_CreateNormalisedItem(int32_t item_id) {
    static GM_CallSite site{"GMCNMS/gm_CreateNormalisedItem"};
    return gm_call(site, int32_t{0}, [&] {
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        // The cast is needed because make_of_family answers a plain GM_Item, while the tolerance
        // setters are declared from GM_3DItem on.
        auto* normalised = static_cast<GM_3DItem*>(
            make_of_family<GM_SolidNormalised, GM_3DGeomNormalised, GM_ComplexNormalised, GM_AggregateNormalised>(
                *item, kNormalisedKindLine));
        if (normalised == nullptr) return 0;
        const GM_Settings& settings = gm_settings();
        // The setters' results are dropped: 1 would mean that this is not a normalised item, and
        // one has just been made. Both tolerances are copied from the defaults, so each item keeps
        // its own from here on.
        normalised->setNormalisationTolerance(settings.default_normalisation_tolerance);
        normalised->setTangentTolerance(settings.default_tangent_tolerance);
        add_first_member(*normalised, *item, kNormalisedMemberLine);
        gm_journal_line(gm_journal_name_of(*normalised), ":= [ gmcnms", gm_journal_name_of(*item), "]");
        return normalised->id();
    });
}

// Makes a combination without members, to be filled through gm_AddMember. The type alone picks the
// class: assembly and conglomeration keep members apart, the three set operations give a solid.
int32_t gm_CreateCombination(int32_t type) {
    static GM_CallSite site{"GMCCOM/gm_CreateCombination"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Item* combination = nullptr;
        switch (type) {
            case GM_ASSEMBLY:
            case GM_CONGLOMERATION: combination = gm_make<GM_AggregateCombination>(type); break;
            case GM_UNION:
            case GM_INTERSECTION:
            case GM_DIFFERENCE: combination = gm_make<GM_SolidCombination>(type); break;
            // A complex combination has no operation to pass on, so its type is a plain number
            // beside the GM_ values.
            case 5: combination = gm_make<GM_ComplexCombination>(); break;
            // Returns at once, so the lines after the switch can count on a combination being
            // there.
            default: gm_refuse(2011, site.prefix, " - Invalid operation type"); return 0;
        }
        combination->setLabel(gm_settings().default_label);
        gm_journal_line(gm_journal_name_of(*combination), ":= [ gmccom ", type, " ]");
        return combination->id();
    });
}

// Answers the owner's member count after the addition, so adding a third member gives 3. A success
// is at least 1, which leaves 0 free to mean failure.
int32_t gm_AddMember(int32_t member_id, int32_t transform_id, int32_t owner_id) {
    static GM_CallSite site{"GMAMEM/gm_AddMember"};
    return gm_call(site, int32_t{0}, [&] {
        gm_journal_line("dum := [ gmamem", gm_journal_name(member_id),
                        gm_journal_part([transform_id] {
                            // Id 0 stands for no transform, so it is written as a plain 0 instead
                            // of being looked up and named as a bad id.
                            return transform_id != 0 ? gm_object_name_or_bad_id(transform_id) : std::string(" 0 ");
                        }),
                        gm_journal_name(owner_id), "]");
        // Member, transform and owner are checked in this order, and the first bad one ends the
        // call. Member and owner have prefixes of their own, as both are items and a shared one
        // would not say which was meant.
        GM_Item* member = gm_check_item(member_id, "GMAMEM/gm_AddMember (member)");
        if (member == nullptr) return 0;
        GM_Transform* transform = nullptr;
        // Only 0 leaves the pointer null for a member without a transform. Another id that fails
        // the check ends the call, so a mistyped id does not quietly place the member
        // untransformed.
        if (transform_id != 0) {
            transform = gm_check_transform(transform_id, site.prefix);
            if (transform == nullptr) return 0;
        }
        GM_Item* owner = gm_check_item(owner_id, "GMAMEM/gm_AddMember (owner)");
        if (owner == nullptr) return 0;
        // The owner goes first here, the reverse of this function's own argument order. Both are
        // items, so a swap would compile and put the owner into the member.
        switch (GM_Item::addMember(*owner, *member, transform)) {
            case 0: return owner->numberOfMembers();
            case 1: gm_refuse(2001, site.prefix, " - Invalid combination of Item types"); return 0;
            // Takes in every answer other than 0 and 1, so a new result code from addMember would
            // be reported as recursion until it gets its own case.
            default: gm_refuse(2030, site.prefix, " - Recursive definition of Item"); return 0;
        }
    });
}

int32_t gm_CreateFacetStructure(int32_t item) {
    // Each of the two functions keeps its own static site, so timings and messages stay separate
    // although the work is shared.
    static GM_CallSite site{"GMCFST/gm_CreateFacetStructure"};
    return create_facet_structure(item, false, site, "gmcfst");
}

int32_t gm_CreateFacetStructureWithSurfaces(int32_t item) {
    static GM_CallSite site{"GMCFSS/gm_CreateFacetStructureWithSurfaces"};
    return create_facet_structure(item, true, site, "gmcfss");
}
