/*
 * Checks that a class can name its interfaces in one list and have them reported and bound from
 * it, and that type names can be printed in short form. The first test binds both interfaces of
 * one class under a single id, builds the container and only then resolves them; the second test
 * needs no container.
 */
#include <gtest/gtest.h>

#include "SystemUtilities/InjectionHelper.h"
#include "SystemUtilities/TypeName.h"
#include "platform/di/Container.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel::SystemUtilities;

namespace corvel::testing::shared {
namespace {

struct IReader {
    virtual ~IReader() = default;
    virtual int Read() = 0;
};
struct IPreloader {
    virtual ~IPreloader() = default;
    virtual int Preload() = 0;
};
class Repository final : public IReader, public IPreloader {
public:
    using Interfaces = InterfaceList<IReader, IPreloader>;
    int Read() override { return 1; }
    int Preload() override { return 2; }
};

TEST(InjectionHelperTest, ListsAndBindsEveryInterface) {
    const auto interfaces = InjectionHelper::GetInterfaces<Repository>();
    ASSERT_EQ(interfaces.size(), 2u);
    // The result keeps the order of Repository::Interfaces, so reordering that list breaks these
    // two index checks.
    EXPECT_EQ(interfaces[0], std::type_index(typeid(IReader)));
    EXPECT_EQ(interfaces[1], std::type_index(typeid(IPreloader)));

    platform::loop::MainLoop loop;
    platform::di::Container container(loop);
    InjectionHelper::BindInterfaces<Repository>(container).WithId(29).To<Repository>();
    container.Build();
    auto& reader = container.Resolve<IReader>(29);
    auto& preloader = container.Resolve<IPreloader>(29);
    // The references have different static types, so both are cast back to Repository before their
    // addresses are compared.
    EXPECT_EQ(dynamic_cast<Repository*>(&reader), dynamic_cast<Repository*>(&preloader));  // one instance
}

TEST(TypeNameTest, BareNamesDropNamespaces) {
    EXPECT_EQ(BareTypeName<Repository>(), "Repository");
    // Only the outer name is shortened; a template argument keeps its full namespace path.
    EXPECT_EQ(BareTypeName(typeid(InterfaceList<IReader>)),
              "InterfaceList<corvel::testing::shared::(anonymous namespace)::IReader>");
}

}  // namespace
}  // namespace corvel::testing::shared
