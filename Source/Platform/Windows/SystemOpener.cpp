// The terminal desktop opens documents with the system's opener, xdg-open, found on the PATH.
// The path goes to it as one argument, never through a shell.

#include "ShellExecute.h"
#include "TerminalDesktop.h"
#include "TextEncoding.h"

#include <spawn.h>
#include <cerrno>
#include <sys/wait.h>

extern char** environ;

int TerminalDesktop::OpenDocument(const CString& path)
{
    // xdg-open's exit code for a file that does not exist.
    constexpr int OpenerFileNotFound = 2;
    std::string opener = "xdg-open";
    std::string document = Utf8FromWide(path.GetString(), std::size_t(path.GetLength()));
    char* arguments[] = {opener.data(), document.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return SE_ERR_NOASSOC;
    int status = 0;
    while (waitpid(process, &status, 0) < 0)
    {
        if (errno != EINTR)
            return SE_ERR_NOASSOC;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return 42;
    return WIFEXITED(status) && WEXITSTATUS(status) == OpenerFileNotFound ? ERROR_FILE_NOT_FOUND
                                                                          : SE_ERR_NOASSOC;
}
