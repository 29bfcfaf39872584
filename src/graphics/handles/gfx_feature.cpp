#include "graphics/handles/gfx_feature.h"

#include "graphics/managers/segments/gfx_segment_routines.h"

namespace krv {

GFX_Feature::GFX_Feature(int32_t kind, const D3_Point& position, const D3_Vector& direction)
    : position_(position), direction_(direction), point_a_(position), point_b_(position), kind_(kind) {}

GFX_Feature::GFX_Feature(const GFX_Feature& other)
    : position_(other.position_),
      direction_(other.direction_),
      second_direction_(other.second_direction_),
      point_a_(other.point_a_),
      point_b_(other.point_b_),
      points_(other.points_),
      transform_(other.transform_),
      kind_(other.kind_),
      size_(other.size_),
      inner_(other.inner_ ? other.inner_->clone() : nullptr),
      number_(other.number_),
      element_ref_(other.element_ref_),
      label_(other.label_) {}

GFX_Feature::~GFX_Feature() = default;

bool GFX_Feature::getElementRef(GFX_SegmentName& reference) const {
    reference = element_ref_;
    return true;
}

D3_Point GFX_Feature::getPosition() const { return inner_ ? inner_->getPosition() : snapPosition(); }
D3_Point GFX_Feature::getStart() const { return inner_ ? inner_->getStart() : startPoint(); }
D3_Point GFX_Feature::getMiddle() const { return inner_ ? inner_->getMiddle() : middlePoint(); }
D3_Point GFX_Feature::getEnd() const { return inner_ ? inner_->getEnd() : endPoint(); }
std::string GFX_Feature::getDescription() const { return inner_ ? inner_->getDescription() : description(); }
bool GFX_Feature::setViewCursor(V3_View& view) const {
    return inner_ ? inner_->setViewCursor(view) : setCursorStyle(view);
}

void GFX_Feature::highlight() const {
    gfx_clear_segment_tree();
    std::vector<const GFX_Feature*> chain;
    for (const GFX_Feature* f = this; f != nullptr; f = f->inner_.get()) chain.push_back(f);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->drawFeature();
}

void GFX_Feature::convert(int32_t kind) {
    if (kind == kind_) return;
    switch (kind) {
        case feature_kind::FAIL: setInner(std::make_unique<GFX_FailFeature>()); break;
        case feature_kind::NONE: setInner(std::make_unique<GFX_NullFeature>(position_)); break;
        case feature_kind::POINT: setInner(std::make_unique<GFX_PointFeature>(position_)); break;
        case feature_kind::DIRECTION: setInner(std::make_unique<GFX_DirectionFeature>(position_, direction_)); break;
        default: setInner(nullptr); break;
    }
}

const GFX_Feature& GFX_Feature::innermost() const {
    const GFX_Feature* f = this;
    while (f->inner_) f = f->inner_.get();
    return *f;
}

GFX_Feature& GFX_Feature::innermost() {
    GFX_Feature* f = this;
    while (f->inner_) f = f->inner_.get();
    return *f;
}

void GFX_Feature::setSize(double size) {
    for (GFX_Feature* f = this; f != nullptr; f = f->inner_.get()) f->size_ = size;
}

void GFX_Feature::setInner(std::unique_ptr<GFX_Feature> feature) {
    innermost().inner_ = std::move(feature);
    setSize(size_);
}

std::string GFX_Feature::ppointLabel(const GFX_SegmentName& number) { return "P" + std::to_string(number[0] - 1); }

}  // namespace krv
