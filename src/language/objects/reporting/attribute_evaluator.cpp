#include "language/objects/reporting/attribute_evaluator.h"

#include <cstdlib>

#include "database/dictionary/attribute_definitions.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

ZEKAttEvaluator::ZEKAttEvaluator(const std::string& name) {
    const MTR_Entry trace(kActionsFlag, "ZEKAttEvaluator::constructor");
    if (DB_Attribute::findAttribute(name, attribute) && attribute != nullptr) {
        attributeType = std::abs(attribute->type());
        found = true;
    } else {
        attribute = nullptr;
    }
}

std::unique_ptr<ZEKEvaluator> ZEKAttEvaluator::clone() const {
    auto copy = std::unique_ptr<ZEKAttEvaluator>(new ZEKAttEvaluator());
    copy->attribute = attribute;
    copy->attributeType = attributeType;
    copy->found = found;
    return copy;
}

void ZEKAttEvaluator::reportReadError() const {
    MR_Message message = DB_ElementActual::returnError();
    if (attribute != nullptr) message.Hash(1, attribute->hashValue());
    message.OutputError();
}

ZEKVariable* ZEKAttEvaluator::evaluate(const DB_Element& element) const {
    const MTR_Entry trace(kActionsFlag, "ZEKAttEvaluator::evaluate");
    if (!found) return nullptr;
    const DB_Attribute& att = *attribute;
    bool read = false;
    ZEKVariable* result = nullptr;
    switch (attributeType) {
        case 1: {
            result = zek_new_variable("REAL");
            int value = 0;
            read = element->getAtt(att, value);
            if (read && result != nullptr) result->setReal(value);
            break;
        }
        case 2: {
            result = zek_new_variable("REAL");
            double value = 0.0;
            read = element->getAtt(att, value);
            if (read && result != nullptr) result->setReal(value);
            break;
        }
        case 3: {
            result = zek_new_variable("BOOLEAN");
            bool value = false;
            read = element->getAtt(att, value);
            if (read && result != nullptr) result->setBool(value);
            break;
        }
        case 4:
        case 6: {
            result = zek_new_variable("STRING");
            std::string value;
            read = element->getAtt(att, value);
            if (read && result != nullptr) result->setString(value);
            break;
        }
        case 5: {
            DB_Element value;
            read = element->getAtt(att, value);
            result = read ? zek_variable_of(zek_dbref_from_element(value)) : zek_new_variable("DBREF");
            break;
        }
        case 7: {
            D3_Vector value;
            read = element->getAtt(att, value);
            result = read ? zek_variable_of(zek_direction_from_vector(value, element)) : zek_new_variable("DIRECTION");
            break;
        }
        case 8: {
            D3_Point value;
            read = element->getAtt(att, value);
            result = read ? zek_variable_of(zek_position_from_point(value, element)) : zek_new_variable("POSITION");
            break;
        }
        case 9: {
            D3_Matrix value;
            read = element->getAtt(att, value);
            result =
                read ? zek_variable_of(zek_orientation_from_matrix(value, element)) : zek_new_variable("ORIENTATION");
            break;
        }
        default: break;
    }
    if (!read) reportReadError();
    return result;
}

int32_t ZEKAttEvaluator::valueKind() const {
    if (attribute != nullptr) {
        const std::string name = attribute->hashName();
        if (name == "DATCON" || name == "SESSDATE") return 3;
    }
    if (attributeType == 1 || attributeType == 3) return 0;
    return attributeType == 2 ? 1 : 2;
}

int32_t ZEKAttEvaluator::unit() const { return attribute != nullptr ? attribute->unit() : 0; }

bool ZEKAttEvaluator::formatInt(const DB_Element& element, int32_t& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKAttEvaluator::formatInt");
    if (!found) return false;
    if (attributeType == 1) {
        int read = 0;
        if (!element->getAtt(*attribute, read)) return false;
        value = read;
        return true;
    }
    if (attributeType == 3) {
        bool read = false;
        if (!element->getAtt(*attribute, read)) return false;
        value = read ? 1 : 0;
        return true;
    }
    return false;
}

bool ZEKAttEvaluator::formatReal(const DB_Element& element, double& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKAttEvaluator::formatReal");
    return found && attributeType == 2 && element->getAtt(*attribute, value);
}

bool ZEKAttEvaluator::formatString(const DB_Element& element, std::string& text, int32_t format) const {
    const MTR_Entry trace(kActionsFlag, "ZEKAttEvaluator::formatString");
    if (!found) return false;
    switch (attributeType) {
        case 4:
        case 6: return element->getAtt(*attribute, text);
        case 5: {
            // The reference's print form, whatever the format.
            DB_Element value;
            if (!element->getAtt(*attribute, value)) return false;
            text = value->ref().asPrintString();
            return true;
        }
        case 7: {
            D3_Vector value;
            return element->getAtt(*attribute, value) && zek_geometry_text(value, element, format, text);
        }
        case 8: {
            D3_Point value;
            return element->getAtt(*attribute, value) && zek_geometry_text(value, element, format, text);
        }
        case 9: {
            D3_Matrix value;
            return element->getAtt(*attribute, value) && zek_geometry_text(value, element, format, text);
        }
        default: return false;
    }
}

const ZEKAttEvaluator* ZEKAttEvaluator::storedAttribute() const {
    return found && attribute != nullptr && DB_ElementActual::storedRead(*attribute) ? this : nullptr;
}

bool ZEKAttEvaluator::currentInt(const DB_Element& element, int32_t& value) const {
    if (attributeType == 1) {
        int read = 0;
        if (!element->currentAtt(attribute->hashValue(), read)) return false;
        value = read;
        return true;
    }
    if (attributeType == 3) {
        bool read = false;
        if (!element->currentAtt(attribute->hashValue(), read)) return false;
        value = read ? 1 : 0;
        return true;
    }
    return false;
}

bool ZEKAttEvaluator::currentReal(const DB_Element& element, double& value) const {
    return attributeType == 2 && element->currentAtt(attribute->hashValue(), value);
}

bool ZEKAttEvaluator::currentString(const DB_Element& element, std::string& text) const {
    // A text of words is read through the typed getters, as getAtt does.
    constexpr int kWordKind = 6;
    if ((attributeType != 4 && attributeType != 6) || attribute->type() == kWordKind) return false;
    return element->currentAtt(attribute->hashValue(), text);
}

}  // namespace krv
