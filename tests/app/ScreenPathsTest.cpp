#include "app/ScreenPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/SceneDump.h"
#include "app/SceneScriptTarget.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace lc::app {
namespace {

using engine::Node;

// Canvas/UIRoot/NormalLayer/UIMain/center/{btnStart,title} and a hidden PopLayer screen.
class ScreenPathsTest : public ::testing::Test {
  protected:
    engine::Scene scene;
    engine::InputSystem input;
    Node* main = nullptr;
    Node* pop = nullptr;

    void SetUp() override {
        Node* canvas = scene.Root()->CreateChild("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Node* uiRoot = canvas->CreateChild("UIRoot");
        main = uiRoot->CreateChild("NormalLayer")->CreateChild("UIMain");
        Node* center = main->CreateChild("center");
        center->CreateChild("btnStart")->SetTag("button");
        center->CreateChild("title")->AddComponent<engine::Text>()->text = "<color=red>第 1 层</color>";
        pop = uiRoot->CreateChild("PopLayer")->CreateChild("UIPrompt");
        uiRoot->CreateChild("TopLayer");
        pop->SetActive(false);
    }
};

TEST_F(ScreenPathsTest, ResolvesFromTheScreenAndSaysWhereItStopped) {
    std::string found;
    EXPECT_EQ(ScreenPaths::Resolve(scene, "UIMain/center/btnStart", &found), main->Find("center/btnStart"));
    EXPECT_EQ(ScreenPaths::Resolve(scene, "UIMain", &found), main);
    EXPECT_EQ(ScreenPaths::Resolve(scene, "UIMain/center/btnStop", &found), nullptr);
    EXPECT_EQ(found,
              "no \"btnStop\" under Canvas/UIRoot/NormalLayer/UIMain/center (children: btnStart, title)");
    EXPECT_EQ(ScreenPaths::Resolve(scene, "UIPrompt/x", &found), nullptr);  // hidden screens are not open
    EXPECT_EQ(found, "no open screen UIPrompt (open: UIMain)");
}

TEST_F(ScreenPathsTest, ScriptTargetReadsVisibleTextAndNamesTheHiddenNode) {
    SceneScriptTarget target(scene, input, [](const std::string&) { return std::string(); });
    std::string text, found;
    ASSERT_TRUE(target.ReadText("UIMain/center/title", &text, &found)) << found;
    EXPECT_EQ(text, "第 1 层");
    EXPECT_FALSE(target.ReadText("UIMain/center/btnStart", &text, &found));
    EXPECT_EQ(found, "no text on Canvas/UIRoot/NormalLayer/UIMain/center/btnStart");
    main->Find("center")->SetActive(false);
    pop->SetActive(true);
    EXPECT_FALSE(target.IsVisible("UIMain/center/btnStart", &found));
    EXPECT_EQ(found,
              "the node exists but is inactive (Canvas/UIRoot/NormalLayer/UIMain/center is switched off)");
}

TEST_F(ScreenPathsTest, DumpListsEveryOpenScreenTree) {
    pop->SetActive(true);
    auto j = SceneDump::Screens(scene);
    ASSERT_EQ(j["screens"].size(), 2u);
    const auto& m = j["screens"][0];
    EXPECT_EQ(m["name"], "UIMain");
    EXPECT_EQ(m["path"], "Canvas/UIRoot/NormalLayer/UIMain");
    const auto& btn = m["children"][0]["children"][0];
    EXPECT_EQ(btn["scriptPath"], "UIMain/center/btnStart");
    EXPECT_EQ(btn["tag"], "button");
    EXPECT_EQ(btn["active"], true);
    EXPECT_TRUE(btn["text"].is_null());
    EXPECT_EQ(m["children"][0]["children"][1]["text"], "<color=red>第 1 层</color>");
    EXPECT_TRUE(btn["rect"].contains("w"));
    EXPECT_EQ(j["screens"][1]["name"], "UIPrompt");
}

TEST_F(ScreenPathsTest, DumpWritesBrokenUtf8AsReplacementCharacters) {
    // A lone lead byte and a cut three-byte character, as a typed or clipped text can hold.
    main->Find("center/title")->GetComponent<engine::Text>()->text = "a\xC3 b\xE5\xB1";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lc_dump_" + std::to_string(::getpid()) + ".json");
    ASSERT_EQ(SceneDump::Write(scene, file.string()), "");
    std::ifstream in(file, std::ios::binary);
    const auto read = nlohmann::json::parse(in);
    std::filesystem::remove(file);
    EXPECT_EQ(read["screens"][0]["children"][0]["children"][1]["text"], "a\xEF\xBF\xBD b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace lc::app
