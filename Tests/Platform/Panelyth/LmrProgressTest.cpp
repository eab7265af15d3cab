/*
 * Checks the events a progress object sends to the recording desktop: nothing before
 * StartProgress, one start event carrying caption, text and range, then position, status and range
 * changes while shown, and one end event. Values set before the start are sent right after it;
 * repeated starts or ends add nothing, and destruction ends a shown window even while an exception
 * unwinds. Each event names its window, so nested objects are told apart, and events keep going to
 * the desktop current at the start.
 */
#include "Panelyth.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Kind = DesktopEvent::Kind;

class LmrProgressTest : public testing::Test
{
protected:
    RecordingDesktop desktop;
    // Declared after desktop, so the scope is built after the recorder and destroyed before it;
    // while it lives, desktop calls are recorded in desktop.
    DesktopScope scope{desktop};
};

TEST_F(LmrProgressTest, ShowsNothingUnlessStarted)
{
    {
        LmrProgress progress(L"Quiet", L"", 0.0, 100.0, nullptr);
        progress.SetCurrent(3.0);
        progress.StepIt(1.0);
        progress.SetStatus(L"status");
        progress.EndProgress();
    }
    // The object is destroyed inside the inner block, so even its destructor must send nothing for
    // a window never shown.
    EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(LmrProgressTest, LibraryProtocolShowsEachItemsIndex)
{
    {
        LmrProgress progress(L"Removing duplicate points", L"", 0.0, 100.0, nullptr);
        progress.SetMax(3.0);
        progress.StartProgress();
        for (int item = 0; item < 3; ++item)
        {
            progress.SetCurrent(double(item));
        }
        progress.EndProgress();
    }
    const auto& events = desktop.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::ProgressStart);
    EXPECT_EQ(events[0].caption, L"Removing duplicate points");
    EXPECT_EQ(events[0].text, L"");
    EXPECT_EQ(events[0].minimum, 0.0);
    // The constructor's range was 0 to 100; the start event carries the maximum of 3 set just
    // before.
    EXPECT_EQ(events[0].maximum, 3.0) << "SetMax before the start sets the range shown";
    for (int item = 0; item < 3; ++item)
    {
        EXPECT_EQ(events[std::size_t(item) + 1].kind, Kind::ProgressPosition);
        EXPECT_EQ(events[std::size_t(item) + 1].position, double(item));
    }
    EXPECT_EQ(events[4].kind, Kind::ProgressEnd);
    // The end event names the same window as the start, so a listener knows which window closes.
    EXPECT_EQ(events[4].window, events[0].window);
}

TEST_F(LmrProgressTest, AddInProtocolStepsAndShowsItsStatus)
{
    {
        LmrProgress progress(L"Importing", L"", 0.0, 100.0, nullptr);
        progress.SetMax(2.0);
        progress.StartProgress();
        progress.StepIt(1.0);
        progress.StepIt(1.0);
        progress.SetStatus(L"Done");
        progress.EndProgress();
    }
    const auto positions = desktop.EventsOf(Kind::ProgressPosition);
    ASSERT_EQ(positions.size(), 2u);
    // StepIt adds its step to the current position, starting from the constructor's minimum of 0,
    // so two steps of 1 give 1 and then 2.
    EXPECT_EQ(positions[0].position, 1.0);
    EXPECT_EQ(positions[1].position, 2.0);
    const auto statuses = desktop.EventsOf(Kind::ProgressStatus);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].text, L"Done");
    EXPECT_EQ(desktop.Events().back().kind, Kind::ProgressEnd);
}

TEST_F(LmrProgressTest, ChangesWhileShownReachTheWindow)
{
    LmrProgress progress(L"Title", L"Second text", 0.0, 100.0, nullptr);
    progress.SetCurrent(4.0);
    progress.SetStatus(L"Before");
    progress.StartProgress();
    progress.StartProgress(); // already shown: no second window
    progress.SetMax(50.0);
    progress.EndProgress();
    progress.EndProgress();

    const auto& events = desktop.Events();
    // Start, the replayed position, the replayed status, the range change and a single end: the
    // second StartProgress and second EndProgress add nothing.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].text, L"Second text");
    EXPECT_EQ(events[1].kind, Kind::ProgressPosition) << "what was set before the start is shown";
    EXPECT_EQ(events[1].position, 4.0);
    EXPECT_EQ(events[2].text, L"Before");
    EXPECT_EQ(events[3].kind, Kind::ProgressRange);
    EXPECT_EQ(events[3].maximum, 50.0);
    EXPECT_EQ(events[4].kind, Kind::ProgressEnd);
}

TEST_F(LmrProgressTest, DestructionEndsTheWindowAlsoWhenAnExceptionPasses)
{
    try
    {
        LmrProgress progress(L"Failing", L"", 0.0, 100.0, nullptr);
        progress.StartProgress();
        throw std::runtime_error("failure");
    }
    catch (const std::runtime_error&)
    {
    }
    // Only the start and the end, the latter sent by the destructor while the exception passes.
    ASSERT_EQ(desktop.Events().size(), 2u);
    EXPECT_EQ(desktop.Events()[1].kind, Kind::ProgressEnd);
}

TEST_F(LmrProgressTest, NestedWindowsAreToldApart)
{
    LmrProgress outer(L"Outer", L"", 0.0, 100.0, nullptr);
    outer.StartProgress();
    {
        LmrProgress inner(L"Inner", L"", 0.0, 100.0, nullptr);
        inner.StartProgress();
        inner.SetCurrent(1.0);
    }
    outer.SetCurrent(2.0);
    const auto starts = desktop.EventsOf(Kind::ProgressStart);
    ASSERT_EQ(starts.size(), 2u);
    const auto positions = desktop.EventsOf(Kind::ProgressPosition);
    ASSERT_EQ(positions.size(), 2u);
    // The first position comes from the inner object and must name the window of the second start;
    // the outer's later position names the first.
    EXPECT_EQ(positions[0].window, starts[1].window);
    EXPECT_EQ(positions[1].window, starts[0].window);
    EXPECT_NE(starts[0].window, starts[1].window);
}

TEST_F(LmrProgressTest, TheDesktopThatShowedTheWindowEndsIt)
{
    RecordingDesktop other;
    LmrProgress progress(L"Title", L"", 0.0, 1.0, nullptr);
    progress.StartProgress();
    {
        DesktopScope otherScope(other);
        progress.SetCurrent(1.0);
        progress.EndProgress();
    }
    EXPECT_TRUE(other.Events().empty());
    // Start, position and end all reach the first desktop, even though the second scope was
    // current for the last two calls.
    EXPECT_EQ(desktop.Events().size(), 3u);
}
} // namespace
