/*
 * Keeps an empty override private to one translation unit and hands it out only as a base pointer.
 */
#include "PlainObjects.h"

namespace bench::engine {

namespace {
class EmptyPlainObject final : public PlainObject {
public:
    void Update() override {}
};
}  // namespace

PlainObject::~PlainObject() = default;
void PlainObject::Update() {}

std::unique_ptr<PlainObject> MakeEmptyPlainObject() {
    return std::make_unique<EmptyPlainObject>();
}

}  // namespace bench::engine
