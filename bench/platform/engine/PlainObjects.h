#pragma once

// The reference the engine's per-frame walks are measured against: plain polymorphic objects with
// one empty virtual step. Defined in their own file so the loop over them makes real indirect
// calls, as the engine's walk does (the compiler cannot see the override and call it directly).

#include <memory>

namespace bench::engine {

class PlainObject {
public:
    virtual ~PlainObject();
    virtual void Update();
};

// One object of a class whose Update does nothing, on the heap by itself.
std::unique_ptr<PlainObject> MakeEmptyPlainObject();

}  // namespace bench::engine
