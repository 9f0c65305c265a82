#pragma once

#include <string>

namespace lc::app {

// What a script acts on. Actions return "" on success, otherwise what went wrong
// (for a path: what was found instead).
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    virtual std::string Click(const std::string& path) = 0;
    // Holds the node down for `seconds` of frame time; the target releases it.
    virtual std::string Press(const std::string& path, double seconds) = 0;
    virtual std::string Drag(const std::string& from, const std::string& to) = 0;
    virtual std::string Type(const std::string& path, const std::string& text) = 0;
    // True when the node exists and is active in the hierarchy; otherwise `found` says what is there.
    virtual bool IsVisible(const std::string& path, std::string* found) = 0;
    // The node's text; false with `found` when there is no text widget at path.
    virtual bool ReadText(const std::string& path, std::string* text, std::string* found) = 0;
    virtual std::string Shot(const std::string& file) = 0;
    virtual std::string Dump(const std::string& file) = 0;
};

}  // namespace lc::app
