#include "core/AesCipher.h"

#include <gtest/gtest.h>

using lc::AesCipher;

// Vectors made with `openssl enc -aes-256-ecb -K <hex key> -base64 -A`.
struct KnownVector {
    const char* plain;
    const char* password;
    const char* base64;
};

class AesKnownVectors : public ::testing::TestWithParam<KnownVector> {};

TEST_P(AesKnownVectors, EncryptMatchesOpensslAndDecryptInverts) {
    const KnownVector& v = GetParam();
    EXPECT_EQ(AesCipher::Encrypt(v.plain, v.password), v.base64);
    EXPECT_EQ(AesCipher::Decrypt(v.base64, v.password), std::optional<std::string>(v.plain));
}

INSTANTIATE_TEST_SUITE_P(
    Openssl, AesKnownVectors,
    ::testing::Values(
        // short password padded with '0', UTF-8 text
        KnownVector{"{\"id\":1,\"name\":\"勇士\"}", "mpqtzrw",
                    "KP/6lf5kC40CfljM/vTRc93XWESNuIj3seBTWOjHEqA="},
        // exactly one block: PKCS#7 adds a whole padding block
        KnownVector{"0123456789abcdef", "mpqtzrw", "9U5HO277RzvS4VnAHjxS40pjsajxE0F9OshqPpCWmGQ="},
        // long password cut to 32 characters
        KnownVector{"hello", "abcdefghijklmnopqrstuvwxyz0123456789", "ieoys1yqMaZdGop3ggD25A=="}));

TEST(AesCipher, KeyIsPaddedOrCutTo32) {
    EXPECT_EQ(AesCipher::GetKeyBytes("mpqtzrw"), "mpqtzrw0000000000000000000000000");
    EXPECT_EQ(AesCipher::GetKeyBytes(""), std::string(32, '0'));
    EXPECT_EQ(AesCipher::GetKeyBytes("abcdefghijklmnopqrstuvwxyz0123456789"),
              "abcdefghijklmnopqrstuvwxyz012345");
}

TEST(AesCipher, EmptyTextStaysEmpty) {
    EXPECT_EQ(AesCipher::Encrypt("", "pw"), "");
    EXPECT_EQ(AesCipher::Decrypt("", "pw"), std::optional<std::string>(""));
}

TEST(AesCipher, BadInputGivesNone) {
    const std::string cipher = AesCipher::Encrypt("secret text", "right");
    EXPECT_EQ(AesCipher::Decrypt(cipher, "wrong"), std::nullopt);  // padding check fails
    EXPECT_EQ(AesCipher::Decrypt("not base64!", "right"), std::nullopt);
    EXPECT_EQ(AesCipher::Decrypt("QUJD", "right"), std::nullopt);  // 3 bytes: not whole blocks
}

TEST(AesCipher, LineBreaksInBase64AreIgnored) {
    EXPECT_EQ(AesCipher::Decrypt("ieoys1yqMaZd\nGop3ggD25A==\n", "abcdefghijklmnopqrstuvwxyz0123456789"),
              std::optional<std::string>("hello"));
}
