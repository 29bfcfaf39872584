// What is connected at an element's p-point. Along a branch the member order
// and the implied tubes decide; a branch's head and tail and a component's
// connection references lead across, and the element reached is asked which
// of its ends refers back.
#include "database/access/connected_elements.h"

#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

struct ConnectionRoles {
    int32_t arrive = name_code("ARRI");
    int32_t leave = name_code("LEAV");
    int32_t head = name_code("HREF");
    int32_t tail = name_code("TREF");
    int32_t connection = name_code("CREF");
    int32_t connection_list = name_code("CRFA");
    // The length of the implied tube after the element (a branch's: the
    // head tube).
    int32_t tube_length = name_code("LTLEN");
    // Connected through its connection reference alone.
    int32_t further = name_code("NOZZ");
    int32_t list_room = 10;
};
inline constexpr ConnectionRoles kRoles{};

namespace statuses {
inline constexpr int32_t kNotAccepted = 201;
inline constexpr int32_t kKernel = 166;
inline constexpr int32_t kNoReturn = 167;
inline constexpr int32_t kGetter = 210;
inline constexpr int32_t kNoReferenceBack = 240;
inline constexpr int32_t kUnreachable = 241;
inline constexpr int32_t kNoConnection = 256;
}  // namespace statuses

// A tube counts from this length on the arrive side, and only beyond it on
// the leave side.
constexpr float kTubeLength = 1.0F;

struct Met {
    ElementRef reference{};
    int32_t type = 0;
    int32_t ppoint = -1;
};

ElementRef to_reference(std::span<const int32_t, 2> words) { return {words[0], words[1]}; }

bool kernel_failed(int32_t& status) {
    const int32_t code = db_last_error();
    if (code == 0) return false;
    db_clear_error();
    status = statuses::kKernel;
    MRSINT(1, code);
    return true;
}

bool read_type(int32_t& type, int32_t& status) {
    DGETI(kTypeAttribute, type);
    return !kernel_failed(status);
}

bool read_own(ElementRef& reference, int32_t& status) {
    DGETF(kOwnAttribute, reference);
    return !kernel_failed(status);
}

bool read_reference_of(int32_t attribute, ElementRef& reference, int32_t& status) {
    DGETF(attribute, reference);
    return !kernel_failed(status);
}

// The current element's reference and type.
bool candidate(Met& met, int32_t& status) { return read_own(met.reference, status) && read_type(met.type, status); }

bool number_of(const ElementRef& element, int32_t type, int32_t attribute, int32_t& number, int32_t& status) {
    int32_t getter = 0;
    GATIN1(element, type, attribute, number, getter);
    if (getter == 0) return true;
    status = statuses::kGetter;
    MRSREF(1, element);
    return false;
}

bool tube_length(const ElementRef& element, int32_t type, float& length, int32_t& status) {
    int32_t getter = 0;
    GATRE1(element, type, kRoles.tube_length, length, getter);
    if (getter == 0) return true;
    status = statuses::kGetter;
    MRSREF(1, element);
    return false;
}

bool return_to_branch(int32_t& status) {
    int32_t returned = 0;
    CRETUR(returned);
    db_clear_error();
    if (returned == 0) return true;
    status = statuses::kNoReturn;
    MRSINT(1, returned);
    return false;
}

// One step along the member list; at its end the branch stays current.
bool step_along(int32_t direction, int32_t& status) {
    DFIND(direction, 1);
    if (db_last_error() == tube_walk::kKernelEndOfList) db_clear_error();
    return !kernel_failed(status);
}

// The candidate's tube, met at its leave end, when it is at least the arrive
// side's length; taken says whether it is.
bool tube_after(Met& met, bool& taken, int32_t& status) {
    float length = 0.0F;
    if (!tube_length(met.reference, met.type, length, status)) return false;
    taken = length >= kTubeLength;
    if (taken) {
        met.type = kElementRoles.implied_tube;
        met.ppoint = 2;
    }
    return true;
}

// The candidate as met at its leave side: its tube, else its leave end.
bool leave_of(Met& met, int32_t& status) {
    bool taken = false;
    if (!tube_after(met, taken, status)) return false;
    return taken || number_of(met.reference, met.type, kRoles.leave, met.ppoint, status);
}

bool resolve_back(const ElementRef& own, const ElementRef& referenced, Met& met, int32_t& status);

// The branch is current: what its head or tail reference leads to.
bool across(int32_t end_reference, Met& met, int32_t& status) {
    ElementRef branch{};
    ElementRef far{};
    if (!read_own(branch, status) || !read_reference_of(end_reference, far, status)) return false;
    if (is_null_reference(far)) {
        met = Met{};
        return true;
    }
    return resolve_back(branch, far, met, status);
}

bool arrive_side(const ElementRef& element, int32_t type, Met& met, int32_t& status) {
    if (type == kElementRoles.implied_tube) {
        met.reference = element;
        if (!read_type(met.type, status)) return false;
        if (met.type == kElementRoles.branch) return across(kRoles.head, met, status);
        return number_of(met.reference, met.type, kRoles.leave, met.ppoint, status);
    }
    if (!return_to_branch(status) || !step_along(kDbDirectionBackward, status) || !candidate(met, status)) return false;
    if (met.type != kElementRoles.branch) return leave_of(met, status);
    // The first member: the head tube, else what the head refers to.
    bool taken = false;
    if (!tube_after(met, taken, status)) return false;
    return taken || across(kRoles.head, met, status);
}

bool leave_side(const ElementRef& element, int32_t type, Met& met, int32_t& status) {
    if (type != kElementRoles.implied_tube) {
        float length = 0.0F;
        if (!tube_length(element, type, length, status)) return false;
        if (length > kTubeLength) {
            met = {element, kElementRoles.implied_tube, 1};
            return true;
        }
    }
    int32_t current = 0;
    if (!read_type(current, status)) return false;
    if (current == kElementRoles.branch) {
        if (!step_along(kDbDirectionFromStart, status)) return false;
    } else if (!return_to_branch(status) || !step_along(kDbDirectionForward, status)) {
        return false;
    }
    if (!candidate(met, status)) return false;
    if (met.type == kElementRoles.branch) return across(kRoles.tail, met, status);
    return number_of(met.reference, met.type, kRoles.arrive, met.ppoint, status);
}

// The current element's connection reference list, at most ten entries.
bool connection_list(const ElementRef& element, int32_t type, std::array<int32_t, 20>& words, int32_t& count) {
    int32_t getter = 0;
    GATREF(element, type, kRoles.connection_list, 1, kRoles.list_room, 0, words, count, getter);
    db_clear_error();
    count = std::clamp(count, 0, kRoles.list_room);
    return getter == 0;
}

bool through_connection(const ElementRef& element, int32_t type, int32_t number, Met& met, int32_t& status) {
    ElementRef referenced{};
    DGETF(kRoles.connection, referenced);
    if (db_last_error() == 0) {
        if (number >= 4) {
            status = statuses::kNoConnection;
            MRSINT(1, number);
            return false;
        }
    } else {
        db_clear_error();
        std::array<int32_t, 20> words{};
        int32_t count = 0;
        if (!connection_list(element, type, words, count) || number < 1 || number > count) {
            status = statuses::kNoConnection;
            MRSINT(1, number);
            return false;
        }
        const auto entry = static_cast<std::size_t>(2 * (number - 1));
        referenced = {words[entry], words[entry + 1]};
    }
    if (!go_to_reference(referenced)) {
        db_clear_error();
        status = statuses::kUnreachable;
        MRSREF(2, referenced);
        return false;
    }
    return resolve_back(element, referenced, met, status);
}

bool refers_back(const ElementRef& referenced, int32_t& status) {
    status = statuses::kNoReferenceBack;
    MRSREF(2, referenced);
    return false;
}

// The branch R is current and its head or tail refers to own.
bool branch_end(const ElementRef& own, const ElementRef& branch, Met& met, int32_t& status) {
    ElementRef end{};
    if (!read_reference_of(kRoles.head, end, status)) return false;
    if (end == own) {
        float length = 0.0F;
        if (!tube_length(branch, kElementRoles.branch, length, status)) return false;
        if (length >= kTubeLength) {
            met = {branch, kElementRoles.implied_tube, 1};
            return true;
        }
        DFIND(kDbDirectionFromStart, 1);
        if (kernel_failed(status) || !candidate(met, status)) return false;
        return number_of(met.reference, met.type, kRoles.arrive, met.ppoint, status);
    }
    if (!read_reference_of(kRoles.tail, end, status)) return false;
    if (end != own) return refers_back(branch, status);
    if (!step_along(kDbDirectionFromEnd, status) || !candidate(met, status)) return false;
    return leave_of(met, status);
}

// The piping component R is current: the p-point whose connection
// reference is own.
bool component_side(const ElementRef& own, const ElementRef& component, int32_t type, Met& met, int32_t& status) {
    int32_t arrive = 0;
    int32_t leave = 0;
    if (!number_of(component, type, kRoles.arrive, arrive, status) ||
        !number_of(component, type, kRoles.leave, leave, status)) {
        return false;
    }
    met.reference = component;
    met.type = type;
    ElementRef single{};
    DGETF(kRoles.connection, single);
    if (db_last_error() == 0) {
        if (single != own) return refers_back(component, status);
        for (const int32_t number : {3, 2, 1}) {
            if (number != arrive && number != leave) {
                met.ppoint = number;
                return true;
            }
        }
        return refers_back(component, status);
    }
    db_clear_error();
    std::array<int32_t, 20> words{};
    int32_t count = 0;
    if (!connection_list(component, type, words, count)) return refers_back(component, status);
    for (int32_t entry = 0; entry < count; ++entry) {
        const auto at = static_cast<std::size_t>(2 * entry);
        if (words[at] == own[0] && words[at + 1] == own[1]) {
            met.ppoint = entry + 1;
            return true;
        }
    }
    return refers_back(component, status);
}

bool resolve_back(const ElementRef& own, const ElementRef& referenced, Met& met, int32_t& status) {
    if (!go_to_reference(referenced)) {
        db_clear_error();
        return refers_back(referenced, status);
    }
    int32_t type = 0;
    if (!read_type(type, status)) return false;
    if (type == kElementRoles.branch) return branch_end(own, referenced, met, status);
    if (IPCOMP(type) != 0) return component_side(own, referenced, type, met, status);
    met = {referenced, type, -1};
    return true;
}

void hand_back(bool found, const Met& met, std::span<int32_t, 2> reference, int32_t& met_type, int32_t& ppoint,
               int32_t& status) {
    if (!found) return;
    status = 0;
    reference[0] = met.reference[0];
    reference[1] = met.reference[1];
    met_type = met.type;
    ppoint = met.ppoint;
}

}  // namespace

void GPCRPA(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> reference, int32_t& met_type,
            int32_t& ppoint, int32_t& status) {
    const Trace trace("krvgetattlib/GPCRPA");
    status = 0;
    Met met{};
    hand_back(arrive_side(to_reference(element), type, met, status), met, reference, met_type, ppoint, status);
}

void GPCRPL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> reference, int32_t& met_type,
            int32_t& ppoint, int32_t& status) {
    const Trace trace("krvgetattlib/GPCRPL");
    status = 0;
    Met met{};
    hand_back(leave_side(to_reference(element), type, met, status), met, reference, met_type, ppoint, status);
}

void GPCRCR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<int32_t, 2> reference,
            int32_t& met_type, int32_t& ppoint, int32_t& status) {
    const Trace trace("krvgetattlib/GPCRCR");
    status = 0;
    Met met{};
    hand_back(through_connection(to_reference(element), type, number, met, status), met, reference, met_type, ppoint,
              status);
}

void GBSPLT(std::span<const int32_t, 2> own, std::span<const int32_t, 2> referenced, std::span<int32_t, 2> reference,
            int32_t& met_type, int32_t& ppoint, int32_t& status) {
    const Trace trace("krvgetattlib/GBSPLT");
    status = 0;
    Met met{};
    hand_back(resolve_back(to_reference(own), to_reference(referenced), met, status), met, reference, met_type, ppoint,
              status);
}

void GATPCR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<int32_t, 4> values,
            int32_t& count, int32_t& status) {
    const Trace trace("krvgetattlib/GATPCR");
    count = 0;
    status = 0;
    const bool tube = type == kElementRoles.implied_tube;
    if (!tube && type != kRoles.further && IPCOMP(type) == 0) {
        status = statuses::kNotAccepted;
        return;
    }
    const DB_StackGuard keep;
    const ElementRef self = to_reference(element);
    Met met{};
    bool found = false;
    int32_t arrive = 1;
    int32_t leave = 2;
    if (type == kRoles.further) {
        found = through_connection(self, type, -1, met, status);
    } else if (!tube && !number_of(self, type, kRoles.arrive, arrive, status)) {
        return;
    } else if (arrive == number) {
        found = arrive_side(self, type, met, status);
    } else if (!tube && !number_of(self, type, kRoles.leave, leave, status)) {
        return;
    } else if (leave == number) {
        found = leave_side(self, type, met, status);
    } else {
        found = through_connection(self, type, number, met, status);
    }
    if (!found) return;
    status = 0;
    values[0] = met.reference[0];
    values[1] = met.reference[1];
    values[2] = met.type;
    values[3] = met.ppoint;
    count = 4;
}

}  // namespace krv
