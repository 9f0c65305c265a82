#include "app/GameLoop.h"

#include <gtest/gtest.h>

#include "core/MainThreadQueue.h"
#include "engine/platform/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace lc::app {
namespace {

std::vector<std::string>* gLog = nullptr;

// Writes what it sees in Update: the frame time already advanced and the queue already run.
class Recorder : public engine::Component {
  protected:
    void Update(float dt) override {
        gLog->push_back("update t=" + std::to_string(engine::GameTime::Time()).substr(0, 4) +
                        " dt=" + std::to_string(dt).substr(0, 4));
    }
};

TEST(GameLoop, RunsQueueTimeUpdatesTweensAndLayoutInOrder) {
    std::vector<std::string> log;
    gLog = &log;
    engine::GameTime::Reset();
    engine::GameTime::SetTimeScale(2);
    MainThreadQueue::Initialize();
    engine::Scene scene;
    engine::Node* canvas = scene.Root()->CreateChild("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* row = canvas->CreateChild("row");
    row->AddComponent<engine::HorizontalLayoutGroup>();
    engine::Node* item = row->CreateChild("item");
    item->AddComponent<Recorder>();
    GameLoop loop(scene);
    MainThreadQueue::QueueOnMainThread([&] { log.push_back("queue"); });
    float seenX = -1;
    // A tween that moves the item: the layout pass afterwards puts it back in its row.
    auto tween = engine::Tweens::Float(0, 1, 10, [&](float) {
        item->Rect().SetAnchoredPosition({500, 500});
        log.push_back("tween");
    });
    loop.Advance(0.1);
    seenX = item->Rect().AnchoredPosition().x;
    loop.EndFrame();
    tween->Kill();
    engine::GameTime::SetTimeScale(1);
    gLog = nullptr;
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "queue");
    EXPECT_EQ(log[1], "update t=0.20 dt=0.20");  // scaled by 2
    EXPECT_EQ(log[2], "tween");
    EXPECT_NE(seenX, 500) << "layout did not run after the tweens";
}

}  // namespace
}  // namespace lc::app
