// Every shipped scene and prefab, read through the game's component registry and written back.
// The documents under content/ depend on the registry's type names, field names and value forms;
// this holds each of them to what the documents say:
//  - every component type and field a document names is registered, and every value reads;
//  - each authored field writes back as authored (numbers at the precision of the field's float,
//    records with the members the document leaves out at their defaults);
//  - the written document, every registered field of every component included, reads back and
//    writes the same document again.
// Nothing is woken: objects are made and their fields read as a scene load does before activation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Installers/GameRegistration.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

using namespace Corvel::Root::Installers;

namespace corvel::testing::installers {
namespace {

namespace fs = std::filesystem;
namespace engine = platform::engine;
using engine::Json;

constexpr int MaxPrefabDepth = 32;

// The documents' objects built without waking, their fields read, and written back in the
// documents' own shape (object keys as authored, component fields through the registry).
class RegistryRoundTrip final : public engine::FieldReadContext, public engine::FieldWriteContext {
public:
    RegistryRoundTrip(engine::World& world, std::string file) : _world(&world), _file(std::move(file)) {}
    ~RegistryRoundTrip() override {
        for (engine::GameObject* root : _roots)
            _world->Destroy(*root);
        _world->SweepDestroyed();
    }
    RegistryRoundTrip(const RegistryRoundTrip&) = delete;
    RegistryRoundTrip& operator=(const RegistryRoundTrip&) = delete;

    // A scene ({"objects": [...]}) or a prefab (one object).
    void Read(const Json& document) {
        _top = &NewScope(_file);
        if (document.contains("objects")) {
            for (const Json& node : document["objects"])
                BuildNode(node, *_top, nullptr, "", 0);
        } else {
            BuildNode(document, *_top, nullptr, "", 0);
        }
        for (const Pending& p : _pending) {
            if (p.scope != _top || p.entry->find("fields") == p.entry->end()) continue;
            _object = p.objectPath;
            _component = p.info->name;
            for (const auto& [key, value] : (*p.entry)["fields"].items()) {
                _field = key;
                const engine::FieldInfo* field = p.info->FindField(key);
                if (field == nullptr) Fail("'" + p.info->name + "' has no serialized field of this name");
                field->read(*p.component, value, *this);
            }
        }
    }

    // The document again; `everyField` writes every registered field, else the authored ones.
    Json Write(const Json& document, bool everyField) {
        Json out = document;
        if (out.contains("objects")) {
            for (std::size_t i = 0; i < out["objects"].size(); ++i)
                WriteNode(document["objects"][i], out["objects"][i], everyField);
        } else {
            WriteNode(document, out, everyField);
        }
        return out;
    }

    // ---- FieldReadContext
    engine::World& GetWorld() const override { return *_world; }

    engine::GameObject& ResolveObject(const Json& value) override {
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
            Fail("expected an object reference {\"ref\": \"<id>\"}");
        const auto it = _top->ids.find(value["ref"].get<std::string>());
        if (it == _top->ids.end()) Fail("no object with id '" + value["ref"].get<std::string>() + "'");
        return *it->second;
    }

    engine::ObjectTemplate ResolveTemplate(const Json& value) override {
        if (value.is_object() && value.contains("prefab") && value["prefab"].is_string())
            return engine::ObjectTemplate(_world->Scenes().GetPrefab(value["prefab"].get<std::string>()));
        return engine::ObjectTemplate(ResolveObject(value));
    }

    [[noreturn]] void Fail(const std::string& problem) const override {
        throw engine::ContentError(_file, _object, _component, _field + FieldPath(), problem);
    }

    // ---- FieldWriteContext
    Json WriteObject(const engine::GameObject* object, const engine::Component* component) override {
        if (object == nullptr) return nullptr;
        const auto it = _top->names.find(object);
        if (it == _top->names.end()) return Json{{"not in this document", object->Name()}};
        Json ref{{"ref", it->second}};
        // A reference without an index takes the first component of the field's type, which is the
        // first of its own class on the object; any other needs its index.
        if (component != nullptr) {
            for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
                const engine::Component& c = object->GetComponentAt(i);
                if (typeid(c) != typeid(*component)) continue;
                if (&c != component) {
                    for (std::size_t k = i + 1; k < object->ComponentCount(); ++k)
                        if (&object->GetComponentAt(k) == component) ref["index"] = k;
                }
                break;
            }
        }
        return ref;
    }

    Json WriteTemplate(const engine::ObjectTemplate& value) override {
        if (value.IsPrefab()) return Json{{"prefab", value.GetPrefab()->Name()}};
        return WriteObject(value.Live(), nullptr);
    }

private:
    struct Scope {
        std::string file;
        std::unordered_map<std::string, engine::GameObject*> ids;
        std::unordered_map<const engine::GameObject*, std::string> names;
    };
    struct Pending {
        const Json* entry;
        engine::Component* component;
        const engine::ComponentTypeInfo* info;
        Scope* scope;
        std::string objectPath;
    };

    Scope& NewScope(std::string file) {
        _scopes.push_back(std::make_unique<Scope>());
        _scopes.back()->file = std::move(file);
        return *_scopes.back();
    }

    void Name(Scope& scope, const Json& node, engine::GameObject& go) {
        if (!node.contains("id")) return;
        const std::string id = node["id"].get<std::string>();
        scope.ids.emplace(id, &go);
        scope.names.emplace(&go, id);
    }

    engine::GameObject& BuildNode(const Json& node, Scope& scope, engine::Transform* parent,
                                  const std::string& parentPath, int depth) {
        _object = parentPath;
        _component.clear();
        _field.clear();
        if (depth >= MaxPrefabDepth) Fail("prefabs nest too deep");
        if (node.contains("prefab")) {
            const auto prefab = _world->Scenes().GetPrefab(node["prefab"].get<std::string>());
            Scope& inner = NewScope(prefab->File());
            engine::GameObject& root = BuildNode(prefab->Document(), inner, parent, parentPath, depth + 1);
            Name(scope, node, root);
            return root;
        }
        const std::string name = node.value("name", std::string("GameObject"));
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const bool active = node.value("active", true);
        // Roots stay inactive, so nothing below them wakes.
        engine::GameObject& go =
            _world->CreateForBuild(_world->ActiveScene(), name, parent, parent != nullptr && active);
        if (parent == nullptr) _roots.push_back(&go);
        _built.emplace(&node, &go);
        Name(scope, node, go);
        if (node.contains("components")) {
            for (const Json& entry : node["components"]) {
                const std::string type = entry["type"].get<std::string>();
                const engine::ComponentTypeInfo* info = _world->Registry().Find(type);
                _object = path;
                _component = type;
                if (info == nullptr) Fail("unknown component type '" + type + "'");
                std::unique_ptr<engine::Component> made = info->create();
                if (!entry.value("enabled", true)) static_cast<engine::Behaviour&>(*made).SetEnabled(false);
                engine::Component& attached = go.Attach(std::move(made), info->phases);
                _components.emplace(&entry, &attached);
                _pending.push_back(Pending{&entry, &attached, info, &scope, path});
            }
        }
        if (node.contains("children"))
            for (const Json& child : node["children"])
                BuildNode(child, scope, &go.GetTransform(), path, depth);
        return go;
    }

    void WriteNode(const Json& node, Json& out, bool everyField) {
        if (node.contains("prefab")) return;  // an instance is its object keys only
        if (node.contains("components")) {
            for (std::size_t i = 0; i < node["components"].size(); ++i) {
                const Json& entry = node["components"][i];
                const engine::Component& c = *_components.at(&entry);
                const engine::ComponentTypeInfo* info = _world->Registry().Find(typeid(c));
                Json& written = out["components"][i];
                written["type"] = info != nullptr ? Json(info->name) : Json(nullptr);
                if (info == nullptr) continue;
                const bool authoredFields = entry.contains("fields");
                if (!everyField && !authoredFields) continue;
                Json fields = Json::object();
                if (everyField) {
                    for (const engine::FieldInfo& f : info->fields)
                        f.write(c, fields[f.name], *this);
                } else {
                    // The authored fields, in the document's order.
                    for (const auto& [key, value] : entry["fields"].items())
                        if (const engine::FieldInfo* f = info->FindField(key); f != nullptr)
                            f->write(c, fields[key], *this);
                }
                written["fields"] = std::move(fields);
            }
        }
        if (node.contains("children"))
            for (std::size_t i = 0; i < node["children"].size(); ++i)
                WriteNode(node["children"][i], out["children"][i], everyField);
    }

    engine::World* _world;
    std::string _file;
    std::vector<std::unique_ptr<Scope>> _scopes;
    Scope* _top = nullptr;
    std::vector<Pending> _pending;
    std::vector<engine::GameObject*> _roots;
    std::unordered_map<const Json*, engine::GameObject*> _built;
    std::unordered_map<const Json*, engine::Component*> _components;
    std::string _object;
    std::string _component;
    std::string _field;
};

// How closely a written document must match the one it was read from. Numbers match to a few
// float steps either way: a float field writes the float it read, and a rotation read again is
// normalised again.
enum class Match {
    // Besides, objects may carry more members (a record writes every member), a material or
    // texture defined in place comes back as its name (the definition joined the world's library
    // under it), and a rotation given in Euler degrees comes back as its quaternion.
    AsAuthored,
    Exactly,
};

bool SameNumber(double expected, double written) {
    return std::abs(expected - written) <= 1e-6 * std::max(1.0, std::abs(expected));
}

bool IsNumbers(const Json& j, std::size_t count) {
    return j.is_array() && j.size() == count &&
           std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); });
}

// Where `written` differs from `expected` ("" when it does not).
std::string Difference(const Json& expected, const Json& written, const std::string& path, Match match) {
    const bool authored = match == Match::AsAuthored;
    if (authored && expected.is_object() && expected.contains("name") && written.is_string() &&
        expected["name"] == written)
        return "";
    if (authored && IsNumbers(expected, 3) && IsNumbers(written, 4)) {
        const glm::quat q = engine::EulerToQuat(
            glm::vec3(expected[0].get<float>(), expected[1].get<float>(), expected[2].get<float>()));
        return Difference(Json::array({q.x, q.y, q.z, q.w}), written, path, match);
    }
    if (expected.is_number() && written.is_number()) {
        if (SameNumber(expected.get<double>(), written.get<double>())) return "";
    } else if (expected.is_object() && written.is_object()) {
        if (!authored && expected.size() != written.size())
            return path + ": " + std::to_string(expected.size()) + " members came back as " +
                   std::to_string(written.size());
        auto w = written.begin();
        for (const auto& [key, value] : expected.items()) {
            if (!written.contains(key)) return path + "." + key + ": not written back";
            if (!authored && (w++).key() != key) return path + "." + key + ": written in another place";
            if (std::string d = Difference(value, written[key], path + "." + key, match); !d.empty())
                return d;
        }
        return "";
    } else if (expected.is_array() && written.is_array()) {
        if (expected.size() != written.size())
            return path + ": " + std::to_string(expected.size()) + " entries came back as " +
                   std::to_string(written.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (std::string d =
                    Difference(expected[i], written[i], path + "[" + std::to_string(i) + "]", match);
                !d.empty())
                return d;
        return "";
    } else if (expected == written) {
        return "";
    }
    return path + ": " + expected.dump() + " came back as " + written.dump();
}

std::vector<std::string> ShippedDocuments() {
    std::vector<std::string> files;
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(CORVEL_CONTENT_DIR) / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(fs::relative(entry.path(), CORVEL_CONTENT_DIR).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

Json ReadDocument(const std::string& file) {
    std::ifstream in(fs::path(CORVEL_CONTENT_DIR) / file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// What stopped the read ("" when it read).
std::string ReadProblem(RegistryRoundTrip& roundTrip, const Json& document) {
    try {
        roundTrip.Read(document);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

class ContentRoundTrip : public ::testing::TestWithParam<std::string> {
protected:
    engine::testing::TestWorld w{
        {.contentRoot = CORVEL_CONTENT_DIR, .setup = [](engine::World& world) { RegisterGameTypes(world); }}};
};

TEST_P(ContentRoundTrip, ReadsAndWritesBackUnchanged) {
    const std::string file = GetParam();
    const Json authored = ReadDocument(file);

    Json everyField;
    {
        RegistryRoundTrip first(w.GetWorld(), file);
        ASSERT_EQ(ReadProblem(first, authored), "");
        EXPECT_EQ(Difference(authored, first.Write(authored, false), file, Match::AsAuthored), "");
        everyField = first.Write(authored, true);
    }
    RegistryRoundTrip second(w.GetWorld(), file);
    ASSERT_EQ(ReadProblem(second, everyField), "") << "reading the written form of " << file;
    const Json again = second.Write(everyField, true);
    EXPECT_EQ(Difference(everyField, again, file, Match::Exactly), "") << "the written form read back";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentRoundTrip, ::testing::ValuesIn(ShippedDocuments()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A content folder that moved would leave the round trip with nothing to read.
TEST(ContentRoundTripDocuments, TakeInTheShippedScenesAndPrefabs) {
    const auto files = ShippedDocuments();
    const auto count = [&](const std::string& prefix) {
        return std::count_if(files.begin(), files.end(),
                             [&](const std::string& f) { return f.starts_with(prefix); });
    };
    EXPECT_GT(count("scenes/"), 0);
    EXPECT_GT(count("prefabs/"), 0);
}

}  // namespace
}  // namespace corvel::testing::installers
