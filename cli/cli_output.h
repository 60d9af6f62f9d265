// What the command line prints: the curves as text for people and as JSON
// for programs, and the changes a command makes or would make.
#pragma once

#include "cli_selection.h"
#include "curve_change.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

std::string ListText(const TCurveBook& Book, const std::vector<std::size_t>& Curves);
nlohmann::ordered_json ListJson(const TCurveBook& Book, const std::vector<std::size_t>& Curves,
                                const std::string& File);

// One curve's values; with a force, also the output the curve gives it.
std::string CurveText(const TCurveBook& Book, std::size_t Index, std::optional<double> Force = {});
nlohmann::ordered_json CurveJson(const TCurveBook& Book, std::size_t Index, std::optional<double> Force = {});

// Each curve with the values that change ("P2X 4096 -> 5000"), or "unchanged".
std::string ChangesText(const TCurveBook& Book, const std::vector<TCurveChange>& Changes);
nlohmann::ordered_json ChangesJson(const TCurveBook& Book, const std::vector<TCurveChange>& Changes,
                                   const std::string& Mode);
