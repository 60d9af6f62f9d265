// Large synthetic preference files for measuring the handler: many tablets and
// applications, each curve among the unrelated settings a driver file carries.
#pragma once

#include <cstddef>
#include <string>

// A well-formed preference file of at least TargetBytes (a little more: the last
// tablet is always completed), every curve valid.
std::string GenerateSyntheticPreferences(std::size_t TargetBytes);
