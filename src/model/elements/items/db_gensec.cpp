/*
 * Builds a section swept along a spine as a modelling-library object with its end and fixing cuts
 * applied. Construction makes the end items and the member line item, then turns the spine's
 * points and curves into one ordered list of segment curves. DB_makeCSG later asks for the solid
 * in the section's own frame, hangs member lines and cuts on it, and hands the owner frame back
 * through its transform argument. When no solid results it returns centre lines instead. A scan
 * must be set before that call, and an item goes through its build only once.
 */
#include "model/elements/items/db_gensec.h"

#include <array>
#include <span>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/spine_read_scope.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_output.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_member_line.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/gensec_support.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/member_ends.h"
#include "model/elements/items/item_reads.h"
#include "model/elements/items/item_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/mtr_entry.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;
using krv::gensec_support::line;

namespace {

inline constexpr int kTraceFlag = 31;
inline constexpr int32_t kNameWords = 128;

}  // namespace

// The base constructor has already made the child items when this body runs, which is what lets
// collectSegments walk the spine at the end.
DB_Gensec::DB_Gensec(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {
    const MTR_Entry entry("DB_Gensec::DB_Gensec");
    s_traceLevel = MTR_Entry::GetTraceFlag(kTraceFlag);
    if (s_traceLevel >= 1) line("DB_Gensec constructor [");
    if (s_traceLevel >= 2) line(" objref ", m_ref);
    if (s_traceLevel >= 1) {
        // The name arrives as one character code per word. A zero ends it, and a name that fills
        // all 128 words ends with the array.
        std::array<int32_t, kNameWords> text{};
        if (ea::name_text(m_ref, text) == 0) {
            std::string name;
            for (const int32_t c : text) {
                if (c == 0) break;
                name.push_back(static_cast<char>(c));
            }
            line(" Name: ", name);
        }
    }
    {
        // Both attributes are read from the current element, so the section is made current first.
        // If that fails, the mirror stays false and the bangle 0.
        const DB_StackGuard guard;
        if (krv::item_reads::make_current(m_ref)) {
            m_mirror = ea::logical_attribute(codes::kMirror);
            const int32_t bang = ea::integer_attribute(codes::kBangle);
            if (s_traceLevel >= 1) line(" db_bang ", bang);
            // The attribute counts hundredths: a stored 4500 becomes 45.0 and a stored 25 becomes
            // 0.25.
            m_bangle = static_cast<double>(bang) / 100.0;
        }
    }
    if (s_traceLevel >= 1) line("]");
    // The last argument receives the owner made as the end item's parent, if there is one, so that
    // this section keeps it alive for as long as the end item points at it.
    m_startItem = krv::member_ends::end_item(m_ref, codes::kStartConnection, codes::kFixing, m_depth, m_startOwner);
    m_endItem = krv::member_ends::end_item(m_ref, codes::kEndConnection, codes::kFixing, m_depth, m_endOwner);
    m_memberLineItem = krv::member_ends::member_line_item(*this, m_depth);
    collectSegments();
}

// Walks the spine's members in order: a curve takes the points directly before and after it, and
// two adjacent points get a straight made for them. Members P1, curve, P2, P3 give two segments,
// the curve from P1 to P2 and a straight from P2 to P3. Every early return leaves the segment list
// empty and the count 0.
void DB_Gensec::collectSegments() {
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child->type() == codes::kSpine) {
            m_spine = child;
            break;
        }
    }
    if (m_spine == nullptr) {
        if (s_traceLevel >= 1) line("No SPINE for GENSEC");
        return;
    }
    if (auto* spine = dynamic_cast<DB_Spine*>(m_spine); spine != nullptr && s_traceLevel >= 1) {
        line(" DRNS ", spine->drns());
        line(" DRNE ", spine->drne());
    }
    int32_t points = 0;
    for (DB_Item* child = m_spine->firstChild(); child != nullptr; child = child->nextSibling()) {
        if (s_traceLevel >= 1) line("Spine member type: ", ea::text_of_code(child->type()));
        if (child->type() == codes::kPointOnSpine) ++points;
    }
    if (points <= 1) {
        if (s_traceLevel >= 1) line("Less than 2 spine points for GENSEC");
        return;
    }
    // Each segment asks for the directions carried along the spine to it.
    const krv::SpineReadScope reads;
    std::vector<DB_Curve*> segments;
    segments.reserve(static_cast<std::size_t>(points - 1));
    DB_Poinsp* last_point = nullptr;
    for (DB_Item* child = m_spine->firstChild(); child != nullptr; child = child->nextSibling()) {
        DB_Item* next = child->nextSibling();
        // Looks just one member ahead; another type there, or the end of the list, gives null. A
        // point followed by a curve therefore adds no straight, as the curve covers that stretch.
        auto* next_point = next != nullptr && next->type() == codes::kPointOnSpine ? dynamic_cast<DB_Poinsp*>(next)
                                                                                   : nullptr;
        if (child->type() == codes::kCurve) {
            if (s_traceLevel >= 1) line("--- Spine curve (geometry)");
            auto* curve = dynamic_cast<DB_Curve*>(child);
            if (last_point == nullptr || next_point == nullptr || curve == nullptr) {
                if (s_traceLevel >= 1) {
                    line("No POINSP between CURVEs");
                } else {
                    report(krv::gensec_support::kCurveWithoutPoints);
                }
                // The segments gathered so far are local and go with the return, but the straights
                // already sit in the member list and must be dropped here.
                m_synthetic.clear();
                return;
            }
            curve->download(last_point, next_point);
            segments.push_back(curve);
        } else if (child->type() == codes::kPointOnSpine) {
            if (s_traceLevel >= 1) line("--- Spine point (topology)");
            last_point = dynamic_cast<DB_Poinsp*>(child);
            if (next_point != nullptr && last_point != nullptr) {
                auto straight = std::make_unique<DB_Curve>(DB_Ref(), nullptr, 0);
                straight->synthesize(last_point, next_point);
                segments.push_back(straight.get());
                // The raw pointer stored in the segment list stays valid, because moving the
                // unique_ptr does not move the curve it owns.
                m_synthetic.push_back(std::move(straight));
            }
        }
    }
    // The member list is filled only after the whole spine has been read, so it never holds a
    // partial run of segments.
    m_segments = std::move(segments);
    m_segmentCount = static_cast<int32_t>(m_segments.size());
}

DB_Gensec::~DB_Gensec() {
    // An item's destructor takes it out of its parent's child list, which touches the parent, so
    // the end items have to go while their owners still exist.
    m_startItem.reset();
    m_endItem.reset();
    m_memberLineItem.reset();
    // The owners of fixing end items go once the end items no longer point
    // at them.
    m_startOwner.reset();
    m_endOwner.reset();
    for (std::size_t i = 0; i < m_synthetic.size(); ++i) {
        if (s_traceLevel >= 1) line("- Deleting synthetic curve on spine segment ", i);
    }
    m_synthetic.clear();
}

DB_Curve* DB_Gensec::segment(int32_t i) const {
    if (i < 0 || i >= m_segmentCount) return nullptr;
    return m_segments[static_cast<std::size_t>(i)];
}

void DB_Gensec::report(int32_t number) const {
    if (s_traceLevel != 0) return;
    const std::array<int32_t, 2> words{m_ref[0], m_ref[1]};
    krv::MRSREF(1, std::span<const int32_t, 2>(words));
    ea::message(krv::gensec_support::kModule, number);
}

int32_t DB_Gensec::buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) {
    // Kept before the base call, so the source is known while its primitives are being built, and
    // it stays set even when the result is 0.
    m_cat_ref = source;
    const int32_t result = DB_Item::buildGeometrySet(source, negative, transform);
    return m_scan != nullptr ? m_scan->passThrough(result) : result;
}

bool DB_Gensec::hasMemberLines() const { return true; }

void DB_Gensec::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) {
    // The segments place the section; the standard transform is read for
    // its side effects on the element's data only.
    if (ea::go_to(m_ref)) ea::standard_transform(m_ref, transform);
    transform.setIdentity();
}

int32_t DB_Gensec::auxiliaryId() { return krv::member_ends::member_line_number(m_memberLineItem.get()); }

void DB_Gensec::representationFlags(krv::OVX_PieceArguments& arguments) {
    // The base version assigns the whole structure, so it has to run before the section's own
    // arguments are put in.
    DB_Item::representationFlags(arguments);
    krv::member_ends::member_arguments(codes::kGenericSection, arguments);
}

void DB_Gensec::print() const {
    DB_Item::print();
    if (m_startItem) m_startItem->print();
    if (m_endItem) m_endItem->print();
    if (m_memberLineItem) m_memberLineItem->print();
}

int32_t DB_Gensec::DB_makeCSG(D3_Transform& transform) {
    if (s_traceLevel >= 1) {
        line("");
        line("");
        line("DB_Gensec::DB_makeCSG");
    }
    // The flag is set before any work, so a later call returns 0 even if this one built nothing. A
    // call without a scan leaves the flag clear and can be repeated.
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    // The build changes no spine; its passes read the spine once.
    const krv::SpineReadScope reads;
    m_scan->setCurrentItem(this);
    D3_Transform owner_frame;
    bool substituted = false;
    {
        const DB_StackGuard guard;
        if (ea::go_to(m_ref)) {
            owner_frame = ea::local_transform();
            DB_Ref set;
            // When a template is found the item stands for it from here on, and the call returns 0
            // with the transform untouched. The built flag is already set, so this item builds no
            // solid afterwards either.
            if (ea::find_by_type(set, codes::kTemplate)) {
                m_ref = set;
                substituted = true;
            }
        }
    }
    if (substituted) return 0;
    int32_t profile = buildGeometry(transform, 0);
    if (profile != 0 && gm_QueryNumberOfMembers(profile) == 0) {
        // The catalogue set was there but the sweep made nothing of it: the
        // section is drawn by its centre lines as one without a set is.
        gm_RemoveTree(profile);
        profile = 0;
    }
    // Solid and centre lines are both built in the section's own frame,
    // which places them in its owner's.
    if (profile == 0) {
        D3_Transform identity;
        transform = owner_frame;
        return m_scan->centreLine(identity);
    }
    if (m_memberLineItem && krv::ovx_scan_options().flag1) {
        if (s_traceLevel >= 1) line("DB_Scan_to_OVX::memberLines(): ", 1);
        // The member line item is current in the scan only while it offers itself. The section is
        // put back before its lines are made, and these then join the profile as a member.
        m_memberLineItem->setScan(m_scan);
        m_scan->setCurrentItem(m_memberLineItem.get());
        if (auto* member_line = dynamic_cast<DB_MemberLine*>(m_memberLineItem.get())) member_line->offerToScan();
        m_scan->setCurrentItem(this);
        const int32_t lines = makeMemberLine(m_memberLineItem->reference());
        m_scan->addMember(profile, lines);
    }
    int32_t with_end_prep = 0;
    const D3_Transform identity;
    // Each end item cuts the profile, and so does every fixing directly above it; the climb stops
    // at the first parent of another type. The cut group is made by the first cut that needs it
    // and shared by the rest.
    for (DB_Item* end : {m_startItem.get(), m_endItem.get()}) {
        if (end == nullptr) continue;
        buildAttachedCut(*end, identity, 0, profile, with_end_prep);
        for (DB_Item* up = end->parent(); up != nullptr && up->type() == codes::kFixing; up = up->parent())
            buildAttachedCut(*up, identity, 0, profile, with_end_prep);
    }
    // A copy, so that later cuts carry on in the same group while the trace can still tell whether
    // the end items alone had made one.
    int32_t beam = with_end_prep;
    // Mode 10 leaves out all fixing cuts and keeps only those of the end items.
    if (m_mode != 10) {
        buildFixingCuts(identity, 9, profile, beam);
        if (m_parent != nullptr && m_parent->type() == codes::kTemplate) {
            buildAttachedCut(*m_parent, owner_frame, 7, profile, beam);
            DB_Item* grand = m_parent->parent();
            if (grand != nullptr && grand->type() == codes::kFixing) {
                for_each_item_below(*grand, [&](DB_Item& item) {
                    if (item.type() == codes::kFixing) buildAttachedCut(item, identity, 7, profile, beam);
                });
            }
        }
    }
    if (s_traceLevel >= 2) {
        line("CSG id's...");
        line(" profile     ", profile);
        line(" withEndPrep ", with_end_prep);
        line(" beam        ", beam);
    }
    // Still 0 when nothing was cut; the plain profile is then the result.
    if (beam == 0) beam = profile;
    // Set last, because the solid and the cuts were built in the section's own frame and this is
    // what places them in the owner's.
    transform = owner_frame;
    if (s_traceLevel >= 2) {
        line(" Ultimate CSG subtree for GENSEC: ");
        gm_OutputTreeBrief(beam);
    }
    return beam;
}
