#include "PictureLibrary.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lc::artgen {

using nlohmann::json;

namespace {
const char* kSetupHint = "; run scripts/setup to install the picture sets";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string() + kSetupHint);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

json ReadJson(const std::filesystem::path& file) {
    return json::parse(ReadFile(file));
}

// Emoji file names are lower-case hex sequences; nothing else may reach a path.
bool IsEmojiCode(const std::string& code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-')) return false;
    return true;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

PictureLibrary::PictureLibrary(std::filesystem::path packagesDir) : dir_(std::move(packagesDir)) {
    for (const char* package : {kEmojiPackage, kIconPackage})
        if (!std::filesystem::exists(dir_ / package / "package.json"))
            throw std::runtime_error(std::string("picture set ") + package + " not found under " +
                                     dir_.string() + kSetupHint);
}

std::string PictureLibrary::EmojiSvg(const std::string& code) const {
    if (!IsEmojiCode(code)) throw std::runtime_error("bad emoji code '" + code + "'");
    const auto file = dir_ / kEmojiPackage / (code + ".svg");
    if (!std::filesystem::exists(file)) throw std::runtime_error("no emoji " + code + " in " + kEmojiPackage);
    return ReadFile(file);
}

const json& PictureLibrary::Icons() const {
    if (icons_.is_null()) icons_ = ReadJson(dir_ / kIconPackage / "icons.json");
    return icons_;
}

std::string PictureLibrary::IconSvg(const std::string& name, const std::string& fill) const {
    const json& set = Icons();
    const json& icons = set.at("icons");
    std::string key = name;
    if (!icons.contains(key) && set.contains("aliases") && set.at("aliases").contains(key))
        key = set.at("aliases").at(key).at("parent").get<std::string>();
    if (!icons.contains(key)) throw std::runtime_error("no icon '" + name + "' in " + kIconPackage);
    const json& icon = icons.at(key);
    std::string body = icon.at("body").get<std::string>();
    ReplaceAll(body, "currentColor", fill);
    const int w = icon.value("width", set.value("width", 16)),
              h = icon.value("height", set.value("height", 16));
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">" + body + "</svg>";
}

json PictureLibrary::PackageJson(const char* package) const {
    return ReadJson(dir_ / package / "package.json");
}

json PictureLibrary::Credits() const {
    json emoji = PackageJson(kEmojiPackage);
    json icons = PackageJson(kIconPackage);
    json info = ReadJson(dir_ / kIconPackage / "info.json");
    json out = json::array();
    // The emoji package's own licence covers its packaging; its graphics come
    // from the Twemoji project under CC-BY 4.0, which its metadata does not say.
    out.push_back({{"title", "Twemoji"},
                   {"package", emoji.value("name", std::string(kEmojiPackage))},
                   {"version", emoji.value("version", std::string())},
                   {"license", "CC-BY 4.0"},
                   {"authors", "Twitter, Inc and other contributors"},
                   {"packagedBy", emoji.value("author", std::string())},
                   {"url", "https://creativecommons.org/licenses/by/4.0/"}});
    out.push_back({{"title", info.value("name", std::string("Game Icons"))},
                   {"package", icons.value("name", std::string(kIconPackage))},
                   {"version", icons.value("version", std::string())},
                   {"license", info.at("license").value("title", std::string())},
                   {"authors", info.at("author").value("name", std::string()) + " contributors"},
                   {"home", info.at("author").value("url", std::string())},
                   {"url", info.at("license").value("url", std::string())}});
    return out;
}

std::string PictureLibrary::VersionKey() const {
    return PackageJson(kEmojiPackage).value("version", std::string()) + "/" +
           PackageJson(kIconPackage).value("version", std::string());
}

}  // namespace lc::artgen
