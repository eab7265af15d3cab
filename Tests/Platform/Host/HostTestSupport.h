#pragma once

#include "HostReference.h"
#include "InProcessHost.h"

#include <gtest/gtest.h>

// A reference handed out by the host, released at the end of the scope.
template <class Interface> using Held = HostReference<Interface>;

// The host with a new active part, its document and one body.
class HostPartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(host.App().NewPart(part.Out()), S_OK);
        ASSERT_EQ(host.App().GetActiveDocument(document.Out()), S_OK);
        ASSERT_EQ(part->NewBody(body.Out()), S_OK);
    }

    const RecordedDocument& Recorded() const { return host.Documents().at(0); }
    const RecordedBody& RecordedBodyOf() const { return Recorded().bodies.at(0); }
    // The note of the last call that reached the host.
    const std::string& LastNote() const { return host.Calls().back().note; }

    InProcessHost host;
    Held<HostPart> part;
    Held<HostDocument> document;
    Held<HostBody> body;
};
