#include "core/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MsgKey.h"
#include "engine/platform/Log.h"

using namespace lc;

namespace {

struct Screen {
    std::vector<std::string>* calls;
    std::string name;
    void OnPing() { calls->push_back(name + ":ping"); }
    void OnExp(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void OnExpRef(const int& v) { calls->push_back(name + ":ref" + std::to_string(v)); }
    void OnText(const std::string& s) { calls->push_back(name + ":" + s); }
    void OnThree(int a, float b, const std::string& c) {
        calls->push_back(name + ":" + std::to_string(a) + "," + std::to_string(b) + "," + c);
    }
    void RemoveSelf() {
        calls->push_back(name + ":self");
        Messenger::RemoveListener("ev", this, &Screen::RemoveSelf);
    }
};

class MessengerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Messenger::ClearAll();
        engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) {
            if (l == engine::LogLevel::Warning) warnings.push_back(m);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        Messenger::ClearAll();
    }
    template <typename E, typename F>
    std::string MessageOf(F f) {
        try {
            f();
        } catch (const E& e) {
            return e.what();
        }
        return "<no exception>";
    }
    std::vector<std::string> calls;
    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(MessengerTest, BroadcastCallsInOrderWithArgumentsAndTwiceAddedRunsTwice) {
    Screen a{&calls, "a"}, b{&calls, "b"};
    Messenger::AddListener("exp", &a, &Screen::OnExp);
    Messenger::AddListener("exp", &b, &Screen::OnExpRef);  // const& and by-value share a signature
    Messenger::AddListener("exp", &a, &Screen::OnExp);
    Messenger::Broadcast("exp", 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:ref5", "a:5"}));

    calls.clear();
    Messenger::AddListener("three", &a, &Screen::OnThree);
    Messenger::Broadcast("three", 1, 2.5f, std::string("x"));
    Messenger::Broadcast("three", 1, 2.5f, "literal");  // a string literal travels as std::string
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1,2.500000,x", "a:1,2.500000,literal"}));
}

TEST_F(MessengerTest, BroadcastWithoutListenersIsSilent) {
    EXPECT_NO_THROW(Messenger::Broadcast("nobody"));
    EXPECT_NO_THROW(Messenger::Broadcast("nobody", 1, 2));
    EXPECT_FALSE(Messenger::HasEntry("nobody"));
}

TEST_F(MessengerTest, InconsistentSignaturesThrowWithExactTexts) {
    Screen a{&calls, "a"};
    Messenger::AddListener("ev", &a, &Screen::OnExp);
    const std::string add =
        MessageOf<ListenerException>([&] { Messenger::AddListener("ev", &a, &Screen::OnPing); });
    EXPECT_EQ(add,
              "Attempting to add listener with inconsistent signature for event type ev. Current listeners "
              "have type "
              "Callback<int> and listener being added has type Callback");
    const std::string remove =
        MessageOf<ListenerException>([&] { Messenger::RemoveListener("ev", &a, &Screen::OnText); });
    EXPECT_EQ(
        remove,
        "Attempting to remove listener with inconsistent signature for event type ev. Current listeners have "
        "type Callback<int> and listener being removed has type Callback<std::string>");
    const std::string cast = MessageOf<BroadcastException>([&] { Messenger::Broadcast("ev", 1.0f); });
    EXPECT_EQ(cast,
              "Broadcasting message \"ev\" but listeners have a different signature than the broadcaster.");
    EXPECT_EQ(MessageOf<BroadcastException>([&] { Messenger::Broadcast("ev"); }), cast);
    EXPECT_TRUE(calls.empty());  // nobody was called
    EXPECT_EQ(Messenger::ListenerCount("ev"), 1u);
}

TEST_F(MessengerTest, RemovalRules) {
    Screen a{&calls, "a"}, b{&calls, "b"};
    Messenger::RemoveListener("ev", &a, &Screen::OnPing);  // empty table: silent
    EXPECT_TRUE(warnings.empty());

    Messenger::AddListener("ev", &a, &Screen::OnPing);
    Messenger::RemoveListener("other", &a, &Screen::OnPing);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(
        warnings[0],
        "Attempting to remove listener for type \"other\" but Messenger doesn't know about this event type.");

    Messenger::RemoveListener("ev", &b, &Screen::OnPing);  // same function, other owner: not found
    Messenger::AddListener("ev", &b, &Screen::OnPing);
    Messenger::Broadcast("ev");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:ping", "b:ping"}));

    Messenger::RemoveListener("ev", &a, &Screen::OnPing);
    Messenger::RemoveListener("ev", &b, &Screen::OnPing);
    EXPECT_FALSE(Messenger::HasEntry("ev"));  // last one gone: entry deleted
    calls.clear();
    Messenger::Broadcast("ev", 3);  // and a later broadcast of any shape is silent
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessengerTest, RemoveTakesTheLastOccurrence) {
    Screen a{&calls, "a"}, b{&calls, "b"};
    int tag = 0;
    Messenger::AddListener<int>("exp", &tag, "first",
                                [&](int v) { calls.push_back("first" + std::to_string(v)); });
    Messenger::AddListener("exp", &a, &Screen::OnExp);
    Messenger::AddListener<int>("exp", &tag, "first",
                                [&](int v) { calls.push_back("again" + std::to_string(v)); });
    Messenger::RemoveListener<int>("exp", &tag, "first");
    Messenger::Broadcast("exp", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "a:1"}));
}

TEST_F(MessengerTest, ListenersChangedDuringBroadcastApplyFromTheNext) {
    Screen self{&calls, "s"}, late{&calls, "late"};
    Messenger::AddListener("ev", &self, &Screen::RemoveSelf);
    int tag = 0;
    bool added = false;
    Messenger::AddListener<>("ev", &tag, "adder", [&] {
        if (!added) Messenger::AddListener("ev", &late, &Screen::OnPing);
        added = true;
    });
    Messenger::Broadcast("ev");
    EXPECT_EQ(calls, (std::vector<std::string>{"s:self"}));  // the listener added now waits
    calls.clear();
    Messenger::Broadcast("ev");
    EXPECT_EQ(calls, (std::vector<std::string>{"late:ping"}));  // the removed one is gone
}

TEST_F(MessengerTest, ListenerExceptionStopsTheBroadcast) {
    Screen a{&calls, "a"};
    int tag = 0;
    Messenger::AddListener<>("ev", &tag, "thrower", [] { throw std::runtime_error("listener failed"); });
    Messenger::AddListener("ev", &a, &Screen::OnPing);
    EXPECT_THROW(Messenger::Broadcast("ev"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessengerTest, CleanupKeepsPermanentNames) {
    Screen a{&calls, "a"};
    Messenger::AddListener("keep", &a, &Screen::OnPing);
    Messenger::AddListener("drop", &a, &Screen::OnPing);
    Messenger::MarkAsPermanent("keep");
    Messenger::Cleanup();
    EXPECT_TRUE(Messenger::HasEntry("keep"));
    EXPECT_FALSE(Messenger::HasEntry("drop"));
}

TEST_F(MessengerTest, PrintEventTableFormat) {
    Screen a{&calls, "a"};
    Messenger::AddListener("exp", &a, &Screen::OnExp);
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, const std::string& m) { lines.push_back(m); });
    Messenger::PrintEventTable();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "\t\t\t=== MESSENGER PrintEventTable ===", "\t\t\texp\t\tCallback<int>", ""}));
}

TEST_F(MessengerTest, TypedFacadeUsesTheNamesAndArguments) {
    Screen a{&calls, "a"};
    Msg::Battle_OnAddExp.AddListener(&a, &Screen::OnExp);
    Messenger::Broadcast(MsgKey::Battle_OnAddExp, 7);
    Msg::Battle_OnAddExp.Broadcast(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "a:8"}));
    EXPECT_STREQ(MsgKey::Battle_AutoEnterNextLyaer, "Battle_AutoEnterNextLyaer");
    EXPECT_STREQ(Msg::Battle_OnAdd_Item.Name(), "Battle_OnAdd_Item");
    Msg::Battle_OnAddExp.RemoveListener(&a, &Screen::OnExp);
    EXPECT_FALSE(Messenger::HasEntry(MsgKey::Battle_OnAddExp));
}
