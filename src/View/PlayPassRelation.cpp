/*
 * Pairs each of the price record's six members with a string identical to its name; renaming a
 * member does not change the string.
 */
#include "View/PlayPassRelation.h"

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<Corvel::View::PlayPassRelation>::Describe(RecordFields<Corvel::View::PlayPassRelation>& f) {
    using R = Corvel::View::PlayPassRelation;
    f.Field("id", &R::id)
        .Field("priceText", &R::priceText)
        .Field("priceTag", &R::priceTag)
        .Field("priceText2", &R::priceText2)
        .Field("priceTag2", &R::priceTag2)
        .Field("modifier", &R::modifier);
}

}  // namespace platform::engine
