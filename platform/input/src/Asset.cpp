/*
 * Builds an action asset from JSON text and answers lookups on the result. FromJson walks maps,
 * then each map's actions and bindings, then the control schemes, using the small parsers above it
 * for lists, numbers and members; a failed check throws InputAssetError with a text that says
 * where in the asset it arose. The parsed state sits in an AssetData that the asset holds by
 * shared_ptr, and maps and actions point back to it with raw pointers. Changing the binding mask
 * or the device list takes the enabled actions through a disable and an enable, so they start
 * again under the new setting.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "ActionImpl.h"
#include "Core.h"
#include "platform/input/InputErrors.h"
#include "platform/input/InputSystem.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::input {

namespace detail {

namespace {

using Json = nlohmann::json;

// "Hold(duration=0.5)" becomes name "Hold" and the single pair "duration", "0.5". Pairs keep the
// order of the text and repeats are kept too, so a reader that assigns in a loop lets the last one
// win.
struct NamedItem {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
};

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    // std::isspace is undefined for negative values, hence the cast to unsigned char. For blank
    // text b reaches e here, the second loop does not run, and the result is empty.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

// Being noreturn, it lets callers use a value right after the check that guards it, with no return
// of their own.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw InputAssetError(where + ": " + problem);
}

// "Name(key=value,key=value),Other" (items split by ',' or ';' outside parentheses).
std::vector<NamedItem> ParseList(std::string_view text, const std::string& where) {
    // "Press,Hold(duration=1)" gives two entries, the second with one parameter. Empty or blank
    // text gives an empty list, while a blank entry among others, as in "Press,,Hold", fails.
    std::vector<NamedItem> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        int depth = 0;
        // Finds the end of one entry. A comma inside parentheses separates parameters, so
        // separators count only at depth 0; depth can only be 0 or 1, as anything else fails at
        // once.
        for (; end < text.size(); ++end) {
            const char ch = text[end];
            if (ch == '(') {
                if (++depth > 1) Fail(where, "nested parentheses in '" + std::string(text) + "'");
            } else if (ch == ')') {
                if (--depth < 0) Fail(where, "unbalanced parentheses in '" + std::string(text) + "'");
            } else if ((ch == ',' || ch == ';') && depth == 0) {
                break;
            }
        }
        if (depth != 0) Fail(where, "unbalanced parentheses in '" + std::string(text) + "'");
        const std::string item = Trim(text.substr(i, end - i));
        // Steps over the separator. When the entry ran to the end of the text, i becomes size + 1,
        // which ends the outer loop.
        i = end + 1;
        if (item.empty()) {
            // Blank text as a whole is let through as "no entries"; a blank entry after a real
            // one, or before a separator, is an error.
            if (end >= text.size() && out.empty()) break;
            Fail(where, "an empty entry in '" + std::string(text) + "'");
        }
        NamedItem named;
        const std::size_t open = item.find('(');
        named.name = Trim(item.substr(0, open));
        if (named.name.empty()) Fail(where, "an entry without a name in '" + std::string(text) + "'");
        if (open != std::string::npos) {
            // Rejects text such as "Hold(duration=1)x". It also guarantees that the last character
            // is the closing parenthesis, which the length on the next line relies on.
            if (item.back() != ')') Fail(where, "text after the parameters of '" + named.name + "'");
            // Drops both parentheses: for "Hold(duration=1)" the size is 16 and open is 4, so 10
            // characters from index 5 remain, "duration=1".
            const std::string inner = item.substr(open + 1, item.size() - open - 2);
            std::size_t p = 0;
            // The test is <= so that a trailing comma is seen: for "a=1," p becomes 4, equal to
            // the size, and the empty rest is reported below. With empty parentheses the body runs
            // once and breaks.
            while (p <= inner.size()) {
                std::size_t comma = inner.find(',', p);
                if (comma == std::string::npos) comma = inner.size();
                const std::string param = Trim(std::string_view(inner).substr(p, comma - p));
                p = comma + 1;
                if (param.empty()) {
                    if (inner.find_first_not_of(" \t") == std::string::npos) break;
                    Fail(where, "an empty parameter of '" + named.name + "'");
                }
                // Splits at the first '='. An empty key passes here and is refused by the callers,
                // which know no parameter of that name.
                const std::size_t eq = param.find('=');
                if (eq == std::string::npos)
                    Fail(where, "parameter '" + param + "' of '" + named.name + "' has no value");
                named.params.emplace_back(Trim(param.substr(0, eq)), Trim(param.substr(eq + 1)));
            }
        }
        out.push_back(std::move(named));
    }
    return out;
}

// The whole string must be used up, so "1.5x" fails. Empty text needs its own test because strtod
// then leaves end at begin, which would look like a full match.
float Number(const std::string& value, const std::string& what, const std::string& where) {
    const char* begin = value.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (value.empty() || end != begin + value.size() || !std::isfinite(v) || v < 0.0 || v > 1e9)
        Fail(where, what + " must be a number of 0 or more, not '" + value + "'");
    return static_cast<float>(v);
}

// Goes through float, which holds whole numbers exactly over the small ranges used here (up to
// 1000). The range test comes before the cast, so the cast cannot overflow; "2.5" fails because it
// differs from its floor.
int Whole(const std::string& value, const std::string& what, const std::string& where, int min, int max) {
    const float v = Number(value, what, where);
    if (v != std::floor(v) || v < static_cast<float>(min) || v > static_cast<float>(max))
        Fail(where, what + " must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", not '" + value + "'");
    return static_cast<int>(v);
}

// Names and keys match in any letter case, and the stored name is the fixed spelling.
// "hold(Duration=0.4)" gives kind Hold, name "Hold" and duration 0.4, while parameters not written
// keep the struct's initial values, such as tapCount 2.
std::vector<InteractionParams> ParseInteractions(const std::string& text, const std::string& where) {
    std::vector<InteractionParams> out;
    for (const NamedItem& item : ParseList(text, where)) {
        InteractionParams params;
        const std::string kind = Lower(item.name);
        if (kind == "press") {
            params.kind = InteractionKind::Press;
            params.name = "Press";
        } else if (kind == "hold") {
            params.kind = InteractionKind::Hold;
            params.name = "Hold";
        } else if (kind == "multitap") {
            params.kind = InteractionKind::MultiTap;
            params.name = "MultiTap";
        } else {
            Fail(where, "unknown interaction '" + item.name + "'");
        }
        // Each key is tied to the kinds that take it, so a duration on a Press falls through to
        // the failure at the end. A press point is accepted by all three kinds.
        for (const auto& [key, value] : item.params) {
            const std::string k = Lower(key);
            const std::string what = "parameter " + key + " of " + params.name;
            if (k == "presspoint") {
                params.pressPoint = Number(value, what, where);
            } else if (k == "behavior" && params.kind == InteractionKind::Press) {
                params.behavior = Whole(value, what, where, 0, 2);
            } else if (k == "duration" && params.kind == InteractionKind::Hold) {
                params.duration = Number(value, what, where);
            } else if (k == "taptime" && params.kind == InteractionKind::MultiTap) {
                params.tapTime = Number(value, what, where);
            } else if (k == "tapdelay" && params.kind == InteractionKind::MultiTap) {
                params.tapDelay = Number(value, what, where);
            } else if (k == "tapcount" && params.kind == InteractionKind::MultiTap) {
                params.tapCount = Whole(value, what, where, 1, 1000);
            } else {
                Fail(where, params.name + " has no parameter '" + key + "'");
            }
        }
        out.push_back(params);
    }
    return out;
}

// The settings are used for checking only. The returned values are those written in the text, with
// 0 still standing for the default.
std::vector<ProcessorParams> ParseProcessors(const std::string& text, const std::string& where,
                                             const InputSettings& settings) {
    std::vector<ProcessorParams> out;
    for (const NamedItem& item : ParseList(text, where)) {
        ProcessorParams params;
        const std::string kind = Lower(item.name);
        if (kind == "axisdeadzone") {
            params.kind = ProcessorKind::AxisDeadzone;
        } else if (kind == "stickdeadzone") {
            params.kind = ProcessorKind::StickDeadzone;
        } else {
            Fail(where, "unknown processor '" + item.name + "'");
        }
        for (const auto& [key, value] : item.params) {
            const std::string k = Lower(key);
            if (k == "min") {
                params.min = Number(value, "parameter min of " + item.name, where);
            } else if (k == "max") {
                params.max = Number(value, "parameter max of " + item.name, where);
            } else {
                Fail(where, item.name + " has no parameter '" + key + "'");
            }
        }
        // Compares the limits that would take effect, not just the written ones. If the default
        // max were 0.9, "StickDeadzone(min=0.95)" would fail although it gives no max.
        const float min = params.min > 0 ? params.min : settings.defaultDeadzoneMin;
        const float max = params.max > 0 ? params.max : settings.defaultDeadzoneMax;
        // Written as a negation so that equal limits fail, and so would a NaN coming from the
        // settings.
        if (!(max > min)) Fail(where, item.name + " needs max above min");
        out.push_back(params);
    }
    return out;
}

// Treats a JSON null like an absent key. The pointer refers into the parsed tree and must not
// outlive it.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// An absent member reads as an empty string unless it is required. Required means present, not
// filled: "" still passes, which is why callers test names for emptiness themselves.
std::string Text(const Json& object, const char* key, const std::string& where, bool required = false) {
    const Json* v = Member(object, key);
    if (v == nullptr) {
        if (required) Fail(where, std::string("needs \"") + key + "\"");
        return {};
    }
    if (!v->is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    return v->get<std::string>();
}

// Absent means false. Numbers and strings are not converted, so 1 or "true" is an error.
bool Flag(const Json& object, const char* key, const std::string& where) {
    const Json* v = Member(object, key);
    if (v == nullptr) return false;
    if (!v->is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
    return v->get<bool>();
}

// Returns a reference, so the empty result has to be a static that outlives the call. A caller can
// loop over an optional list without testing whether it was there.
const Json& Array(const Json& object, const char* key, const std::string& where, bool required) {
    static const Json empty = Json::array();
    const Json* v = Member(object, key);
    if (v == nullptr) {
        if (required) Fail(where, std::string("needs \"") + key + "\"");
        return empty;
    }
    if (!v->is_array()) Fail(where, std::string("\"") + key + "\" must be an array");
    return *v;
}

// An empty path passes, so a binding may be left without a control. For "<Keyboard>/space" close
// is 9 and the device is the 8 characters from index 1; "<>" has close at 1 and fails.
void CheckPath(const Core& core, const std::string& path, const std::string& where) {
    if (path.empty()) return;
    const std::size_t close = path.find('>');
    if (path.front() != '<' || close == std::string::npos || close == 1)
        Fail(where, "path '" + path + "' does not start with a device in angle brackets");
    const std::string device = Lower(path.substr(1, close - 1));
    const bool known =
        device == "touchscreen" || device == "mouse" || device == "keyboard" || device == "gamepad";
    // A device outside the four names above is accepted without looking up its control, so a path
    // to one can load although nothing here confirms it.
    if (!known) return;
    // Paths with a usage or wildcard mark after the device do not spell out one control, so they
    // skip the exact lookup below.
    if (path.find_first_of("{*", close) != std::string::npos) return;
    if (core.Find(path) < 0) Fail(where, "path '" + path + "' names no control of that device");
}

// The numbers are those of BindingDef::Part::direction. The caller turns -1 into an error before
// it stores anything.
int Direction(const std::string& name) {
    const std::string n = Lower(name);
    if (n == "up") return 0;
    if (n == "down") return 1;
    if (n == "left") return 2;
    if (n == "right") return 3;
    return -1;
}

}  // namespace

// Runs when the last shared_ptr goes, which can be later than the asset's own destructor. The loop
// is in the body because the maps, and the actions in them, are destroyed only after it.
AssetData::~AssetData() {
    for (auto& map : maps)
        for (auto& action : map->_actions)
            action->_impl->Disable(true);
}

// Maps are only appended, so the index stays equal to the position in both maps and mapViews.
// Holding them by unique_ptr keeps their addresses fixed as the vectors grow, and the views and
// references depend on that.
InputActionMap& AssetData::NewMap(AssetData& data) {
    data.maps.push_back(std::unique_ptr<InputActionMap>(new InputActionMap()));
    InputActionMap& map = *data.maps.back();
    map._asset = &data;
    map._index = static_cast<int>(data.maps.size()) - 1;
    data.mapViews.push_back(&map);
    return map;
}

// Takes over the implementation. _actionViews gets its entry in the same step, so both vectors
// stay in the same order.
InputAction& AssetData::NewAction(InputActionMap& map, std::unique_ptr<ActionImpl> impl) {
    map._actions.push_back(std::unique_ptr<InputAction>(new InputAction(map, std::move(impl))));
    map._actionViews.push_back(map._actions.back().get());
    return *map._actions.back();
}

// An empty field in the mask matches anything and the filled ones must all agree, so an empty mask
// matches every binding. Ids compare exactly, the other fields in any letter case.
bool MaskMatches(const InputBinding& mask, const InputBinding& b) {
    if (!mask.path.empty() && Lower(mask.path) != Lower(b.path)) return false;
    if (!mask.name.empty() && Lower(mask.name) != Lower(b.name)) return false;
    if (!mask.id.empty() && mask.id != b.id) return false;
    if (!mask.action.empty() && Lower(mask.action) != Lower(b.action)) return false;
    if (mask.groups.empty()) return true;
    // Splits "Touch; Keyboard" into "touch" and "keyboard". Blank entries are dropped, so they can
    // never count as a group in common.
    auto split = [](const std::string& s) {
        std::set<std::string> out;
        std::size_t p = 0;
        while (p <= s.size()) {
            std::size_t q = s.find(';', p);
            if (q == std::string::npos) q = s.size();
            const std::string g = Lower(Trim(std::string_view(s).substr(p, q - p)));
            if (!g.empty()) out.insert(g);
            p = q + 1;
        }
        return out;
    };
    const auto want = split(mask.groups);
    // One shared group is enough: a mask of "Gamepad;Touch" matches a binding in "touch;Keyboard".
    // A binding with no groups matches no mask that names some.
    for (const std::string& g : split(b.groups))
        if (want.count(g) != 0) return true;
    return false;
}

}  // namespace detail

// ---- InputActionAsset

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, InputSystem& system) {
    using detail::Fail;
    const detail::Core& core = *system.CoreState();
    nlohmann::json root;
    try {
        root = json::ParseTree(text);
    } catch (const json::JsonError& e) {
        // Rethrown as InputAssetError, so a caller handles bad JSON and bad content as one kind of
        // error.
        throw InputAssetError(std::string("action asset: the text is not valid JSON: ") + e.what());
    }
    if (!root.is_object()) Fail("action asset", "the text must hold a JSON object");

    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    auto data = std::make_shared<detail::AssetData>();
    // A raw pointer back, which the asset's destructor clears because the data may live on. The
    // links to the core and to the data itself are weak, so neither is kept alive by them.
    data->owner = asset.get();
    data->core = system.CoreState();
    data->self = data;
    data->name = detail::Text(root, "name", "action asset");
    const std::string assetWhere = "action asset '" + data->name + "'";

    std::set<std::string> ids;
    int generated = 0;
    // One set covers maps, actions and bindings, so an id must be unique across the whole asset.
    // Missing ids are numbered in reading order: a first map without one gets "generated-1", its
    // first action without one "generated-2". A written id equal to one already generated fails as
    // a duplicate.
    auto takeId = [&](std::string id, const std::string& where) {
        if (id.empty()) id = "generated-" + std::to_string(++generated);
        if (!ids.insert(id).second) Fail(where, "id '" + id + "' is used twice in the asset");
        return id;
    };

    std::set<std::string> mapNames;
    for (const auto& jm : detail::Array(root, "maps", assetWhere, true)) {
        // Until the name is known, errors give the position; after that they give the name.
        const std::string mapWhere0 = assetWhere + ", map " + std::to_string(data->maps.size());
        if (!jm.is_object()) Fail(mapWhere0, "must be an object");
        const std::string mapName = detail::Text(jm, "name", mapWhere0, true);
        const std::string mapWhere = assetWhere + ", map '" + mapName + "'";
        if (mapName.empty()) Fail(mapWhere0, "needs a name");
        // Compared in lower case because FindActionMap looks names up that way, so "Player" and
        // "player" could not be told apart.
        if (!mapNames.insert(detail::Lower(mapName)).second) Fail(mapWhere, "a second map of that name");
        InputActionMap& map = detail::AssetData::NewMap(*data);
        map._name = mapName;
        map._id = takeId(detail::Text(jm, "id", mapWhere), mapWhere);

        // This map's actions in order, so that the position equals actionIndex. The raw pointers
        // serve for the duplicate test and for matching bindings to actions.
        std::vector<detail::ActionImpl*> impls;
        for (const auto& ja : detail::Array(jm, "actions", mapWhere, false)) {
            const std::string where0 = mapWhere + ", action " + std::to_string(impls.size());
            if (!ja.is_object()) Fail(where0, "must be an object");
            auto impl = std::make_unique<detail::ActionImpl>();
            impl->name = detail::Text(ja, "name", where0, true);
            if (impl->name.empty()) Fail(where0, "needs a name");
            const std::string where = mapWhere + ", action '" + impl->name + "'";
            for (auto* other : impls)
                if (detail::Lower(other->name) == detail::Lower(impl->name))
                    Fail(where, "a second action of that name");
            const std::string type = detail::Lower(detail::Text(ja, "type", where, true));
            if (type == "button")
                impl->type = InputActionType::Button;
            else if (type == "value")
                impl->type = InputActionType::Value;
            else if (type == "passthrough")
                impl->type = InputActionType::PassThrough;
            else
                Fail(where, "unknown action type '" + detail::Text(ja, "type", where) + "'");
            impl->id = takeId(detail::Text(ja, "id", where), where);
            impl->expectedControlType = detail::Text(ja, "expectedControlType", where);
            impl->interactionsText = detail::Text(ja, "interactions", where);
            impl->processorsText = detail::Text(ja, "processors", where);
            impl->initialStateCheck = detail::Flag(ja, "initialStateCheck", where);
            // The results are dropped: these two calls only make a bad text fail under the
            // action's name, even when no binding uses the action. The lists that are kept are
            // built for each binding below.
            detail::ParseInteractions(impl->interactionsText, where);
            detail::ParseProcessors(impl->processorsText, where, core.settings);
            impl->asset = data.get();
            impl->mapIndex = map._index;
            impl->actionIndex = static_cast<int>(impls.size());
            // Must come before the move on the next line, which leaves impl null. The object
            // itself stays where it is, so the stored pointer remains good.
            impls.push_back(impl.get());
            detail::AssetData::NewAction(map, std::move(impl));
        }
        // Names match in any letter case, ids exactly, and the first action that fits either way
        // wins. An empty string finds nothing, since every action has a name and an id by now.
        auto findAction = [&](const std::string& nameOrId) -> detail::ActionImpl* {
            for (auto* a : impls)
                if (detail::Lower(a->name) == detail::Lower(nameOrId) || a->id == nameOrId) return a;
            return nullptr;
        };

        // The composite that following parts attach to. With bindings 0 composite for Move, 1
        // "up", 2 "down" and 3 for Jump, Move gets one def with mapIndex 0 and parts 1 and 2, and
        // Jump gets a def with mapIndex 3. The def is kept as an index, which stays valid when the
        // vector reallocates.
        detail::ActionImpl* compositeOwner = nullptr;
        int compositeDef = -1;
        for (const auto& jb : detail::Array(jm, "bindings", mapWhere, false)) {
            // Heads and parts alike add one entry to the map's bindings per round, so this is also
            // the position in the JSON array.
            const int index = static_cast<int>(map._bindings.size());
            const std::string where = mapWhere + ", binding " + std::to_string(index);
            if (!jb.is_object()) Fail(where, "must be an object");
            InputBinding b;
            b.name = detail::Text(jb, "name", where);
            b.id = takeId(detail::Text(jb, "id", where), where);
            b.path = detail::Text(jb, "path", where);
            b.interactions = detail::Text(jb, "interactions", where);
            b.processors = detail::Text(jb, "processors", where);
            b.groups = detail::Text(jb, "groups", where);
            b.action = detail::Text(jb, "action", where);
            b.isComposite = detail::Flag(jb, "isComposite", where);
            b.isPartOfComposite = detail::Flag(jb, "isPartOfComposite", where);
            if (b.isComposite && b.isPartOfComposite) Fail(where, "cannot be a composite and a part of one");

            if (b.isPartOfComposite) {
                // Parts rely on order alone: the part goes to the latest composite, and its own
                // action text is stored but not used to choose the owner.
                if (compositeOwner == nullptr) Fail(where, "a composite part with no composite before it");
                const int dir = detail::Direction(b.name);
                if (dir < 0) Fail(where, "a 2D vector composite has no part '" + b.name + "'");
                detail::CheckPath(core, b.path, where);
                if (!b.interactions.empty() || !b.processors.empty())
                    Fail(where, "a composite part takes no interactions or processors of its own");
                auto& def = compositeOwner->defs[static_cast<std::size_t>(compositeDef)];
                def.parts.push_back(detail::BindingDef::Part{dir, index, b.path, b.groups});
                // Parts are listed too, so bindingIndices can be longer than defs.
                compositeOwner->bindingIndices.push_back(index);
                map._bindings.push_back(std::move(b));
                continue;
            }
            // Any binding that is not a part ends the previous composite, so a part after a plain
            // binding is an error.
            compositeOwner = nullptr;
            detail::ActionImpl* owner = findAction(b.action);
            if (owner == nullptr)
                Fail(where, b.action.empty()
                                ? std::string("names no action")
                                : "names action '" + b.action + "', which the map does not have");
            detail::BindingDef def;
            def.mapIndex = index;
            // The binding's own entries go first and the action's after them: "Hold" on the
            // binding and "Press" on the action give Hold, Press. Processors are merged the same
            // way below.
            def.interactions = detail::ParseInteractions(b.interactions, where);
            for (auto& params : detail::ParseInteractions(owner->interactionsText, where))
                def.interactions.push_back(params);
            def.processors = detail::ParseProcessors(b.processors, where, core.settings);
            for (auto& params : detail::ParseProcessors(owner->processorsText, where, core.settings))
                def.processors.push_back(params);
            if (b.isComposite) {
                // A composite's path names its kind instead of a control: "2DVector(mode=2)" gives
                // mode 2. Both accepted kinds produce the same sort of def, and mode stays 0 when
                // not written.
                const auto items = detail::ParseList(b.path, where);
                if (items.size() != 1) Fail(where, "a composite needs one kind, not '" + b.path + "'");
                const std::string kind = detail::Lower(items[0].name);
                if (kind != "2dvector" && kind != "dpad")
                    Fail(where, "unknown composite '" + items[0].name + "'");
                def.composite = true;
                for (const auto& [key, value] : items[0].params) {
                    if (detail::Lower(key) != "mode")
                        Fail(where, items[0].name + " has no parameter '" + key + "'");
                    def.mode = detail::Whole(value, "parameter mode of " + items[0].name, where, 0, 2);
                }
                compositeOwner = owner;
                // Taken before the def is added below, so the size is the index the def is about
                // to get.
                compositeDef = static_cast<int>(owner->defs.size());
            } else {
                detail::CheckPath(core, b.path, where);
                def.path = b.path;
            }
            owner->defs.push_back(std::move(def));
            owner->bindingIndices.push_back(index);
            map._bindings.push_back(std::move(b));
        }
    }

    for (const auto& js : detail::Array(root, "controlSchemes", assetWhere, false)) {
        const std::string where0 = assetWhere + ", control scheme " + std::to_string(data->schemes.size());
        if (!js.is_object()) Fail(where0, "must be an object");
        InputControlScheme scheme;
        scheme.name = detail::Text(js, "name", where0, true);
        const std::string where = assetWhere + ", control scheme '" + scheme.name + "'";
        if (scheme.name.empty()) Fail(where0, "needs a name");
        for (const auto& other : data->schemes)
            if (detail::Lower(other.name) == detail::Lower(scheme.name))
                Fail(where, "a second scheme of that name");
        scheme.bindingGroup = detail::Text(js, "bindingGroup", where);
        // A scheme without a group of its own uses its name, so bindingGroup is never empty after
        // loading.
        if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
        for (const auto& jd : detail::Array(js, "devices", where, false)) {
            if (!jd.is_object()) Fail(where, "each device must be an object");
            InputControlScheme::DeviceRequirement d;
            // Checked only for being a string that is present; unlike a binding's path it is not
            // looked up among the controls.
            d.devicePath = detail::Text(jd, "devicePath", where, true);
            d.isOptional = detail::Flag(jd, "isOptional", where);
            d.isOR = detail::Flag(jd, "isOR", where);
            scheme.devices.push_back(std::move(d));
        }
        data->schemes.push_back(std::move(scheme));
    }

    // Counted up only once the whole asset has passed, so a failed load uses no number.
    data->seq = system.CoreState()->nextAssetSeq++;
    // Handed over last. If anything above throws, the asset is destroyed with no data, and the
    // data cleans up on its own.
    asset->_data = std::move(data);
    return asset;
}

InputActionAsset::~InputActionAsset() {
    // There is no data when loading failed part way.
    if (!_data) return;
    // Cleared before the actions are disabled, so the data no longer points at an asset being
    // destroyed, even if another shared_ptr keeps it alive.
    _data->owner = nullptr;
    for (auto& map : _data->maps)
        for (auto& action : map->_actions)
            detail::AssetData::Impl(*action).Disable(true);
}

const std::string& InputActionAsset::Name() const {
    return _data->name;
}
// Pointers in loading order; the maps themselves belong to the asset's data.
const std::vector<InputActionMap*>& InputActionAsset::ActionMaps() const {
    return _data->mapViews;
}
const std::vector<InputControlScheme>& InputActionAsset::ControlSchemes() const {
    return _data->schemes;
}

// Any letter case matches, and loading refused equal names, so at most one scheme fits. Returns -1
// when none does.
int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    const std::string lower = detail::Lower(name);
    for (std::size_t i = 0; i < _data->schemes.size(); ++i)
        if (detail::Lower(_data->schemes[i].name) == lower) return static_cast<int>(i);
    return -1;
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> out;
    // Begin and end must come from one container, so this relies on Bindings() returning a
    // reference. The joined positions are not what FindBinding returns, which counts within a
    // single map.
    for (InputActionMap* map : _data->mapViews)
        out.insert(out.end(), map->Bindings().begin(), map->Bindings().end());
    return out;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> out;
    for (InputActionMap* map : _data->mapViews)
        out.insert(out.end(), map->Actions().begin(), map->Actions().end());
    return out;
}

// A name matches in any letter case, an id only exactly. The first map that fits wins; without one
// the result is null or an exception, as the caller asked.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    const std::string lower = detail::Lower(nameOrId);
    for (InputActionMap* map : _data->mapViews)
        if (detail::Lower(map->Name()) == lower || map->Id() == nameOrId) return map;
    if (throwIfNotFound)
        throw InputNotFoundError("asset '" + _data->name + "' has no action map '" + std::string(nameOrId) +
                                 "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // "Player/Jump" is cut at the first slash and searched in that map only. A plain "Jump" is
    // tried in each map in order, so if two maps have one, the earlier map's action is returned.
    const std::size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* a = map->FindAction(nameOrId.substr(slash + 1))) return a;
    } else {
        for (InputActionMap* map : _data->mapViews)
            if (InputAction* a = map->FindAction(nameOrId)) return a;
    }
    if (throwIfNotFound)
        throw InputNotFoundError("asset '" + _data->name + "' has no action '" + std::string(nameOrId) + "'");
    return nullptr;
}

// The index counts within the map that holds the binding, so on its own it does not tell which map
// that is. The action output is optional and is set to null when nothing matches.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
    for (InputActionMap* map : _data->mapViews) {
        const auto& bindings = map->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (!detail::MaskMatches(mask, bindings[i])) continue;
            if (action != nullptr) *action = map->FindAction(bindings[i].action);
            return static_cast<int>(i);
        }
    }
    if (action != nullptr) *action = nullptr;
    return -1;
}

// Compares addresses, so an action of the same name in another asset does not count.
bool InputActionAsset::Contains(const InputAction& action) const {
    for (InputActionMap* map : _data->mapViews)
        for (InputAction* a : map->Actions())
            if (a == &action) return true;
    return false;
}

const std::optional<InputBinding>& InputActionAsset::BindingMask() const {
    return _data->mask;
}
const std::optional<std::vector<DeviceKind>>& InputActionAsset::Devices() const {
    return _data->devices;
}

namespace {
// The enabled actions are listed first, since disabling them would lose which ones they were. All
// are disabled before any is enabled again, so old and new settings do not mix, and actions that
// were off stay off.
void Rebind(detail::AssetData& data) {
    std::vector<InputAction*> enabled;
    for (InputActionMap* map : data.mapViews)
        for (InputAction* a : map->Actions())
            if (a->Enabled()) enabled.push_back(a);
    for (InputAction* a : enabled)
        a->Disable();
    for (InputAction* a : enabled)
        a->Enable();
}
}  // namespace

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    // Has to be stored before Rebind, so that the actions are enabled again with the new mask in
    // place. An empty optional removes the mask.
    _data->mask = std::move(mask);
    Rebind(*_data);
}
void InputActionAsset::SetDevices(std::optional<std::vector<DeviceKind>> devices) {
    // No list and an empty list are different states of the optional, and both are stored as
    // given.
    _data->devices = std::move(devices);
    Rebind(*_data);
}

void InputActionAsset::Enable() {
    for (InputActionMap* map : _data->mapViews)
        map->Enable();
}
void InputActionAsset::Disable() {
    for (InputActionMap* map : _data->mapViews)
        map->Disable();
}
// One enabled map is enough, so true does not mean that Enable() ran for the whole asset. With no
// maps it is false.
bool InputActionAsset::Enabled() const {
    return std::any_of(_data->mapViews.begin(), _data->mapViews.end(),
                       [](InputActionMap* m) { return m->Enabled(); });
}

}  // namespace platform::input
