#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <string>

/// Whole files. Every function throws `std::system_error`, with the path in its text, when it fails.
namespace platform::file {

enum class Readers { Everyone, OwnerOnly };

Bytes read(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);

/// Replaces the file so that even a power cut leaves either the old or the new content. Makes missing folders.
void writeAtomically(const std::filesystem::path& path, ByteView content, Readers readers = Readers::Everyone);

} // namespace platform::file
