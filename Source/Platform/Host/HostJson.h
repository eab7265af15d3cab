#pragma once

// The JSON document of everything the in-process host holds.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

class HostRuntime;

// addIns: module name and path of each loaded add-in.
nlohmann::json HostToJson(const HostRuntime& runtime, int activeDocument, int sinkCount,
                          const std::vector<std::pair<std::wstring, std::string>>& addIns);
