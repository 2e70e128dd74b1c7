#include "readers/ReaderProbe.h"

#include <gtest/gtest.h>

#include "readers/MemoryLine.h"

#include <sstream>
#include <tuple>

using wellport::detail::NextLineInPlace;
using wellport::detail::ReadLineInPlace;
using wellport::detail::ReadNulFreeLineInPlace;

namespace {

struct Fields {
    std::string mnemonic, unit, value, description;
    bool operator==(const Fields&) const = default;
};

// Used by GoogleTest when a comparison fails; the brackets and bars make empty fields and stray
// blanks visible.
std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << '[' << f.mnemonic << "|" << f.unit << "|" << f.value << "|" << f.description << ']';
}

// The caller owns the line and may pass it again, so a field that a parse fails to overwrite shows
// up in the next result.
Fields Parse(ProbeReader& reader, CLXSLine& line, const char* text) {
    reader.ParseLine(&line, text);
    return {line.m_mnemonic.GetString(), line.m_unit.GetString(), line.m_value.GetString(),
            line.m_description.GetString()};
}

}  // namespace

// The line grammar: the mnemonic ends at the first '.', the unit at the first
// blank (or a ':' that ends the unit's text), the value at the last ':' set off
// by a blank before it, or failing that at the first ':' outside a time of day.
TEST(ParseLine, CutsTheFourFields) {
    const struct {
        const char* text;
        Fields expected;
    } cases[] = {
        {"STRT.M 100.5 : START DEPTH", {"STRT", "M", "100.5", "START DEPTH"}},
        {"WELL.  ANY WELL : WELL NAME", {"WELL", "", "ANY WELL", "WELL NAME"}},
        {"DEPT.M : DEPTH", {"DEPT", "M", "", "DEPTH"}},
        {"STEP.M 0.5 : 2:1", {"STEP", "M", "0.5", "2:1"}},
        {"VERS.1.2 : VERSION", {"VERS", "1.2", "", "VERSION"}},
        {"NAME VALUE : DESC", {"", "NAME", "VALUE", "DESC"}},
        {" \tGR .GAPI\t 45.5 \t:\t GAMMA. RAY \t", {"GR", "GAPI", "45.5", "GAMMA. RAY"}},
        {"RHOB.G/C3\t2.35:DENSITY", {"RHOB", "G/C3", "2.35", "DENSITY"}},
        {"A.B C:D:E", {"A", "B", "C", "D:E"}},
        // Times and dates keep their colons.
        {"DATE.  13/12/1986 11:37:00 : LOG DATE", {"DATE", "", "13/12/1986 11:37:00", "LOG DATE"}},
        {"TIMD.DAY/HR 02-11-2012 13:00 : Date/Time logger tagged bottom",
         {"TIMD", "DAY/HR", "02-11-2012 13:00", "Date/Time logger tagged bottom"}},
        {"TCS.hh:mm 21:30 23-JAN-2001 : TIME CIRC STOPPED", {"TCS", "hh:mm", "21:30 23-JAN-2001", "TIME CIRC STOPPED"}},
        {"DATE. DATE : 2020-02-18 08:05:59", {"DATE", "", "DATE", "2020-02-18 08:05:59"}},
        {"DATE. 2020-02-18 08:05:59:DATE", {"DATE", "", "2020-02-18 08:05:59", "DATE"}},
        {"TIME. 10:30:45:12 hours", {"TIME", "", "10:30:45:12 hours", ""}},
        {"TIME. 10:30:45 :12 hours", {"TIME", "", "10:30:45", "12 hours"}},
        // A colon in the description after the separator, or in the value before it.
        {"TVDSS.F  : Sub-sea TVD: True vertical depth", {"TVDSS", "F", "", "Sub-sea TVD: True vertical depth"}},
        {"DATE. 12/03/2019 10:11:12 : Date: logged", {"DATE", "", "12/03/2019 10:11:12", "Date: logged"}},
        {"DATE. 12/03/2019 10:11:12: Date: logged", {"DATE", "", "12/03/2019 10:11:12", "Date: logged"}},
        {"SCALE. 1:200 : VERTICAL SCALE", {"SCALE", "", "1:200", "VERTICAL SCALE"}},
        {"URL. http://example.org/w : SOURCE", {"URL", "", "http://example.org/w", "SOURCE"}},
        {"UWI. 100 : WELL ID : CANADA", {"UWI", "", "100 : WELL ID", "CANADA"}},
        {"COMP. COMPANY: ANY OIL", {"COMP", "", "COMPANY", "ANY OIL"}},
        // A unit ends at a blank or at a colon that ends its text.
        {"NPHI.: NEUTRON POROSITY", {"NPHI", "", "", "NEUTRON POROSITY"}},
        {"GR.gAPI: GAMMA RAY", {"GR", "gAPI", "", "GAMMA RAY"}},
        {"GR.gAPI:GAMMA RAY", {"GR", "gAPI", "", "GAMMA RAY"}},
        {"TVDSS.F: Sub-sea TVD: True", {"TVDSS", "F", "", "Sub-sea TVD: True"}},
        {"TIME.hh:mm: TIME OF DAY", {"TIME", "hh:mm", "", "TIME OF DAY"}},
        {"TCS.hh:mm : TIME", {"TCS", "hh:mm", "", "TIME"}},
        {" .: MGAPI :", {"", "", "", "MGAPI :"}},
        // Without a colon the text after the unit is the value.
        {"BHT .DEGC 35.5", {"BHT", "DEGC", "35.5", ""}},
        {"DT .US/M", {"DT", "US/M", "", ""}},
        {"STRT.M 100", {"STRT", "M", "100", ""}},
        {"STRT.M", {"STRT", "M", "", ""}},
    };
    ProbeReader reader;
    CLXSLine line;
    for (const auto& c : cases) EXPECT_EQ(Parse(reader, line, c.text), c.expected) << c.text;
}

TEST(ParseLine, EveryFieldIsOverwritten) {
    ProbeReader reader;
    CLXSLine line;
    Parse(reader, line, "STRT.M 100 : START");
    EXPECT_EQ(Parse(reader, line, "X"), (Fields{"", "X", "", ""}));
}

TEST(ReadLine, SkipsBlankLinesAndTrims) {
    ProbeReader reader;
    // The final line feed matters: the loop below keeps a line only when ReadLine returns nonzero,
    // and an unfinished last line returns 0.
    std::istringstream stream("  \n\t\r\n  ~V  \r\nVERS. 2.0 :\n\n\nlast\n");
    CString line;
    std::vector<std::string> got;
    while (reader.ReadLine(&stream, line)) got.push_back(line.GetString());
    EXPECT_EQ(got, (std::vector<std::string>{"~V", "VERS. 2.0 :", "last"}));
    EXPECT_TRUE(stream.eof());
}

TEST(ReadLine, OnlyBlankLinesGiveNothing) {
    ProbeReader reader;
    std::istringstream stream(" \n\n \t\n");
    CString line("stale");
    EXPECT_EQ(reader.ReadLine(&stream, line), 0);
    EXPECT_TRUE(line.IsEmpty());
}

// A result of 0 therefore does not mean there is no text: a caller that wants the last line must
// also look at the string.
TEST(ReadLine, LastLineWithoutLineFeedReturnsZeroWithItsText) {
    ProbeReader reader;
    std::istringstream stream("first\nsecond");
    CString line;
    EXPECT_EQ(reader.ReadLine(&stream, line), 1);
    EXPECT_STREQ(line, "first");
    EXPECT_EQ(reader.ReadLine(&stream, line), 0);
    EXPECT_STREQ(line, "second");
    EXPECT_TRUE(stream.eof());
}

// A line of any length is read whole, from memory as from any stream.
TEST(ReadLine, LinesOfAnyLengthAreReadWhole) {
    ProbeReader reader;
    const std::string text = std::string(100000, 'x') + "\nnext\n";
    std::istringstream general(text);
    MemoryInStream memory(text.data(), text.data() + text.size());
    // The casts give both pointers one type, which the braced list needs.
    for (std::istream* stream : {static_cast<std::istream*>(&general), static_cast<std::istream*>(&memory)}) {
        CString line;
        EXPECT_EQ(reader.ReadLine(stream, line), 1);
        EXPECT_EQ(line.GetLength(), 100000);
        EXPECT_EQ(reader.ReadLine(stream, line), 1);
        EXPECT_STREQ(line, "next");
        EXPECT_EQ(reader.ReadLine(stream, line), 0);
        EXPECT_TRUE(stream->eof());
    }
}

// Lines of a stream over memory are found in place; every call must give
// what the line extraction gives for a general stream: result, text and
// stream states, up to and past the end, and the line left in place must be
// that same text. The readers of text without a NUL, over a stream or over the
// text alone, give the same lines of every text that holds none.
TEST(ReadLine, MemoryStreamsReadLikeTheLineExtraction) {
    const std::string nul("ab\0cd \nef\n", 11);
    const std::vector<std::string> texts = {
        "",
        "\n",
        "a\nb",
        "a\nb\n",
        "  x  \r\n\r\n\t\v\f\r\n y\t\r\n",
        nul,
        std::string(2046, 'x') + "\n" + std::string(2047, 'y') + "\nz\n",
        std::string(2047, 'x'),
        std::string(2047, 'x') + "\n",
        std::string(2048, 'x'),
        std::string(2048, 'x') + "\nnext\n",
        std::string(2049, 'x') + "\n",
        std::string(3000, ' ') + "x\n",
        " " + std::string(2046, 'x') + " \nnext",
    };
    ProbeReader reader;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size() > 40 ? std::to_string(text.size()) + " characters" : text);
        std::istringstream general(text);
        MemoryInStream memory(text.data(), text.data() + text.size());
        MemoryInStream inPlace(text.data(), text.data() + text.size());
        MemoryInStream nulFree(text.data(), text.data() + text.size());
        // The readers of text without a NUL read the texts that hold none.
        const bool holdsNul = text.find('\0') != std::string::npos;
        std::string_view unread(text);
        CString fromGeneral("stale");
        CString fromMemory("stale");
        std::string_view fromInPlace("stale");
        std::string_view fromNulFree("stale");
        std::string_view fromText("stale");
        for (int call = 0; call < 8; ++call) {
            const int generalResult = reader.ReadLine(&general, fromGeneral);
            const int memoryResult = reader.ReadLine(&memory, fromMemory);
            const int inPlaceResult = ReadLineInPlace(inPlace, inPlace.Bytes(), fromInPlace);
            const auto expected = std::make_tuple(generalResult, std::string(fromGeneral.GetString()), general.eof(),
                                                  general.fail());
            EXPECT_EQ(std::make_tuple(memoryResult, std::string(fromMemory.GetString()), memory.eof(), memory.fail()),
                      expected)
                << "call " << call;
            EXPECT_EQ(std::make_tuple(inPlaceResult, std::string(fromInPlace), inPlace.eof(), inPlace.fail()),
                      expected)
                << "in place, call " << call;
            if (holdsNul) continue;
            const int nulFreeResult = ReadNulFreeLineInPlace(nulFree, nulFree.Bytes(), fromNulFree);
            EXPECT_EQ(std::make_tuple(nulFreeResult, std::string(fromNulFree), nulFree.eof(), nulFree.fail()),
                      expected)
                << "without a NUL, call " << call;
            // Without a stream there is no state: the result and the line alone.
            const int textResult = NextLineInPlace(unread, fromText) ? 1 : 0;
            EXPECT_EQ(std::make_tuple(textResult, std::string(textResult ? fromText : std::string_view())),
                      std::make_tuple(generalResult, std::string(generalResult ? fromGeneral.GetString() : "")))
                << "without a stream, call " << call;
        }
    }
}
