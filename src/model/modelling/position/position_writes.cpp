// The write of a computed position by the kind of element that takes it.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/project/command_abort.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_names.h"
#include "model/modelling/structures/section_ends.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace position_names;

bool is_head_and_tail_type(int32_t type) { return type == kBranchType || type == kHangerType; }

void STPOS(const Vec3f& position, const ElementWords& element, int32_t type, bool& ok) {
    BPUTRA(kPosition, position, 3, element, type, ok);
    if (ok && (IPCOMP(type) > 0 || IHCOMP(type) > 0)) BPUTL(kPositioned, kTrue, element, type, ok);
}

void POSPOS(const Vec3f& position, bool& abandon) {
    const int32_t type = current_element_type();
    const ElementRef element = current_reference();
    abandon = false;
    if (!poscom().valid) {
        LABORT();
        return;
    }
    bool ok = false;
    if (is_head_and_tail_type(type)) {
        // A head or tail stored by positioning counts as connected from then on.
        if (posaux().end_selector == 1) {
            STHEAD(kHeadPosition, position, element, type, ok);
        } else {
            STTAIL(kTailPosition, position, element, type, ok);
        }
    } else if (type == kSectionType) {
        frame_reads::Vector start{};
        frame_reads::Vector end{};
        frame_reads::three_reals(kStartPosition, start);
        frame_reads::three_reals(kEndPosition, end);
        // The end follows the start so the section keeps its length and line.
        const Vec3f moved_end{end[0] + position[0] - start[0], end[1] + position[1] - start[1],
                              end[2] + position[2] - start[2]};
        BPUTRA(kStartPosition, position, 3, element, type, ok);
        if (ok) BPUTRA(kEndPosition, moved_end, 3, element, type, ok);
    } else if (type == kNodeType) {
        BPUTRA(kNodePosition, position, 3, element, type, ok);
    } else {
        STPOS(position, element, type, ok);
    }
}

}  // namespace krv
