#pragma once

// The progress rule shared by daily missions and achievements. With T the record's target count of
// one repetition and L its repetition limit: the added count joins the current one, every full T
// becomes one repetition (the rest carries over), and the goal counts as completed only once the
// repetitions would pass L, after which it stays at (L, T, completed). A target below 1 is a
// configuration error: the goal goes straight to the completed state instead of dividing by it.
// The record receives the counters; its status flag is not written here.

namespace Corvel::Domain::Services::DailyMissions {

template <class Record, class Progress>
Progress& CalculateMissionProgress(Record& record, Progress& progress, int add) {
    const int target = record._completed;
    const int limit = record._repetitions;
    int repetitions = progress._currentRepetitions;
    int count = progress._currentCompleted + add;
    record._currentRepetitions = repetitions;
    record._currentCompleted = count;
    if (target >= 1) {
        while (count >= target) {
            count -= target;
            ++repetitions;
        }
        record._currentRepetitions = repetitions;
        record._currentCompleted = count;
    }
    if (target < 1 || repetitions > limit) {
        record._currentRepetitions = limit;
        record._currentCompleted = target;
        progress.updateValues(limit, target, true);
    } else {
        progress.updateValues(repetitions, count, false);
    }
    return progress;
}

}  // namespace Corvel::Domain::Services::DailyMissions
