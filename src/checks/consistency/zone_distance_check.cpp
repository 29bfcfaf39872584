// The check that the distances stored on a load, node or point element lie
// within the length of the section or vertex span that owns it.
#include <array>
#include <cmath>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/structure_check_frame.h"
#include "checks/consistency/structure_checks.h"
#include "database/changes/frame_transforms.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using namespace datacon;

bool outside(float distance, float length) { return distance < 0.0F || distance > length; }

}  // namespace

void CHZDIS(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHZDIS");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    if (!check.entered() || !read_type(own_type)) return;
    const bool loaded = own_type == name_code("SDLO");
    if (!loaded && own_type != name_code("SNOD") && own_type != name_code("SPLO")) return;

    CheckReference owner{};
    int32_t owner_type = 0;
    if (!read_owner(owner) || !go_to(owner) || !read_type(owner_type)) return;
    const bool section = owner_type == kSection || owner_type == kGenericSection;
    float length = 0.0F;
    if (section) {
        CheckPoint start{};
        CheckPoint end{};
        read_three(name_code("POSS"), start);
        read_three(name_code("POSE"), end);
        length = distance(start, end);
    } else if (owner_type == name_code("PAVE") || owner_type == name_code("SEVE")) {
        std::array<float, 3> span{};
        int32_t status = 0;
        GVTSPN(owner, span, status);
        if (kernel_ok() && status == 0) length = std::hypot(span[0], span[1], span[2]);
    } else {
        // An owner of any other kind gives no length to hold the distances to.
        return;
    }
    check.back();

    bool fails = false;
    if (loaded) {
        float start = 0.0F;
        float end = 0.0F;
        read_real(name_code("SZDI"), start);
        read_real(name_code("EZDI"), end);
        fails = outside(end, length) || outside(start, length);
    } else {
        float along = 0.0F;
        read_real(name_code("ZDIS"), along);
        fails = outside(along, length);
    }
    if (!fails) return;
    MRSREF(2, owner);
    check.report(kCheckModule, section ? 169 : 213);
}

}  // namespace krv
