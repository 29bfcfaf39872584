#include "language/objects/reporting/value_cache.h"

#include <array>

#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/system_objects.h"
#include "runtime/output/query_buffer.h"

namespace krv {
namespace {

// Units codes of a real: none at all, a bore.
constexpr int32_t kUnitless = 640481;
constexpr int32_t kBoreUnit = 643385;

// The value in a new temporary of the type, written by the FORMAT's STRING
// routine; false when no text came back.
template <class Routine>
bool formatted_real(double value, std::string_view type, int32_t format, Routine routine, std::string& text) {
    ZEKVariable* variable = zek_new_variable(type);
    if (variable == nullptr) return false;
    if (type == "BORE") {
        ZEKSOR(variable->token(), "SIZE", value);
    } else {
        variable->setReal(value);
    }
    const std::array<int32_t, 2> tokens{variable->token(), format};
    int32_t count = 2;
    int32_t error = 0;
    const int32_t result = routine(tokens, count, error);
    return error == 0 && result != 0 && zek_get_string(result, text);
}

}  // namespace

void ZEKCache::setFormat(const ZEKVariable* formatVariable) {
    formatToken = formatVariable != nullptr ? formatVariable->token() : 0;
}

int32_t ZEKIntCache::value(const DB_Element& element) {
    if (const auto found = values.find(element); found != values.end()) return found->second;
    int32_t made = 0;
    if (!expression->formatInt(element, made)) made = 0;
    values.emplace(element, made);
    return made;
}

bool ZEKIntCache::less(const DB_Element& a, const DB_Element& b) {
    const int32_t first = value(a);
    return first < value(b);
}

bool ZEKIntCache::format(const DB_Element& element, std::string& text) {
    int32_t made = 0;
    if (const auto found = values.find(element); found != values.end()) {
        made = found->second;
    } else {
        if (!expression->formatInt(element, made)) return false;
        values.emplace(element, made);
    }
    QU_Buffer buffer;
    buffer.Append(static_cast<int>(made));
    text = buffer.c_str();
    return true;
}

double ZEKRealCache::value(const DB_Element& element) {
    if (const auto found = values.find(element); found != values.end()) return found->second;
    double made = 0.0;
    if (!expression->formatReal(element, made)) made = 0.0;
    values.emplace(element, made);
    return made;
}

bool ZEKRealCache::less(const DB_Element& a, const DB_Element& b) {
    const double first = value(a);
    return first < value(b);
}

bool ZEKRealCache::format(const DB_Element& element, std::string& text) {
    double made = 0.0;
    if (const auto found = values.find(element); found != values.end()) {
        made = found->second;
    } else {
        if (!expression->formatReal(element, made)) return false;
        values.emplace(element, made);
    }
    const int32_t unit = expression->unit();
    if (formatToken == 0 || unit == 0 || unit == kUnitless) {
        QU_Buffer buffer;
        buffer.Append(made);
        text = buffer.c_str();
        return true;
    }
    if (unit == kBoreUnit) return formatted_real(made, "BORE", formatToken, CXSTRF, text);
    return formatted_real(made, "REAL", formatToken, PXSTRF, text);
}

const std::string& ZEKStringCache::value(const DB_Element& element) {
    if (const auto found = values.find(element); found != values.end()) return found->second;
    std::string made;
    if (!expression->formatString(element, made, formatToken)) made.clear();
    return values.emplace(element, std::move(made)).first->second;
}

bool ZEKStringCache::less(const DB_Element& a, const DB_Element& b) {
    const std::string& first = value(a);
    return first < value(b);
}

bool ZEKStringCache::format(const DB_Element& element, std::string& text) {
    if (const auto found = values.find(element); found != values.end()) {
        text = found->second;
        return true;
    }
    std::string made;
    if (!expression->formatString(element, made, formatToken)) return false;
    text = values.emplace(element, std::move(made)).first->second;
    return true;
}

bool ZEKDateCache::made(const DB_Element& element, ZEKDate& date) const {
    std::string text;
    if (!expression->formatString(element, text, formatToken)) return false;
    date = ZEKDate(text, dateFormat.get());
    return true;
}

const ZEKDate& ZEKDateCache::value(const DB_Element& element) {
    if (const auto found = values.find(element); found != values.end()) return found->second;
    ZEKDate date;
    if (!made(element, date)) date = ZEKDate();
    return values.emplace(element, std::move(date)).first->second;
}

bool ZEKDateCache::less(const DB_Element& a, const DB_Element& b) {
    const ZEKDate& first = value(a);
    return ZEKDate::less(first, value(b));
}

bool ZEKDateCache::format(const DB_Element& element, std::string& text) {
    if (const auto found = values.find(element); found != values.end()) {
        text = found->second.getText();
        return true;
    }
    ZEKDate date;
    if (!made(element, date)) {
        text.clear();
        return false;
    }
    text = values.emplace(element, std::move(date)).first->second.getText();
    return true;
}

void ZEKDateCache::setDateFormat(const ZEKDateFormat* given) {
    dateFormat = given != nullptr ? std::make_unique<ZEKDateFormat>(*given) : nullptr;
}

std::unique_ptr<ZEKCache> zek_make_cache(const ZEKExpression* expression) {
    if (expression == nullptr || expression->evaluator() == nullptr) return nullptr;
    switch (expression->valueKind()) {
        case 0: return std::make_unique<ZEKIntCache>(*expression);
        case 1: return std::make_unique<ZEKRealCache>(*expression);
        case 3: return std::make_unique<ZEKDateCache>(*expression);
        default: return std::make_unique<ZEKStringCache>(*expression);
    }
}

}  // namespace krv
