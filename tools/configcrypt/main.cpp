// Writes an enciphered copy of a configuration folder: every .json/.txt file becomes the
// Base64 of its AES cipher text under the same name, keyed by the settings' ConfigPassword.
// Used by the build to give tests a ConfigIsEncrypt data set without committing one.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "core/AesCipher.h"
#include "core/GameSettings.h"

namespace fs = std::filesystem;

namespace {

bool IsConfigFile(const fs::path& p) {
    return p.extension() == ".json" || p.extension() == ".txt";
}

bool CopyEnciphered(const fs::path& from, const fs::path& to, const std::string& password) {
    std::ifstream in(from, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << lc::AesCipher::Encrypt(text, password);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: configcrypt SETTINGS_FILE IN_DIR OUT_DIR\n";
        return 2;
    }
    std::string error;
    if (!lc::GameSettings::LoadFrom(argv[1], &error)) {
        std::cerr << "configcrypt: " << error << "\n";
        return 1;
    }
    const std::string password = lc::GameSettings::Instance().ConfigPassword;
    const fs::path in = argv[2];
    const fs::path out = argv[3];
    std::error_code ec;
    fs::create_directories(out, ec);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(in, ec)) {
        if (!entry.is_regular_file() || !IsConfigFile(entry.path())) continue;
        if (!CopyEnciphered(entry.path(), out / entry.path().filename(), password)) {
            std::cerr << "configcrypt: cannot copy " << entry.path() << "\n";
            return 1;
        }
        ++count;
    }
    if (ec || count == 0) {
        std::cerr << "configcrypt: no configuration files in " << in << "\n";
        return 1;
    }
    return 0;
}
