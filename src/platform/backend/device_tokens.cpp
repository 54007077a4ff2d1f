/*
 * Reads and writes the two sign-in tokens as a text file of two parts with a newline between, and
 * makes and hashes such tokens. DeviceTokens::Read() also starts libsodium, so it has to run
 * before NewToken() or HashToken().
 */
#include "platform/backend/device_tokens.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "engine/core/files.h"
#include "engine/core/format.h"

namespace gridhold {
namespace {

using Bytes = std::array<unsigned char, crypto_generichash_BYTES>;

std::string Hex(const Bytes& bytes) {
    // Two digits for each byte and one place for the terminating zero: 32 bytes need 65 characters
    // and give a text of 64.
    std::array<char, 2 * sizeof(Bytes) + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

// Empty is valid, since a device may have a guest token without a session, or the reverse.
bool IsTokenOrEmpty(const std::string& text) {
    return text.empty() ||
           (text.size() == 2 * sizeof(Bytes) && text.find_first_not_of("0123456789abcdef") == std::string::npos);
}

Failure Fault(const std::filesystem::path& file, const std::string& cause) {
    return Failure{"Cannot use the sign-in file " + file.string() + ": " + cause};
}

}  // namespace

Result<DeviceTokens> DeviceTokens::Read(const std::filesystem::path& file) {
    if (sodium_init() < 0) return Fault(file, "the system has no secure random numbers");
    std::error_code error;
    // Only a file that is certainly absent counts as "no tokens". If the check itself fails,
    // reading goes on and reports the cause.
    if (!std::filesystem::exists(file, error) && !error) return DeviceTokens{};

    const Result<std::string> text = ReadFile(file);
    if (!text) return text.Error();
    const std::vector<std::string> tokens = Split(*text, '\n');
    if (tokens.size() != 2 || !std::ranges::all_of(tokens, IsTokenOrEmpty)) return Fault(file, "it is damaged");
    return DeviceTokens{tokens[0], tokens[1]};
}

Status DeviceTokens::Write(const std::filesystem::path& file) const {
    return ReplaceFile(file, guest + '\n' + session);
}

std::string NewToken() {
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

// A fast hash is enough: a token is 256 random bits, not a password.
std::string HashToken(const std::string& token) {
    Bytes hash;
    // No key is used, so a token gives the same hash in every run, and accounts can be found by
    // it.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

}  // namespace gridhold
