#pragma once

// Runs corbelin-import as a program (under the build's emulator when there is one) in a fresh
// folder with its own registry, and reads what it wrote.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct ImportCommandResult
{
    int status = -1;
    std::string output;
    std::string errors;
};

class ImportCommandRun
{
public:
    ImportCommandRun();
    ~ImportCommandRun();
    ImportCommandRun(const ImportCommandRun&) = delete;
    ImportCommandRun& operator=(const ImportCommandRun&) = delete;

    // The folder of the run, for its scans and outputs.
    const std::string& Folder() const { return m_folder; }
    // corbelin-import with the arguments; "--out" files land in the folder.
    ImportCommandResult Run(const std::vector<std::string>& arguments) const;
    // The whole text of a file of the folder.
    std::string Read(const std::string& name) const;
    nlohmann::json ReadJson(const std::string& name) const;

private:
    std::string m_folder;
};

// The sample scan of that name that the build writes.
std::string SampleScan(const std::string& name);
