/*
 * Checks that the scan reader rejects a damaged .pix file with one exact message and leaves every
 * output empty. Builders make a valid file of each kind (point grid, height field, meshes and a
 * later kind 4), and Cut, Changed and Appended derive damaged copies. DamagedFiles pairs each copy
 * with the sentence expected after the file's path. Every file is a 16-byte header with the kind
 * at byte 12, then sections: a 12-byte head (a four-letter tag, then an 8-byte length), the
 * payload and a 4-byte checksum, 16 bytes more than the payload. Two fixtures then cut every valid
 * file at every size and flip two bits in every byte.
 */
#include "PixTestFiles.h"

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <sys/stat.h>

namespace
{
using namespace PixTest;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A 2 × 3 point grid: GRID at byte 16, PNTS at byte 40, 200 bytes.
Bytes PointGrid(std::int32_t rows = 2, std::int32_t columns = 3, double last = 6.0)
{
    // The 18 doubles fill 144 bytes: 2 × 3 points of three coordinates each, with last as the z of
    // the final point at row 1, column 2. That point starts at 40 + 12 + 5 × 24 = 172, the byte
    // the NaN and infinity messages name.
    Bytes file = Header(1);
    Section(file, "GRID", Values<std::int32_t>({rows, columns}));
    Bytes points;
    for (int i = 0; i < 17; ++i)
        Put(points, double(i));
    Put(points, last);
    Section(file, "PNTS", points);
    return file;
}

// A 2 × 2 height field: HFLD at byte 16, HGTS at byte 72, 104 bytes.
Bytes HeightField(std::int32_t rows = 2, std::int32_t columns = 2, double pitch_x = 0.5,
                  float last = 4.0f)
{
    Bytes file = Header(2);
    Bytes lattice = Values<std::int32_t>({rows, columns});
    // The lattice holds rows and columns as int32, then origin x, origin y, pitch x and pitch y as
    // doubles, 40 bytes. pitch_x of 1.7e308 with 3 columns puts the last column at -1 + 2 ×
    // 1.7e308, past the largest double.
    for (const double value : {-1.0, 1.0, pitch_x, 0.25})
        Put(lattice, value);
    Section(file, "HFLD", lattice);
    // last is the height at row 1, column 1, which starts at 72 + 12 + 3 × 4 = 96.
    Section(file, "HGTS", Values<float>({1.0f, 2.0f, 3.0f, last}));
    return file;
}

// Two meshes: MSHS at byte 16; mesh 0's VRTS at 36 and FACS at 88; mesh 1's VRTS at 120 and
// FACS at 184; 232 bytes.
Bytes Meshes(std::int32_t count = 2, std::int32_t corner = 3, float coordinate = 1.0f)
{
    Bytes file = Header(3);
    Section(file, "MSHS", Values<std::int32_t>({count}));
    Section(file, "VRTS", Values<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}));
    Section(file, "FACS", Values<std::int32_t>({0, 1, 2, 2}));
    // Mesh 1 has four vertices, with coordinate as the y of vertex 2, and corner is the last index
    // of its face 0.
    Section(file, "VRTS", Values<float>({0, 0, 0, 1, 0, 0, 1, coordinate, 0, 0, 1, 0}));
    Section(file, "FACS", Values<std::int32_t>({0, 1, 2, corner, 3, 2, 1, 1}));
    return file;
}

// A file of kind 4, of a later revision of the format: HEAD (4 bytes) at byte 16, Data (10
// bytes) at byte 36; 62 bytes.
Bytes LaterKind()
{
    Bytes file = Header(4);
    Section(file, "HEAD", Values<std::int32_t>({7}));
    Section(file, "Data", Bytes(10, 0xA5));
    return file;
}

Bytes Cut(Bytes file, std::size_t size)
{
    // Shrinking keeps only the first size bytes, so a cut at a section's start leaves its earlier
    // sections whole.
    file.resize(size);
    return file;
}

Bytes Changed(Bytes file, std::size_t at, unsigned char value)
{
    file[at] = value;
    return file;
}

Bytes Appended(Bytes file, const Bytes& tail)
{
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

struct DamagedFile
{
    const char* name;
    // The file is built when the case runs, so each case gets a fresh copy.
    std::function<Bytes()> bytes;
    // The sentence after "The scan file PATH ", without its full stop.
    const char* what;
};

// Offsets in the messages follow from the builders' layouts. For example, cutting the point grid
// at 100 leaves 100 - 52 = 48 payload bytes after the PNTS head, which runs from 40 to 52.
const DamagedFile DamagedFiles[] = {
    {"empty", [] { return Bytes(); },
     "is not a .pix scan file: it does not begin with the .pix signature"},
    {"wrong signature", [] { return Changed(PointGrid(), 3, 'Z'); },
     "is not a .pix scan file: it does not begin with the .pix signature"},
    {"half a signature", [] { return Cut(PointGrid(), 5); },
     "is not a .pix scan file: it does not begin with the .pix signature"},
    {"cut in the header", [] { return Cut(PointGrid(), 10); },
     "ends early at byte 10, inside the file header"},
    {"unknown version", [] { return Header(1, 2); },
     "has .pix format version 2, which this reader does not know (it reads version 1)"},
    {"kind 0", [] { return Header(0); },
     "holds data of kind 0, which this reader does not know (it reads kinds 1, 2 and 3)"},
    {"kind -1", [] { return Header(0xFFFFFFFFu); },
     "holds data of kind 4294967295, which this reader does not know (it reads kinds 1, 2 and 3)"},
    {"kind beyond an int", [] { return Header(0x80000000u); },
     "holds data of kind 2147483648, which this reader does not know (it reads kinds 1, 2 and 3)"},

    // A later kind: its sections are framed as every section is.
    {"later kind: cut in a section head",
     [] {
         // The header ends at 16, and two tag letters bring the file to 18, short of a 12-byte
         // head.
         return Appended(Header(4), {'D', 'A'});
     },
     "ends early at byte 18, inside the head of a section"},
    {"later kind: bytes after the last section", [] { return Appended(LaterKind(), {0}); },
     "ends early at byte 63, inside the head of a section"},
    {"later kind: section longer than the file", [] { return Cut(LaterKind(), 60); },
     "ends early at byte 60: the section \"Data\" at byte 36 declares 10 bytes of data, but only "
     "12 bytes follow its head, checksum included"},
    {"later kind: a changed byte", [] { return Changed(LaterKind(), 50, 'X'); },
     "is damaged: the checksum of the section \"Data\" at byte 36 does not match its contents"},
    {"later kind: a tag that is not four letters",
     []
     {
         // Kind 5 is also a later kind; DAT1 holds a digit, so the tag check fails before the
         // payload is looked at.
         Bytes file = Header(5);
         Section(file, "DAT1", Bytes(3));
         return file;
     },
     "is damaged at byte 16: the section \"DAT1\" is not named by four letters"},
    {"later kind: an unprintable tag",
     []
     {
         // The leading byte is outside printable ASCII, and the message shows it escaped.
         Bytes file = Header(5);
         Section(file, "\x80XYZ", Bytes());
         return file;
     },
     "is damaged at byte 16: the section \"\\x80XYZ\" is not named by four letters"},

    // Point grids, cut at each section and damaged in each field.
    {"grid: nothing after the header", [] { return Cut(PointGrid(), 16); },
     "ends early at byte 16, where the grid section (GRID) should begin"},
    {"grid: cut in a section head", [] { return Cut(PointGrid(), 20); },
     "ends early at byte 20, inside the head of the grid section (GRID)"},
    {"grid: cut in the grid size", [] { return Cut(PointGrid(), 32); },
     "ends early at byte 32: the grid section at byte 16 declares 8 bytes of data, but only 4 "
     "bytes follow its head, checksum included"},
    {"grid: no points section", [] { return Cut(PointGrid(), 40); },
     "ends early at byte 40, where the points section (PNTS) should begin"},
    {"grid: cut in the points", [] { return Cut(PointGrid(), 100); },
     "ends early at byte 100: the points section at byte 40 declares 144 bytes of data, but "
     "only 48 bytes follow its head, checksum included"},
    {"grid: cut in the last checksum", [] { return Cut(PointGrid(), 198); },
     "ends early at byte 198: the points section at byte 40 declares 144 bytes of data, but "
     "only 146 bytes follow its head, checksum included"},
    {"grid: sections swapped", [] { return Changed(PointGrid(), 16, 'X'); },
     "is damaged at byte 16: a section tagged \"XRID\" stands where the grid section (GRID) "
     "should be"},
    {"grid: unprintable tag", [] { return Changed(Changed(PointGrid(), 40, 0), 41, 0xFF); },
     "is damaged at byte 40: a section tagged \"\\x00\\xFFTS\" stands where the points section "
     "(PNTS) should be"},
    {"grid: grid section of 9 bytes",
     []
     {
         // The fourth argument declares 9 bytes while 8 are written. The nine zeros appended keep
         // the file long enough that the wrong length, not an early end, is reported.
         Bytes file = Header(1);
         Section(file, "GRID", Values<std::int32_t>({2, 3}), 9);
         file.insert(file.end(), 9, 0);
         return file;
     },
     "is damaged at byte 16: the grid section holds 9 bytes of data instead of 8"},
    {"grid: a changed point", [] { return Changed(PointGrid(), 60, 0x55); },
     "is damaged: the checksum of the points section at byte 40 does not match its contents"},
    {"grid: a changed checksum", [] { return Changed(PointGrid(), 199, 0x55); },
     "is damaged: the checksum of the points section at byte 40 does not match its contents"},
    {"grid: negative rows", [] { return PointGrid(-2, 3); },
     "is damaged at byte 16: the grid has a negative row count (-2)"},
    {"grid: negative columns", [] { return PointGrid(2, -2147483647 - 1); },
     "is damaged at byte 16: the grid has a negative column count (-2147483648)"},
    {"grid: no rows", [] { return PointGrid(0, 3); },
     "holds an empty grid: the grid at byte 16 has 0 rows and 3 columns"},
    {"grid: huge", [] { return PointGrid(65536, 65536); },
     "is damaged at byte 16: the grid of 65536 × 65536 points holds more than 2147483647 points"},
    {"grid: counts disagree with the points", [] { return PointGrid(3, 3); },
     "is damaged at byte 40: the points section holds 144 bytes, but a grid of 3 × 3 needs 216"},
    {"grid: counts just within an int, file far too short", [] { return PointGrid(46341, 46340); },
     "is damaged at byte 40: the points section holds 144 bytes, but a grid of 46341 × 46340 "
     "needs 51538606560"},
    {"grid: huge section length",
     []
     {
         // A length of 2 to the 63rd is reported as an early end at 64, where the 8 payload bytes
         // and the checksum after the head at 52 stop, not as a wrapped or negative size.
         Bytes file = Header(1);
         Section(file, "GRID", Values<std::int32_t>({2, 3}));
         Section(file, "PNTS", Bytes(8), std::uint64_t(1) << 63);
         return file;
     },
     "ends early at byte 64: the points section at byte 40 declares 9223372036854775808 bytes "
     "of data, but only 12 bytes follow its head, checksum included"},
    {"grid: NaN", [] { return PointGrid(2, 3, NaN); },
     "holds a coordinate that is not finite: the point at row 1, column 2, byte 172"},
    {"grid: infinity", [] { return PointGrid(2, 3, -Infinity); },
     "holds a coordinate that is not finite: the point at row 1, column 2, byte 172"},
    {"grid: bytes after the end",
     [] {
         // 200 is the end of a whole grid, so the three extra bytes are counted from there.
         return Appended(PointGrid(), {1, 2, 3});
     },
     "has 3 unexpected bytes after its last section, from byte 200"},

    // Height fields.
    {"relief: no heights section", [] { return Cut(HeightField(), 72); },
     "ends early at byte 72, where the heights section (HGTS) should begin"},
    {"relief: cut in the lattice", [] { return Cut(HeightField(), 50); },
     "ends early at byte 50: the height-field section at byte 16 declares 40 bytes of data, but "
     "only 22 bytes follow its head, checksum included"},
    {"relief: cut in the heights", [] { return Cut(HeightField(), 90); },
     "ends early at byte 90: the heights section at byte 72 declares 16 bytes of data, but only "
     "6 bytes follow its head, checksum included"},
    {"relief: a changed height", [] { return Changed(HeightField(), 86, 0x41); },
     "is damaged: the checksum of the heights section at byte 72 does not match its contents"},
    {"relief: negative columns", [] { return HeightField(2, -1); },
     "is damaged at byte 16: the height field has a negative column count (-1)"},
    {"relief: no columns", [] { return HeightField(2, 0); },
     "holds an empty grid: the height field at byte 16 has 2 rows and 0 columns"},
    {"relief: counts disagree with the heights", [] { return HeightField(1, 2); },
     "is damaged at byte 72: the heights section holds 16 bytes, but a grid of 1 × 2 needs 8"},
    {"relief: NaN height", [] { return HeightField(2, 2, 0.5, std::nanf("")); },
     "holds a height that is not finite at row 1, column 1, byte 96"},
    {"relief: infinite pitch", [] { return HeightField(2, 2, Infinity); },
     "holds a coordinate that is not finite: the origin or pitch of the height field at byte 16 "
     "places points beyond the finite numbers"},
    {"relief: pitch that overflows", [] { return HeightField(2, 3, 1.7e308); },
     "holds a coordinate that is not finite: the origin or pitch of the height field at byte 16 "
     "places points beyond the finite numbers"},

    // Meshes.
    {"meshes: no meshes section", [] { return Cut(Meshes(), 16); },
     "ends early at byte 16, where the meshes section (MSHS) should begin"},
    {"meshes: cut after the first mesh", [] { return Cut(Meshes(), 120); },
     "ends early at byte 120, where the vertex section (VRTS) should begin"},
    {"meshes: cut in the first vertices", [] { return Cut(Meshes(), 60); },
     "ends early at byte 60: 2 meshes need at least 64 bytes after the meshes section, but only "
     "24 follow it"},
    {"meshes: no faces for the last mesh", [] { return Cut(Meshes(), 184); },
     "ends early at byte 184, where the face section (FACS) should begin"},
    {"meshes: cut in the last faces", [] { return Cut(Meshes(), 200); },
     "ends early at byte 200: the face section at byte 184 declares 32 bytes of data, but only "
     "4 bytes follow its head, checksum included"},
    {"meshes: a changed face", [] { return Changed(Meshes(), 200, 9); },
     "is damaged: the checksum of the face section at byte 184 does not match its contents"},
    {"meshes: negative count", [] { return Meshes(-1); },
     "is damaged at byte 16: the meshes section has a negative mesh count (-1)"},
    {"meshes: none", [] { return Meshes(0); }, "holds no meshes"},
    {"meshes: huge count", [] { return Meshes(1000000); },
     "ends early at byte 232: 1000000 meshes need at least 32000000 bytes after the meshes "
     "section, but only 196 follow it"},
    {"meshes: fewer than counted",
     []
     {
         // Three meshes are counted while two are held. The 32 zeros give the reader a third
         // section head at 232, so the all-zero tag is reported rather than an early end.
         Bytes file = Meshes(3);
         return Appended(file, Bytes(32, 0));
     },
     "is damaged at byte 232: a section tagged \"\\x00\\x00\\x00\\x00\" stands where the vertex "
     "section (VRTS) should be"},
    {"meshes: more than counted", [] { return Meshes(1); },
     "has 112 unexpected bytes after its last section, from byte 120"},
    {"meshes: vertices not whole",
     []
     {
         // The 13-byte vertex payload is one byte past a whole 12-byte vertex, three floats; its
         // section starts at 36, after the 20-byte MSHS section.
         Bytes file = Header(3);
         Section(file, "MSHS", Values<std::int32_t>({1}));
         Section(file, "VRTS", Bytes(13));
         Section(file, "FACS", Bytes());
         return file;
     },
     "is damaged at byte 36: the vertex section of mesh 0 holds 13 bytes, not a whole number of "
     "12-byte vertices"},
    {"meshes: faces not whole",
     []
     {
         // One 12-byte vertex makes a 28-byte section, so FACS starts at 36 + 28 = 64; 20 bytes is
         // not a whole number of four-index faces.
         Bytes file = Header(3);
         Section(file, "MSHS", Values<std::int32_t>({1}));
         Section(file, "VRTS", Bytes(12));
         Section(file, "FACS", Bytes(20));
         return file;
     },
     "is damaged at byte 64: the face section of mesh 0 holds 20 bytes, not a whole number of "
     "16-byte faces"},
    {"meshes: a face past the vertices", [] { return Meshes(2, 4); },
     "is damaged: face 0 of mesh 1 names vertex 4, which the mesh does not have (it has 4 "
     "vertices)"},
    {"meshes: a negative face index", [] { return Meshes(2, -1); },
     "is damaged: face 0 of mesh 1 names vertex -1, which the mesh does not have (it has 4 "
     "vertices)"},
    {"meshes: NaN vertex", [] { return Meshes(2, 3, std::nanf("")); },
     "holds a coordinate that is not finite: vertex 2 of mesh 1, in the section at byte 120"},
    {"meshes: infinite vertex", [] { return Meshes(2, 3, HUGE_VALF); },
     "holds a coordinate that is not finite: vertex 2 of mesh 1, in the section at byte 120"},
};

class LmrPointrelDamagedFile : public ::testing::TestWithParam<DamagedFile>
{
protected:
    ScratchFolder folder;
};

// A failed read must zero the kind, the counts and both arrays as well as give the message.
void ExpectFailure(const Scan& scan, const std::wstring& error)
{
    EXPECT_FALSE(scan.result);
    EXPECT_EQ(scan.error, error);
    EXPECT_EQ(scan.kind, 0);
    EXPECT_EQ(scan.rows, 0);
    EXPECT_EQ(scan.columns, 0);
    EXPECT_EQ(scan.points.Count(), 0);
    EXPECT_EQ(scan.meshes.Count(), 0);
}

TEST_P(LmrPointrelDamagedFile, GivesItsMessageAndEmptyOutputs)
{
    // Each case is written to a real file, so the message names that file's path.
    const std::string path = folder.Write("scan.pix", GetParam().bytes());
    ExpectFailure(Read(path), Wide("The scan file " + path + " " + GetParam().what + "."));
}

INSTANTIATE_TEST_SUITE_P(Table, LmrPointrelDamagedFile, ::testing::ValuesIn(DamagedFiles),
                         CaseName<DamagedFile>);

class LmrPointrelDamage : public ::testing::Test
{
protected:
    ScratchFolder folder;
    MemoryFile memory;
    // The byte offsets in the builders' comments hold for these three files.
    const Bytes files[3] = {PointGrid(), HeightField(), Meshes()};
};

TEST_F(LmrPointrelDamage, EveryCutIsFound)
{
    for (const Bytes& file : files)
        for (std::size_t size = 0; size < file.size(); ++size)
        {
            const Scan scan = Read(memory.Write(Cut(file, size)));
            ASSERT_FALSE(scan.result) << size;
            EXPECT_EQ(scan.points.Count() + scan.meshes.Count(), 0);
            // Below 16 some cuts, such as 5, fail the signature check instead, so the wording is
            // checked only from the first section onward.
            if (size >= 16)
            {
                EXPECT_NE(scan.error.find(L" ends early at byte "), std::wstring::npos)
                    << size << ": " << scan.error;
            }
        }
}

// The header has no checksum: a changed kind that names a later kind reads as that kind, whose
// sections the file's are, and gives nothing else. Every other change is found.
TEST_F(LmrPointrelDamage, EveryChangedByteIsFound)
{
    for (const Bytes& file : files)
        for (std::size_t at = 0; at < file.size(); ++at)
            for (const unsigned char flip : {0x01, 0x80})
            {
                Bytes damaged = file;
                damaged[at] ^= flip;
                const Scan scan = Read(memory.Write(damaged));
                std::uint32_t kind;
                // The kind is read back from the damaged copy, so a flip there decides the
                // outcome. For the point grid, 1 ^ 0x80 is 129, a later kind whose framing and
                // checksums still hold, so the read succeeds with no output. 1 ^ 0x01 is 0 and
                // fails. Meshes' 3 ^ 0x01 is 2, whose sections do not match, and fails. A flip of
                // the top bit puts the kind above INT_MAX and fails.
                std::memcpy(&kind, damaged.data() + 12, sizeof kind);
                if (kind >= 4 && kind <= INT_MAX)
                {
                    EXPECT_TRUE(scan.result) << "byte " << at << " ^ " << int(flip);
                    EXPECT_EQ(scan.kind, int(kind));
                    EXPECT_EQ(scan.points.Count() + scan.meshes.Count(), 0);
                }
                else
                    EXPECT_FALSE(scan.result) << "byte " << at << " ^ " << int(flip);
            }
}

TEST_F(LmrPointrelDamage, FilesThatCannotBeReadAreNamedWithTheReason)
{
    const std::string missing = folder.Path("missing.pix");
    // The text after "cannot be opened" is the system's description of the open error.
    ExpectFailure(Read(missing), Wide("The scan file " + missing +
                                      " cannot be opened: No such file or directory."));
    // An empty name gives the scratch folder's own path, which exists but is a folder.
    const std::string folder_path = folder.Path("");
    ExpectFailure(Read(folder_path), Wide("The scan file " + folder_path +
                                          " cannot be read: it is not a regular file."));
    const std::string pipe = folder.Path("pipe.pix");
    // mkfifo makes a named pipe, readable and writable by its owner. It exists but is not a
    // regular file, so it takes the same message as the folder.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ExpectFailure(Read(pipe),
                  Wide("The scan file " + pipe + " cannot be read: it is not a regular file."));
}
} // namespace
