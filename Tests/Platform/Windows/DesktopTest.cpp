/*
 * Tests the desktop layer that message boxes, progress windows and dialogs go through.
 * Desktop::PositiveAnswer maps a box type to the button that goes on. TerminalDesktop writes boxes
 * and progress bars to a stream, drawing bars only when the stream counts as a terminal.
 * RecordingDesktop logs each call as a DesktopEvent and answers from a queue. CurrentDesktop
 * returns the desktop set by SetCurrentDesktop or the innermost DesktopScope, falling back to a
 * terminal desktop. Standard error is swapped for a pseudo-terminal or a pipe to check the default
 * terminal detection.
 */
#include "TerminalFile.h"
#include "afxwin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace
{
using Kind = DesktopEvent::Kind;

// One box type and the answer expected for it.
struct AnswerCase
{
    UINT type;
    int answer;
};

class PositiveAnswers : public testing::TestWithParam<AnswerCase>
{
};

TEST_P(PositiveAnswers, GoOnWithoutRetrying)
{
    EXPECT_EQ(Desktop::PositiveAnswer(GetParam().type), GetParam().answer);
}

// Default-button and icon flags do not change the answer. Boxes that offer a retry get the choice
// that does not retry: IDIGNORE, IDCANCEL or IDCONTINUE.
INSTANTIATE_TEST_SUITE_P(
    BoxTypes, PositiveAnswers,
    testing::Values(AnswerCase{MB_OK, IDOK}, AnswerCase{MB_OKCANCEL, IDOK},
                    AnswerCase{MB_ABORTRETRYIGNORE, IDIGNORE}, AnswerCase{MB_YESNOCANCEL, IDYES},
                    AnswerCase{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDYES},
                    AnswerCase{MB_RETRYCANCEL, IDCANCEL},
                    AnswerCase{MB_CANCELTRYCONTINUE, IDCONTINUE},
                    AnswerCase{MB_OK | MB_ICONWARNING, IDOK}));

TEST(TerminalDesktop, WritesMessageBoxesAndTheAboutBoxAndAnswersPositively)
{
    TerminalFile output;
    // The second argument is false, so the stream is treated as not being a terminal.
    TerminalDesktop desktop(output.Stream(), false);
    EXPECT_EQ(desktop.ShowMessageBox(L"Title", L"Line one\nline two \u00e9", MB_YESNO), IDYES);
    desktop.ShowAbout(L"Caption 1.0");
    // Each box is written as its caption in brackets, then the text as UTF-8 with its newlines
    // kept, then a newline; the about box uses "About" as its caption.
    EXPECT_EQ(output.Text(), "[Title] Line one\nline two \xc3\xa9\n[About] Caption 1.0\n");
}

TEST(TerminalDesktop, IsSilentAboutProgressOffATerminal)
{
    TerminalFile output;
    TerminalDesktop desktop(output.Stream(), false);
    const int window = desktop.StartProgress(L"Working", L"", 0.0, 10.0);
    desktop.SetProgressPosition(window, 5.0);
    desktop.SetProgressStatus(window, L"half");
    desktop.EndProgress(window);
    // Off a terminal, progress calls write nothing at all, not even a final clear.
    EXPECT_EQ(output.Text(), "");
}

TEST(TerminalDesktop, DrawsTheInnermostBarAndRedrawsOnlyOnChange)
{
    TerminalFile output;
    TerminalDesktop desktop(output.Stream(), true);
    const int outer = desktop.StartProgress(L"Outer", L"", 0.0, 4.0);
    desktop.SetProgressPosition(outer, 1.0);
    desktop.SetProgressPosition(outer, 1.01); // still 25 %: not drawn again
    const int inner = desktop.StartProgress(L"Inner", L"", 0.0, 2.0);
    desktop.SetProgressPosition(outer, 2.0); // hidden under the inner bar
    desktop.SetProgressPosition(inner, 2.0);
    desktop.EndProgress(inner);
    desktop.EndProgress(outer);
    const std::string text = output.Text();

    // The bar is 30 columns wide: 25 % of 30 is 7.5, drawn as 7 marks, and 50 % gives 15. The
    // percentage is right-aligned in three places, and each draw starts with a carriage return and
    // ends by erasing to the end of the line.
    const std::string quarter = "\rOuter [#######                       ]  25%\x1b[K";
    // find equals rfind only when the quarter bar appears exactly once.
    EXPECT_EQ(text.find(quarter), text.rfind(quarter)) << text;
    EXPECT_NE(text.find(quarter), std::string::npos) << text;
    EXPECT_NE(text.find("\rInner [##############################] 100%\x1b[K"), std::string::npos);
    EXPECT_NE(text.find("\rOuter [###############               ]  50%\x1b[K"), std::string::npos)
        << "the outer bar is drawn again when the inner one ends";
    // Ending the last bar clears its line.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\x1b[K");
}

TEST(TerminalDesktop, KeepsMessagesApartFromTheBar)
{
    TerminalFile output;
    TerminalDesktop desktop(output.Stream(), true);
    const int window = desktop.StartProgress(L"Bar", L"", 0.0, 1.0);
    desktop.ShowMessageBox(L"Note", L"text", MB_OK);
    desktop.EndProgress(window);
    const std::string text = output.Text();
    // A message first clears the bar's line, then the bar is drawn again after the message.
    EXPECT_NE(text.find("\r\x1b[K[Note] text\n\rBar ["), std::string::npos) << text;
}

// Runs a progress window on a terminal desktop built with its defaults while standard error is
// the given descriptor; returns what reached the other end.
std::string ProgressOnStandardError(int descriptor, int otherEnd)
{
    // Flushing first keeps earlier buffered output on the real standard error.
    std::fflush(stderr);
    const int savedError = dup(2);
    dup2(descriptor, 2);
    {
        // Built with its defaults, the desktop decides for itself whether standard error is a
        // terminal; the block ends it before descriptor 2 is restored, so all of its output goes
        // to the redirected descriptor.
        TerminalDesktop desktop;
        desktop.EndProgress(desktop.StartProgress(L"Bar", L"", 0.0, 1.0));
    }
    std::fflush(stderr);
    dup2(savedError, 2);
    close(savedError);
    // Closing this end lets the reads on the other end run out.
    close(descriptor);
    std::string text;
    char buffer[256];
    // Non-blocking, so the loop stops when nothing is left instead of waiting.
    fcntl(otherEnd, F_SETFL, O_NONBLOCK);
    for (ssize_t count; (count = read(otherEnd, buffer, sizeof buffer)) > 0;)
    {
        text.append(buffer, std::size_t(count));
    }
    close(otherEnd);
    return text;
}

TEST(TerminalDesktop, DrawsProgressOnlyWhenStandardErrorIsATerminal)
{
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
    {
        // Environments without pseudo-terminals skip the test rather than fail it.
        GTEST_SKIP() << "no pseudo-terminal to draw on";
    }
    EXPECT_NE(ProgressOnStandardError(slave, master).find("Bar ["), std::string::npos);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // A pipe is not a terminal, so nothing is drawn.
    EXPECT_EQ(ProgressOnStandardError(pipeEnds[1], pipeEnds[0]), "");
}

TEST(RecordingDesktop, RecordsEveryCallInOrder)
{
    RecordingDesktop desktop;
    desktop.ShowAbout(L"About caption");
    const int window = desktop.StartProgress(L"Title", L"Second", 0.0, 100.0);
    desktop.SetProgressRange(window, 0.0, 7.0);
    desktop.SetProgressPosition(window, 3.0);
    desktop.SetProgressStatus(window, L"Status");
    desktop.EndProgress(window);

    const auto& events = desktop.Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, Kind::About);
    EXPECT_EQ(events[0].caption, L"About caption");
    EXPECT_EQ(events[1].kind, Kind::ProgressStart);
    EXPECT_EQ(events[1].caption, L"Title");
    EXPECT_EQ(events[1].text, L"Second");
    EXPECT_EQ(events[1].maximum, 100.0);
    EXPECT_EQ(events[2].kind, Kind::ProgressRange);
    EXPECT_EQ(events[2].maximum, 7.0);
    EXPECT_EQ(events[3].position, 3.0);
    EXPECT_EQ(events[4].text, L"Status");
    EXPECT_EQ(events[5].kind, Kind::ProgressEnd);
    // Every event after the about box carries the window number that StartProgress returned.
    for (std::size_t i = 1; i < events.size(); ++i)
    {
        EXPECT_EQ(events[i].window, window);
    }
    // EventsOf filters the log by kind.
    EXPECT_EQ(desktop.EventsOf(Kind::ProgressPosition).size(), 1u);
}

TEST(RecordingDesktop, AnswersFromItsQueueThenPositively)
{
    RecordingDesktop desktop;
    desktop.QueueAnswer(IDNO);
    desktop.QueueAnswer(IDCANCEL);
    EXPECT_EQ(desktop.ShowMessageBox(L"C", L"first", MB_YESNO), IDNO);
    EXPECT_EQ(desktop.ShowMessageBox(L"C", L"second", MB_OKCANCEL), IDCANCEL);
    // Queued answers are used first in, first out; once the queue is empty, the positive answer
    // IDYES is given.
    EXPECT_EQ(desktop.ShowMessageBox(L"C", L"third", MB_YESNOCANCEL), IDYES);
    const auto boxes = desktop.EventsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, L"second");
    EXPECT_EQ(boxes[1].type, MB_OKCANCEL);
    EXPECT_EQ(boxes[1].answer, IDCANCEL);
    // Clear empties the whole log.
    desktop.Clear();
    EXPECT_TRUE(desktop.Events().empty());
}

TEST(CurrentDesktop, IsTheTerminalUnlessAnotherIsSet)
{
    // The dynamic_cast gives null unless the default desktop is a TerminalDesktop.
    EXPECT_NE(dynamic_cast<TerminalDesktop*>(&CurrentDesktop()), nullptr);
    RecordingDesktop outer;
    RecordingDesktop inner;
    {
        DesktopScope outerScope(outer);
        {
            DesktopScope innerScope(inner);
            EXPECT_EQ(&CurrentDesktop(), &inner);
        }
        // Ending a scope restores the desktop that was current when it began, so scopes nest.
        EXPECT_EQ(&CurrentDesktop(), &outer);
    }
    EXPECT_NE(dynamic_cast<TerminalDesktop*>(&CurrentDesktop()), nullptr);
    SetCurrentDesktop(&outer);
    EXPECT_EQ(&CurrentDesktop(), &outer);
    // Setting null returns to the terminal default.
    SetCurrentDesktop(nullptr);
    EXPECT_NE(dynamic_cast<TerminalDesktop*>(&CurrentDesktop()), nullptr);
}

TEST(MessageBoxW, ShowsOnTheCurrentDesktopWithWindowsDefaultCaption)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    desktop.QueueAnswer(IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Question?", L"Caption", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Text", nullptr, MB_OK), IDOK);
    const auto& events = desktop.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].caption, L"Caption");
    // A null caption becomes "Error".
    EXPECT_EQ(events[1].caption, L"Error");
}
} // namespace
