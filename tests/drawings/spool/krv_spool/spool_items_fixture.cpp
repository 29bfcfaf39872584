/*
 * Turns sample element names into database objects and spool items, and turns items, numbers and
 * point lists back into the short texts that the checks print. Item lookups build on the object
 * lookup and item texts on the object text, so both name an element alike.
 */
#include "spool_items_fixture.h"

#include "database/access/family_registration.h"
#include "database/objects/db_ref.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {

void plug_spool_catalogue() {
    KRVPPG();
    CATPPG();
}

DB_Object* sample_object(std::string_view name) {
    const auto words = sample_element(name);
    return DB_Object::find(DB_Ref(words[0], words[1]));
}

SpoolItem sample_item(std::string_view name, bool tube) { return SpoolItem(sample_object(name), tube); }

SpoolItem tee_branch_head_tube() {
    SpoolItem far;
    OptionalNumber point;
    sample_item("/P2-T1").connectionAt(3, far, point);
    return far;
}

std::string object_name(const DB_Object* object) {
    if (object == nullptr) return "-";
    DB_CurrentElement current;
    std::string text;
    if (current.gotoElement(object->getRef())) current.getTextAttribute(text, name_code("NAME"));
    // An element that cannot be reached and one with an empty name give the same text.
    return text.empty() ? "(unnamed)" : text;
}

std::string item_name(const SpoolItem& item) {
    if (!item.isValid()) return "-";
    return (item.isImpliedTube() ? "tube of " : "") + object_name(item.component());
}

std::string optional_text(const OptionalNumber& number) {
    return number.isSet() ? std::to_string(number.value()) : "unset";
}

std::string point_list(const std::vector<int32_t>& points) {
    std::string text;
    for (const int32_t point : points) text += (text.empty() ? "" : " ") + std::to_string(point);
    return "[" + text + "]";
}

std::string name_text(int32_t code) { return nameCodeText(code); }

std::string check_lines(const std::string& out) {
    std::string kept;
    const std::string checks = checks_of(out);
    std::size_t at = 0;
    while (at < checks.size()) {
        // The clamp keeps a last line without a line break: at then becomes the size plus one and
        // the loop ends.
        const std::size_t end = std::min(checks.find('\n', at), checks.size());
        const std::string line = checks.substr(at, end - at);
        at = end + 1;
        // A check line must not begin with "(" or "Message", or it is dropped here, and
        // "(unnamed)" would begin so.
        if (line.starts_with("(") || line.starts_with("Message")) continue;
        kept += line + "\n";
    }
    return kept;
}

}  // namespace krv::testing
