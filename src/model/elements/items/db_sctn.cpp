/*
 * Builds a section's solid from data mostly read once, in the constructor: its length, standard
 * frame, end points and directions, end items and member line. DB_makeCSG makes the profile, cuts
 * its ends by planes, and then lets the end joints, the section's attachments, the owning template
 * and fixings cut further. Throughout, profile remains the uncut base and cell the latest cut
 * result, 0 while nothing has cut. The solid and the member line are returned together in one
 * combination; without a profile the centre line is returned instead.
 */
#include "model/elements/items/db_sctn.h"

#include <array>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "model/elements/items/db_member_line.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/member_ends.h"
#include "model/elements/items/item_reads.h"
#include "model/elements/items/item_walk.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

inline constexpr int32_t kStartPosition = 919690;
inline constexpr int32_t kEndPosition = 644128;

// Shared by all sections; when off, each request for the frame reads the standard data again.
bool keep_standard_frame = true;

}  // namespace

DB_Sctn::DB_Sctn(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {
    {
        const DB_StackGuard guard;
        if (krv::item_reads::make_current(m_ref)) {
            // The length is set only when both positions can be read. For example, (0, 0, 0) and
            // (3000, 0, 4000) give 5000.
            std::array<double, 3> start{};
            std::array<double, 3> end{};
            if (ea::real_array(start, kStartPosition, 3) && ea::real_array(end, kEndPosition, 3))
                m_length = D3_Point(start[0], start[1], start[2]).distance(D3_Point(end[0], end[1], end[2]));
        }
    }
    D3_Transform frame;
    std::array<D3_Point, 2> points{};
    std::array<D3_Vector, 2> directions{};
    // Zero means success; otherwise m_standardRead is not set here and standardFrame reads for
    // itself.
    if (ea::standard_transform(m_ref, frame, points, directions) == 0) {
        m_standardFrame = frame;
        m_standardOf = m_ref;
        m_standardRead = true;
        // The change total at the time of reading dates the frame, so that a later change to the
        // database can be noticed.
        m_standardAt = krv::db_change_total();
        m_startPoint = points[0];
        m_startDirection = directions[0];
        m_endPoint = points[1];
        m_endDirection = directions[1];
    }
    m_startItem = krv::member_ends::end_item(m_ref, codes::kStartConnection, codes::kSubJoint, m_depth, m_startOwner);
    m_endItem = krv::member_ends::end_item(m_ref, codes::kEndConnection, codes::kSubJoint, m_depth, m_endOwner);
    m_memberLineItem = krv::member_ends::member_line_item(*this, m_depth);
}

// The items are released before the owners that end_item gave along with them. Spelling this out
// keeps the order independent of how the members are declared.
DB_Sctn::~DB_Sctn() {
    m_startItem.reset();
    m_endItem.reset();
    m_memberLineItem.reset();
    m_startOwner.reset();
    m_endOwner.reset();
}

int32_t DB_Sctn::buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& transform) {
    const int32_t result = DB_Item::buildGeometrySet(source, negative, transform);
    return m_scan != nullptr ? m_scan->passThrough(result) : result;
}

bool DB_Sctn::hasMemberLines() const { return true; }

// There is no stack guard here, so the section stays the current element afterwards. If it cannot
// be reached, the transform is unchanged.
void DB_Sctn::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) {
    if (ea::go_to(m_ref)) standardFrame(transform);
}

// The kept frame serves only for the element it was read from, because DB_makeCSG can point m_ref
// at a template later. It also needs an unchanged total: a frame read at 41 is not used at 42.
void DB_Sctn::standardFrame(D3_Transform& out) {
    // The same standard data read again gives the same frame; a trace shows
    // every read.
    if (keep_standard_frame && m_standardRead && m_standardOf == m_ref &&
        m_standardAt == krv::db_change_total() && !krv::db_memos_hidden_by_trace()) {
        out = m_standardFrame;
        return;
    }
    // The frame read here is not stored, so after a change each further call reads again.
    ea::standard_transform(m_ref, out);
}

void DB_Sctn::keepStandardFrame(bool keep) { keep_standard_frame = keep; }

int32_t DB_Sctn::auxiliaryId() { return krv::member_ends::member_line_number(m_memberLineItem.get()); }

void DB_Sctn::representationFlags(krv::OVX_PieceArguments& arguments) {
    // The general values come first, so that what member_arguments sets for a section stands over
    // them.
    DB_Item::representationFlags(arguments);
    krv::member_ends::member_arguments(codes::kSection, arguments);
}

void DB_Sctn::print() const {
    DB_Item::print();
    if (m_startItem) m_startItem->print();
    if (m_endItem) m_endItem->print();
    if (m_memberLineItem) m_memberLineItem->print();
}

// Index 0 is the start, any other value the end. A direction along z, such as (0, 0, 1), gets no
// cut and gives 0, while (0.6, 0, 0.8) goes to cutByPlane. The comparison is exact, so even a tiny
// x or y counts as oblique.
int32_t DB_Sctn::endPreparation(int which, int32_t seed, bool make_section) {
    const D3_Point& point = which == 0 ? m_startPoint : m_endPoint;
    const D3_Vector& direction = which == 0 ? m_startDirection : m_endDirection;
    if (direction.x() == 0.0 && direction.y() == 0.0) return 0;
    return m_scan != nullptr ? m_scan->cutByPlane(point, direction, seed, make_section) : 0;
}

int32_t DB_Sctn::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    m_scan->setCurrentItem(this);
    {
        const DB_StackGuard guard;
        DB_Ref set;
        if (ea::go_to(m_ref) && ea::find_by_type(set, codes::kTemplate)) {
            // From here on the item stands for the template found, and the section builds nothing
            // itself. The built mark is already set, so a second call returns 0 too.
            m_ref = set;
            return 0;
        }
    }
    const int32_t profile = buildGeometry(transform, 0);
    if (profile == 0) return m_scan->centreLine(transform);
    // The first cut that succeeds starts from the profile with make_section true; a second one
    // continues from its result with false. If only the end is oblique, the start gives 0 and the
    // end cut takes the profile instead. If neither is, cut stays 0.
    int32_t cut = endPreparation(0, profile, true);
    if (cut != 0) {
        const int32_t both = endPreparation(1, cut, false);
        if (both != 0) cut = both;
    } else {
        cut = endPreparation(1, profile, true);
    }
    // The complex that holds the cut solid and the member line is made only
    // once there is a solid: a section drawn by its line would leave it
    // behind.
    int32_t group = m_scan->newCombination5();
    if (m_memberLineItem) {
        m_memberLineItem->setScan(m_scan);
        m_scan->setCurrentItem(m_memberLineItem.get());
        auto* member_line = dynamic_cast<DB_MemberLine*>(m_memberLineItem.get());
        const int32_t line = member_line != nullptr ? member_line->buildLine() : 0;
        // buildLine makes the member line the scan's current item, so the section is put back
        // before anything is added.
        m_scan->setCurrentItem(this);
        if (line != 0) group = m_scan->addMemberWithTransform(group, line, transform.inverse());
    }
    int32_t cell = cut;
    for (DB_Item* end : {m_startItem.get(), m_endItem.get()}) {
        if (end == nullptr) continue;
        buildAttachedCut(*end, transform, 0, profile, cell);
        // When the end is a sub-joint, the joint above it cuts the section as well.
        if (end->type() == codes::kSubJoint && end->parent() != nullptr)
            buildAttachedCut(*end->parent(), transform, 0, profile, cell);
    }
    buildSectionAttachments(transform, 3, profile, cell);
    if (m_parent != nullptr && m_parent->type() == codes::kTemplate) {
        buildAttachedCut(*m_parent, transform, 7, profile, cell);
        DB_Item* grand = m_parent->parent();
        if (grand != nullptr && grand->type() == codes::kFixing) {
            // Unlike the template, the fixing is not applied directly here: the items below it are
            // walked and those that are fixings cut the section.
            for_each_item_below(*grand, [&](DB_Item& item) {
                if (item.type() == codes::kFixing) buildAttachedCut(item, transform, 7, profile, cell);
            });
        }
    }
    m_scan->setCurrentItem(this);
    // The tree holds the section in the frame of its standard data already;
    // the section itself has no frame of its own beside its owner's, which
    // its caller places it by.
    transform = D3_Transform();
    // A cell of 0 means that nothing cut the section, so the plain profile goes into the group.
    return m_scan->addMember(group, cell != 0 ? cell : profile);
}
