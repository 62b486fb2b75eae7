#pragma once

// One reached level's saved progress inside LevelProgressHolder: the level number, the best points
// and the stars of each difficulty column (Normal, Hard, Insane stand for Easy, Normal, Hard), and
// the Locked and Current flags (nothing sets Current). Built whole by its constructor; each member
// also has a setter that replaces it in place. Written as
// {"LevelID":0,"Points":0,"PointsHard":0,"PointsInsane":0,"StarsLevelNormal":0,"StarsLevelHard":0,
//  "StarsLevelInsane":0,"Locked":false,"Current":false}.

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class LevelProgressData {
public:
    int LevelID = 0;
    int Points = 0;
    int PointsHard = 0;
    int PointsInsane = 0;
    int StarsLevelNormal = 0;
    int StarsLevelHard = 0;
    int StarsLevelInsane = 0;
    bool Locked = false;
    bool Current = false;

    LevelProgressData() = default;
    LevelProgressData(int levelID, int points, int pointsHard, int pointsInsane, int starsLevelNormal,
                      int starsLevelHard, int starsLevelInsane, bool locked, bool current)
        : LevelID(levelID),
          Points(points),
          PointsHard(pointsHard),
          PointsInsane(pointsInsane),
          StarsLevelNormal(starsLevelNormal),
          StarsLevelHard(starsLevelHard),
          StarsLevelInsane(starsLevelInsane),
          Locked(locked),
          Current(current) {}

    void SetPoints(int value) { Points = value; }
    void SetPointsHard(int value) { PointsHard = value; }
    void SetPointsInsane(int value) { PointsInsane = value; }
    void SetStarsLevelNormal(int value) { StarsLevelNormal = value; }
    void SetStarsLevelHard(int value) { StarsLevelHard = value; }
    void SetStarsLevelInsane(int value) { StarsLevelInsane = value; }
    void SetLocked(bool value) { Locked = value; }
    void SetCurrent(bool value) { Current = value; }
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::LevelProgressData>() {
    using R = Corvel::App::Services::Server::Gateway::LevelProgressData;
    return platform::json::Record("LevelProgressData",
                                  platform::json::ReadOnlyProperty("LevelID", &R::LevelID),
                                  platform::json::ReadOnlyProperty("Points", &R::Points),
                                  platform::json::ReadOnlyProperty("PointsHard", &R::PointsHard),
                                  platform::json::ReadOnlyProperty("PointsInsane", &R::PointsInsane),
                                  platform::json::ReadOnlyProperty("StarsLevelNormal", &R::StarsLevelNormal),
                                  platform::json::ReadOnlyProperty("StarsLevelHard", &R::StarsLevelHard),
                                  platform::json::ReadOnlyProperty("StarsLevelInsane", &R::StarsLevelInsane),
                                  platform::json::ReadOnlyProperty("Locked", &R::Locked),
                                  platform::json::ReadOnlyProperty("Current", &R::Current))
        .BuiltByConstructor();
}
