#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lc {

// Converts the stored texts of an older save format before any field reads them, so a field
// whose shape changed is converted, not reset as unreadable. The format's version is the
// number of steps: step i turns what version i wrote into what version i + 1 reads. A store
// without a version entry was written before versions existed: version 0.
class SaveMigrations {
  public:
    // "save_" + field name -> plain stored text, for the saved fields that have one. A step
    // may change, add or remove entries.
    using Texts = std::map<std::string, std::string>;
    using Step = std::function<void(Texts&)>;

    // The version this build writes.
    static int CurrentVersion();
    // Runs the steps from `storedVersion` up to the current version, in order.
    static void Run(int storedVersion, Texts& texts);

    // Appends the step from CurrentVersion() to the next version; the last one added is the
    // first that RemoveLast takes away (tests add a made-up change and take it back).
    static void Add(Step step);
    static void RemoveLast();

  private:
    static std::vector<Step>& Steps();
};

}  // namespace lc
