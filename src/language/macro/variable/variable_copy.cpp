// Copies of a value into a variable of a built-in type, and new variables of
// the same type.
#include "language/macro/current_store.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

void ZEKVariable::setValue(const ZEKVariable& source) {
    int32_t status = 0;
    switch (type_) {
        case zek_type::real: {
            double number = 0.0;
            source.value(number, status);
            if (status == 0) value_.real = number;
            set_ = status == 0;
            break;
        }
        case zek_type::string: {
            // Only a STRING has words to take: any other source leaves the text
            // empty and unset rather than reading its value as characters.
            const ZEKVariable* text = source.resolve();
            if (text->type_ == zek_type::string) {
                copy_text(*text);
            } else {
                value_.text.length = 0;
            }
            set_ = text->type_ == zek_type::string && text->set_;
            break;
        }
        case zek_type::boolean: {
            bool flag = false;
            source.value(flag, status);
            if (status == 0) value_.boolean = flag;
            set_ = status == 0;
            break;
        }
        case zek_type::reference:
            if (isValidReference()) value_.reference.target->setValue(source);
            break;
        default: break;
    }
}

ZEKVariable* ZEKVariable::clone() const {
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* copy = getNewVariable();
    copy->issue(ZEKVariableStore::nextToken());
    copy->setType(type_);
    if (!store.insertVariable(copy, "")) {
        copy->reset();
        return nullptr;
    }
    return copy;
}

}  // namespace krv
