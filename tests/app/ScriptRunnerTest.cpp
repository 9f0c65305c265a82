#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <map>

namespace lc::app {
namespace {

// Records what the script did; knows a few visible nodes and their texts.
class FakeTarget : public ScriptTarget {
  public:
    std::vector<std::string> log;
    std::map<std::string, std::string> texts = {{"UIDemo/panel/title", "你好"}, {"UIDemo/panel/btnOk", ""}};

    std::string Missing(const std::string& path) { return texts.count(path) ? "" : "no node " + path; }
    std::string Click(const std::string& p) override { return Act("click " + p, p); }
    std::string Press(const std::string& p, double s) override {
        return Act("press " + p + " " + std::to_string(s), p);
    }
    std::string Drag(const std::string& a, const std::string& b) override {
        log.push_back("drag " + a + " " + b);
        return Missing(a).empty() ? Missing(b) : Missing(a);
    }
    std::string Type(const std::string& p, const std::string& t) override {
        std::string err = Act("type " + p + " " + t, p);
        if (err.empty()) texts[p] = t;
        return err;
    }
    bool IsVisible(const std::string& p, std::string* found) override {
        *found = Missing(p);
        return found->empty();
    }
    bool ReadText(const std::string& p, std::string* text, std::string* found) override {
        *found = Missing(p);
        if (!found->empty()) return false;
        *text = texts[p];
        return true;
    }
    std::string Shot(const std::string& f) override { return Act("shot " + f, ""); }
    std::string Dump(const std::string& f) override { return Act("dump " + f, ""); }

  private:
    std::string Act(const std::string& what, const std::string& path) {
        log.push_back(what);
        return path.empty() ? "" : Missing(path);
    }
};

TEST(Script, ParsesEveryCommand) {
    Script s = Script::Parse(
        "# a comment\n"
        "wait 0.5\n"
        "click UIDemo/panel/btnOk\n"
        "press UIDemo/panel/btnOk 1.25\n"
        "drag UIDemo/a UIDemo/b\n"
        "type UIDemo/input 你好 世界\n"
        "\n"
        "expect-visible UIDemo/panel\n"
        "expect-text UIDemo/panel/title 第 1 层\n"
        "shot /tmp/a.png\n"
        "dump /tmp/a.json\n"
        "quit\n"
        "press \"UIDemo/Scroll View/slot\" 0.5\n",
        "t.txt");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 11u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(s.commands[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 0.5);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[2].kind, K::Press);
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, 1.25);
    EXPECT_EQ(s.commands[3].path2, "UIDemo/b");
    EXPECT_EQ(s.commands[4].text, "你好 世界");
    EXPECT_EQ(s.commands[5].kind, K::ExpectVisible);
    EXPECT_EQ(s.commands[5].line, 8);
    EXPECT_EQ(s.commands[6].text, "第 1 层");
    EXPECT_EQ(s.commands[7].path, "/tmp/a.png");
    EXPECT_EQ(s.commands[9].kind, K::Quit);
    EXPECT_EQ(s.commands[10].path, "UIDemo/Scroll View/slot");  // quoted: the space is part of the path
    EXPECT_DOUBLE_EQ(s.commands[10].seconds, 0.5);
}

TEST(Script, RejectsBadLinesWithFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump UIDemo/a", "s.txt:1: unknown command 'jump'"},
        {"wait\n", "s.txt:1: wait needs SECONDS (0 to 3600)"},
        {"wait -1", "s.txt:1: wait needs SECONDS (0 to 3600)"},
        {"wait inf", "s.txt:1: wait needs SECONDS (0 to 3600)"},
        {"wait nan", "s.txt:1: wait needs SECONDS (0 to 3600)"},
        {"wait 1e308", "s.txt:1: wait needs SECONDS (0 to 3600)"},
        // An endless wait or hold would never let the script end (found by fuzzing).
        {"press UIDemo/a infinity", "s.txt:1: press needs PATH SECONDS (0 to 3600)"},
        {"press UIDemo/a 1e308", "s.txt:1: press needs PATH SECONDS (0 to 3600)"},
        {"click a\npress UIDemo/a", "s.txt:2: press needs PATH SECONDS (0 to 3600)"},
        {"disk", "s.txt:1: disk needs full, unsynced or free"},
        {"disk empty", "s.txt:1: disk needs full, unsynced or free"},
        {"drag UIDemo/a", "s.txt:1: drag needs PATH PATH"},
        {"click", "s.txt:1: click needs PATH"},
        {"click a b", "s.txt:1: click needs PATH"},
        {"click \"UIDemo/Scroll View", "s.txt:1: click needs PATH"},
        {"shot", "s.txt:1: shot needs FILE"},
        {"quit now", "s.txt:1: quit takes no argument"},
    };
    for (const auto& [text, error] : cases) {
        Script s = Script::Parse(text, "s.txt");
        EXPECT_EQ(s.error, error) << text;
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(Script, AcceptsALeadingByteOrderMarkOnly) {
    Script s = Script::Parse("\xEF\xBB\xBFwait 0.5\nquit", "bom.txt");
    EXPECT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 0.5);
    // Inside the text it is no mark but a stray character.
    EXPECT_EQ(Script::Parse("wait 0\n\xEF\xBB\xBFquit", "bom.txt").error,
              "bom.txt:2: unknown command '\xEF\xBB\xBFquit'");
}

TEST(ScriptRunner, WaitsInFrameTimeAndHoldsPresses) {
    FakeTarget t;
    ScriptRunner r(
        Script::Parse("click UIDemo/panel/btnOk\nwait 0.1\npress UIDemo/panel/btnOk 0.05\nshot x.png", "s"),
        t);
    EXPECT_EQ(r.Step(1.0 / 60), ScriptRunner::State::Running);
    EXPECT_EQ(t.log, std::vector<std::string>{"click UIDemo/panel/btnOk"});
    for (int i = 0; i < 5; ++i) r.Step(1.0 / 60);  // 0.083 s of the wait
    EXPECT_EQ(t.log.size(), 1u);
    r.Step(1.0 / 60);  // 0.1 s reached: the press starts
    ASSERT_EQ(t.log.size(), 2u);
    EXPECT_EQ(t.log[1], "press UIDemo/panel/btnOk 0.050000");
    r.Step(1.0 / 60);
    r.Step(1.0 / 60);
    EXPECT_EQ(t.log.size(), 2u);  // still held at 0.033 s
    EXPECT_EQ(r.Step(1.0 / 60), ScriptRunner::State::Finished);
    EXPECT_EQ(t.log, (std::vector<std::string>{"click UIDemo/panel/btnOk",
                                               "press UIDemo/panel/btnOk 0.050000", "shot x.png"}));
}

TEST(ScriptRunner, FailedExpectationNamesPathAndWhatWasFound) {
    FakeTarget t;
    ScriptRunner r(
        Script::Parse("type UIDemo/panel/title 再见\nexpect-text UIDemo/panel/title 你好\nquit", "play.txt"),
        t);
    EXPECT_EQ(r.Step(0.016), ScriptRunner::State::Failed);
    EXPECT_EQ(r.Failure(), "play.txt:2: expect-text UIDemo/panel/title: expected \"你好\", found \"再见\"");

    FakeTarget t2;
    ScriptRunner r2(Script::Parse("wait 0\nexpect-visible UIDemo/panel/gone", "play.txt"), t2);
    EXPECT_EQ(r2.Step(0.016), ScriptRunner::State::Failed);
    EXPECT_EQ(r2.Failure(),
              "play.txt:2: expect-visible UIDemo/panel/gone: not visible: no node UIDemo/panel/gone");
}

TEST(ScriptRunner, QuitStopsBeforeLaterLines) {
    FakeTarget t;
    ScriptRunner r(Script::Parse("quit\nclick UIDemo/panel/btnOk", "s"), t);
    EXPECT_EQ(r.Step(0.016), ScriptRunner::State::Finished);
    EXPECT_TRUE(t.log.empty());
}

// A folder or a file that cannot be read is an error, not an empty script that passes.
TEST(Script, UnreadableFilesAreErrors) {
    const auto dir = std::filesystem::temp_directory_path() / ("lc_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& [file, error] : std::vector<std::pair<std::filesystem::path, std::string>>{
             {dir, "cannot be read (a folder)"}, {dir / "missing.txt", "cannot be read"}}) {
        Script s = Script::Load(file.string());
        EXPECT_NE(s.error.find(error), std::string::npos) << s.error;
        FakeTarget t;
        EXPECT_EQ(ScriptRunner(s, t).GetState(), ScriptRunner::State::Failed);
    }
    std::ofstream(dir / "empty.txt").close();
    EXPECT_EQ(Script::Load((dir / "empty.txt").string()).error, "")
        << "an empty file is a script of no lines";
    std::filesystem::remove_all(dir);
}

TEST(ScriptRunner, ParseErrorIsAFailureFromTheStart) {
    FakeTarget t;
    ScriptRunner r(Script::Parse("click", "s"), t);
    EXPECT_EQ(r.GetState(), ScriptRunner::State::Failed);
    EXPECT_EQ(r.Failure(), "s:1: click needs PATH");
}

}  // namespace
}  // namespace lc::app
