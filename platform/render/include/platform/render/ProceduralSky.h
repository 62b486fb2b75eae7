#pragma once

// ProceduralSky: a sky computed from the sun: the sun-direction object (whose forward axis points
// along the sunlight) and the time of day, 0..1 over one day (0.5 at noon). Values outside 0..1
// are wrapped into it; a value that is not a number is ignored.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace platform::render {

class ProceduralSky final : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Transform> sunDirection;

    engine::Transform* SunDirection() const { return sunDirection.Get(); }
    float TimeOfDay() const { return _timeOfDay; }
    void SetTimeOfDay(float value);

    static void DescribeFields(auto& f) {
        f.Field("sunDirection", &ProceduralSky::sunDirection).Field("timeOfDay", &ProceduralSky::_timeOfDay);
    }

private:
    float _timeOfDay = 0.5f;
};

}  // namespace platform::render
