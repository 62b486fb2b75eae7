/*
 * Checks how a container keeps items under integer keys and what it does with them when it is
 * disposed. The item types cover the different cases: a Dispose of their own, none at all, one
 * found only at run time behind an interface, and one that throws. Disposals are noted in one list
 * shared by the tests, which the fixture clears before each of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "InterfacesAdapters/GenericContainers/Container.h"
#include "Shared/Exceptions.h"
#include "platform/di/IDisposable.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters::GenericContainers;

namespace corvel::testing::adapters {
namespace {

std::vector<std::string> disposed;

struct BoxPresenter {
    std::string name;
    void Dispose() { disposed.push_back(name); }
};
struct BoxController {  // offers no Dispose: only dropped
    std::string name;
};
struct IBox {
    virtual ~IBox() = default;
};
// IBox knows nothing of IDisposable, so the container has to ask the object itself at run time.
struct DisposableBox final : IBox, platform::di::IDisposable {
    std::string name;
    explicit DisposableBox(std::string n) : name(std::move(n)) {}
    void Dispose() override { disposed.push_back(name); }
};
struct PlainBox final : IBox {};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { disposed.clear(); }
};

TEST_F(ContainerTest, AddGetRemove) {
    Container<BoxController> boxes;
    boxes.Add(7, BoxController{"a"});
    EXPECT_EQ(boxes.Get(7).name, "a");
    EXPECT_THROW(boxes.Add(7, BoxController{"b"}), Shared::ArgumentException);
    // The refused second item must not replace the first.
    EXPECT_EQ(boxes.Get(7).name, "a");
    boxes.Remove(7);
    boxes.Remove(7);  // absent: nothing
    EXPECT_THROW(boxes.Get(7), Shared::KeyNotFoundException);
}

TEST_F(ContainerTest, DisposeDisposesEveryItemOnceAndEmpties) {
    Container<std::shared_ptr<BoxPresenter>> presenters;
    presenters.Add(2, std::make_shared<BoxPresenter>(BoxPresenter{"b"}));
    presenters.Add(1, std::make_shared<BoxPresenter>(BoxPresenter{"a"}));
    presenters.Dispose();
    // Key 2 went in before key 1, yet "a" comes first: items are disposed in key order, not in the
    // order they were added.
    EXPECT_EQ(disposed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(presenters.Count(), 0u);
    presenters.Dispose();
    EXPECT_EQ(disposed.size(), 2u);
}

TEST_F(ContainerTest, ItemsBehindAnInterfaceAreAskedAtRunTime) {
    Container<std::shared_ptr<IBox>> boxes;
    boxes.Add(1, std::make_shared<DisposableBox>("disposable"));
    boxes.Add(2, std::make_shared<PlainBox>());
    Container<BoxController> controllers;
    controllers.Add(3, BoxController{"c"});
    boxes.Dispose();
    controllers.Dispose();
    EXPECT_EQ(disposed, std::vector<std::string>{"disposable"});
    EXPECT_EQ(controllers.Count(), 0u);
}

struct FailingPresenter {
    void Dispose() { throw std::runtime_error("dispose failed"); }
};

TEST_F(ContainerTest, AFailingDisposeLeavesTheItems) {
    Container<FailingPresenter> presenters;
    presenters.Add(1, FailingPresenter{});
    EXPECT_THROW(presenters.Dispose(), std::runtime_error);
    // The container empties itself only after the disposals succeed.
    EXPECT_EQ(presenters.Count(), 1u);
}

}  // namespace
}  // namespace corvel::testing::adapters
