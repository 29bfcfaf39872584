/*
 * Holds the single choose record, built on the first call and shared by reference, and sets its
 * quiet flag, targets and start, which later searches read from it.
 */
#include "model/catalogue/choose_record.h"

namespace krv {

ChooseRecord& choose_record() {
    static ChooseRecord record;
    return record;
}

}  // namespace krv

#include "model/catalogue/specification_selection.h"

namespace krv {

void SINHSE(bool quiet) { choose_record().quiet = quiet; }

void SSETKY(int32_t target, int32_t second_target) {
    ChooseRecord& record = choose_record();
    record.target = target;
    record.second_target = second_target;
}

void SNSPEC(std::span<const int32_t, 2> specification) {
    choose_record().start = {specification[0], specification[1]};
}

}  // namespace krv
