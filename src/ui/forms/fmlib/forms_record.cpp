#include "ui/forms/fmlib/forms_record.h"

namespace krv {

FormsRecord& forms_record() {
    static FormsRecord record;
    return record;
}

void reset_information_texts(FormsRecord& record) {
    record.information.fill("unset");
    record.information[2] = "11.3.0";
    record.information[3] = "F&M bf3";
}

}  // namespace krv
