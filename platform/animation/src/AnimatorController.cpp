/*
 * Turns the JSON text of an animator controller into an object that is handed out as const, and
 * answers lookups on it by hash or name. FromJsonText parses the text, then a ControllerReader
 * walks the tree from parameters to layers, states and transitions, checking as it goes. Names
 * that refer to parameters or states become indices into the controller's vectors, so whatever is
 * referred to must be read first. Bad input throws, so a half-filled controller never reaches the
 * caller. The Find functions are linear scans that return an index, or -1 when nothing matches.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/animation/AnimatorControllerError.h"
#include "platform/animation/StringToHash.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::animation {

using Json = nlohmann::ordered_json;

// Reads a document into a controller; every failure names the place in the document.
class ControllerReader {
public:
    explicit ControllerReader(std::string file) : _file(std::move(file)) {}

    // Fills the controller through a non-const pointer and gives it back as const. The sequence
    // below is fixed by the code, not by the key order in the document: a file that lists "layers"
    // before "parameters" reads the same.
    std::shared_ptr<const AnimatorController> Read(const Json& doc) {
        auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
        c->_file = _file;
        // The empty path stands for the document root.
        Object(doc, "", {"name", "parameters", "layers"});
        if (doc.contains("name")) c->_name = String(doc["name"], "name");
        // Must come before the layers: speed parameters and transition conditions are resolved
        // against c->_parameters. ReadParameter sees only the parameters already pushed, which is
        // what its duplicate check needs.
        if (doc.contains("parameters")) {
            const Json& ps = Array(doc["parameters"], "parameters");
            for (std::size_t i = 0; i < ps.size(); ++i)
                c->_parameters.push_back(ReadParameter(ps[i], Index("parameters", i), *c));
        }
        if (!doc.contains("layers")) Fail("", "no \"layers\"");
        const Json& ls = Array(doc["layers"], "layers");
        if (ls.empty()) Fail("layers", "a controller needs at least one layer");
        for (std::size_t i = 0; i < ls.size(); ++i) {
            const std::string at = Index("layers", i);
            const Json& l = ls[i];
            Object(l, at, {"name", "weight", "defaultState", "states", "anyStateTransitions"});
            AnimatorControllerLayer layer;
            layer.name = RequiredString(l, "name", at);
            // The current layer is pushed at the end of the loop body, so this search covers only
            // earlier layers and cannot match itself.
            if (c->FindLayer(layer.name) >= 0)
                Fail(at + ".name", "the layer '" + layer.name + "' is given twice");
            if (l.contains("weight")) layer.defaultWeight = Number(l["weight"], at + ".weight", 0.0, 1.0);
            if (!l.contains("states")) Fail(at, "no \"states\"");
            const Json& ss = Array(l["states"], at + ".states");
            if (ss.empty()) Fail(at + ".states", "a layer needs at least one state");
            // States first (names and ids), so transitions may point at later states.
            for (std::size_t s = 0; s < ss.size(); ++s)
                layer.states.push_back(ReadStateHead(ss[s], Index(at + ".states", s), layer, *c));
            // The second pass fills each state in place. It adds nothing to layer.states, so the
            // reference passed for the state stays valid while the same layer is also read for
            // destinations.
            for (std::size_t s = 0; s < ss.size(); ++s)
                ReadStateBody(ss[s], Index(at + ".states", s), layer.states[s], layer, *c);
            // Without this key the layer keeps its initial defaultState. An empty name needs no
            // check of its own: state names are never empty, so it ends in the "no state" error.
            if (l.contains("defaultState")) {
                const std::string name = String(l["defaultState"], at + ".defaultState");
                layer.defaultState = StateByName(layer, name);
                if (layer.defaultState < 0)
                    Fail(at + ".defaultState", "no state '" + name + "' in this layer");
            }
            if (l.contains("anyStateTransitions")) {
                const Json& ts = Array(l["anyStateTransitions"], at + ".anyStateTransitions");
                for (std::size_t t = 0; t < ts.size(); ++t)
                    layer.anyStateTransitions.push_back(
                        ReadTransition(ts[t], Index(at + ".anyStateTransitions", t), layer, *c));
            }
            c->_layers.push_back(std::move(layer));
        }
        return c;
    }

private:
    // Throws and never returns, which is why callers carry on after it without an else or a
    // return. The place is a path such as "layers[0].states[2].name".
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw AnimatorControllerError(_file, where, problem);
    }
    static std::string Index(const std::string& base, std::size_t i) {
        return base + "[" + std::to_string(i) + "]";
    }
    // Avoids a leading dot at the root: an empty path and "name" give "name", while "layers[0]"
    // and "name" give "layers[0].name".
    static std::string Join(const std::string& at, const char* key) {
        return at.empty() ? std::string(key) : at + "." + key;
    }
    // Rejects unknown keys, so a misspelt optional key is an error and does not silently leave a
    // default in place. It does not check that keys are present; callers do that. A new key in the
    // format must also be added to the list its caller passes.
    void Object(const Json& j, const std::string& at, std::initializer_list<const char*> keys) const {
        if (!j.is_object()) Fail(at, std::string("expected an object, got ") + j.type_name());
        for (auto it = j.begin(); it != j.end(); ++it) {
            const bool known =
                std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
            if (!known) Fail(at, "unknown key '" + it.key() + "'");
        }
    }
    // Returns the same node it was given, not a copy, so the result is valid only as long as the
    // document.
    const Json& Array(const Json& j, const std::string& at) const {
        if (!j.is_array()) Fail(at, std::string("expected an array, got ") + j.type_name());
        return j;
    }
    std::string String(const Json& j, const std::string& at) const {
        if (!j.is_string()) Fail(at, std::string("expected a string, got ") + j.type_name());
        return j.get<std::string>();
    }
    // A missing key is reported at the object, a wrong type or empty text at the key itself. The
    // contains check has to come first, because operator[] on a const Json must not be used with
    // an absent key.
    std::string RequiredString(const Json& j, const char* key, const std::string& at) const {
        if (!j.contains(key)) Fail(at, std::string("no \"") + key + "\"");
        std::string s = String(j[key], Join(at, key));
        if (s.empty()) Fail(Join(at, key), "must not be empty");
        return s;
    }
    bool Bool(const Json& j, const std::string& at) const {
        if (!j.is_boolean()) Fail(at, std::string("expected true or false, got ") + j.type_name());
        return j.get<bool>();
    }
    // Both bounds are inclusive and are tested in double, before narrowing. 1e39 is a finite
    // double but above the float maximum, so it is refused. A tiny value such as 1e-60 passes and
    // becomes 0.0f, so a caller that needs a value above zero must test the result.
    float Number(const Json& j, const std::string& at, double lo = -std::numeric_limits<double>::max(),
                 double hi = std::numeric_limits<double>::max()) const {
        if (!j.is_number()) Fail(at, std::string("expected a number, got ") + j.type_name());
        const double v = j.get<double>();
        if (!std::isfinite(v) || v < lo || v > hi ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
            Fail(at, "the number " + j.dump() + " is out of range");
        return static_cast<float>(v);
    }
    // Accepts integer nodes only, so 2.0 fails although its value is whole.
    int Integer(const Json& j, const std::string& at) const {
        if (!j.is_number_integer()) Fail(at, std::string("expected a whole number, got ") + j.dump());
        // Unsigned values are tested as unsigned. Read as int64, 18446744073709551615 would turn
        // into -1 and pass the range test below.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                Fail(at, "the number " + j.dump() + " is out of range");
            return static_cast<int>(v);
        }
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            Fail(at, "the number " + j.dump() + " is out of range");
        return static_cast<int>(v);
    }
    // A state's explicit id: a 32-bit value, written signed or as its unsigned form.
    int Hash(const Json& j, const std::string& at) const {
        if (!j.is_number_integer()) Fail(at, std::string("expected a whole number, got ") + j.dump());
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > 0xFFFFFFFFull) Fail(at, "the number " + j.dump() + " is out of range");
            // Keeps the 32 bits and reinterprets the sign: 4294967295 gives -1, the same id as
            // writing -1. Negative numbers go through Integer, which sets the lower limit.
            return static_cast<int>(static_cast<std::uint32_t>(v));
        }
        return Integer(j, at);
    }

    AnimatorControllerParameter ReadParameter(const Json& j, const std::string& at,
                                              const AnimatorController& c) {
        Object(j, at, {"name", "type", "default"});
        AnimatorControllerParameter p;
        p.name = RequiredString(j, "name", at);
        p.nameHash = StringToHash(p.name);
        // The name is compared first, so a plain repeat gets the clearer message. Equal hashes
        // under different names are refused too, because FindParameter returns the first match and
        // the later parameter could not be reached by hash.
        for (const auto& other : c._parameters) {
            if (other.name == p.name) Fail(at + ".name", "the parameter '" + p.name + "' is given twice");
            if (other.nameHash == p.nameHash)
                Fail(at + ".name", "the parameter '" + p.name + "' has the same id as '" + other.name + "'");
        }
        const std::string type = RequiredString(j, "type", at);
        // The type decides how "default" is read: 0.5 is refused for an int, and a bool or trigger
        // takes only true or false. When the key is absent the field keeps its initial value.
        if (type == "float") {
            p.type = AnimatorControllerParameterType::Float;
            if (j.contains("default")) p.defaultFloat = Number(j["default"], at + ".default");
        } else if (type == "int") {
            p.type = AnimatorControllerParameterType::Int;
            if (j.contains("default")) p.defaultInt = Integer(j["default"], at + ".default");
        } else if (type == "bool" || type == "trigger") {
            p.type = type == "bool" ? AnimatorControllerParameterType::Bool
                                    : AnimatorControllerParameterType::Trigger;
            if (j.contains("default")) p.defaultBool = Bool(j["default"], at + ".default");
        } else {
            Fail(at + ".type", "unknown parameter type '" + type + "' (float, int, bool or trigger)");
        }
        return p;
    }

    // Works on the layer being built, which is not yet in the controller, so FindState cannot be
    // used here. Matching is by exact name, not by hash.
    static int StateByName(const AnimatorControllerLayer& layer, const std::string& name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // First pass over a state: settles its name and ids only. The key list also covers everything
    // ReadStateBody reads, so that method relies on this check and does not repeat it.
    AnimatorState ReadStateHead(const Json& j, const std::string& at, const AnimatorControllerLayer& layer,
                                const AnimatorController&) {
        Object(j, at,
               {"name", "hash", "length", "loop", "speed", "speedParameter", "events", "behaviours",
                "transitions"});
        AnimatorState s;
        s.name = RequiredString(j, "name", at);
        s.nameHash = StringToHash(s.name);
        // An explicit "hash" replaces only this id; nameHash still comes from the name, so the
        // state can be found by either.
        s.shortNameHash = j.contains("hash") ? Hash(j["hash"], at + ".hash") : s.nameHash;
        // State "Run" in layer "Base" gets the hash of "Base.Run".
        s.fullPathHash = StringToHash(layer.name + "." + s.name);
        if (s.shortNameHash == 0) Fail(at, "a state's id must not be 0");
        for (const auto& other : layer.states) {
            if (other.name == s.name)
                Fail(at + ".name", "the state '" + s.name + "' is given twice in this layer");
            // FindState accepts any of the three ids, so all nine pairings with each earlier state
            // must differ, or a lookup could be ambiguous. A state "Walk" whose "hash" equals the
            // hash of "Run" is refused beside a state "Run". Ids may coincide within one state,
            // and between layers, since lookups name the layer.
            const int ids[] = {other.shortNameHash, other.nameHash, other.fullPathHash};
            for (const int id : ids)
                if (id == s.shortNameHash || id == s.nameHash || id == s.fullPathHash)
                    Fail(at, "the state '" + s.name + "' has the same id as '" + other.name + "'");
        }
        return s;
    }

    // Second pass: s is an element of layer.states, and all states of the layer must already have
    // their names, because transitions are resolved here. Keys that are absent leave the fields at
    // their initial values.
    void ReadStateBody(const Json& j, const std::string& at, AnimatorState& s,
                       const AnimatorControllerLayer& layer, const AnimatorController& c) {
        if (j.contains("length")) {
            s.length = Number(j["length"], at + ".length", 0.0);
            // Tested on the float, after narrowing, so it catches both 0 and a positive number too
            // small for a float.
            if (!(s.length > 0.0f)) Fail(at + ".length", "a state's length must be above 0 seconds");
        }
        if (j.contains("loop")) s.loop = Bool(j["loop"], at + ".loop");
        if (j.contains("speed")) s.speed = Number(j["speed"], at + ".speed", 0.0);
        if (j.contains("speedParameter")) {
            const std::string name = String(j["speedParameter"], at + ".speedParameter");
            s.speedParameter = c.FindParameter(StringToHash(name));
            // A matching hash is not enough: an undeclared name could share its hash with a
            // declared parameter, so the name is compared as well. The test for -1 must stand
            // first, as it guards the indexing.
            if (s.speedParameter < 0 ||
                c._parameters[static_cast<std::size_t>(s.speedParameter)].name != name)
                Fail(at + ".speedParameter", "no parameter '" + name + "'");
            if (c._parameters[static_cast<std::size_t>(s.speedParameter)].type !=
                AnimatorControllerParameterType::Float)
                Fail(at + ".speedParameter", "the speed parameter '" + name + "' must be a float");
        }
        if (j.contains("events")) {
            const Json& es = Array(j["events"], at + ".events");
            for (std::size_t i = 0; i < es.size(); ++i) {
                const std::string e = Index(at + ".events", i);
                Object(es[i], e, {"time", "function", "int", "float", "string"});
                AnimationEvent ev;
                if (!es[i].contains("time")) Fail(e, "no \"time\"");
                // The range does not depend on the state's length: 2.5 is refused even when the
                // length is 10.
                ev.time = Number(es[i]["time"], e + ".time", 0.0, 1.0);
                ev.functionName = RequiredString(es[i], "function", e);
                // Counts the argument keys present. A later one overwrites an earlier one, but the
                // count then exceeds one and the event is refused. The key picks the type: 3 under
                // "float" is assigned as a float. With no such key the argument stays as
                // initialised.
                int arguments = 0;
                if (es[i].contains("int")) ++arguments, ev.argument = Integer(es[i]["int"], e + ".int");
                if (es[i].contains("float")) ++arguments, ev.argument = Number(es[i]["float"], e + ".float");
                if (es[i].contains("string"))
                    ++arguments, ev.argument = String(es[i]["string"], e + ".string");
                if (arguments > 1) Fail(e, "an event carries at most one argument");
                s.events.push_back(std::move(ev));
            }
            // Orders events by time, whatever their order in the document. The sort is stable, so
            // events at equal times keep their written order: A at 0.5, B at 0.2, C at 0.5 become
            // B, A, C.
            std::stable_sort(
                s.events.begin(), s.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (j.contains("behaviours")) {
            const Json& bs = Array(j["behaviours"], at + ".behaviours");
            for (std::size_t i = 0; i < bs.size(); ++i) {
                std::string name = String(bs[i], Index(at + ".behaviours", i));
                if (name.empty()) Fail(Index(at + ".behaviours", i), "must not be empty");
                s.behaviours.push_back(std::move(name));
            }
        }
        if (j.contains("transitions")) {
            const Json& ts = Array(j["transitions"], at + ".transitions");
            for (std::size_t i = 0; i < ts.size(); ++i)
                s.transitions.push_back(ReadTransition(ts[i], Index(at + ".transitions", i), layer, c));
        }
    }

    // Serves both a state's own transitions and a layer's any-state ones. The destination is an
    // index into this layer's states, so a transition cannot lead to another layer; one that names
    // its own state is accepted.
    AnimatorStateTransition ReadTransition(const Json& j, const std::string& at,
                                           const AnimatorControllerLayer& layer,
                                           const AnimatorController& c) {
        Object(j, at, {"to", "conditions", "hasExitTime", "exitTime", "duration"});
        AnimatorStateTransition t;
        const std::string to = RequiredString(j, "to", at);
        t.destination = StateByName(layer, to);
        if (t.destination < 0) Fail(at + ".to", "no state '" + to + "' in this layer");
        if (j.contains("hasExitTime")) t.hasExitTime = Bool(j["hasExitTime"], at + ".hasExitTime");
        // Has no upper limit of 1, so 1.5 is accepted. Giving "exitTime" does not turn hasExitTime
        // on; that takes its own key.
        if (j.contains("exitTime")) t.exitTime = Number(j["exitTime"], at + ".exitTime", 0.0);
        if (j.contains("duration")) t.duration = Number(j["duration"], at + ".duration", 0.0);
        if (j.contains("conditions")) {
            const Json& cs = Array(j["conditions"], at + ".conditions");
            for (std::size_t i = 0; i < cs.size(); ++i)
                t.conditions.push_back(ReadCondition(cs[i], Index(at + ".conditions", i), c));
        }
        // Needs both fields settled, so it comes last. An empty "conditions" array counts as no
        // condition.
        if (!t.hasExitTime && t.conditions.empty())
            Fail(at, "a transition needs an exit time or at least one condition");
        return t;
    }

    AnimatorCondition ReadCondition(const Json& j, const std::string& at, const AnimatorController& c) {
        Object(j, at, {"parameter", "mode", "threshold"});
        AnimatorCondition cond;
        const std::string name = RequiredString(j, "parameter", at);
        cond.parameter = -1;
        // Searches by name. Parameter names are unique by now, so at most one index is stored, and
        // -1 remains when there is none.
        for (std::size_t i = 0; i < c._parameters.size(); ++i)
            if (c._parameters[i].name == name) cond.parameter = static_cast<int>(i);
        if (cond.parameter < 0) Fail(at + ".parameter", "no parameter '" + name + "'");
        const auto type = c._parameters[static_cast<std::size_t>(cond.parameter)].type;
        // Built once, on the first call, and shared by later ones. Keys are case-sensitive: "If"
        // is an unknown mode.
        static const std::unordered_map<std::string, AnimatorConditionMode> modes = {
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        const std::string mode = RequiredString(j, "mode", at);
        const auto m = modes.find(mode);
        if (m == modes.end()) Fail(at + ".mode", "unknown mode '" + mode + "'");
        cond.mode = m->second;
        using T = AnimatorControllerParameterType;
        // If and IfNot suit bools and triggers, Greater and Less suit floats and ints, and
        // equality is for ints alone, so "equals" on a float parameter is refused. A new mode
        // needs a case here as well as an entry in the map.
        const bool fits = [&] {
            switch (cond.mode) {
                case AnimatorConditionMode::If:
                case AnimatorConditionMode::IfNot:
                    return type == T::Bool || type == T::Trigger;
                case AnimatorConditionMode::Greater:
                case AnimatorConditionMode::Less:
                    return type == T::Float || type == T::Int;
                case AnimatorConditionMode::Equals:
                case AnimatorConditionMode::NotEqual:
                    return type == T::Int;
            }
            return false;
        }();
        if (!fits)
            Fail(at + ".mode", "the mode '" + mode + "' does not apply to the parameter '" + name + "'");
        if (j.contains("threshold")) {
            cond.threshold = Number(j["threshold"], at + ".threshold");
            // Drops the fraction towards zero for int parameters: 2.7 becomes 2 and -2.7 becomes
            // -2.
            if (type == T::Int) cond.threshold = std::trunc(cond.threshold);
        }
        return cond;
    }

    // Names the source in each error and is copied into the controller.
    std::string _file;
};

std::shared_ptr<const AnimatorController> AnimatorController::FromJsonText(std::string_view text,
                                                                           std::string file) {
    Json doc;
    try {
        doc = json::ParseOrderedTree(text);
    } catch (const json::JsonError& e) {
        // Converts the parser's error, so callers see bad syntax and bad content as the same
        // exception type. The place is empty because no tree exists to point into.
        throw AnimatorControllerError(file, "", std::string("not valid JSON: ") + e.what());
    }
    return ControllerReader(std::move(file)).Read(doc);
}

// Returns the first match; ReadParameter keeps hashes unique, so there is no second. Check for -1
// before using the result as an index.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    // The sign is tested before the cast, which would turn -1 into a huge value. A failed
    // FindLayer result can therefore be passed straight in and gives -1 again.
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return -1;
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

}  // namespace platform::animation
