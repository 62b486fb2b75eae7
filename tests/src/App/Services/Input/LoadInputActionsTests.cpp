// Reading the game's input action assets from content: the shipped touch controls build as
// authored, and every way a listed file can be wrong is refused with an error that says where,
// building nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "App/Services/ContentAssetTypes.h"
#include "App/Services/Input/LoadInputActions.h"
#include "App/Services/Input/TouchControls.h"
#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Errors.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"

using namespace Corvel;
using namespace Corvel::App::Input;

namespace corvel::testing::app {
namespace {

using platform::engine::testing::TestWorld;

// Checks the loading of input actions from both sides. The first test builds the touch controls
// over the shipped content and compares the loaded-asset count before and after. The others run
// over a temporary content folder that the fixture fills with one catalogue and deliberately bad
// entries, then call the loader by address and look at the exception type, its text and the same
// count.
TEST(InputActionsContent, TheShippedTouchControlsBuildWithTheirMapAndKeepNoAssetLoaded) {
    TestWorld w({.contentRoot = CORVEL_CONTENT_DIR, .setup = [](platform::engine::World& world) {
                     App::Services::RegisterContentAssetTypes(world.Assets());
                 }});
    w.ReadAssetCatalogue();
    // Taken after the catalogue is read, so the comparison at the end measures only what building
    // the controls leaves loaded.
    const std::size_t loaded = w->Assets().LoadedCount();
    TouchControls controls(w.GetWorld());
    EXPECT_EQ(controls.Asset().Name(), "TouchControls");
    EXPECT_EQ(controls.Touch().map->Name(), "Touch");
    EXPECT_EQ(controls.Touch().map->Actions().size(), 14u);
    // Pins the order of the map as well as its size: the east button has to be the last of the 14
    // actions.
    EXPECT_EQ(controls.Touch().EastButton, controls.Touch().map->Actions().back());
    EXPECT_EQ(w->Assets().LoadedCount(), loaded) << "the text is read, the asset not held";
}

class BrokenInputContent : public ::testing::Test {
protected:
    BrokenInputContent() {
        // Input/Missing is listed here but its file is never written, which is what makes it the
        // missing-file case.
        Write("assets.json", R"({"assets": [
            {"address": "Input/Missing", "type": "Json", "file": "input/Missing.json"},
            {"address": "Input/NotJson", "type": "Json", "file": "input/NotJson.json"},
            {"address": "Input/NoMaps", "type": "Json", "file": "input/NoMaps.json"},
            {"address": "Input/Sound", "type": "AudioClip", "file": "input/Sound.clip"}]})");
        // An ofstream does not create folders. Without this the writes below would fail silently
        // and every entry would look like a missing file.
        std::filesystem::create_directories(content / "input");
        Write("input/NotJson.json", R"({"name": "Player", "maps": [)");
        Write("input/NoMaps.json", R"({"name": "Player"})");
        Write("input/Sound.clip", "");
        w.ReadAssetCatalogue();
    }
    void Write(const std::string& file, const std::string& text) { std::ofstream(content / file) << text; }

    // Declared before the world, which takes its path on construction and is destroyed first.
    corvel::testing::TempDir content{"corvel-input-content"};
    TestWorld w{{.contentRoot = content.Path()}};
};

TEST_F(BrokenInputContent, EachFaultIsAContentErrorThatSaysWhere) {
    struct Case {
        const char* address;
        std::string said;  // a part of the error's text
    };
    // NotJson breaks off inside an open array, NoMaps parses but lacks its maps, and Sound is
    // catalogued as an AudioClip where the loader wants Json.
    for (const Case& c :
         {Case{"Input/Missing", "input/Missing.json: cannot open"},
          Case{"Input/NotJson", "input/NotJson.json: not valid JSON"},
          Case{"Input/NoMaps", "field 'Input/NoMaps'"}, Case{"Input/Sound", "listed as a \"Json\" asset"}}) {
        SCOPED_TRACE(c.address);
        try {
            LoadInputActions(w.GetWorld(), c.address);
            ADD_FAILURE() << "built";
        } catch (const platform::engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
        // A refused load must not leave its text asset behind either, so the count is checked
        // after each case.
        EXPECT_EQ(w->Assets().LoadedCount(), 0u);
    }
}

TEST_F(BrokenInputContent, AnAddressTheCatalogueLacksIsUnknownContent) {
    EXPECT_THROW(LoadInputActions(w.GetWorld(), "Input/Player"), platform::engine::UnknownContentError);
}

}  // namespace
}  // namespace corvel::testing::app
