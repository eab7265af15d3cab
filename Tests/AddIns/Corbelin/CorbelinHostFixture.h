#pragma once

#include "InProcessHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The in-process host with the add-in loaded from its library, as a host loads it.
class CorbelinHostFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(host.LoadAddIn(CORBELIN_LIBRARY), 1); }

    // Number of calls of the operation made since the last Mark().
    int CallsSinceMark(const std::string& operation) const
    {
        return host.CallCount(operation) - marks.at(operation);
    }
    void Mark()
    {
        marks.clear();
        for (const RecordedCall& call : host.Calls())
            ++marks[call.operation];
        for (const char* operation :
             {"HostApp::AddMenu", "HostApp::AddMenuItem", "HostFrame::AddMenu",
              "HostFrame::AddMenuItem", "HostApp::GetActiveDocument", "HostApp::RemoveMenu"})
            marks.emplace(operation, 0);
    }

    // The one sink the add-in advised.
    IDispatch& Sink() const
    {
        const std::vector<IDispatch*> sinks = host.Sinks();
        EXPECT_EQ(sinks.size(), 1u);
        return *sinks.at(0);
    }

    InProcessHost host;
    std::map<std::string, int> marks;
};
