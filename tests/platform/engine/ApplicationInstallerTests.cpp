// Installers authored in the first scene that fill the application-wide container: when they run,
// what survives, the order of building and disposing, and loads that fail before the switch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/ApplicationInstaller.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine::testing::appinstallertest {

// The engine and the containers create the classes below, so the list of events can't be handed to
// all of them and is reached through this pointer. The fixture sets it before any world exists;
// the classes use it without a null check.
std::vector<std::string>* journal = nullptr;

// Application-wide, made eagerly; says when it is made and disposed.
class Audio final : public di::IDisposable {
public:
    // Copies the name out of the template and keeps no reference to it. The test compares that
    // name to prove that the prefab authored on the installer arrived here.
    explicit Audio(ObjectTemplate& dialog) : dialogName(dialog.Name()) { journal->push_back("audio made"); }
    void Dispose() override { journal->push_back("audio disposed"); }
    std::string dialogName;
};

// Scene-wide, needs the application's service.
class Menu final : public di::IDisposable {
public:
    // Borrows the application's service. That works because the scene's container is disposed
    // before the application's, as the order test checks.
    explicit Menu(Audio& audio) : audio(&audio) { journal->push_back("menu made"); }
    void Dispose() override { journal->push_back("menu disposed"); }
    Audio* audio;
};

// No installer binds this type, so any object that asks for it makes its scene fail to load.
class Unbound {};

class NeedsUnbound final : public Behaviour {
public:
    Unbound* value = nullptr;
};

// Binds the application's services from what is authored on it.
class RootInstaller final : public ApplicationInstaller {
public:
    // Static because every loaded scene that contains Root brings its own installer object; the
    // count has to span them. The fixture sets it back to 0 for each test.
    static inline int runs = 0;
    // Filled from the scene's JSON under the names given to the registry, before InstallBindings
    // reads it.
    ObjectTemplate dialog;
    std::string link = "";
    void InstallBindings(di::Container& app) override {
        ++runs;
        // The container gets a copy of the template under its own shared pointer, independent of
        // the field on this component. The number must equal the one in the inject line of Audio.
        app.Bind<ObjectTemplate>().WithId(57).FromInstance(std::make_shared<ObjectTemplate>(dialog));
        app.BindSelf<Audio>();
        // Binds the component's own string by reference. It stays there across scene loads because
        // the Root object is kept when its scene goes.
        app.BindInstance(link).WithId(58);
    }
};

class Listener final : public Behaviour {
public:
    Audio* audio = nullptr;
    // The object's name tells the listeners of the two scenes apart: "Hi" lives in Start, "Ears"
    // in Main.
    void OnDestroy() override { journal->push_back("listener " + GetGameObject().Name() + " destroyed"); }
};

}  // namespace platform::engine::testing::appinstallertest

// Asks for the template by id 57, the one RootInstaller binds. The specialisations stand outside
// the test namespace, as the language requires an enclosing scope, and after the classes, since
// they name their members.
template <>
struct platform::di::Inject<platform::engine::testing::appinstallertest::Audio> {
    using Args = di::Args<di::Id<platform::engine::ObjectTemplate, 57>>;
};
template <>
struct platform::di::Inject<platform::engine::testing::appinstallertest::Menu> {
    using Args = di::Args<platform::engine::testing::appinstallertest::Audio>;
};
// Components are injected through fields, not the constructor: the member pointer tells the
// container both where to write and, from the field's type, what to resolve.
template <>
struct platform::di::Inject<platform::engine::testing::appinstallertest::Listener> {
    using Fields = di::Fields<di::Field<&platform::engine::testing::appinstallertest::Listener::audio>>;
};
template <>
struct platform::di::Inject<platform::engine::testing::appinstallertest::NeedsUnbound> {
    using Fields = di::Fields<di::Field<&platform::engine::testing::appinstallertest::NeedsUnbound::value>>;
};

namespace platform::engine::testing::appinstallertest {
namespace {

using ::testing::ElementsAre;
using testing::TestWorld;

class AppInstallers : public ::testing::Test {
protected:
    // Writes a small content folder before any world reads it. The same Root object goes into
    // Start, StartAgain and StartMissing, so these scenes differ only in what stands beside it.
    AppInstallers() : content("corvel-app-installer") {
        journal = &events;
        RootInstaller::runs = 0;
        std::filesystem::create_directories(content / "scenes");
        const std::string root = R"({"name": "Root", "components": [{"type": "RootInstaller",
            "fields": {"dialog": {"prefab": "Dialog"}, "link": "https://example.org/full"}}],
            "children": [{"name": "Screen"}]})";
        Write("Start",
              R"({"objects": [)" + root + R"(, {"name": "Hi", "components": [{"type": "Listener"}]}]})");
        // Has no application installer; "Menu" names the scene installer registered in TheWorld.
        Write(
            "Main",
            R"({"installers": ["Menu"], "objects": [{"name": "Ears", "components": [{"type": "Listener"}]}]})");
        Write("StartAgain", R"({"objects": [)" + root + "]}");
        // Root is complete here and its installer can run; the load fails only on the field of
        // NeedsUnbound.
        Write("StartMissing",
              R"({"objects": [)" + root + R"(, {"name": "N", "components": [{"type": "NeedsUnbound"}]}]})");
        // Comes last, since each Write adds its entry to the catalog in memory. The temporary
        // stream closes the file at the end of the statement.
        std::ofstream(content / "catalog.json") << catalog.dump();
    }

    // Keeps file and catalog in step. The first push_back turns the missing "scenes" entry into an
    // array, and the two inner pairs become an object with "name" and "file".
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(content / "scenes" / (name + ".json")) << text;
        catalog["scenes"].push_back({{"name", name}, {"file", "scenes/" + name + ".json"}});
    }

    // Makes the world at the first call and returns the same one afterwards. The names registered
    // in the setup must match the types, prefab and installer named in the scene files.
    TestWorld& TheWorld() {
        if (!world)
            world = std::make_unique<TestWorld>(TestWorld::Options{
                .contentRoot = content.Path(),
                .setup =
                    [](engine::World& w) {
                        w.Registry()
                            .Register<RootInstaller>("RootInstaller")
                            .Field("dialog", &RootInstaller::dialog)
                            .Field("link", &RootInstaller::link);
                        w.Registry().Register<Listener>("Listener");
                        w.Registry().Register<NeedsUnbound>("NeedsUnbound");
                        w.Scenes().RegisterPrefab("Dialog",
                                                  nlohmann::ordered_json::parse(R"({"name": "Dialog"})"));
                        w.Scenes().RegisterSceneInstaller("Menu",
                                                          [](di::Container& c) { c.BindSelf<Menu>(); });
                    },
            });
        return *world;
    }

    // Members are destroyed in reverse, so the world goes first. Its objects still write to events
    // while they are destroyed, and the content folder is still there.
    corvel::testing::TempDir content;
    nlohmann::ordered_json catalog = nlohmann::ordered_json::object();
    std::vector<std::string> events;
    std::unique_ptr<TestWorld> world;
};

TEST_F(AppInstallers, TheFirstScenesInstallerFillsTheApplicationContainerFromItsAuthoredFields) {
    auto& w = TheWorld();
    // Creating the world alone makes no application container; it takes a scene with an
    // application installer.
    ASSERT_EQ(w->Scenes().ApplicationContainer(), nullptr);
    w.LoadScene("Start");
    di::Container* app = w->Scenes().ApplicationContainer();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(w->Scenes().ActiveSceneContainer()->Parent(), app);
    EXPECT_EQ(app->Resolve<Audio>().dialogName, "Dialog") << "the prefab authored on the installer";
    EXPECT_EQ(app->Resolve<std::string>(58), "https://example.org/full");
    auto* hi = w->FindObjectOfType<Listener>();
    ASSERT_NE(hi, nullptr);
    // Compares addresses, so the listener must hold the very object the application container
    // returns, not an equal one.
    EXPECT_EQ(hi->audio, &app->Resolve<Audio>()) << "the installer's own scene is injected from it";

    w.LoadScene("Main");
    EXPECT_EQ(w->Scenes().ApplicationContainer(), app) << "made once, for the whole application";
    EXPECT_EQ(w->Scenes().ActiveSceneContainer()->Resolve<Menu>().audio, &app->Resolve<Audio>());
    GameObject* root = w->Find("Root");
    ASSERT_NE(root, nullptr) << "the installer's object outlives its scene";
    EXPECT_TRUE(root->GetScene().IsPersistent());
    EXPECT_NE(w->Find("Screen"), nullptr) << "with its children";
    EXPECT_EQ(w->Find("Hi"), nullptr) << "the rest of the first scene went";

    w.LoadScene("StartAgain");
    // StartAgain carries a second Root with its own installer, yet the count stays at 1 from the
    // first load.
    EXPECT_EQ(RootInstaller::runs, 1) << "a later scene's application installer installs nothing";
    EXPECT_EQ(w->Scenes().ApplicationContainer(), app);
}

TEST_F(AppInstallers, TheApplicationIsBuiltBeforeTheSceneAndDisposedAfterEveryObjectIsGone) {
    auto& w = TheWorld();
    w.LoadScene("Start");
    w.LoadScene("Main");
    // Destroys the world inside the test so that its last events can be checked. From here on w
    // refers to nothing and must not be used.
    world.reset();
    // Start makes the audio; the change to Main destroys Hi before the menu is made; the reset
    // then destroys Ears, disposes the menu and at last the audio, which the menu still pointed
    // to.
    EXPECT_THAT(events, ElementsAre("audio made", "listener Hi destroyed", "menu made",
                                    "listener Ears destroyed", "menu disposed", "audio disposed"));
}

TEST_F(AppInstallers, AMissingBindingFailsTheLoadWithoutMakingTheApplicationContainer) {
    auto& w = TheWorld();
    // Started as an operation and driven by hand, so that the failure can be read from it when it
    // is done.
    auto op = w->Scenes().LoadSceneAsync("StartMissing");
    w.RunUntil([&] { return op->IsDone(); });
    ASSERT_TRUE(op->IsFaulted());
    EXPECT_EQ(w->Scenes().ApplicationContainer(), nullptr);
    EXPECT_TRUE(events.empty()) << "nothing of the application was made";
    EXPECT_EQ(w->Find("Root"), nullptr);

    w.LoadScene("Start");
    // The failed load had already called InstallBindings once, so this one makes 2. Only the
    // container of the successful load made its audio, hence the single event below.
    EXPECT_EQ(RootInstaller::runs, 2) << "the next load with installers tries again";
    ASSERT_NE(w->Scenes().ApplicationContainer(), nullptr);
    EXPECT_THAT(events, ElementsAre("audio made"));
}

}  // namespace
}  // namespace platform::engine::testing::appinstallertest
