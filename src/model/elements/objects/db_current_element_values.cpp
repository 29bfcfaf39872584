// The typed reads and the guarded writes of the current element.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/guarded_puts.h"
#include "geometry/values/d3_point_vector.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/reference_words.h"
#include "model/elements/objects/db_object.h"
#include "system/text/text_utilities.h"

int32_t DB_CurrentElement::getterType(bool generic) { return generic ? kGenericType : currentType(); }

int32_t DB_CurrentElement::objectType(bool generic) {
    if (generic) return kGenericType;
    DB_Ref current;
    currentReference(&current);
    const DB_Object* object = DB_Object::find(current);
    // find made and left other elements current on the way.
    gotoElement(current);
    return object != nullptr ? object->elementType() : currentType();
}

namespace {

// One value of the current element through a qualified getter, given the
// element's words and the type value; the getter's status.
template <typename Value, typename Getter>
int32_t read_value(DB_CurrentElement& current, int32_t type, Value& value, Getter getter) {
    DB_Ref element;
    current.currentReference(&element);
    int32_t status = 0;
    getter(reference_words(element), type, value, status);
    takeKernelError();
    return status;
}

}  // namespace

bool DB_CurrentElement::getLogicalAttribute(int32_t attribute, int32_t qualifier, bool generic) {
    int32_t value = 0;
    const int32_t status = read_value(*this, getterType(generic), value, [&](auto e, int32_t t, int32_t& v, int32_t& s) {
        krv::GATLGQ(e, t, attribute, qualifier, v, s);
    });
    return status == 0 && value != 0;
}

bool DB_CurrentElement::getLogicalAttributeOrTrue(int32_t attribute, int32_t qualifier, bool generic) {
    int32_t value = 0;
    const int32_t status = read_value(*this, getterType(generic), value, [&](auto e, int32_t t, int32_t& v, int32_t& s) {
        krv::GATLGQ(e, t, attribute, qualifier, v, s);
    });
    return status != 0 || value != 0;
}

int32_t DB_CurrentElement::getIntAttribute(int32_t attribute, int32_t qualifier, bool generic) {
    int32_t value = 0;
    const int32_t status = read_value(*this, getterType(generic), value, [&](auto e, int32_t t, int32_t& v, int32_t& s) {
        krv::GATINQ(e, t, attribute, qualifier, v, s);
    });
    return status == 0 ? value : 0;
}

int32_t DB_CurrentElement::getWordAttribute(int32_t attribute, int32_t qualifier, bool generic) {
    int32_t value = 0;
    const int32_t status = read_value(*this, getterType(generic), value, [&](auto e, int32_t t, int32_t& v, int32_t& s) {
        krv::GATWRQ(e, t, attribute, qualifier, v, s);
    });
    return status == 0 ? value : 0;
}

double DB_CurrentElement::getRealAttribute(int32_t attribute, int32_t qualifier, bool generic) {
    float value = 0.0F;
    const int32_t status = read_value(*this, getterType(generic), value, [&](auto e, int32_t t, float& v, int32_t& s) {
        krv::GATREQ(e, t, attribute, qualifier, v, s);
    });
    return status == 0 ? static_cast<double>(value) : 0.0;
}

void DB_CurrentElement::getTextAttribute(std::string& text, int32_t attribute, int32_t qualifier, bool generic) {
    text.clear();
    DB_Ref current;
    currentReference(&current);
    std::vector<int32_t> words(static_cast<std::size_t>(kTextRoom));
    int32_t length = 0;
    int32_t status = 0;
    krv::GATTXT(reference_words(current), getterType(generic), attribute, qualifier, words, length, status);
    takeKernelError();
    if (status != 0 || length <= 0) return;
    const auto held = static_cast<std::size_t>(std::min(length, kTextRoom));
    text.assign(held, ' ');
    krv::INTTXT(std::span<const int32_t>(words).first(held), text);
}

void DB_CurrentElement::getRefAttribute(DB_Ref* reference, int32_t attribute, int32_t qualifier, bool generic) {
    std::array<int32_t, 2> value{};
    const int32_t status = read_value(*this, getterType(generic), value,
                                      [&](auto e, int32_t t, std::array<int32_t, 2>& v, int32_t& s) {
                                          krv::GATRFQ(e, t, attribute, qualifier, v, s);
                                      });
    if (status != 0) value = {};
    if (reference != nullptr) *reference = DB_Ref(value[0], value[1]);
}

void DB_CurrentElement::getOwner(DB_Ref* owner, int32_t qualifier) {
    if (qualifier == 0) {
        getRefAttribute(owner, kOwnerAttribute, 0, false);
    } else {
        getRefAttribute(owner, kQualifiedOwner, qualifier, false);
    }
}

bool DB_CurrentElement::getRefArrayAttribute(int32_t attribute, std::vector<DB_Ref>& references, int32_t qualifier,
                                             bool generic) {
    DB_Ref current;
    currentReference(&current);
    std::vector<int32_t> words(2 * static_cast<std::size_t>(kReferencesRead));
    int32_t count = 0;
    int32_t status = 0;
    krv::GATREF(reference_words(current), getterType(generic), attribute, 1, kReferencesRead, qualifier, words, count,
                status);
    takeKernelError();
    if (status != 0) return false;
    const int32_t kept = std::clamp(count, 0, kReferencesRead);
    for (int32_t i = 0; i < kept; ++i) {
        references.emplace_back(words[2 * static_cast<std::size_t>(i)], words[2 * static_cast<std::size_t>(i) + 1]);
    }
    return true;
}

bool DB_CurrentElement::getRealArrayAttribute(int32_t attribute, std::vector<double>& values, int32_t qualifier,
                                              bool generic) {
    const int32_t type = objectType(generic);
    DB_Ref current;
    currentReference(&current);
    std::array<float, kRealsRead> reals{};
    constexpr std::array<int32_t, 2> kNoFrame{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATREA(reference_words(current), type, attribute, 1, kRealsRead, qualifier, kNoFrame, 0, reals, count, status);
    takeKernelError();
    if (status != 0) return false;
    const int32_t kept = std::clamp(count, 0, kRealsRead);
    values.insert(values.end(), reals.begin(), reals.begin() + kept);
    return true;
}

bool DB_CurrentElement::getIntArrayAttribute(int32_t attribute, std::vector<int32_t>& values) {
    const int32_t type = objectType(false);
    DB_Ref current;
    currentReference(&current);
    std::vector<int32_t> integers(static_cast<std::size_t>(kIntegersRead));
    int32_t count = 0;
    int32_t status = 0;
    krv::GATIAR(reference_words(current), type, attribute, integers, count, status);
    takeKernelError();
    if (status != 0) return false;
    const int32_t kept = std::clamp(count, 0, kIntegersRead);
    values.insert(values.end(), integers.begin(), integers.begin() + kept);
    return true;
}

bool DB_CurrentElement::getPositionAttribute(int32_t attribute, D3_Point& point, int32_t qualifier, bool generic) {
    std::array<float, 3> value{};
    const int32_t status =
        read_value(*this, objectType(generic), value, [&](auto e, int32_t t, std::array<float, 3>& v, int32_t& s) {
            krv::GATPSQ(e, t, attribute, qualifier, v, s);
        });
    if (status != 0) return false;
    point.setX(value[0]);
    point.setY(value[1]);
    point.setZ(value[2]);
    return true;
}

// ---- Writers ----

namespace {

// A guarded put on the current element, given its words and type; the
// putter's answer.
template <typename Putter>
bool put_value(DB_CurrentElement& current, Putter putter) {
    DB_Ref element;
    current.currentReference(&element);
    bool ok = false;
    putter(reference_words(element), current.currentType(), ok);
    takeKernelError();
    return ok;
}

}  // namespace

bool DB_CurrentElement::putIntAttribute(int32_t attribute, int32_t value) {
    return put_value(*this, [&](auto e, int32_t t, bool& ok) { krv::BPUTI(attribute, value, e, t, ok); });
}

bool DB_CurrentElement::setIntAttribute(int32_t attribute, int32_t value) { return putIntAttribute(attribute, value); }

bool DB_CurrentElement::putLogicalAttribute(int32_t attribute, bool value) {
    return put_value(*this, [&](auto e, int32_t t, bool& ok) { krv::BPUTL(attribute, value ? 1 : 0, e, t, ok); });
}

bool DB_CurrentElement::putRealAttribute(int32_t attribute, float value) {
    return put_value(*this, [&](auto e, int32_t t, bool& ok) { krv::BPUTR(attribute, value, e, t, ok); });
}

bool DB_CurrentElement::putRealArrayAttribute(int32_t attribute, const float* values, int32_t count) {
    if (count < 0 || (count > 0 && values == nullptr)) return false;
    const std::span<const float> given(values, static_cast<std::size_t>(count));
    return put_value(*this, [&](auto e, int32_t t, bool& ok) { krv::BPUTRA(attribute, given, count, e, t, ok); });
}

bool DB_CurrentElement::putIntArrayAttribute(int32_t attribute, const int32_t* values, int32_t count) {
    if (count < 0 || (count > 0 && values == nullptr)) return false;
    const std::span<const int32_t> given(values, static_cast<std::size_t>(count));
    return put_value(*this, [&](auto e, int32_t t, bool& ok) { krv::BPUTIA(attribute, given, count, e, t, ok); });
}

bool DB_CurrentElement::putRefArrayAttribute(int32_t attribute, const DB_Ref* references, int32_t count) {
    if (count < 0 || (count > 0 && references == nullptr)) return false;
    const int32_t written = std::min(count, kReferencesWritten);
    std::vector<int32_t> words;
    words.reserve(2 * static_cast<std::size_t>(written));
    for (int32_t i = 0; i < written; ++i) {
        words.push_back(references[i][0]);
        words.push_back(references[i][1]);
    }
    const bool ok =
        put_value(*this, [&](auto e, int32_t t, bool& put) { krv::BPUTFA(attribute, words, written, e, t, put); });
    // The list stored lost the references beyond the bound.
    return ok && count <= kReferencesWritten;
}

bool DB_CurrentElement::putRefListAttribute(int32_t attribute, const std::vector<DB_Ref>& references) {
    return putRefArrayAttribute(attribute, references.data(), static_cast<int32_t>(references.size()));
}

bool DB_CurrentElement::putPosition(int32_t attribute, const D3_Point& point) {
    const std::array<float, 3> values{static_cast<float>(point.x()), static_cast<float>(point.y()),
                                      static_cast<float>(point.z())};
    return putRealArrayAttribute(attribute, values.data(), 3);
}

bool DB_CurrentElement::putDirection(int32_t attribute, const D3_Vector& vector) {
    const std::array<float, 3> values{static_cast<float>(vector.x()), static_cast<float>(vector.y()),
                                      static_cast<float>(vector.z())};
    return putRealArrayAttribute(attribute, values.data(), 3);
}

bool DB_CurrentElement::putRefAttribute(int32_t attribute, const DB_Ref& reference) {
    return put_value(*this,
                     [&](auto e, int32_t t, bool& ok) { krv::BPUTF(attribute, reference_words(reference), e, t, ok); });
}
