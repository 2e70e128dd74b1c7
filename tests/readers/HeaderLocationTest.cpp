/*
 * Checks where a reader finds the end of the header and the start of the data, and what it tells
 * the user when it cannot. Locate writes the bytes to a file, runs SetupHeader alone and copies
 * out the header text, the data offset and the message boxes. The offset counts bytes of the file,
 * while the header text may differ from them in line ends and byte-order mark, so both are
 * compared. The later tests go on to seek, load and reload with the result.
 */
#include "readers/ReaderProbe.h"
#include "support/TestSupport.h"

#include <wellport/lbs/TavReaderLBS.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// When found is false, header is empty and dataStart is 0, and neither says anything about the
// file. boxTypes runs parallel to boxes.
struct Located {
    bool found;
    std::string header;
    unsigned long dataStart;
    std::vector<std::string> boxes;
    std::vector<unsigned int> boxTypes;
};

Located Locate(const std::string& bytes) {
    wptest::TempDir dir;
    const std::string path = dir.Write("f.las", bytes);
    wptest::MessageBoxRecorder boxes;
    ProbeReader reader;
    reader.Open(path.c_str(), CFile::modeRead);
    reader.SetupHeader();
    // The header is copied into a string here because the reader that holds it is destroyed on
    // return.
    Located result{static_cast<bool>(reader.m_header), reader.m_header ? reader.m_header.get() : "",
                   reader.m_header ? reader.m_dataStart : 0, boxes.Texts(), {}};
    for (const auto& box : boxes.boxes) result.boxTypes.push_back(box.type);
    return result;
}

}  // namespace

TEST(HeaderLocation, MarkerRules) {
    const struct {
        const char* name;
        std::string bytes;
        std::string header;
        // An offset into the file as written. For "~V\n~A DEPT GR\n" it is 3 + 11 = 14. The
        // byte-order mark counts, 3 + 3 + 3 = 9, though the header text drops it, and a line feed
        // added to the header does not: the last case stays at its 23 bytes.
        unsigned long dataStart;
    } cases[] = {
        {"marker line with titles", "~V\n~A DEPT GR\n1 2\n", "~V\n", 14},
        {"marker named inside a line", "~W\nWELL. X : has ~A in it\n~A\n1 2\n", "~W\nWELL. X : has ~A in it\n", 29},
        {"comment naming the marker", "# values in the ~A section are in feet\n~A\n1\n", "# values in the ~A section are in feet\n", 42},
        {"marker after blanks", "~V\n \t~A\n1\n", "~V\n \t", 8},
        {"double tilde is not the marker", "~V\n~~A\n~A\n1\n", "~V\n~~A\n", 10},
        {"lower-case a is not the marker", "~a\n~A\n1\n", "~a\n", 6},
        {"CR LF after the marker", "~V\r\n~A\r\n1\r\n", "~V\r\n", 8},
        {"lone CR line ends", "~V\rVERS. 2.0 :\r~A\r1 2\r", "~V\nVERS. 2.0 :\n", 18},
        {"mixed line ends", "~V\r\n~W\r~A\n1\n", "~V\r\n~W\n", 10},
        {"marker at the very start", "~A\n", "", 3},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF~V\n~A\n1\n", "~V\n", 9},
        // A file with header sections and no ~A section is all header, its
        // last line ended by a line feed.
        {"no data section", "~V\nVERS. 2.0 :\n", "~V\nVERS. 2.0 :\n", 15},
        {"no data section, no last line feed", "# ~W in a comment\r\n  ~c", "# ~W in a comment\r\n  ~c\n", 23},
    };
    for (const auto& c : cases) {
        const Located got = Locate(c.bytes);
        EXPECT_TRUE(got.found) << c.name;
        EXPECT_EQ(got.header, c.header) << c.name;
        EXPECT_EQ(got.dataStart, c.dataStart) << c.name;
        EXPECT_TRUE(got.boxes.empty()) << c.name;
    }
}

TEST(HeaderLocation, MissingMarkerOrLineEndIsReported) {
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "f.las is not a LAS file: no ~V, ~W, ~C or ~A section"},
        {"DEPT,GR\r1000,45\r~Z\r", "f.las is not a LAS file: no ~V, ~W, ~C or ~A section"},
        {"~Version\r\nvers. 3.0 :\r\n~Log_Data\r\n1 2\r\n", "LAS 3.0 files are not supported"},
        {"~V\nVERS.3.0 :\n", "LAS 3.0 files are not supported"},
        {"~V\n~A", "Couldn't find a newline after '~A'"},
        {"~V\n~A DEPT", "Couldn't find a newline after '~A'"},
    };
    // Version 3.0 is recognized in the value, as in "vers. 3.0 :", and in the unit, as in
    // "VERS.3.0 :". Both files lack a ~A line and would otherwise pass as all header.
    for (const auto& c : cases) {
        const Located got = Locate(c.bytes);
        EXPECT_FALSE(got.found) << c.bytes;
        EXPECT_EQ(got.boxes, std::vector<std::string>{c.message}) << c.bytes;
        // A malformed header is told in the malformed-file box, a version
        // that is not read in the unsupported-file box; neither is asked.
        const unsigned int box = std::string_view(c.message).starts_with("LAS 3.0") ? TavReaderLXS::kUnsupportedFileBox
                                                                                    : TavReaderLXS::kMalformedFileBox;
        EXPECT_EQ(got.boxTypes, std::vector<unsigned int>{box}) << c.bytes;
    }
}

TEST(HeaderLocation, LBSReaderNamesItsOwnMarker) {
    wptest::TempDir dir;
    const std::string path = dir.Write("f.lbs", "~V\n~A\n");
    wptest::MessageBoxRecorder boxes;
    TavReaderLBS reader;
    reader.Open(path.c_str(), CFile::modeRead);
    TavPetrix well;
    reader.Load(well);
    // For this reader ~A is not the marker, and a file with sections but no ~B is reported,
    // whereas the LAS reader takes a file without its marker as all header.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Couldn't find a '~B' section."});
    EXPECT_EQ(boxes.boxes[0].type, MB_OK);

    const std::string other = dir.Write("g.lbs", "DEPT,GR\n1000,45\n");
    TavReaderLBS second;
    second.Open(other.c_str(), CFile::modeRead);
    second.Load(well);
    // The recorder still holds the first reader's message, so the new one is the last.
    EXPECT_EQ(boxes.Texts().back(), "g.lbs is not an LBS file: no ~V, ~W, ~C or ~B section");
}

TEST(HeaderLocation, SeekToDataReachesTheLineAfterTheMarker) {
    wptest::TempDir dir;
    const std::string path = dir.Write("f.las", "~V\n~A  DEPT\r\n1000 5\n");
    ProbeReader reader;
    reader.Open(path.c_str(), CFile::modeRead);
    reader.SetupHeader();
    // Needs SetupHeader first, which finds the offset: 3 bytes for ~V, 8 for the marker line and 2
    // for its CR LF, so 13.
    reader.SeekToData();
    char first[4] = {};
    reader.GetFile()->Read(first, 4);
    EXPECT_EQ(std::string(first, 4), "1000");
}

TEST(HeaderLocation, HeaderIsCopiedOncePerReader) {
    wptest::TempDir dir;
    const std::string path = dir.Write("f.las", "~W\nWELL. FIRST :\n~A\n");
    ProbeReader reader;
    reader.Open(path.c_str(), CFile::modeRead);
    TavPetrix first;
    reader.Load(first);
    // The file changes between the loads while the reader stays the same. The second well starts
    // empty, so FIRST can only come from the header text kept since the first load.
    dir.Write("f.las", "~W\nWELL. OTHER:\n~A\n");
    TavPetrix second;
    reader.Load(second);
    CString value;
    second.GetInfo("WELL")->GetValue(value);
    EXPECT_STREQ(value, "FIRST");
}

// The header is located alike wherever in the file it ends: within the first
// bytes that the reader reads at once, across their end (the marker's line
// end split from the byte after it, CR LF or lone CR), or far beyond them.
TEST(HeaderLocation, HeaderEndingAnywhereIsLocatedAlike) {
    for (const std::size_t headerBytes : {std::size_t{100}, std::size_t{4090}, std::size_t{8180}, std::size_t{16370},
                                          std::size_t{40000}}) {
        // The shifts move the end of the header a byte at a time, so that sizes starting at 4090,
        // 8180 and 16370 pass 4096, 8192 and 16384, with each kind of line end.
        for (std::size_t shift = 0; shift < 16; ++shift) {
            for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
                std::string header = "~V" + lineEnd;
                while (header.size() < headerBytes + shift) header += "#" + std::string(60, 'x') + lineEnd;
                // The last comment line cut short, and ended.
                header.resize(headerBytes + shift);
                while (header.back() == '\r' || header.back() == '\n') header.pop_back();
                // The marker must start a line, so the cut comment is ended first. Removing
                // leftover CR or LF before that keeps a line end cut in half from adding a stray
                // one.
                header += lineEnd;
                const Located got = Locate(header + "~A" + lineEnd + "1000 5" + lineEnd);
                // The header keeps LF and CR LF line ends and makes a lone CR a LF.
                std::string expected = header;
                // One character replaces another, so the length stays the same and header.size()
                // still gives the offset in the file.
                if (lineEnd == "\r") std::replace(expected.begin(), expected.end(), '\r', '\n');
                const std::string name = std::to_string(header.size()) + " bytes, " + (lineEnd == "\n" ? "LF" : lineEnd == "\r" ? "CR" : "CR LF");
                ASSERT_TRUE(got.found) << name;
                // The 2 is for "~A" itself: a header of 101 bytes with CR LF puts the data at 101
                // + 2 + 2 = 105.
                EXPECT_EQ(got.dataStart, header.size() + 2 + lineEnd.size()) << name;
                EXPECT_EQ(got.header, expected) << name;
                EXPECT_TRUE(got.boxes.empty()) << name;
            }
        }
    }
}
