#pragma once

#include <ostream>

#include "app/CommandLine.h"
#include "engine/platform/DataFolderLock.h"

namespace lc::app {

// What the profile commands share: the common options, the game data, the data folder's lock
// and the store, and the profile loaded from it.
class ProfileCommandContext {
  public:
    enum class Access {
        ReadBeside,  // reads beside a running game (without writing); owns the folder otherwise
        Own,         // changes the store: refused while a game runs on the folder
    };

    // False (with a "layercrawl: " line on `err`) when anything on the way fails; `exitCode`
    // is then what the command returns.
    [[nodiscard]] bool Open(const CommandLine& cl, Access access, std::ostream& err);
    // Brings the profile up from the store, as the game does at start.
    void LoadProfile() const;
    bool BesideGame() const { return besideGame_; }
    int exitCode = 1;

  private:
    engine::DataFolderLock lock_;
    bool besideGame_ = false;
};

}  // namespace lc::app
