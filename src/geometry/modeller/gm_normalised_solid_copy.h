#pragma once
// The solid tree's stand-in for a normalised aggregate or complex item: a
// normalised solid with the same tolerances, label 0, without members.
#include "geometry/modeller/gm_solid_normalised.h"

template <class Kind, class Base>
GM_Item* gm_normalised_solid_copy(const GM_NormalisedKind<Kind, Base>& item) {
    auto* solid = gm_make<GM_SolidNormalised>();
    solid->setNormalisationTolerance(item.normalisationTolerance());
    solid->setTangentTolerance(item.tangentTolerance());
    return solid;
}
