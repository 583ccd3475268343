#pragma once

#include <span>

// Plausible Turkish first names, surnames, towns and street names for the
// sample data set; every combination is made up.
namespace SampleNames {
std::span<const char *const> FirstNames();
std::span<const char *const> Surnames();
std::span<const char *const> Towns();
std::span<const char *const> Districts();
std::span<const char *const> Streets();
} // namespace SampleNames
