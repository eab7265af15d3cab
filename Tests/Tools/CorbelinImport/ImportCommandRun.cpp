/*
 * Runs the import tool as a child process in a temporary folder that is made on construction and
 * removed on destruction. Run builds the command line and an environment whose registry points
 * into the folder. It sends standard output and standard error to files, runs the tool with the
 * folder as its working directory, and returns the exit status together with both outputs. Read
 * and ReadJson load files the tool left there.
 */
#include "ImportCommandRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

ImportCommandRun::ImportCommandRun()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corbelin-import-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder for the run");
    m_folder = pattern;
}

ImportCommandRun::~ImportCommandRun()
{
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(m_folder, ignored);
}

ImportCommandResult ImportCommandRun::Run(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command;
    const std::string emulator = CORBELIN_IMPORT_EMULATOR;
    // When an emulator is configured, it runs first and takes the tool as its argument.
    if (!emulator.empty())
        command.push_back(emulator);
    command.push_back(CORBELIN_IMPORT_TOOL);
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of command, which must stay alive until the spawn.
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The environment, with the run's own registry.
    std::vector<std::string> environment = {"PANELYTH_REGISTRY_DIR=" + m_folder + "/registry"};
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string(*variable).rfind("PANELYTH_REGISTRY_DIR=", 0) != 0)
            environment.push_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const std::string output = m_folder + "/stdout.txt";
    const std::string errors = m_folder + "/stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null, so the tool cannot wait on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Working in the run folder makes relative outputs such as relief.json land there.
    posix_spawn_file_actions_addchdir_np(&actions, m_folder.c_str());
    pid_t child = 0;
    // posix_spawnp looks argv[0] up on PATH.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot run " + command.front());
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("stdout.txt"), Read("stderr.txt")};
}

std::string ImportCommandRun::Read(const std::string& name) const
{
    std::ifstream file(m_folder + "/" + name, std::ios::binary);
    // A missing file throws, so a test fails instead of reading empty text.
    if (!file)
        throw std::runtime_error("no file " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

nlohmann::json ImportCommandRun::ReadJson(const std::string& name) const
{
    // Invalid JSON makes parse throw.
    return nlohmann::json::parse(Read(name));
}

std::string SampleScan(const std::string& name)
{
    // Sample scans live in the folder given by CORBELIN_SAMPLES.
    return std::string(CORBELIN_SAMPLES) + "/" + name;
}
