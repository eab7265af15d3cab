/*
 * Tests how the in-process host reports add-in load failures and requests for callbacks, menu
 * items, files and add-ins it does not have. Each of these throws HostError. A failed load leaves
 * no add-in registered, and a library without the entry point also leaves no unreleased reference.
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

TEST(HostAddIns, ALibraryThatDoesNotLoadIsAClearError)
{
    InProcessHost host;
    try
    {
        host.LoadAddIn("/nonexistent/Missing.so");
        FAIL() << "loaded a missing library";
    }
    catch (const HostError& error)
    {
        // The error text has to contain the path that was tried.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("/nonexistent/Missing.so"));
    }
    EXPECT_TRUE(host.AddIns().empty());
}

TEST(HostAddIns, ALibraryWithoutInitUserDLL3IsNoAddIn)
{
    InProcessHost host;
    EXPECT_THROW(host.LoadAddIn(NOT_AN_ADDIN_LIBRARY), HostError);
    EXPECT_TRUE(host.AddIns().empty());
    EXPECT_TRUE(host.UnreleasedReferences().empty());
}

TEST(HostAddIns, RequestsForWhatIsNotThereAreClearErrors)
{
    InProcessHost host;
    EXPECT_THROW(host.RunCallback(L"Missing@Missing_Run"), HostError);
    EXPECT_THROW(host.RunCallback(L"no callback"), HostError);
    EXPECT_THROW(host.RunMenuItem(HostDocNone, L"&Tools", L"Run"), HostError);
    EXPECT_THROW(host.OpenFile(L"/scans/part.pix"), HostError);
    EXPECT_THROW(host.UnloadAddIn(L"Missing"), HostError);
    EXPECT_THROW(host.InitAddIn(L"Missing"), HostError);
}
