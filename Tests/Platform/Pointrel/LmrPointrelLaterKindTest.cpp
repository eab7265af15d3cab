#include "PixTestFiles.h"

#include <climits>
#include <set>

namespace
{
using namespace PixTest;

struct LaterKindFile
{
    const char* name;
    std::uint32_t kind;
    // Tags and payload lengths of its sections.
    std::vector<std::pair<const char*, std::size_t>> sections;
};

// Payloads longer than the reader's buffer pass through it in pieces.
const LaterKindFile LaterKindFiles[] = {
    {"header alone", 4, {}},
    {"one section", 4, {{"SHAP", 24}}},
    {"any letters, empty and long payloads", 77, {{"Mode", 0}, {"GRID", 3}, {"zzzz", 600001}}},
    {"the highest kind", INT_MAX, {{"LAST", 1}}},
};

Bytes FileOf(const LaterKindFile& later)
{
    Bytes file = Header(later.kind);
    for (const auto& [tag, length] : later.sections)
    {
        Bytes payload(length);
        for (std::size_t i = 0; i < length; ++i)
            payload[i] = static_cast<unsigned char>(i * 37);
        Section(file, tag, payload);
    }
    return file;
}

class LmrPointrelLaterKind : public ::testing::TestWithParam<LaterKindFile>
{
protected:
    MemoryFile memory;
};

TEST_P(LmrPointrelLaterKind, GivesItsKindAndNothingElse)
{
    const Scan scan = Read(memory.Write(FileOf(GetParam())));
    EXPECT_TRUE(scan.result) << scan.error;
    EXPECT_EQ(scan.error, L"");
    EXPECT_EQ(scan.kind, int(GetParam().kind));
    EXPECT_EQ(scan.rows, 0);
    EXPECT_EQ(scan.columns, 0);
    EXPECT_EQ(scan.points.Count(), 0);
    EXPECT_EQ(scan.meshes.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LmrPointrelLaterKind, ::testing::ValuesIn(LaterKindFiles),
                         CaseName<LaterKindFile>);

// A file of a later kind cut between two sections is a shorter file of that kind; cut anywhere
// else, it is found short. A changed byte after the header is found wherever it lies.
TEST(LmrPointrelLaterKindDamage, EveryCutInsideASectionAndEveryChangedByteAreFound)
{
    const Bytes file = FileOf({"three sections", 9, {{"ABCD", 5}, {"Next", 0}, {"More", 17}}});
    const std::set<std::size_t> boundaries = {16, 16 + 21, 16 + 21 + 16, file.size()};
    MemoryFile memory;
    for (std::size_t size = 16; size < file.size(); ++size)
    {
        const Scan scan =
            Read(memory.Write(Bytes(file.begin(), file.begin() + std::ptrdiff_t(size))));
        EXPECT_EQ(scan.result, int(boundaries.count(size))) << size << ": " << scan.error;
    }
    for (std::size_t at = 16; at < file.size(); ++at)
        for (const unsigned char flip : {0x01, 0x80})
        {
            Bytes damaged = file;
            damaged[at] ^= flip;
            const Scan scan = Read(memory.Write(damaged));
            EXPECT_FALSE(scan.result) << "byte " << at << " ^ " << int(flip);
            EXPECT_EQ(scan.kind, 0);
        }
}
} // namespace
