// One fuzz case for the preference file handler: the bytes are read as a
// preference file, written back and, when they were usable, read again.
#pragma once

#include <cstddef>
#include <cstdint>

// Aborts when the handler crashes or breaks its round trip; returns 0 otherwise.
int RunPreferenceFileCase(const std::uint8_t* Data, std::size_t Size);
