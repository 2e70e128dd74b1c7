// The LAS data reader through real files: placement by depth, the end of the
// data, extra lines, failed reads, and what a load leaves in the well.
#include "las/LasFile.h"

#include "petrix/CurveStorage.h"

#include <wellport/platform/MessageBox.h>

#include <stdexcept>
#include <string>

using namespace lastest;

namespace {

// Writes LAS files to a temporary directory, loads them and checks where each line's values land.
// Two stages are looked at: the reader's buffers, seen through Slot, which have one spare slot
// after the last sample, and the well's curves, seen through Values, which receive the samples
// alone. Recorded message boxes and log entries show what a load reports. Loops over cases make a
// new reader and well for each case, so that nothing carries over; the tests of repeated loads
// keep one reader on purpose.
std::string ExtraSample(int unread, const char* depth) {
    return "There is an extra sample in this LAS file! The data lines after the last sample of the depth range were "
           "not read: " +
           std::to_string(unread) + " in all, the first at depth " + depth + ".";
}

// Keeps the default range, 1000 to 1002 by 0.5, which gives five samples in slots 0 to 4 and the
// spare slot 5. GR is the second curve, hence buffer 1 in the calls of Slot.
LasFile TwoCurves(const std::string& data) {
    LasFile file;
    file.curves = {"DEPT.M", "GR.GAPI"};
    file.data = data;
    return file;
}

}  // namespace

TEST_F(LasLoad, PlacesSamplesByDepthWhateverTheirOrderInTheFile) {
    // Rising, falling and shuffled: the same five samples must give the same curves.
    const char* orders[] = {
        "1000 10\n1000.5 11\n1001 12\n1001.5 13\n1002 14\n",
        "1002 14\n1001.5 13\n1001 12\n1000.5 11\n1000 10\n",
        "1001 12\n1000 10\n1002 14\n1000.5 11\n1001.5 13\n",
    };
    for (const char* data : orders) {
        LasReader caseReader;
        TavPetrix caseWell;
        const std::string path = dir.Write("order.las", TwoCurves(data).Text());
        caseReader.Open(path.c_str(), CFile::modeRead);
        caseReader.Load(caseWell);
        EXPECT_EQ(caseReader.NumSamples(), 5);
        EXPECT_EQ(Values(caseWell, "DEPT"), (Floats{1000, 1000.5, 1001, 1001.5, 1002})) << data;
        EXPECT_EQ(Values(caseWell, "GR"), (Floats{10, 11, 12, 13, 14})) << data;
        EXPECT_EQ(caseReader.Slot(1, 5), kNull);  // the spare slot past the stop depth
    }
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(log.entries.empty());
}

// The slot is q = (depth - start) / step rounded to the nearest whole number, with a small
// tolerance below one half. A depth of 0.49999994 is about 0.00000006 short of one half, inside
// 2^-23 (about 0.00000012), and goes up to slot 1; 0.4999998 is 0.0000002 short and stays in slot
// 0. A depth slightly before the start, q = -0.4, still belongs to slot 0.
TEST_F(LasLoad, SlotIsTheNearestStepAndAHalfStepLessTheToleranceGoesUp) {
    const struct {
        const char* start;
        const char* stop;
        const char* step;
        const char* depth;
        int slot;
    } cases[] = {
        {"1000", "1002", "0.5", "1001.2", 2},   // q = 2.4
        {"1000", "1002", "0.5", "1001.25", 3},  // q = 2.5
        {"1000", "1002", "0.5", "999.8", 0},    // q = -0.4
        {"1000", "1002", "0.5", "1000.74", 1},  // q = 1.48
        {"1000", "1002", "0.5", "1002.3", 5},   // q = 4.6: the spare slot, never copied
        {"0", "2", "1", "0.49999994", 1},       // a fraction within 2^-23 of one half
        {"0", "2", "1", "0.4999998", 0},
    };
    for (const auto& c : cases) {
        LasReader caseReader;
        TavPetrix caseWell;
        LasFile file = TwoCurves(std::string(c.depth) + " 7\n");
        file.start = c.start;
        file.stop = c.stop;
        file.step = c.step;
        caseReader.Open(dir.Write("slot.las", file.Text()).c_str(), CFile::modeRead);
        caseReader.Load(caseWell);
        const int numSamples = caseReader.NumSamples();
        // Runs up to and including numSamples, so the spare slot is checked too.
        for (int k = 0; k <= numSamples; ++k) {
            EXPECT_EQ(caseReader.Slot(1, k), k == c.slot ? 7.0f : kNull) << c.depth << " slot " << k;
        }
        Floats expected(static_cast<std::size_t>(numSamples), kNull);
        // For depth 1002.3 the slot is 5, equal to the sample count, so the well's curve is
        // expected to be all null although the buffer holds the 7.
        if (c.slot < numSamples) expected[static_cast<std::size_t>(c.slot)] = 7;
        EXPECT_EQ(Values(caseWell, "GR"), expected) << c.depth;
    }
    EXPECT_TRUE(log.entries.empty());
}

// Both lines at 1000.5 fall into slot 1, and the second overwrites the first: 99 stays, 11 is
// gone.
TEST_F(LasLoad, LaterSampleOfTheSameDepthWins) {
    reader.Open(dir.Write("twice.las", TwoCurves("1000 10\n1000.5 11\n1000.5 99\n").Text()).c_str(), CFile::modeRead);
    reader.Load(well);
    EXPECT_EQ(Values(well, "GR"), (Floats{10, 99, kNull, kNull, kNull}));
}

// The empty line and the line of blanks do not end the data: the sample at 1001 after them is
// still read. The slots no line reaches keep the null value, and a short file is not reported.
TEST_F(LasLoad, DataEndingBeforeTheRangeLeavesTheRestNull) {
    EXPECT_FALSE(LoadEnds(TwoCurves("1000 10\n1000.5 11\n\n  \n1001 12\n")));
    EXPECT_EQ(Values(well, "GR"), (Floats{10, 11, 12, kNull, kNull}));
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LasLoad, LastLineWithoutALineFeedIsRead) {
    // The last line ends with nothing, with a lone CR and with trailing blanks; none of these may
    // cost the sample at 1002.
    const char* endings[] = {"1002 14", "1002 14\r", "1002 14   "};
    for (const char* last : endings) {
        LasReader caseReader;
        TavPetrix caseWell;
        const std::string path = dir.Write("end.las", TwoCurves(std::string("1000 10\r\n1001 12\r\n") + last).Text());
        caseReader.Open(path.c_str(), CFile::modeRead);
        caseReader.Load(caseWell);
        EXPECT_EQ(Values(caseWell, "GR"), (Floats{10, kNull, 12, kNull, 14})) << last;
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LasLoad, DataTextEndsAtItsFirstNul) {
    // The NUL is appended as a char, since a string literal converted to std::string would stop at
    // it. It stands at byte 17: "1000 10" with its line feed takes 8 bytes and "1000.5 11" takes
    // 9. The line it cuts off still counts as a sample.
    EXPECT_FALSE(LoadEnds(TwoCurves(std::string("1000 10\n1000.5 11") + '\0' + "\n1001 12\n")));
    EXPECT_EQ(Values(well, "GR"), (Floats{10, 11, kNull, kNull, kNull}));
    // The samples after the NUL are not lost unannounced.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message,
              "The data section holds a NUL byte 17 bytes after its start; the data after it are not read.");
}

// The first line after the last sample decides whether there is an entry: trimmed, it must be
// longer than seven characters. The count then takes in shorter lines as well, since "1003 16" has
// seven characters and is one of the 3, while blank lines are left out.
TEST_F(LasLoad, LineAfterTheLastSampleIsLoggedWhenLongerThanSevenCharacters) {
    const std::string samples = "1000 10\n1000.5 11\n1001 12\n1001.5 13\n1002 14\n";
    const struct {
        std::string after;
        std::string logged;
    } cases[] = {
        {"1002.5 15\n", ExtraSample(1, "1002.5")},
        // One entry however many lines follow, with their count.
        {"  1002.5 15  \n1003 16\n\n1003.5 17\n", ExtraSample(3, "1002.5")},
        {"12345678", ExtraSample(1, "12345678")},
        {"1234567\n", ""},  // seven characters once trimmed
        {"   1 2 3   \n", ""},
        {"\n\n", ""},
    };
    for (const auto& c : cases) {
        // A recorder for each case keeps the entries of one load apart from those of the others.
        wptest::ErrLogRecorder caseLog;
        LasReader caseReader;
        TavPetrix caseWell;
        const std::string path = dir.Write("extra.las", TwoCurves(samples + c.after).Text());
        caseReader.Open(path.c_str(), CFile::modeRead);
        caseReader.Load(caseWell);
        EXPECT_EQ(Values(caseWell, "GR"), (Floats{10, 11, 12, 13, 14})) << c.after;
        EXPECT_EQ(caseReader.Slot(1, 5), kNull) << c.after;  // never stored, not even in the spare slot
        // An entry carries the bare file name, without the temporary directory.
        const std::vector<wptest::LogEntry> expected =
            c.logged.empty() ? std::vector<wptest::LogEntry>{} : std::vector<wptest::LogEntry>{{"extra.las", c.logged}};
        EXPECT_EQ(caseLog.entries, expected) << c.after;
    }
}

// With stop equal to start this range has no samples, so the very first data line already lies
// after the last one. Each buffer is then the spare slot alone, and it must stay null.
TEST_F(LasLoad, RangeWithoutSamplesReadsNoSampleAndLogsALongFirstLineAsExtra) {
    LasFile file = TwoCurves("1000.5 10\n");
    file.stop = "1000";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(reader.NumSamples(), 0);
    EXPECT_EQ(Values(well, "GR"), Floats{});
    EXPECT_EQ(reader.Slot(1, 0), kNull);
    EXPECT_EQ(log.entries, (std::vector<wptest::LogEntry>{{"well.las", ExtraSample(1, "1000.5")}}));
}

TEST_F(LasLoad, ValuesEqualToTheHeadersNullAreStoredAsRead) {
    LasFile file = TwoCurves("1000 -9999\n1000.5 -999.25\n1001 5\n");
    file.nullValue = "-9999";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(well.GetNull(), -9999.0f);
    // The header's -9999 and the usual -999.25 are both kept as read. Slots without a line are
    // filled with -999.25, not with the header's own null value.
    EXPECT_EQ(Values(well, "GR"), (Floats{-9999, kNull, 5, kNull, kNull}));
}

TEST_F(LasLoad, DataLinesOfAnyLengthAreRead) {
    // Five thousand blanks between depth and value: neither a cut line nor a lost second word may
    // result.
    const std::string longLine = "1000.50" + std::string(5000, ' ') + "11   \n";
    EXPECT_FALSE(LoadEnds(TwoCurves("1000 10\n" + longLine + "1001 12\n")));
    EXPECT_EQ(Values(well, "GR"), (Floats{10, 11, 12, kNull, kNull}));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LasLoad, SamplesOutsideTheBuffersAreDroppedAndReportedOncePerLoad) {
    LasFile file = TwoCurves("998 1\n1000 10\n1e30 2\n1001 12\n1005.5 3\n" + std::string(400, '9') + " 4\n");
    file.stop = "1004";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(Values(well, "GR"), (Floats{10, kNull, 12, kNull, kNull, kNull, kNull, kNull, kNull}));
    for (int k = 0; k <= 9; ++k) EXPECT_NE(reader.Slot(1, k), 1.0f);
    // 1e30 lies far outside; the 400-digit depth is beyond a double, no number.
    // That line is left out, which the log says.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[1], (wptest::LogEntry{"well.las",
                                                "Samples outside the depth range of the header were not loaded: 3 in "
                                                "all, the first at depth 998."}));

    // The count starts afresh with the next load.
    TavPetrix second;
    reader.Load(second);
    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_EQ(log.entries[3], log.entries[1]);
}

// Depth 1002.5 gives q = 5, the spare slot. It is therefore inside the buffer and not reported as
// out of range, yet no sample of the well shows it.
TEST_F(LasLoad, SampleOneStepBeyondTheStopFillsTheSpareSlotOnly) {
    EXPECT_FALSE(LoadEnds(TwoCurves("1002.5 15\n")));
    EXPECT_EQ(reader.Slot(1, 5), 15.0f);
    EXPECT_EQ(Values(well, "GR"), Floats(5, kNull));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LasLoad, HoldsEveryCurveOfAWideHeader) {
    LasFile file;
    file.curves = {"DEPT.M"};
    std::string line = "1000";
    // Each value equals its curve's number, so a column shifted by one would show. With DEPT this
    // makes 300 buffers.
    for (int i = 1; i < 300; ++i) {
        file.curves.push_back("C" + std::to_string(i) + ".U");
        line += " " + std::to_string(i);
    }
    file.data = line + "\n";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(reader.NumBuffers(), 300);
    EXPECT_EQ(Values(well, "C299"), (Floats{299, kNull, kNull, kNull, kNull}));
    EXPECT_EQ(Values(well, "C1"), (Floats{1, kNull, kNull, kNull, kNull}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LasLoad, SecondLoadOnOneReaderReplacesTheBuffersOfTheFirst) {
    EXPECT_FALSE(LoadEnds(TwoCurves("1000 10\n1001 12\n")));
    TavPetrix second;
    // Loads again without a new Open. The buffers must be replaced, not appended, so their number
    // stays 2 and not 4, and the first well keeps its values because they are its own copy.
    reader.Load(second);
    EXPECT_EQ(reader.NumBuffers(), 2);
    EXPECT_EQ(reader.NumBufferEntries(), 2);
    EXPECT_EQ(Values(second, "GR"), (Floats{10, kNull, 12, kNull, kNull}));
    EXPECT_EQ(Values(well, "GR"), (Floats{10, kNull, 12, kNull, kNull}));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LasLoad, CurvesTheWellHeldBeforeAreNeverReadOutsideABuffer) {
    // The second and third arguments are the curve's sample count and its index, counted from 1.
    // Index 9 has no buffer in a two-curve file; index 2 has one, but with five samples for a
    // curve of eight.
    auto* unknownIndex = new TavLXSCurve(&well, 3, 9, "OLD9", "", "", "");
    auto* longer = new TavLXSCurve(&well, 8, 2, "OLD2", "", "", "");
    well.AddCurve(unknownIndex);
    well.AddCurve(longer);
    // 42 marks the values a load has not touched.
    for (int i = 0; i < 8; ++i) longer->GetDataPointer()[i] = 42;
    for (int i = 0; i < 3; ++i) unknownIndex->GetDataPointer()[i] = 42;

    EXPECT_FALSE(LoadEnds(TwoCurves("1000 10\n1002 14\n1002.5 15\n")));
    EXPECT_EQ(reader.ReadIntoCRawCurve(*unknownIndex), 0);
    // Five values are copied, the file's sample count; the last three of the curve's eight keep
    // their 42.
    EXPECT_EQ(reader.ReadIntoCRawCurve(*longer), 5);
    EXPECT_EQ(Values(well, "OLD9"), (Floats{42, 42, 42}));
    // The buffer of index 2 is this file's GR; its spare slot is not copied.
    EXPECT_EQ(Values(well, "OLD2"), (Floats{10, kNull, kNull, kNull, 14, 42, 42, 42}));
    EXPECT_EQ(Values(well, "GR"), (Floats{10, kNull, kNull, kNull, 14}));
}

// The curves that a load makes hold copies of their own of its buffers, on
// one thread and on several, so a host that changes a curve can still read
// the file's values back from the reader; a load that ends before the copy
// (a No, a handler that raises) leaves each curve an array of nulls.
TEST_F(LasLoad, CurvesTheLoadMadeHoldTheirOwnCopyOrAreLeftNull) {
    using wellport::detail::CurveStorage;
    const struct {
        const char* name;
        const char* data;
        int threads;
        bool handlerRaises;
        bool copied;
    } cases[] = {
        {"whole load", "1000 10\n1001 12\n", 1, false, true},
        {"whole load on threads", "1000 10\n1001 12\n", 4, false, true},
        {"question answered No", "1000 10\n1001 x\n", 1, false, false},
        {"question answered No on threads", "1000 10\n1001 x\n", 4, false, false},
        {"handler raises", "1000 10\n1001 x\n", 1, true, false},
    };
    for (const auto& c : cases) {
        LasReader caseReader;
        caseReader.SetLoadThreads(c.threads);
        TavPetrix caseWell;
        boxes.answers = {IDNO};
        MessageBoxHandler previous;
        if (c.handlerRaises) {
            previous = AfxSetThreadMessageBoxHandler([](const char*, const char*, unsigned int) -> int {
                throw std::runtime_error("the host's handler gave up");
            });
        }
        caseReader.Open(dir.Write("hand-over.las", TwoCurves(c.data).Text()).c_str(), CFile::modeRead);
        bool ended = false;
        try {
            caseReader.Load(caseWell);
        } catch (const CUserException&) {
            ended = true;
        } catch (const std::runtime_error&) {
            ended = true;
        }
        if (c.handlerRaises) AfxSetThreadMessageBoxHandler(previous);
        EXPECT_EQ(ended, !c.copied) << c.name;
        ASSERT_EQ(caseWell.GetNumCurves(), 2) << c.name;
        for (int i = 0; i < 2; ++i) {
            const TavLXSCurve& curve = *caseWell.GetCurveAt(i);
            EXPECT_FALSE(CurveStorage::AwaitsSamples(curve)) << c.name << " " << curve.GetMnem();
            EXPECT_NE(curve.GetDataPointer(), caseReader.Buffer(i)) << c.name << " " << curve.GetMnem();
        }
        const Floats loaded = c.copied ? Floats{10, kNull, 12, kNull, kNull} : Floats(5, kNull);
        EXPECT_EQ(Values(caseWell, "GR"), loaded) << c.name;
        if (c.copied) {
            TavLXSCurve& gr = *caseWell.GetCurveAt(1);
            gr.GetDataPointer()[0] = 99;
            EXPECT_EQ(caseReader.ReadIntoCRawCurve(gr), 5) << c.name;
            EXPECT_EQ(Values(caseWell, "GR"), loaded) << c.name;
        }
    }
}

// A large load makes its curves' arrays in the memory of the data text it
// read, for as long as the text has room (short numbers leave it too little
// for the later curves): every curve holds the file's values, after the
// reader is gone, after another curve's array is dropped and while a host
// writes into a neighbour.
TEST_F(LasLoad, CurvesMadeInTheDataTextsMemoryHoldTheFilesValues) {
    const struct {
        const char* name;
        bool shortNumbers;
        int threads;
    } cases[] = {
        {"long numbers", false, 1},
        {"long numbers on threads", false, 4},
        {"short numbers", true, 1},
        {"short numbers on threads", true, 4},
    };
    constexpr int kSamples = 90000;
    for (const auto& c : cases) {
        LasFile file;
        file.curves = {"DEPT.M", "A.", "B.", "C.", "D."};
        file.start = "0";
        file.stop = std::to_string(kSamples - 1);
        file.step = "1";
        std::vector<Floats> expected(5);
        for (int k = 0; k < kSamples; ++k) {
            file.data += std::to_string(k);
            expected[0].push_back(static_cast<float>(k));
            for (int v = 1; v < 5; ++v) {
                const int value = c.shortNumbers ? (k + v) % 10 : 100000 + k * 4 + v;
                file.data += " " + std::to_string(value);
                expected[static_cast<std::size_t>(v)].push_back(static_cast<float>(value));
            }
            file.data += '\n';
        }
        ASSERT_GT(file.data.size(), std::size_t{1} << 20) << c.name;
        TavPetrix caseWell;
        {
            LasReader caseReader;
            caseReader.SetLoadThreads(c.threads);
            caseReader.Open(dir.Write("large.las", file.Text()).c_str(), CFile::modeRead);
            caseReader.Load(caseWell);
        }
        ASSERT_EQ(caseWell.GetNumCurves(), 5) << c.name;
        // Dropping the first value curve's array (a resize makes a new one)
        // gives its pages back; the others and its own kept values stay.
        caseWell.GetCurveAt(1)->SetNumSamples(kSamples + 3);
        caseWell.GetCurveAt(2)->GetDataPointer()[kSamples - 1] = 7;
        expected[2].back() = 7;
        const char* names[] = {"DEPT", "A", "B", "C", "D"};
        for (int i = 0; i < 5; ++i) {
            Floats values = Values(caseWell, names[i]);
            if (i == 1) {
                EXPECT_EQ(Floats(values.begin() + kSamples, values.end()), Floats(3, kNull)) << c.name;
                values.resize(kSamples);
            }
            EXPECT_EQ(values, expected[static_cast<std::size_t>(i)]) << c.name << " " << names[i];
        }
    }
    EXPECT_TRUE(log.entries.empty());
}

// Takes a first sample and a count and returns how many values were copied. From sample 3, a
// request for 10 gives 5 - 3 = 2. A negative first sample, or one at the curve's end, copies
// nothing and leaves the curve as it was.
TEST_F(LasLoad, ReadCurveValuesCopiesTheAskedPartAndNoMore) {
    EXPECT_FALSE(LoadEnds(TwoCurves("1000 10\n1000.5 11\n1001 12\n1001.5 13\n1002 14\n")));
    TavPetrix other;
    TavLXSCurve curve(&other, 5, 2, "GR", "", "", "");
    EXPECT_EQ(reader.ReadCurveValues(curve, 1, 2), 2);
    EXPECT_EQ(std::vector<float>(curve.GetDataPointer(), curve.GetDataPointer() + 5), (Floats{kNull, 11, 12, kNull, kNull}));
    EXPECT_EQ(reader.ReadCurveValues(curve, 3, 10), 2);  // only what the curve holds
    EXPECT_EQ(reader.ReadCurveValues(curve, -1, 2), 0);
    EXPECT_EQ(reader.ReadCurveValues(curve, 5, 1), 0);
    EXPECT_EQ(std::vector<float>(curve.GetDataPointer(), curve.GetDataPointer() + 5), (Floats{kNull, 11, 12, 13, 14}));
}

// A file that exchanges a well's header has no ~A section: its header loads,
// with no samples and one log entry, and no box. Without any header section
// it is still no LAS file.
TEST_F(LasLoad, HeaderOnlyFileLoadsItsHeaderWithNoSamples) {
    auto* held = new TavLXSCurve(&well, 2, 1, "OLD", "", "", "");
    held->GetDataPointer()[0] = 42;
    well.AddCurve(held);
    Open("~VERSION\nVERS. 2.0 :\n~Well\nSTRT.M 1000 :\nSTOP.M 1000.5 :\nSTEP.M 0.5 :\nWELL. HEADER ONLY :\n"
         "~Curve\nDEPT.M :\nGR.GAPI : GAMMA\n~Parameter\nBHT.DEGC 35.5 : TEMPERATURE");
    EXPECT_NO_THROW(reader.Load(well));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"The file has no ~A section: its header is loaded, with no samples."}));
    EXPECT_EQ(reader.NumBuffers(), 0);
    EXPECT_EQ(well.GetNumSamples(), 0);
    EXPECT_EQ(well.GetStart(), 1000);
    ASSERT_NE(well.GetCurve("GR"), nullptr);
    EXPECT_EQ(well.GetCurve("GR")->GetNumSamples(), 0);
    ASSERT_NE(well.GetParam("BHT"), nullptr);  // the last line, without a line feed, is read too
    EXPECT_EQ(well.GetParam("BHT")->GetValue(), 35.5);
    EXPECT_EQ(Values(well, "OLD"), (Floats{42, kNull}));

    LasReader notLas;
    const std::string path = dir.Write("notes.las", "Just some notes\n1000 10\n");
    notLas.Open(path.c_str(), CFile::modeRead);
    TavPetrix other;
    notLas.Load(other);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("is not a LAS file"), std::string::npos);
    EXPECT_EQ(other.GetNumCurves(), 0);
}

// Lines beginning with '#' among the data are comments, skipped and logged
// once, unwrapped or wrapped; a WRAP YES header over data whose every line is
// a whole sample is read as unwrapped, and that is logged.
TEST_F(LasLoad, CommentLinesAndAContradictedWrapFlag) {
    const struct {
        const char* name;
        bool wrapped;
        const char* data;
        std::vector<std::string> log;
    } cases[] = {
        {"comments-in-unwrapped-data", false, "# depth gr\n1000 10\n  #repeat section\n1000.5 11\n1001 12\n",
         {"The ~A section holds comment lines beginning with '#'; 2 skipped."}},
        {"comments-in-wrapped-data", true, "1000\n10\n# pass 2\n1000.5\n11\n#\n1001\n12\n",
         {"The ~A section holds comment lines beginning with '#'; 2 skipped."}},
        {"wrap-yes-over-unwrapped-data", true, "1000 10\n1000.5 11\n1001 12\n",
         {"The header says WRAP YES, but every data line holds a whole sample of 2 values; the data are read as "
          "unwrapped."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LasFile file = TwoCurves(c.data);
        file.stop = "1001";
        file.wrapped = c.wrapped;
        log.entries.clear();
        LasReader fresh;
        TavPetrix loaded;
        const std::string path = dir.Write(std::string(c.name) + ".las", file.Text());
        fresh.Open(path.c_str(), CFile::modeRead);
        EXPECT_NO_THROW(fresh.Load(loaded));
        EXPECT_EQ(log.Messages(), c.log);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Values(loaded, "GR"), (Floats{10, 11, 12}));
    }
}

// Without the data-defined index a step of 0 gives no usable range. The first data line holds
// three words for two curves, so reading it at all could leave a trace in the boxes or the log.
// The buffers of the earlier file must go too, or its values could be copied into the new well.
TEST_F(LasLoad, RefusedRangeReadsNoDataAndDropsThoseOfAnEarlierFile) {
    EXPECT_FALSE(LoadEnds(TwoCurves("1000 10\n1000.5 11\n")));
    ASSERT_EQ(reader.NumBuffers(), 2);

    LasFile file = TwoCurves("1000 10 20\n1000.5 11\n");
    file.step = "0";
    TavPetrix other;
    Open(file.Text(), "step0.las");
    reader.Load(other);
    // Only the header's own entry about the step: no question, no data entry.
    ASSERT_EQ(log.entries.size(), 1u);
    // rfind with position 0 can match only at the start of the message, so this is a prefix test.
    EXPECT_EQ(log.entries[0].message.rfind("The header gives STEP 0", 0), 0u);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(reader.NumBuffers(), 0);
    EXPECT_EQ(reader.NumBufferEntries(), 0);
    EXPECT_EQ(Values(other, "GR"), Floats{});
}

TEST_F(LasLoad, CopyAfterASaveOnTheSameReaderStaysInsideTheBuffers) {
    // A range without samples gives buffers of the spare slot alone; a save
    // of a well with samples then changes the reader's sample count.
    LasFile file = TwoCurves("1000 10\n");
    file.stop = "1000";
    const std::string path = dir.Write("empty-range.las", file.Text());
    // Opened for reading and writing, because the same reader saves to this file further down.
    reader.Open(path.c_str(), CFile::modeReadWrite);
    reader.Load(well);
    ASSERT_EQ(reader.NumSamples(), 0);
    TavPetrix saved;
    saved.SetStart(0);
    saved.SetStep(1);
    saved.SetNumSamples(100);
    saved.AddCurve(new TavLXSCurve(&saved, 100, 2, "GR", "", "", ""));
    reader.Save(saved);
    ASSERT_EQ(reader.NumSamples(), 100);

    TavLXSCurve curve(&saved, 100, 2, "GR", "", "", "");
    // The sample count now says 100, but each buffer still has its single spare slot. The copy has
    // to go by the buffer's own size, which leaves 1 - 1 = 0 values to give; trusting the count
    // would read past the buffer's end.
    EXPECT_EQ(reader.ReadCurveValues(curve, 0, 100), 0);
    EXPECT_EQ(std::vector<float>(curve.GetDataPointer(), curve.GetDataPointer() + 100), Floats(100, kNull));
}
