/*
 * Climbs an item's owners to find the bore answered for a question code, and turns an item's shop
 * answer into the last digit of a number, with a stack guard around the climb because it moves the
 * current element.
 */
#include "drawings/isometric/extraction/catalogue_lookups.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kAnswer = name_code("ANSW");
constexpr int32_t kQuestion = name_code("QUES");
constexpr int32_t kOwner = name_code("OWNER");
constexpr int32_t kShopQuestion = name_code("SHOP");

}  // namespace

void QUESTG(std::span<const int32_t, 2> item, int32_t code, float& bore) {
    bore = 0.0F;
    const DB_StackGuard keep;
    if (!go_to_reference(item)) return;
    // The answer is read before the step up, so the bore comes from the element just below the
    // owner whose question matches. Running out of steps leaves the 0 set at the start.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        float value = 0.0F;
        DGETR(kAnswer, value);
        if (db_last_error() != 0) {
            db_clear_error();
            value = 0.0F;
        }
        ElementRef owner{};
        if (!read_reference(kOwner, owner) || is_null_reference(owner) || !go_to_reference(owner)) {
            bore = 0.0F;
            return;
        }
        int32_t question = 0;
        if (read_integer(kQuestion, question) && question == code) {
            bore = value;
            return;
        }
        // An error left by a missing question could make the next pass discard a good answer.
        db_clear_error();
    }
}

int32_t ISPCSH(std::span<const int32_t, 2> item, int32_t base) {
    int32_t answer = 0;
    QUESTH({item[0], item[1]}, kShopQuestion, answer);
    int32_t shop_class = 0;
    if (answer == name_code("TRUE") || answer == name_code("SHOP")) {
        shop_class = 1;
    } else if (answer == 0 || answer == name_code("FALS") || answer == name_code("SITE")) {
        shop_class = 2;
    }
    // Integer division drops the old last digit: base 47 gives 41 for shop, 42 for field or
    // unanswered and 40 for any other answer.
    return 10 * (base / 10) + shop_class;
}

}  // namespace krv
