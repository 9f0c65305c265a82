#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/platform/Presentation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace lc::engine {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    void TearDown() override {
        TweenManager::Instance().KillAll();
        Presentation::SetShown(true);
    }
    // Steps frames of real time dt under a time scale, as the frame loop does.
    void Run(int frames, double dt, double timeScale = 1.0) {
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Advance(dt * timeScale, dt);
    }
    Scene scene;
    Node* node = scene.Root()->CreateChild("n");
};

struct TimingCase {
    double timeScale;
    bool unscaled;
    int framesToFinish;  // frames of 0.1 real seconds for a 1 s tween
};

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, FinishesAfterTheRightNumberOfFrames) {
    const auto& c = GetParam();
    bool done = false;
    auto t = Tweens::AnchorPos(node, {100, 0}, 1.0f);
    t->SetEase(Ease::Linear).SetUnscaled(c.unscaled).OnComplete([&] { done = true; });
    Run(c.framesToFinish - 1, 0.1, c.timeScale);
    EXPECT_FALSE(done);
    EXPECT_LT(node->Rect().AnchoredPosition().x, 100.0f);
    Run(1, 0.1, c.timeScale);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node->Rect().AnchoredPosition().x, 100.0f);
    EXPECT_FALSE(t->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenTiming,
                         ::testing::Values(TimingCase{1.0, false, 10}, TimingCase{4.0, false, 3},
                                           TimingCase{4.0, true, 10}, TimingCase{0.0, true, 10}));

TEST_F(TweenTest, LinearProgressAndStartValueTakenWhenItRuns) {
    node->Rect().SetLocalScale({2, 2});
    auto t = Tweens::Scale(node, 4.0f, 1.0f);
    t->SetEase(Ease::Linear);
    node->Rect().SetLocalScale({1, 1});  // changed before the first frame: this is the start
    Run(5, 0.1);
    EXPECT_NEAR(node->Rect().LocalScale().x, 2.5f, 1e-4);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAScaledParent) {
    Node* parent = scene.Root()->CreateChild("parent");
    parent->Rect().SetLocalScale({2, 2});
    parent->Rect().SetAnchoredPosition({50, 50});
    Node* child = parent->CreateChild("child");
    Tweens::Move(child, {300, 100}, 0.5f)->SetEase(Ease::InOutSine);
    Run(5, 0.1);
    EXPECT_NEAR(child->Rect().WorldPosition().x, 300, 1e-3);
    EXPECT_NEAR(child->Rect().WorldPosition().y, 100, 1e-3);
    Tweens::LocalMove(child, {0, 0}, 0.5f)->SetEase(Ease::Linear);
    Run(5, 0.1);
    EXPECT_NEAR(child->Rect().WorldPosition().x, 50, 1e-3);  // the parent's pivot
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    auto t = Tweens::AnchorPos(node, {10, 0}, 1.0f);
    t->SetEase(Ease::Linear).SetDelay(0.5f);
    Run(5, 0.1);
    EXPECT_FLOAT_EQ(node->Rect().AnchoredPosition().x, 0.0f);
    Run(5, 0.1);
    EXPECT_NEAR(node->Rect().AnchoredPosition().x, 5.0f, 1e-4);
}

TEST_F(TweenTest, YoyoForeverGoesBackAndForth) {
    auto t = Tweens::Scale(node, 1.1f, 0.3f);
    t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(3, 0.1);
    EXPECT_NEAR(node->Rect().LocalScale().x, 1.1f, 1e-4);
    Run(3, 0.1);
    EXPECT_NEAR(node->Rect().LocalScale().x, 1.0f, 1e-4);
    Run(30, 0.1);
    EXPECT_TRUE(t->IsActive());
    Run(1, 0.1);
    EXPECT_NEAR(node->Rect().LocalScale().x, 1.0333f, 1e-3);
}

// Screens wait on this for their opening animations: only tweens that will end count.
TEST_F(TweenTest, AnyFinitePlayingSeesOnlyTweensThatWillEnd) {
    auto pulse = Tweens::Scale(node, 1.1f, 0.3f);
    pulse->SetLoops(-1, LoopType::Yoyo);
    EXPECT_FALSE(TweenManager::Instance().AnyFinitePlaying()) << "a forever pulse never settles";

    Node* other = scene.Root()->CreateChild("other");
    auto slide = Tweens::AnchorPos(other, {10, 0}, 1.0f);
    slide->SetDelay(0.5f);
    EXPECT_TRUE(TweenManager::Instance().AnyFinitePlaying()) << "a slide waiting on its delay";
    Run(14, 0.1);
    EXPECT_TRUE(TweenManager::Instance().AnyFinitePlaying());
    slide->Pause();
    EXPECT_FALSE(TweenManager::Instance().AnyFinitePlaying()) << "a paused slide does not move";
    slide->Play();
    Run(2, 0.1);
    EXPECT_FALSE(TweenManager::Instance().AnyFinitePlaying()) << "the slide has ended";
    EXPECT_TRUE(pulse->IsActive());
}

TEST_F(TweenTest, KillStopsWithoutCallbackCompleteJumpsToEnd) {
    int calls = 0;
    auto a = Tweens::AnchorPos(node, {10, 0}, 1.0f);
    a->OnComplete([&] { ++calls; });
    Run(2, 0.1);
    a->Kill();
    float at = node->Rect().AnchoredPosition().x;
    Run(20, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(node->Rect().AnchoredPosition().x, at);

    auto b = Tweens::AnchorPos(node, {50, 0}, 1.0f);
    b->OnComplete([&] { ++calls; });
    b->Complete();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->Rect().AnchoredPosition().x, 50.0f);
    Run(20, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenQuietly) {
    auto* img = node->AddComponent<Image>();
    bool done = false;
    auto t = Tweens::FillAmount(img, 0.0f, 1.0f);
    t->OnComplete([&] { done = true; });
    Run(2, 0.1);
    node->Destroy();
    scene.EndFrame();  // the image is freed: the tween must not touch it
    Run(20, 0.1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, AFreedComponentIsNotTouched) {
    auto* img = node->AddComponent<Image>();
    Tweens::Fade(img, 0.0f, 1.0f);
    Run(2, 0.1);
    img->Destroy();
    scene.EndFrame();  // the node lives on, the image is freed
    Run(20, 0.1);      // must not write into the freed image (the sanitizer build checks)
    EXPECT_EQ(node->GetComponent<Image>(), nullptr);
}

TEST_F(TweenTest, SequenceRunsInOrderWithIntervalsCallbacksAndInserts) {
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    auto up = Tweens::AnchorPos(node, {0, 100}, 0.2f);
    up->SetEase(Ease::Linear).OnComplete([&] { log.push_back("up"); });
    seq->Append(up).AppendInterval(0.3f).AppendCallback([&] { log.push_back("cb@0.5"); });
    seq->Insert(0.1f, Tweens::Float(0, 1, 0.05f, [&](float v) {
                    if (v >= 1) log.push_back("insert");
                }));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
    Run(2, 0.05);
    EXPECT_NEAR(node->Rect().AnchoredPosition().y, 50.0f, 1e-3);
    Run(1, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"insert"}));
    Run(1, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"insert", "up"}));
    Run(5, 0.05);
    EXPECT_EQ(log.size(), 2u);
    Run(1, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"insert", "up", "cb@0.5", "done"}));
}

TEST_F(TweenTest, ReusablePausedSequenceRestartsFromItsStart) {
    // The button pop: scale up then back, kept and replayed on every click.
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(node, 1.1f, 0.1f)).Append(Tweens::Scale(node, 1.0f, 0.1f));
    seq->SetAutoKill(false);
    seq->Pause();
    Run(5, 0.1);
    EXPECT_FLOAT_EQ(node->Rect().LocalScale().x, 1.0f);
    for (int round = 0; round < 2; ++round) {
        seq->Restart();
        Run(1, 0.1);
        EXPECT_NEAR(node->Rect().LocalScale().x, 1.1f, 1e-4) << round;
        Run(1, 0.1);
        EXPECT_NEAR(node->Rect().LocalScale().x, 1.0f, 1e-4) << round;
        EXPECT_TRUE(seq->IsComplete());
    }
}

TEST_F(TweenTest, SequenceLoopsRestartAndFireCallbacksEachCycle) {
    int calls = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::AnchorPos(node, {10, 0}, 0.2f)).AppendCallback([&] { ++calls; });
    seq->SetLoops(3);
    Run(6, 0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(seq->IsActive());
}

// Nobody watching: visual tweens (a forever pulse too) end on their first frame with their
// callbacks in the order they were made; a tween that is not visual keeps its own time.
TEST_F(TweenTest, UnwatchedVisualTweensCompleteAtOnceInOrder) {
    Presentation::SetShown(false);
    std::vector<std::string> log;
    Node* other = scene.Root()->CreateChild("other");
    auto timed = Tweens::AnchorPos(other, {50, 0}, 1.0f);
    timed->SetEase(Ease::Linear).OnComplete([&] { log.push_back("timed"); });
    Tweens::AnchorPos(node, {100, 0}, 2.0f)->SetVisual().OnComplete([&] { log.push_back("move"); });
    Tweens::Scale(node, 3.0f, 0.5f)->SetVisual().SetLoops(-1, LoopType::Yoyo);
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(5.0f).AppendCallback([&] { log.push_back("sequence"); });
    seq->SetVisual();
    Run(1, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "sequence"}));
    EXPECT_FLOAT_EQ(node->Rect().AnchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(node->Rect().LocalScale().x, 3.0f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
    EXPECT_NEAR(other->Rect().AnchoredPosition().x, 5.0f, 1e-4);
    Run(9, 0.1);
    EXPECT_EQ(log.back(), "timed");
    Presentation::SetShown(true);
    // Watched, a visual tween runs its course.
    bool done = false;
    Tweens::AnchorPos(node, {0, 0}, 1.0f)->SetVisual().OnComplete([&] { done = true; });
    Run(5, 0.1);
    EXPECT_FALSE(done);
}

TEST(Easing, EndpointsAndShapes) {
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5) << e;
    }
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_EQ(Easing::FromName("OutBack"), Ease::OutBack);
    EXPECT_FALSE(Easing::FromName("Wobble"));
}

// Inside values from the standard formulas (Penner's, back constant 1.70158, bounce 7.5625 and
// 2.75, elastic period 2 pi / 3), computed apart from this code in double precision. The
// points hit every bounce arc and both halves of the in-out curves.
struct EaseCase {
    const char* name;
    Ease ease;
    std::array<double, 6> values;
};
constexpr std::array<float, 6> kEasePoints = {0.1f, 0.25f, 0.5f, 0.65f, 0.8f, 0.95f};

class EasingTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTable, MatchesTheStandardCurveInside) {
    const EaseCase& c = GetParam();
    for (size_t i = 0; i < kEasePoints.size(); ++i)
        EXPECT_NEAR(Easing::Evaluate(c.ease, kEasePoints[i]), c.values[i], 2e-6) << "t = " << kEasePoints[i];
}

INSTANTIATE_TEST_SUITE_P(
    EveryCurve, EasingTable,
    ::testing::Values(
        EaseCase{"Linear", Ease::Linear, {0.1, 0.25, 0.5, 0.65, 0.8, 0.95}},
        EaseCase{"InSine",
                 Ease::InSine,
                 {0.0123116594, 0.0761204675, 0.292893219, 0.477501435, 0.690983006, 0.921540904}},
        EaseCase{"OutSine",
                 Ease::OutSine,
                 {0.156434465, 0.382683432, 0.707106781, 0.852640164, 0.951056516, 0.996917334}},
        EaseCase{"InOutSine",
                 Ease::InOutSine,
                 {0.0244717419, 0.146446609, 0.5, 0.72699525, 0.904508497, 0.99384417}},
        EaseCase{"InQuad", Ease::InQuad, {0.01, 0.0625, 0.25, 0.4225, 0.64, 0.9025}},
        EaseCase{"OutQuad", Ease::OutQuad, {0.19, 0.4375, 0.75, 0.8775, 0.96, 0.9975}},
        EaseCase{"InOutQuad", Ease::InOutQuad, {0.02, 0.125, 0.5, 0.755, 0.92, 0.995}},
        EaseCase{"InCubic", Ease::InCubic, {0.001, 0.015625, 0.125, 0.274625, 0.512, 0.857375}},
        EaseCase{"OutCubic", Ease::OutCubic, {0.271, 0.578125, 0.875, 0.957125, 0.992, 0.999875}},
        EaseCase{"InOutCubic", Ease::InOutCubic, {0.004, 0.0625, 0.5, 0.8285, 0.968, 0.9995}},
        EaseCase{"InQuart", Ease::InQuart, {0.0001, 0.00390625, 0.0625, 0.17850625, 0.4096, 0.81450625}},
        EaseCase{"OutQuart", Ease::OutQuart, {0.3439, 0.68359375, 0.9375, 0.98499375, 0.9984, 0.99999375}},
        EaseCase{"InOutQuart", Ease::InOutQuart, {0.0008, 0.03125, 0.5, 0.87995, 0.9872, 0.99995}},
        EaseCase{
            "InExpo", Ease::InExpo, {0.001953125, 0.00552427173, 0.03125, 0.0883883476, 0.25, 0.707106781}},
        EaseCase{"OutExpo", Ease::OutExpo, {0.5, 0.823223305, 0.96875, 0.988951457, 0.99609375, 0.998618932}},
        EaseCase{"InOutExpo", Ease::InOutExpo, {0.001953125, 0.015625, 0.5, 0.9375, 0.9921875, 0.999023438}},
        EaseCase{"InBack",
                 Ease::InBack,
                 {-0.01431422, -0.0641365625, -0.0876975, 0.0230038575, 0.29419776, 0.780591202}},
        EaseCase{"OutBack",
                 Ease::OutBack,
                 {0.40882798, 0.817409688, 1.0876975, 1.09261331, 1.04645056, 1.00391625}},
        EaseCase{"InOutBack",
                 Ease::InOutBack,
                 {-0.037518552, -0.0996818437, 0.5, 1.01922585, 1.09255566, 1.01117709}},
        EaseCase{"InElastic",
                 Ease::InElastic,
                 {0.001953125, -0.00552427173, -0.015625, 0.0441941738, -0.125, 0.353553391}},
        EaseCase{"OutElastic",
                 Ease::OutElastic,
                 {1.25, 0.911611652, 1.015625, 0.994475728, 1.00195312, 0.999309466}},
        EaseCase{
            "InBounce", Ease::InBounce, {0.011875, 0.02734375, 0.234375, 0.07359375, 0.6975, 0.98109375}},
        EaseCase{
            "OutBounce", Ease::OutBounce, {0.075625, 0.47265625, 0.765625, 0.83265625, 0.94, 0.98453125}}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lc::engine
