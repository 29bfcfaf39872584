#pragma once
// The items of fittings and fixings. Each places its catalogue geometry in
// the frame of its standard data, re-expressed in the frame of the item it
// cuts by the mode that item gave it; compound fittings are cut by their
// sub-fittings, a copied fitting shows another element's geometry, and a
// fixing collects the negatives of the fixings nested below it.
// Implemented in db_fittings.cpp.
#include <memory>

#include "model/elements/items/db_item.h"

class DB_Pfit : public DB_Item {
public:
    DB_Pfit(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override;
};

class DB_Cofit : public DB_Pfit {
public:
    // Builds the item of the element the fitting copies, unless the chain of
    // copies leads back to one being built.
    DB_Cofit(const DB_Ref& reference, DB_Item* parent, int32_t depth);
    ~DB_Cofit() override;

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildGeometry(D3_Transform& transform, int32_t negative) override;

    DB_Item* referencedItem() const { return m_referenced.get(); }

private:
    std::unique_ptr<DB_Item> m_referenced;
};

class DB_CmPfit : public DB_Pfit {
public:
    using DB_Pfit::DB_Pfit;
    int32_t DB_makeCSG(D3_Transform& transform) override;
};

class DB_Sbfi : public DB_Item {
public:
    DB_Sbfi(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override;
};

class DB_Fitt : public DB_Item {
public:
    DB_Fitt(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override;
};

class DB_CmFitt : public DB_Fitt {
public:
    using DB_Fitt::DB_Fitt;
    int32_t DB_makeCSG(D3_Transform& transform) override;
};

class DB_Fixing : public DB_Item {
public:
    DB_Fixing(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {}

    int32_t DB_makeCSG(D3_Transform& transform) override;
    int32_t buildPrimitive(const DB_Ref& primitive, int32_t negative, const D3_Transform& transform,
                           D3_Transform& context) override;
    void DB_setCatData(D3_Transform& transform, int32_t negative) override;
    void noOperation() override;
};
