/*
 * Keeps a process-wide, mutex-guarded list of the live application objects. Each CWinApp adds
 * itself when built and removes itself when destroyed, and AfxGetApp returns the newest one still
 * alive. Without a given name, the constructor takes one from the file name of the module that
 * holds the object, found through dladdr.
 */
#include "CWinApp.h"

#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <vector>

namespace
{
struct Applications
{
    std::mutex mutex;
    std::vector<CWinApp*> live;
};

Applications& LiveApplications()
{
    // The list is allocated once and never deleted, so it is still usable when static application
    // objects are destroyed at exit, whatever their order.
    static Applications* applications = new Applications();
    return *applications;
}

// The file title of the module whose memory holds the address: "libTessarc.so" gives
// "Tessarc"; an object outside every module (stack, heap) gives the program's name.
CString ModuleTitle(const void* address)
{
    Dl_info info{};
    // This is the fallback when dladdr finds no module or gives an empty file name.
    std::string path = program_invocation_short_name;
    if (dladdr(address, &info) != 0 && info.dli_fname != nullptr && info.dli_fname[0] != '\0')
    {
        path = info.dli_fname;
    }
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    std::string title = path.substr(path.find_last_of('/') + 1);
    // Everything from the first ".so" on is cut, so "libfoo.so.1" gives "foo".
    const std::size_t sharedObject = title.find(".so");
    if (sharedObject != std::string::npos)
    {
        title.erase(sharedObject);
        if (title.compare(0, 3, "lib") == 0)
        {
            title.erase(0, 3);
        }
    }
    return CString(title.c_str());
}
} // namespace

CWinApp::CWinApp(LPCTSTR appName)
    : m_appName(appName != nullptr ? CString(appName) : ModuleTitle(this))
{
    // The pointer aims into m_appName's own buffer, so it stays valid only while m_appName is left
    // unchanged and the object lives.
    m_pszAppName = m_appName.GetString();
    Applications& applications = LiveApplications();
    std::lock_guard<std::mutex> lock(applications.mutex);
    applications.live.push_back(this);
}

CWinApp::~CWinApp()
{
    Applications& applications = LiveApplications();
    std::lock_guard<std::mutex> lock(applications.mutex);
    applications.live.erase(std::remove(applications.live.begin(), applications.live.end(), this),
                            applications.live.end());
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp* AfxGetApp()
{
    Applications& applications = LiveApplications();
    std::lock_guard<std::mutex> lock(applications.mutex);
    // With several objects alive, the newest wins; once it is destroyed, the one added before it
    // is returned again.
    return applications.live.empty() ? nullptr : applications.live.back();
}

LPCTSTR AfxGetAppName()
{
    const CWinApp* application = AfxGetApp();
    return application != nullptr ? application->m_pszAppName : nullptr;
}
