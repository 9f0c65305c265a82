#include "app/ScriptRunner.h"

#include "engine/prefs/FullDiskVfs.h"

namespace lc::app {

using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(Script script, ScriptTarget& target)
    : script_(std::move(script)), target_(target) {
    if (!script_.error.empty()) {
        state_ = State::Failed;
        failure_ = script_.error;
    }
}

bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
    state_ = State::Failed;
    failure_ = script_.name + ":" + std::to_string(c.line) + ": " + Script::KindName(c.kind) +
               (c.path.empty() ? "" : " " + c.path) + ": " + what;
    return false;
}

ScriptRunner::State ScriptRunner::Step(double dt) {
    if (state_ != State::Running) return state_;
    holdLeft_ -= dt;
    if (holdLeft_ > 1e-9) return state_;
    holdLeft_ = 0;
    while (state_ == State::Running && next_ < script_.commands.size()) {
        const ScriptCommand& c = script_.commands[next_++];
        if (!Run(c)) return state_;
        if (holdLeft_ > 0) return state_;
    }
    if (state_ == State::Running) state_ = State::Finished;
    return state_;
}

bool ScriptRunner::Run(const ScriptCommand& c) {
    std::string err, found, text;
    switch (c.kind) {
        case Kind::Wait:
            holdLeft_ = c.seconds;
            return true;
        case Kind::Click:
            err = target_.Click(c.path);
            break;
        case Kind::Press:
            err = target_.Press(c.path, c.seconds);
            if (err.empty()) holdLeft_ = c.seconds;
            break;
        case Kind::Drag:
            err = target_.Drag(c.path, c.path2);
            break;
        case Kind::Type:
            err = target_.Type(c.path, c.text);
            break;
        case Kind::ExpectVisible:
            if (!target_.IsVisible(c.path, &found)) err = "not visible: " + found;
            break;
        case Kind::ExpectText:
            if (!target_.ReadText(c.path, &text, &found))
                err = found;
            else if (text != c.text)
                err = "expected \"" + c.text + "\", found \"" + text + "\"";
            break;
        case Kind::Shot:
            err = target_.Shot(c.path);
            break;
        case Kind::Dump:
            err = target_.Dump(c.path);
            break;
        case Kind::Quit:
            state_ = State::Finished;
            return true;
        case Kind::Disk:
            engine::FullDiskVfs::SetFull(c.text == "full");
            engine::FullDiskVfs::SetSyncFailing(c.text == "unsynced");
            return true;
    }
    return err.empty() || Fail(c, err);
}

}  // namespace lc::app
