// The interface routines of views: each checks its arguments and sends one
// class 10 request to the canvas driver's slot, or a class 2 request to
// the picture store.
#include <algorithm>
#include <array>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/store/picture_store.h"

namespace krv {
namespace {

// Brackets every request between GKENTR and GKEXIT: the request goes out only when GKENTR returns
// true and the argument checks pass, while GKEXIT runs either way. The helpers of the unnamed
// namespace hold the checks and array layouts that several routines share. Answers come back in
// the same ints and reals that carried the request, so a result is copied out after the send and
// the caller's variable stays as it was when a check fails. The numbers of this enumeration are
// the driver's operation codes; the two picture store requests pass their own through GKCPS1.
enum ViewOperation : int32_t {
    kStartView = 3,
    kFinishView = 4,
    kChangeView = 5,
    kUpdateView = 6,
    kResizeView = 7,
    kRepairView = 8,
    kUntransform = 9,
    kTransientMode = 10,
    kViewAttribute = 11,
    kRegenerateView = 12,
    kChangeColour = 13,
    kQueryWindow = 14,
    kSegmentHighlight = 15,
};

constexpr std::array<KernelKeyword, 2> kWindowKinds{{{"ACTUAL", 1, 1}, {"REQUESTED", 1, 2}}};

// Reporting is part of the test: fe_failed runs only for a number out of range, and its result
// becomes the answer, so callers rely on it being false. A lowest of 0 also admits workstation 0;
// the routines that need a definite workstation pass 1.
bool workstation_in(int32_t workstation, int32_t lowest) {
    return (workstation >= lowest && workstation <= kLargestWorkstation) || fe_failed(fe_code::kWorkstationRange);
}

// One request of ints alone.
void send_ints(int32_t operation, std::span<int32_t> ints) {
    // The single real only fills the reals argument; whatever the driver writes there is dropped.
    std::array<float, 1> reals{};
    send_view(operation, ints, reals);
}

// GUPVEW and GRGVEW differ only in the operation they pass. Picture 0 is accepted here, whereas
// GSTVEW demands at least 1.
void view_of_picture(int32_t workstation, int32_t picture, int32_t operation) {
    if (!workstation_in(workstation, 0)) return;
    if (picture < 0 || picture > kLargestPicture) return (void)fe_failed(fe_code::kPictureRange);
    std::array<int32_t, 2> ints{workstation, picture};
    send_ints(operation, ints);
}

// Kind 0 converts a position (GUTPNT), kind 1 a vector (GUTVEC).
void untransform(int32_t workstation, int32_t kind, const std::array<int32_t, 2>& given, std::array<float, 2>& result) {
    if (!workstation_in(workstation, 1)) return;
    std::array<int32_t, 4> ints{workstation, kind, given[0], given[1]};
    std::array<float, 2> reals{};
    send_view(kUntransform, ints, reals);
    result = reals;
}

// Attribute 1 comes from GSTBIX, attribute 2 from GSTTHX.
void view_attribute(int32_t workstation, int32_t attribute, int32_t value) {
    if (!workstation_in(workstation, 1)) return;
    std::array<int32_t, 3> ints{workstation, attribute, value};
    send_ints(kViewAttribute, ints);
}

// Code 0 comes from GSTTMD and 1 from GFITMD; GSTTMX sends 2 for true and 3 for false.
void transient(int32_t code) {
    std::array<int32_t, 1> ints{code};
    send_ints(kTransientMode, ints);
}

}  // namespace

void GSTVEW(int32_t device, int32_t picture, const KernelWindow& window, int32_t& view) {
    if (GKENTR(1131)) {
        // The range check comes first, so that picture_attributes is asked only about numbers
        // within range.
        if (picture < 1 || picture > kLargestPicture) {
            fe_failed(fe_code::kPictureRange);
        } else if (window[0] == window[2] || window[1] == window[3]) {
            fe_failed(fe_code::kExtent);
        } else if (picture_attributes(picture) == 0) {
            fe_failed(fe_code::kNoPicture);
        } else {
            // The driver always receives the lower-left corner first.
            std::array<int32_t, 2> ints{device, picture};
            // The corners may be given in any order: a window of 5, 8, 1, 2 is sent as 1, 2, 5, 8.
            std::array<float, 4> reals{std::min(window[0], window[2]), std::min(window[1], window[3]),
                                       std::max(window[0], window[2]), std::max(window[1], window[3])};
            send_view(kStartView, ints, reals);
            // The first int goes out as the device and is read back as the view.
            view = ints[0];
        }
    }
    GKEXIT();
}

void GFIVEW(int32_t workstation) {
    // The range check runs only after GKENTR has succeeded, so a refused entry reports no
    // workstation error.
    if (GKENTR(1141) && workstation_in(workstation, 1)) {
        std::array<int32_t, 1> ints{workstation};
        send_ints(kFinishView, ints);
    }
    GKEXIT();
}

void GCHVEW(int32_t workstation, int32_t mode, std::span<float> values) {
    if (GKENTR(1151) && workstation_in(workstation, 1)) {
        if (mode < 1 || mode > 4) {
            fe_failed(fe_code::kWorkstationRange);
        } else {
            std::array<int32_t, 2> ints{workstation, mode};
            // The caller's own span is passed on, so anything the driver writes to the reals
            // reaches the caller directly.
            send_view(kChangeView, ints, values);
        }
    }
    GKEXIT();
}

void GUPVEW(int32_t workstation, int32_t picture) {
    if (GKENTR(1161)) view_of_picture(workstation, picture, kUpdateView);
    GKEXIT();
}

void GRSVEW(int32_t workstation) {
    if (GKENTR(1171) && workstation_in(workstation, 1)) {
        std::array<int32_t, 1> ints{workstation};
        send_ints(kResizeView, ints);
    }
    GKEXIT();
}

void GRPVEW(int32_t workstation, const std::array<int32_t, 4>& viewport, int32_t mode) {
    if (GKENTR(1181) && workstation_in(workstation, 1)) {
        // Only a positive mode needs a viewport with positive third and fourth words; for mode 0
        // or below they are passed on unchecked. The error is raised as a warning.
        if (mode > 0 && (viewport[2] <= 0 || viewport[3] <= 0)) {
            fe_failed(fe_code::kExtent, kKernelWarning);
        } else {
            // All negative modes are folded into one: -7 is sent as -1, while 0 and positive modes
            // go unchanged.
            std::array<int32_t, 6> ints{workstation, mode < 0 ? -1 : mode, viewport[0], viewport[1], viewport[2],
                                        viewport[3]};
            send_ints(kRepairView, ints);
        }
    }
    GKEXIT();
}

void GRGVEW(int32_t workstation, int32_t picture) {
    if (GKENTR(1231)) view_of_picture(workstation, picture, kRegenerateView);
    GKEXIT();
}

void GTHITV(int32_t workstation, const KernelItem& item, int32_t flag) {
    if (GKENTR(1191) && workstation_in(workstation, 0)) {
        if (item[0] <= 0) {
            fe_failed(fe_code::kNotPositive);
        } else {
            std::array<int32_t, 4> ints{workstation, item[0], item[1], item[2]};
            // The flag travels as a real, 1 becoming 1.0, since the ints hold only the workstation
            // and the three item words.
            std::array<float, 1> reals{static_cast<float>(flag)};
            GKCPS1(2, 15, ints, reals);
        }
    }
    GKEXIT();
}

bool GQUITV(int32_t workstation, const KernelItem& item) {
    bool shown = false;
    if (GKENTR(971) && workstation_in(workstation, 0)) {
        if (item[0] <= 0) {
            fe_failed(fe_code::kNotPositive);
        } else {
            // The fifth int is the answer word, preset to 0 so that a request left unanswered
            // reads as not shown.
            std::array<int32_t, 5> ints{workstation, item[0], item[1], item[2], 0};
            std::array<float, 1> reals{};
            GKCPS1(2, 17, ints, reals);
            shown = ints[4] == 1;
        }
    }
    GKEXIT();
    return shown;
}

void GUTPNT(int32_t workstation, const std::array<int32_t, 2>& position, std::array<float, 2>& result) {
    if (GKENTR(1201)) untransform(workstation, 0, position, result);
    GKEXIT();
}

void GUTVEC(int32_t workstation, const std::array<int32_t, 2>& vector, std::array<float, 2>& result) {
    if (GKENTR(1211)) untransform(workstation, 1, vector, result);
    GKEXIT();
}

void GSTBIX(int32_t workstation, int32_t value) {
    if (GKENTR(1321)) view_attribute(workstation, 1, value);
    GKEXIT();
}

void GSTTHX(int32_t workstation, int32_t value) {
    if (GKENTR(1331)) view_attribute(workstation, 2, value);
    GKEXIT();
}

void GSTSHX(int32_t value) {
    if (GKENTR(1341)) {
        // No workstation is named in this request, so none is checked.
        std::array<int32_t, 2> ints{1, value};
        send_ints(kSegmentHighlight, ints);
    }
    GKEXIT();
}

void GSTTMD() {
    if (GKENTR(1241)) transient(0);
    GKEXIT();
}

void GFITMD() {
    if (GKENTR(1261)) transient(1);
    GKEXIT();
}

void GSTTMX(bool flag) {
    if (GKENTR(1251)) transient(flag ? 2 : 3);
    GKEXIT();
}

void GQUWIN(int32_t workstation, std::string_view keyword, KernelWindow& window) {
    int32_t kind = 0;
    // The keyword is resolved before the workstation is checked, so with both wrong only the
    // keyword fails. The window is overwritten only after both pass.
    if (GKENTR(981) && kernel_keyword(kWindowKinds, 9, keyword, kind) && workstation_in(workstation, 1)) {
        std::array<int32_t, 2> ints{workstation, kind};
        std::array<float, 4> reals{};
        send_view(kQueryWindow, ints, reals);
        window = reals;
    }
    GKEXIT();
}

void GCHCOL(int32_t value) {
    if (GKENTR(1221)) {
        std::array<int32_t, 1> ints{value};
        send_ints(kChangeColour, ints);
    }
    GKEXIT();
}

}  // namespace krv
