// The backend logins: the device identifier with account creation, and the game-services fallback
// that never sends or logs its auth code in vain.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "App/Services/Server/Playfab/PlayFabDefault.h"
#include "App/Services/Server/Playfab/PlayFabDefaultAndroid.h"
#include "App/Services/Server/Playfab/PlayFabGameCenter.h"
#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"
#include "App/Services/Server/Playfab/PlayFabSettings.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Shared/InjectionReferences.h"
#include "platform/backend/Operations.h"

using namespace Corvel;
using namespace Corvel::App::Services::Server::Playfab;

namespace corvel::testing::server {
namespace {

namespace be = platform::backend;
using corvel::testing::dataaccess::DataAccessWorld;
using corvel::testing::dataaccess::WorldOptions;
using Domain::DataAccess::IAuthenticateService;
using Refs = Shared::InjectionReferences;

// The id must match in the login service and in the client, and it must survive a restart although
// no id is passed in.
TEST(DeviceLogin, CreatesTheAccountOnFirstUseAndKeepsThePlayerId) {
    DataAccessWorld world;
    auto& login = world.Resolve<IAuthenticateService>();
    EXPECT_TRUE(login.UserId().empty());
    EXPECT_TRUE(world.Login());
    // The id is copied into a string, so it can still be compared after the restart. The service
    // itself is resolved again at that point instead of reusing the earlier reference.
    const std::string first = login.UserId();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, world.Client().PlayerId());

    world.RestartApplication();  // the same device: the same account
    EXPECT_TRUE(world.Login());
    EXPECT_EQ(world.Resolve<IAuthenticateService>().UserId(), first);
}

// The two identifier logins send the same device identifier under their own kind: each finds its
// own account again on the next start, and the two are different accounts.
TEST(DeviceLogin, TheCustomIdLoginKeepsAnAccountOfItsOwn) {
    DataAccessWorld world;
    ASSERT_TRUE(world.Login());
    const std::string byDevice = world.Resolve<IAuthenticateService>().UserId();

    // Built directly on the same client and application as the device login, so the device is the
    // same and only the kind of login differs.
    PlayFabDefault custom(world.Debug(), world.Client(), world.World().App());
    EXPECT_TRUE(world.Await(custom.Authenticate()));
    const std::string byCustomId = custom.UserId();
    EXPECT_FALSE(byCustomId.empty());
    EXPECT_NE(byCustomId, byDevice);

    // A new object knows nothing of the first one's id, so an equal id must come from the account
    // the backend found.
    PlayFabDefault again(world.Debug(), world.Client(), world.World().App());
    EXPECT_TRUE(world.Await(again.Authenticate()));
    EXPECT_EQ(again.UserId(), byCustomId);
}

// A transport that cannot reach the service, as with no network.
class UnreachableTransport final : public be::ITransport {
public:
    // Every request gets the same 503 answer with a JSON error body, whatever it asks for.
    be::WireResponse Send(const be::WireRequest&) override {
        return be::WireResponse{503,
                                R"({"error":{"code":1600,"name":"ServiceUnreachable","message":"offline"}})"};
    }
};

// A failure to reach the service is an ordinary false result with an empty id, not an exception
// that callers have to catch.
TEST(DeviceLogin, AFailedLoginAnswersFalseAndKeepsNoId) {
    DataAccessWorld world;
    UnreachableTransport offline;
    // A separate client is placed over the offline transport, while the loop is still the world's.
    be::BackendClient client(offline, world.loop);
    PlayFabDefaultAndroid login(world.Debug(), client, world.World().App());
    auto attempt = login.Authenticate();
    // The world's own client is not the one in use, so the test drains this client itself each
    // time the condition is checked. The limit of 10.0 keeps a login that never completes from
    // hanging the run.
    ASSERT_TRUE(world.loop.RunUntil(
        [&] {
            client.Drain();
            return attempt.IsCompleted();
        },
        10.0));
    EXPECT_FALSE(attempt.Result());
    EXPECT_TRUE(login.UserId().empty());

    // This login is given no client at all. Its task is already complete on return, so nothing
    // needs pumping before the result is read.
    PlayFabGameCenter unsupported(world.Debug());
    auto never = unsupported.Authenticate();
    ASSERT_TRUE(never.IsCompleted());
    EXPECT_FALSE(never.Result());
}

TEST(FallbackLogin, SignsInThenLogsInWithTheAuthCodeWhichNoLogHolds) {
    DataAccessWorld world;
    // The reference selects the game-services login, while resolving the same interface without
    // one gives the device login.
    auto& fallback = world.Resolve<IAuthenticateService>(Refs::FallBackLogin);
    EXPECT_TRUE(world.Await(fallback.Authenticate()));
    EXPECT_FALSE(fallback.UserId().empty());
    // Comparing with a list of one element proves both that the code reached the verifier and that
    // it was presented once.
    EXPECT_EQ(world.Verifier().Seen(), std::vector<std::string>{"game-services-code-7f3a"});
    EXPECT_EQ(world.GameServices().Configuration().Scopes, std::vector<std::string>{"profile"});
    EXPECT_TRUE(world.GameServices().Configuration().RequestServerAuthCode);
    EXPECT_FALSE(world.GameServices().Configuration().ForceRefreshServerAuthCode);
    EXPECT_TRUE(world.GameServices().IsActive());
    EXPECT_EQ(world.Transport().Count(be::ops::LoginWithGameServices), 1);
    // Two logs are searched, the application's and the backend's, because the code passes through
    // both sides.
    EXPECT_EQ(world.Debug().Text().find("game-services-code-7f3a"), std::string::npos);
    EXPECT_EQ(world.BackendLog().find("game-services-code-7f3a"), std::string::npos);
}

// The sign-in is tried once and not repeated. The unfiltered request count is 0, so no other login
// is attempted in its place.
TEST(FallbackLogin, ACancelledSignInAnswersFalseWithoutContactingTheBackend) {
    WorldOptions options;
    options.gameServicesSignInSucceeds = false;
    DataAccessWorld world(options);
    auto& fallback = world.Resolve<IAuthenticateService>(Refs::FallBackLogin);
    EXPECT_FALSE(world.Await(fallback.Authenticate()));
    EXPECT_TRUE(fallback.UserId().empty());
    EXPECT_EQ(world.Transport().Count(), 0);
    EXPECT_EQ(world.GameServices().SignInCount(), 1);
}

// The device side hands out one code and the backend accepts another. Unlike the cancelled
// sign-in, exactly one login request is sent here, and its refusal still ends in false.
TEST(FallbackLogin, ACodeTheBackendRefusesAnswersFalse) {
    WorldOptions options;
    options.serverAuthCode = "a-code-nobody-issued";
    options.acceptedAuthCode = "the-issued-code";
    DataAccessWorld world(options);
    auto& fallback = world.Resolve<IAuthenticateService>(Refs::FallBackLogin);
    EXPECT_FALSE(world.Await(fallback.Authenticate()));
    EXPECT_TRUE(fallback.UserId().empty());
    EXPECT_EQ(world.Transport().Count(be::ops::LoginWithGameServices), 1);
}

// A game-services client that fails at one chosen step of the sign-in set-up.
enum class FailAt { Initialize, DebugLog, Activate, SignInCall, SignInAnswer, AuthCode };

// Each method first passes its own step to Fail, so a failure happens at the chosen step and the
// steps before it succeed.
class FailingGameServices final : public IGameServicesSignIn {
public:
    explicit FailingGameServices(FailAt at) : _at(at) {}
    void Initialize(const GameServicesConfiguration&) override { Fail(FailAt::Initialize); }
    void SetDebugLogEnabled(bool) override { Fail(FailAt::DebugLog); }
    void Activate() override { Fail(FailAt::Activate); }
    platform::async::Task<bool> AuthenticateLocalUser() override {
        Fail(FailAt::SignInCall);
        // This case returns a task that already holds an exception, whereas SignInCall throws
        // before any task exists. The caller has to handle both forms.
        if (_at == FailAt::SignInAnswer)
            return platform::async::Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error("sign-in service stopped")));
        return platform::async::Task<bool>::FromResult(true);
    }
    std::string GetServerAuthCode() override {
        Fail(FailAt::AuthCode);
        return "unused-code";
    }

private:
    // SignInAnswer is never passed in here, because that failure has to travel inside the returned
    // task.
    void Fail(FailAt step) const {
        if (_at == step) throw std::runtime_error("game services failed");
    }
    FailAt _at;
};

TEST(FallbackLogin, AFailureAnywhereInTheSignInSetUpAnswersFalse) {
    for (const FailAt at : {FailAt::Initialize, FailAt::DebugLog, FailAt::Activate, FailAt::SignInCall,
                            FailAt::SignInAnswer, FailAt::AuthCode}) {
        // The trace prints the position in the enum, so a failure marked 3 means SignInCall and
        // one marked 4 means SignInAnswer.
        SCOPED_TRACE(static_cast<int>(at));
        // A new world for each step starts the request count and the log afresh, so the checks
        // below concern this step alone.
        DataAccessWorld world;
        FailingGameServices services(at);
        PlayFabSettings settings{"title"};
        PlayFabGooglePlay fallback(world.Debug(), world.Client(), services, settings);
        // Declared outside the macro because the assignment takes place in a block of its own, and
        // the task is needed after it.
        platform::async::Task<bool> attempt;
        // Even a step that throws directly must come back as a task. An exception escaping
        // Authenticate would fail here.
        ASSERT_NO_THROW(attempt = fallback.Authenticate());
        ASSERT_TRUE(world.Pump(attempt, 10.0));
        EXPECT_FALSE(attempt.Result());
        EXPECT_TRUE(fallback.UserId().empty());
        EXPECT_EQ(world.Transport().Count(), 0);
        EXPECT_TRUE(world.Debug().Contains("failed"));
    }
}

}  // namespace
}  // namespace corvel::testing::server
