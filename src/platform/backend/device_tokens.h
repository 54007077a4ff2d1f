// The secrets that this device keeps, in a file that only its user can read. They are never logged, and the save
// file holds only their hashes.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace gridhold {

struct DeviceTokens {
    std::string guest;    // names the device's guest account; outlives a logout
    std::string session;  // signs in automatically

    // A missing file holds no tokens. A damaged one is refused, since writing over it would orphan the guest account.
    static Result<DeviceTokens> Read(const std::filesystem::path& file);
    // Replaces the file durably, whole or not at all.
    Status Write(const std::filesystem::path& file) const;
};

// Hexadecimal text from the system's secure generator.
std::string NewToken();
std::string HashToken(const std::string& token);

}  // namespace gridhold
