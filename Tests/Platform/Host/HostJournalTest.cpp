#include "HostTestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using nlohmann::json;
using ::testing::ElementsAre;

// A call as one line: "operation object status" and ": note" when it has one.
std::string Line(const RecordedCall& call)
{
    return call.operation + " " + call.object + " " + std::to_string(call.status) +
           (call.note.empty() ? "" : ": " + call.note);
}

std::vector<std::string> Lines(const std::vector<RecordedCall>& calls, std::size_t first)
{
    std::vector<std::string> lines;
    for (std::size_t i = first; i < calls.size(); ++i)
        lines.push_back(Line(calls[i]));
    return lines;
}

using HostJournal = HostPartFixture;

// Every kind of object a part hands out, named as the journal and the report of references name
// it, with the notes of refused, faulted and over-released calls.
TEST_F(HostJournal, NamesEveryObjectAndKeepsEveryNote)
{
    const std::size_t first = host.Calls().size();
    Held<IUnknown> line;
    ASSERT_EQ(document->SketchLine(0, 0, 0, 1, 0, 0, line.Out()), S_OK);
    const double zero[] = {0, 0, 0};
    const double up[] = {0, 0, 1};
    HostSurface* surface = nullptr;
    ASSERT_EQ(body->MakePlaneSurface(zero, up, &surface), S_OK);
    EXPECT_EQ(body->MakePlaneSurface(zero, zero, nullptr), E_POINTER);
    host.InjectFault(HostOperation::NewBody, HostFault::Fail, 0, 1);
    HostBody* failed = nullptr;
    EXPECT_EQ(part->NewBody(&failed), E_FAIL);
    HostBody* second = nullptr;
    ASSERT_EQ(part->NewBody(&second), S_OK);
    IUnknown* kept = nullptr;
    ASSERT_EQ(document->SketchCircle(0, 0, 0, 1, &kept), S_OK);
    second->Release();
    second->Release();

    // A handed-out object's reference is counted before the call that made it ends.
    EXPECT_THAT(
        Lines(host.Calls(), first),
        ElementsAre(
            "IUnknown::AddRef sketch entity #1.1 0", "HostDocument::SketchLine HostDocument #1 0",
            "IUnknown::AddRef HostSurface #1.1.1 0", "HostBody::MakePlaneSurface HostBody #1.1 0",
            "HostBody::MakePlaneSurface HostBody #1.1 -2147467261: refused: no "
            "out cell",
            "HostPart::NewBody HostDocument #1 -2147467259: fault: fail",
            "IUnknown::AddRef HostBody #1.2 0",
            "HostPart::NewBody HostDocument #1 0: HostBody #1.2",
            "IUnknown::AddRef sketch entity #1.2 0", "HostDocument::SketchCircle HostDocument #1 0",
            "IUnknown::Release HostBody #1.2 0",
            "IUnknown::Release HostBody #1.2 0: released more often than handed "
            "out"));
    EXPECT_EQ(host.CallCount("HostPart::NewBody"), 3);
    // In the order the objects were made; the fixture still holds the part and its first body.
    EXPECT_THAT(host.UnreleasedReferences(),
                ElementsAre("HostDocument #1: 2 references not released",
                            "HostBody #1.1: 1 reference not released",
                            "sketch entity #1.1: 1 reference not released",
                            "HostSurface #1.1.1: 1 reference not released",
                            "HostBody #1.2: released 1 time more than handed out",
                            "sketch entity #1.2: 1 reference not released"));

    // The report holds the same calls, a note only where there is one.
    const json calls = host.ToJson()["calls"];
    ASSERT_EQ(calls.size(), host.Calls().size());
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        const RecordedCall& call = host.Calls()[i];
        json expected = {
            {"operation", call.operation}, {"object", call.object}, {"status", call.status}};
        if (!call.note.empty())
            expected["note"] = call.note;
        EXPECT_EQ(calls[i], expected) << i;
    }
    surface->Release();
    kept->Release();
}

// The list of calls grows with the calls made after a look at it.
TEST_F(HostJournal, CallsMadeAfterALookAreListedAtTheNext)
{
    const std::size_t before = host.Calls().size();
    EXPECT_EQ(document->SetLengthUnit(HostFeet), S_OK);
    EXPECT_EQ(host.Calls().size(), before + 1);
    EXPECT_EQ(Line(host.Calls().back()), "HostDocument::SetLengthUnit HostDocument #1 0");
    EXPECT_EQ(host.CallCount("HostDocument::SetLengthUnit"), 1);
}
} // namespace
