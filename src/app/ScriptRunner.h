#pragma once

#include <string>

#include "app/Script.h"
#include "app/ScriptTarget.h"

namespace lc::app {

// Plays a script against a target, one frame at a time, in frame time.
// Commands run back to back until a wait or a press (which waits for its
// release) holds the script.
class ScriptRunner {
  public:
    enum class State { Running, Finished, Failed };

    ScriptRunner(Script script, ScriptTarget& target);

    // Called once per frame, in the input step, with that frame's time.
    State Step(double dt);
    State GetState() const { return state_; }
    // "FILE:LINE: command path: what was found" after a failure.
    const std::string& Failure() const { return failure_; }

  private:
    // Runs one command; false when it failed (state_ and failure_ set).
    [[nodiscard]] bool Run(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& what);

    Script script_;
    ScriptTarget& target_;
    size_t next_ = 0;
    double holdLeft_ = 0;
    State state_ = State::Running;
    std::string failure_;
};

}  // namespace lc::app
