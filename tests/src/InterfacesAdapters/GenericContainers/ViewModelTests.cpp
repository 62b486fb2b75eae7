/*
 * Checks the observables a view model carries: their first value, what subscribers hear, and how
 * copies and comparisons treat them. Equality depends on sharing the same observables and on the
 * record type, not on the values they hold.
 */
#include <gtest/gtest.h>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

using namespace Corvel::InterfacesAdapters::GenericContainers;

namespace corvel::testing::adapters {
namespace {

class SettingsViewModel final : public ViewModel {};

TEST(ViewModelTest, ANewViewModelIsHiddenAndALateSubscriberSeesTheCurrentValue) {
    SettingsViewModel model;
    EXPECT_FALSE(model.Visible->Value());
    model.Visible->SetValue(true);
    std::vector<bool> seen;
    auto subscription = model.Visible->Subscribe([&](bool v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(ViewModelTest, ACopySharesItsObservables) {
    SettingsViewModel model;
    std::vector<bool> seen;
    auto subscription = model.Visible->Subscribe([&](bool v) { seen.push_back(v); });
    int destroyed = 0;
    auto destroy = model.Destroy->Subscribe([&] { ++destroyed; });

    SettingsViewModel copy = model;
    copy.Visible->SetValue(true);
    copy.Destroy->Execute();
    // The false arrives on subscribing, the true through the copy.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(copy, model);
}

TEST(ViewModelTest, SeparatelyMadeViewModelsAreNotEqual) {
    SettingsViewModel a;
    SettingsViewModel b;
    // Both are hidden and hold equal values, but each has observables of its own.
    EXPECT_FALSE(a == b);
    // The same members, but another record type: the copy is the case.
    ViewModel base(a);  // NOLINT(performance-unnecessary-copy-initialization)
    // Copying into the base shares the observables and loses the derived type, which alone makes
    // the two unequal.
    EXPECT_FALSE(base == a);
    EXPECT_EQ(a.ToString(), "SettingsViewModel { Visible = False, Destroy = ReactiveCommand }");
}

}  // namespace
}  // namespace corvel::testing::adapters
