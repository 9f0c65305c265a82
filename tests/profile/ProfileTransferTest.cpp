/*
 * Exports a profile, reads the text back as a plan, applies the plan over another profile and
 * compares the saved texts of all fields in memory and after reopening the store. Reading and
 * applying are separate steps: Read must leave the live profile alone, and Apply is the step that
 * replaces it. Damaged, foreign and forged texts must be refused with a message naming the cause,
 * and the compact code form must survive added spaces and line breaks. The last test kills an
 * import at one write after another in a child process to show that the store never ends up
 * holding a mix.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "BackupTestEnv.h"
#include "profile/ProfileTransfer.h"
#include "profile/TransferCode.h"

namespace lc::test {
namespace {

using engine::PrefsStore;
using Json = nlohmann::ordered_json;

// The saved texts of every field, to compare whole profiles.
std::vector<std::string> Texts() {
    // The lists follow the order of SaveFields, so two profiles compare entry by entry and a
    // failure message shows the field's name with its text.
    std::vector<std::string> out;
    for (const SaveField& f : PlayerData::SaveFields()) out.push_back(f.name + "=" + f.toText());
    return out;
}

// A run in progress: its cached awards are never carried.
void StartRun(int coins) {
    PlayerData::cacheBattleAwardDatas.coin = coins;
    PlayerData::cacheBattleAwardDatas.isCanGet = true;
}

// Leaves the live profile in the exported state, with a run in progress. Callers therefore save
// another state before they import, or there would be no difference to see.
std::string ExportOf(int state) {
    FillRichProfile(state);
    StartRun(777);
    return ProfileTransfer::ExportText();
}

TEST_F(BackupTest, AnExportCarriesTheProfileButNotARunInProgress) {
    const std::string text = ExportOf(5);
    SaveState(9);
    StartRun(55);
    const std::vector<std::string> here = Texts();

    // The plan lists what would change against the live profile. FillRichProfile gives 1000 plus
    // the state as coins, so state 9 facing an export of state 5 reads as 1009 to 1005.
    std::string error;
    const auto plan = ProfileTransfer::Read(text, &error);
    ASSERT_TRUE(plan) << error;
    EXPECT_EQ(Texts(), here) << "reading a file changes nothing";
    ASSERT_FALSE(plan->changes.empty());
    EXPECT_EQ(plan->changes.front().what, "transfer_coin");
    EXPECT_TRUE(ProfileTransfer::Describe(plan->changes.front(), LocalizationLanguage::English)
                    .ends_with(": 1009 \u2192 1005"));

    ASSERT_TRUE(ProfileTransfer::Apply(*plan, &error)) << error;
    EXPECT_FALSE(PlayerData::cacheBattleAwardDatas.isCanGet) << "this device's run does not mix in";
    PlayerData::cacheBattleAwardDatas = {};
    // The expected texts are made in memory without a save. The Close, Reopen and Load below
    // replace them with what Apply stored, so equal lists show that the import reached the store.
    // The award cache is emptied first because an import does not carry it.
    FillRichProfile(5);
    PlayerData::cacheBattleAwardDatas = {};
    const std::vector<std::string> expected = Texts();
    PrefsStore::Instance().Close();
    Reopen();
    PlayerData::Load();
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(Count("before-import"), 1) << "the replaced profile is kept";
}

TEST(TransferCodeTest, ACodeReadsBackWhateverLinesAndSpacesAMessengerAdds) {
    std::string text;
    // The lines differ only in a number, so the text is long enough to need several code lines and
    // repetitive enough to shrink below half its size.
    for (int i = 0; i < 300; ++i) text += "{\"save_coin\":\"" + std::to_string(i * 7919) + "\"}\n";
    const std::string code = TransferCode::Encode(text);
    ASSERT_TRUE(code.starts_with(TransferCode::kHeader));
    std::size_t longest = 0, start = 0;
    for (std::size_t at; (at = code.find('\n', start)) != std::string::npos; start = at + 1)
        longest = std::max(longest, at - start);
    EXPECT_LE(longest, TransferCode::kLineLength);
    EXPECT_LT(code.size(), text.size() / 2) << "compressed";

    std::string mangled = "  \r\n" + code;
    // Blanks go in at fixed steps whatever character stands there, so they fall inside lines as
    // well as at their ends, on top of the blank line added in front.
    for (std::size_t i = 40; i < mangled.size(); i += 37) mangled.insert(i, " ");
    std::string error;
    // A refused code becomes "?", which cannot equal the text, so the failure shows the decoder's
    // error.
    EXPECT_EQ(TransferCode::Decode(mangled, 1 << 20, &error).value_or("?"), text) << error;
}

// Rewrites an export's body, then its digest, as a careful forger (or another game) would.
std::string Forged(const std::string& text, const std::function<void(Json&)>& edit) {
    Json body = Json::parse(text);
    edit(body);
    // The old digest goes before hashing, because the digest covers the other members and not
    // itself.
    body.erase("digest");
    Json with = body;
    // The digest is over the compact text of the members before it.
    const std::string digest = [&] {
        std::string bytes = body.dump();
        unsigned char d[32];
        unsigned int n = 0;
        EVP_Digest(bytes.data(), bytes.size(), d, &n, EVP_sha256(), nullptr);
        std::string hex;
        for (unsigned i = 0; i < n; ++i) {
            // Each byte gives two lowercase digits, high half first: 0xA7 becomes "a7".
            static const char* k = "0123456789abcdef";
            hex += k[d[i] >> 4];
            hex += k[d[i] & 15];
        }
        return hex;
    }();
    with["digest"] = digest;
    // The returned text is indented while the digest was taken over the compact form, so the
    // digest depends on the members and their order, not on the layout of the file.
    return with.dump(1);
}

// One text that Read must refuse. The function receives a good export to spoil, or ignores it, and
// the name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadFile {
    const char* name;
    std::function<std::string(const std::string& good)> make;
    const char* cause;  // part of the message the player reads
};

// The cases built with Forged carry a matching digest on purpose. Without it they would all stop
// at the digest check, and the later checks for version, unknown entries, types and ranges would
// not be reached.
const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> cases = {
        {"Truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }, "not a JSON object"},
        {"AlteredValue",
         [](const std::string& g) {
             // Relies on the coin count of state 5, which is 1005. Four characters replace four,
             // so the text is still valid JSON and just the digest gives the change away.
             std::string t = g;
             t.replace(t.find("1005"), 4, "9995");
             return t;
         },
         "digest does not match"},
        {"Foreign", [](const std::string&) { return std::string("{\"version\":3,\"heroes\":[]}"); },
         "not a profile export of this game"},
        {"NotJson", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); },
         "not a JSON object"},
        {"FutureVersion",
         [](const std::string& g) { return Forged(g, [](Json& b) { b["formatVersion"] = 2; }); },
         "newer version of the game"},
        {"UnknownEntry",
         [](const std::string& g) { return Forged(g, [](Json& b) { b["entries"]["save_gold"] = "1"; }); },
         "does not know: save_gold"},
        {"ValueDoesNotFit",
         [](const std::string& g) {
             return Forged(g, [](Json& b) { b["entries"]["save_allHero"] = "[[["; });
         },
         "save_allHero does not read back"},
        {"OutOfRange",
         [](const std::string& g) {
             // The record itself reads back well, so the refusal has to come from the range check
             // and not from the parser.
             return Forged(g, [](Json& b) { b["entries"]["save_coin"] = "{\"value\":-5}"; });
         },
         "outside what the game allows"},
        {"HundredMegabytes", [](const std::string&) { return std::string(100u << 20, ' '); },
         "far larger than any profile export"},
        {"DamagedCode",
         [](const std::string& g) {
             std::string code = TransferCode::Encode(g);
             // The character in the middle is sure to change: an A becomes B, and anything else
             // becomes A.
             code[code.size() / 2] = code[code.size() / 2] == 'A' ? 'B' : 'A';
             return code;
         },
         "damaged"},
    };
    return cases;
}

class BadExportTest : public BackupTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadExportTest, IsRefusedWithItsCauseAndChangesNothing) {
    const std::string good = ExportOf(5);
    // The live and stored profile now differ from the export, so an import that went ahead in
    // spite of the error would show.
    SaveState(9);
    const std::vector<std::string> here = Texts();
    std::string error;
    EXPECT_FALSE(ProfileTransfer::Read(GetParam().make(good), &error));
    EXPECT_NE(error.find(GetParam().cause), std::string::npos) << error;
    EXPECT_EQ(Texts(), here);
    // The comparison above covers memory; reopening and loading repeats it for what is on disk.
    PrefsStore::Instance().Close();
    Reopen();
    PlayerData::Load();
    EXPECT_EQ(Texts(), here);
}

// The suffix comes from the case's name, which gives tests ending in /Truncated or /FutureVersion
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Files, BadExportTest, ::testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Round N lets a child process die at its Nth write, then checks in the parent which profile the
// disk holds. The rounds go on until a child completes the import, so the deaths move through the
// writes one by one. Both complete profiles are prepared as text lists beforehand, since a kill
// may land before or after the point where the new one takes effect.
TEST_F(BackupTest, AnImportKilledAtAnyWriteLeavesTheOldProfileOrTheNewOne) {
    const std::string text = ExportOf(5);
    FillRichProfile(5);
    PlayerData::cacheBattleAwardDatas = {};
    const std::vector<std::string> imported = Texts();
    SaveState(9);  // also the day's copy, so no copy starts in the child
    const std::vector<std::string> old = Texts();
    std::string error;
    const auto plan = ProfileTransfer::Read(text, &error);
    ASSERT_TRUE(plan) << error;

    int kills = 0;
    for (int write = 1; write < 400; ++write) {
        // The child inherits the plan and the live profile from the parent, so one Read serves all
        // rounds.
        const pid_t pid = fork();
        if (pid == 0) {
            engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
            engine::FullDiskVfs::DieAtWrite(write);
            // _exit skips the exit handlers and destructors of the copied test process. Status 4
            // marks an Apply that returned false, to tell it from the 9 expected of a killed
            // write.
            _exit(ProfileTransfer::Apply(*plan, nullptr) ? 0 : 4);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The parent must drop its own view of the store and open it again to see what the child
        // left on disk.
        PrefsStore::Instance().Close();
        Reopen();
        PlayerData::Load();
        const std::vector<std::string> now = Texts();
        // Status 0 means the chosen write number lay beyond the import's last write, so nothing
        // was interrupted and the new profile must be there in full.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            EXPECT_EQ(now, imported) << "the finished import";
            break;
        }
        // A refused import or a crash by signal ends the test here, because neither says anything
        // about a kill in mid-write.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9)
            << "write " << write << ", status " << status;
        ++kills;
        EXPECT_TRUE(now == old || now == imported) << "killed at write " << write << ": a mix";
        // Each round starts from the old profile.
        if (now != old) SaveState(9);
    }
    EXPECT_GT(kills, 3) << "the import and its backup write more than a few times";
}

}  // namespace
}  // namespace lc::test
