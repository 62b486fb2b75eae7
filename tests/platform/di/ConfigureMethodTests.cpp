// The configuration method a class names in its Inject<> declaration is the one that gets called.

#include <gtest/gtest.h>

#include <string>

#include "platform/di/Inject.h"

namespace platform::di::testing {
namespace {

struct Audio {
    std::string name = "audio";
};

// Named as most are.
class Plain {
public:
    void Configure(Audio& audio) { got = "Configure:" + audio.name; }
    void Configuration(Audio&) { got = "wrong method"; }
    std::string got;
};

// A public method of another name.
class Renamed {
public:
    void Configure(Audio&) { got = "wrong method"; }
    void Configuration(Audio& audio) { got = "Configuration:" + audio.name; }
    std::string got;
};

// A private method of another name, named through friendship.
class Hidden {
public:
    std::string got;

private:
    friend struct platform::di::Inject<Hidden>;
    void Setup(Audio& audio, int& count) { got = "Setup:" + audio.name + std::to_string(count); }
};

}  // namespace
}  // namespace platform::di::testing

template <>
struct platform::di::Inject<platform::di::testing::Plain> {
    using ConfigureArgs = platform::di::Args<platform::di::testing::Audio>;
};
template <>
struct platform::di::Inject<platform::di::testing::Renamed> {
    using ConfigureArgs = platform::di::Args<platform::di::testing::Audio>;
    static constexpr auto ConfigureMethod = &platform::di::testing::Renamed::Configuration;
};
template <>
struct platform::di::Inject<platform::di::testing::Hidden> {
    using ConfigureArgs = platform::di::Args<platform::di::testing::Audio, int>;
    static constexpr auto ConfigureMethod = &platform::di::testing::Hidden::Setup;
};

namespace platform::di::testing {
namespace {

TEST(ConfigureMethod, TheMethodTheDeclarationNamesIsCalledElseConfigure) {
    Audio audio;
    int count = 3;
    Plain plain;
    Renamed renamed;
    Hidden hidden;
    platform::di::detail::CallConfigure(plain, audio);
    platform::di::detail::CallConfigure(renamed, audio);
    platform::di::detail::CallConfigure(hidden, audio, count);
    EXPECT_EQ(plain.got, "Configure:audio");
    EXPECT_EQ(renamed.got, "Configuration:audio");
    EXPECT_EQ(hidden.got, "Setup:audio3");
}

}  // namespace
}  // namespace platform::di::testing
