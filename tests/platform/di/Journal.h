#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"

namespace platform::di::testing {

// What the container did to the test classes, in order. Bound as a borrowed instance, declared
// before the container so that it outlives the objects writing to it from their destructors.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Logs every step of its life: "new X", "init X", "dispose X", "late X", "delete X".
class Tracked : public platform::di::IInitializable,
                public platform::di::IDisposable,
                public platform::di::ILateDisposable {
public:
    Tracked(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
        _journal.Add("new " + _name);
    }
    ~Tracked() override { _journal.Add("delete " + _name); }
    void Initialize() override { _journal.Add("init " + _name); }
    void Dispose() override { _journal.Add("dispose " + _name); }
    void LateDispose() override { _journal.Add("late " + _name); }

private:
    Journal& _journal;
    std::string _name;
};

}  // namespace platform::di::testing
