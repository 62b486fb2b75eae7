#pragma once

// One price shown on a store screen: the product whose localised price it shows, the text for
// the price and, optionally, the currency code beside it and a second price (the first times
// `modifier`) with its own code.

#include <string>

#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Corvel::View {

struct PlayPassRelation {
    std::string id;
    platform::engine::ObjectRef<platform::ui::Text> priceText;
    platform::engine::ObjectRef<platform::ui::Text> priceTag;    // optional
    platform::engine::ObjectRef<platform::ui::Text> priceText2;  // optional
    platform::engine::ObjectRef<platform::ui::Text> priceTag2;   // optional
    float modifier = 1.0f;
};

}  // namespace Corvel::View

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<Corvel::View::PlayPassRelation> {
    static void Describe(RecordFields<Corvel::View::PlayPassRelation>& f);
};

}  // namespace platform::engine
