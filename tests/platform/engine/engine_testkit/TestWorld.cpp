/*
 * Runs engine worlds for tests on a loop whose time moves only when a test steps it. The loop
 * comes first, then an optional application container, then the world that uses both; teardown
 * goes the other way. The stepping calls run frames of that loop, while scene and catalogue
 * loading drive it until an operation ends and rethrow its error. Probes made through the registry
 * write their callbacks to a shared Journal, which tests read back in order.
 */
#include "engine_testkit/TestWorld.h"

#include <exception>
#include <stdexcept>

#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "platform/async/Worker.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine::testing {

std::size_t Journal::Count(std::string_view entry) const {
    std::size_t n = 0;
    for (const auto& e : _entries)
        if (e == entry) ++n;
    return n;
}

std::vector<std::string> Journal::With(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.starts_with(prefix)) out.push_back(e);
    return out;
}

void Probe::DeclareMessages(MessageBinder& m) {
    Behaviour::DeclareMessages(m);
    m.On("Ping", &Probe::Ping);
    m.On("Hit", &Probe::Hit);
}

std::string Probe::Label() const {
    return label.empty() ? Name() : label;
}

// The entry is written before the hook runs, so callbacks that the hook sets off appear after it
// in the journal. Without a journal the hook still runs.
void Probe::Note(const std::string& what) {
    if (journal != nullptr) journal->Add(Label() + "." + what);
    if (hook) hook(*this, what);
}

void RegisterProbe(ComponentRegistry& registry, Journal& journal) {
    auto builder = registry.Register<Probe>("Probe");
    builder.Field("label", &Probe::label);
    // The factory is replaced because a default-made probe has no journal and would record
    // nothing. It keeps a bare pointer, so the journal must outlive the registry's use and the
    // probes made.
    Journal* j = &journal;
    builder.Info().create = [j] {
        auto probe = std::make_unique<Probe>();
        probe->journal = j;
        return std::unique_ptr<Component>(std::move(probe));
    };
}

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) : _options(std::move(options)), _data("corvel-engine") {
    _loop = std::make_unique<loop::MainLoop>();
    MakeWorld();
}

// The world goes first, because it was given a bare pointer to the container and a reference to
// the loop.
TestWorld::~TestWorld() {
    _world.reset();
    _app.reset();
    _loop.reset();
}

void TestWorld::MakeWorld() {
    WorldSettings settings;
    // Without content the world still gets a folder of its own, never the working directory.
    settings.contentRoot = _options.contentRoot.empty() ? _data.Path() / "no-content" : _options.contentRoot;
    settings.loadCatalog = !_options.contentRoot.empty();
    settings.persistentDataPath = _data.Path() / "data";
    settings.profile = _options.profile;
    settings.logEcho = _options.logEcho;
    settings.version = "0.1.100";
    if (_options.appInstaller) {
        _app = std::make_unique<di::Container>(*_loop);
        _options.appInstaller(*_app);
        _app->Build();
    }
    _world = std::make_unique<World>(*_loop, settings);
    // Comes before the setup callback, so that code there already finds the application container
    // in place.
    if (_app) _world->Scenes().SetApplicationContainer(_app.get());
    if (_options.setup) _options.setup(*_world);
}

void TestWorld::Step(int frames) {
    _loop->RunFrames(frames, _options.dt);
}

void TestWorld::RunFor(double seconds) {
    _loop->RunFor(seconds, _options.dt);
}

bool TestWorld::RunUntil(const std::function<bool()>& pred, double limitSeconds) {
    return _loop->RunUntil(pred, limitSeconds, _options.dt);
}

bool TestWorld::RunUntilSettled(const std::function<bool()>& pred, double limitSeconds) {
    const double end = _loop->RealTime() + limitSeconds;
    if (pred()) return true;
    // The epsilon keeps rounding in the summed frame times from adding one more frame at the
    // limit.
    while (_loop->RealTime() + loop::TimeEpsilon < end) {
        async::WaitForWorkersIdle();
        Step();
        if (pred()) return true;
    }
    return false;
}

void TestWorld::LoadScene(const std::string& name) {
    auto op = _world->Scenes().LoadSceneAsync(name);
    op->SetAllowSceneActivation(true);
    if (!RunUntil([&] { return op->IsDone(); }, 60.0))
        throw std::runtime_error("scene '" + name + "' did not load within 60 s of frames");
    // A failed load also counts as done, so the wait ends normally and the error must be checked
    // afterwards.
    if (op->IsFaulted()) std::rethrow_exception(op->Error());
}

void TestWorld::ReadAssetCatalogue() {
    async::Task<> read = _world->Assets().InitializeAsync();
    for (int frame = 0; frame < 100 && !read.IsCompleted(); ++frame) {
        async::WaitForWorkersIdle();
        // Frames of zero length deliver the worker's result without moving the test's clocks. As
        // no time passes, the wait is bounded by a count of frames instead.
        _loop->Step(0.0);
    }
    if (!read.IsCompleted()) throw std::runtime_error("the asset catalogue was not read within 100 frames");
    if (read.IsFaulted()) std::rethrow_exception(read.Exception());
}

GameObject& TestWorld::Create(const std::string& name, Transform* parent) {
    return _world->CreateGameObject(name, parent);
}

// The loop and data folder stay, so time runs on and saved files remain. The installer and setup
// callbacks run again, and references to objects of the old world are dead after this.
void TestWorld::Restart() {
    _world.reset();
    _app.reset();
    MakeWorld();
}

}  // namespace platform::engine::testing
