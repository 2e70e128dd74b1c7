// LAS samples through real files: the words of unwrapped and wrapped samples,
// the questions with both answers, and the error-log entries for wrapped
// samples that do not fit the curve definitions.
#include "las/LasFile.h"

#include <deque>
#include <string>

using namespace lastest;

namespace {

constexpr const char* kCurves[] = {"DEPT", "GR", "DT", "RHOB"};

std::string TooFew(int found, const char* depth) {
    return "Error: there were not enough curve values in the ~A section to match the ~C definitions. Expected 4 "
           "values, found " +
           std::to_string(found) + " at depth " + depth + ". Continue?";
}

std::string TooMany(int found, const char* depth) {
    return "There were more curve values found in the ~A section than curves with ~C definitions. Expected 4 values, "
           "found " +
           std::to_string(found) + " at depth " + depth + ". Continue?";
}

std::string NonNumber(const char* word, const char* depth) {
    return std::string("A non-number '") + word + "' was found in the data section at depth " + depth + ". Continue?";
}

std::string Overflow(int found, const char* depth) {
    return "There were problems reading a wrapped sample in the ~A section There may be more values in this sample "
           "than expected, or the previous sample may have too few values.  Expected 4 values, found " +
           std::to_string(found) + " at depth " + depth + ".";
}

std::string DepthLine(const char* depth) {
    return std::string(
               "There was a problem reading the depth line of a wrapped sample in the ~A section. There are probably "
               "too few values for the sample at depth ") +
           depth + ".";
}

// One data section and what its load gives: the questions asked, the log
// entries, whether the load ends, and the four values at one slot.
struct Case {
    const char* data;
    std::deque<int> answers;
    std::vector<std::string> questions;
    std::vector<std::string> entries;
    bool ends;
    int slot;
    Floats values;
};

class SampleLoad : public LasLoad {
protected:
    void Check(const Case& c, bool wrapped, const std::string& version = "2.0") {
        SCOPED_TRACE(c.data);
        wptest::MessageBoxRecorder caseBoxes;
        wptest::ErrLogRecorder caseLog;
        caseBoxes.answers = c.answers;
        LasReader caseReader;
        TavPetrix caseWell;
        LasFile file;
        file.version = version;
        file.wrapped = wrapped;
        file.data = c.data;
        caseReader.Open(dir.Write("well.las", file.Text()).c_str(), CFile::modeRead);
        bool ended = false;
        try {
            caseReader.Load(caseWell);
        } catch (const CUserException&) {
            ended = true;
        }
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(caseBoxes.Texts(), c.questions);
        for (const auto& box : caseBoxes.boxes) {
            EXPECT_EQ(box.caption, "well.las");
            EXPECT_EQ(box.type, MB_YESNO | MB_ICONERROR);
        }
        EXPECT_TRUE(caseBoxes.answers.empty()) << "a question expected was not asked";
        EXPECT_EQ(caseLog.Messages(), c.entries);
        for (const auto& entry : caseLog.entries) EXPECT_EQ(entry.source, "well.las");
        for (int i = 0; i < 4; ++i) {
            const Floats values = Values(caseWell, kCurves[i]);
            ASSERT_EQ(values.size(), 5u);
            if (c.ends) {
                // A stopped load copies nothing into any curve.
                EXPECT_EQ(values, Floats(5, kNull)) << kCurves[i];
            } else {
                EXPECT_EQ(values[static_cast<std::size_t>(c.slot)], c.values[static_cast<std::size_t>(i)]) << kCurves[i];
            }
        }
    }
};

}  // namespace

TEST_F(SampleLoad, UnwrappedSamplesAndTheirQuestions) {
    const Case cases[] = {
        {"1000 10 20 30\n", {}, {}, {}, false, 0, {1000, 10, 20, 30}},
        {"1000    10  20     30\n", {}, {}, {}, false, 0, {1000, 10, 20, 30}},
        {"1000.5 10 20\n", {IDYES}, {TooFew(3, "1000.5")}, {}, false, 1, {1000.5, 10, 20, kNull}},
        {"1000.5 10 20\n", {IDNO}, {TooFew(3, "1000.5")}, {}, true, 0, {}},
        {"1000 10 20 30 40 50\n", {IDYES}, {TooMany(6, "1000")}, {}, false, 0, {1000, 10, 20, 30}},
        {"1000 10 20 30 40 50\n", {IDNO}, {TooMany(6, "1000")}, {}, true, 0, {}},
        // The surplus words are dropped before conversion.
        {"1000 10 20 30 abc\n", {IDYES}, {TooMany(5, "1000")}, {}, false, 0, {1000, 10, 20, 30}},
        // A word that is no number, answered Yes, leaves its one value null.
        {"1000 10 abc 30\n", {IDYES}, {NonNumber("abc", "1000")}, {}, false, 0, {1000, 10, kNull, 30}},
        {"1000 10 abc 30\n", {IDNO}, {NonNumber("abc", "1000")}, {}, true, 0, {}},
        {"1000 - 20 .\n", {IDYES, IDYES}, {NonNumber("-", "1000"), NonNumber(".", "1000")}, {}, false, 0,
         {1000, kNull, 20, kNull}},
        {"1000 x 20 y\n", {IDYES, IDNO}, {NonNumber("x", "1000"), NonNumber("y", "1000")}, {}, true, 0, {}},
        {"1000.50 1.5E+03 2e1 -3.0E-1\n", {}, {}, {}, false, 1, {1000.5, 1500, 20, -0.3f}},
        // A depth that is no number, answered Yes, leaves its line out and says so.
        {"x1000 10 20 30\n", {IDYES}, {NonNumber("x1000", "x1000")},
         {"A data line whose depth, x1000, is not a number has no place by depth; the line is not loaded."}, false, 0,
         {kNull, kNull, kNull, kNull}},
        // Tabs separate words as spaces do.
        {"1000\t10 \t20\t\t30\t\n", {}, {}, {}, false, 0, {1000, 10, 20, 30}},
        // Declined, the sample is not converted: no second question.
        {"1000 abc\n", {IDNO}, {TooFew(2, "1000")}, {}, true, 0, {}},
        // A No after samples already placed still leaves every curve without values.
        {"1000 1 2 3\n1000.5 1 2\n", {IDNO}, {TooFew(3, "1000.5")}, {}, true, 0, {}},
    };
    for (const auto& c : cases) Check(c, false);
}

TEST_F(SampleLoad, WrappedSamplesAndTheirLogEntries) {
    const Case cases[] = {
        {"1000.5\n10 20\n30\n", {}, {}, {}, false, 1, {1000.5, 10, 20, 30}},
        {"1000.5\n10\n\n20\n  30  \n", {}, {}, {}, false, 1, {1000.5, 10, 20, 30}},
        {"1000.5\n10 20 30 40\n", {}, {}, {Overflow(5, "1000.5")}, true, 0, {}},
        {"1000\n10 20 30\n1000.5\n10 20\n30 40\n", {}, {}, {Overflow(5, "1000.5")}, true, 0, {}},
        {"1000.5 10\n20 30\n", {}, {}, {DepthLine("1000.5")}, true, 0, {}},
        // Data that end inside a sample: it is short of values, asked about
        // as an unwrapped line is; Yes places what it has.
        {"1000\n10 20 30\n1000.5\n", {IDYES}, {TooFew(1, "1000.5")}, {}, false, 1, {1000.5, kNull, kNull, kNull}},
        {"1000\n10 20 30\n1000.5\n", {IDYES}, {TooFew(1, "1000.5")}, {}, false, 0, {1000, 10, 20, 30}},
        {"1000\n10 20 30\n1000.5\n10\n", {IDYES}, {TooFew(2, "1000.5")}, {}, false, 1, {1000.5, 10, kNull, kNull}},
        {"1000\n10 20 30\n1000.5\n", {IDNO}, {TooFew(1, "1000.5")}, {}, true, 0, {}},
        // A sample one value short takes the next depth line as its last value.
        {"1000\n10 20\n1000.5\n10 20 30\n", {}, {}, {DepthLine("10")}, true, 0, {}},
        // Words that are no number are asked about in this layout too.
        {"1000\n10 x 30\n", {IDYES}, {NonNumber("x", "1000")}, {}, false, 0, {1000, 10, kNull, 30}},
        {"1000\n10 x 30\n", {IDNO}, {NonNumber("x", "1000")}, {}, true, 0, {}},
    };
    for (const auto& c : cases) Check(c, true);
    Check(cases[0], true, "1.2");
}

TEST_F(LasLoad, WrappedSampleOfOneCurveIsItsDepthLineAlone) {
    LasFile file;
    file.wrapped = true;
    file.curves = {"DEPT.M"};
    file.data = "1000\n1000.5\n1001\n";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(Values(well, "DEPT"), (Floats{1000, 1000.5, 1001, kNull, kNull}));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LasLoad, WrappedDepthWithoutCurveLinesIsNotStored) {
    LasFile file;
    file.wrapped = true;
    file.curves = {};
    file.data = "1000\n1000.5\n";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(reader.NumBuffers(), 0);
    EXPECT_EQ(well.GetNumCurves(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LasLoad, UnwrappedLineWithoutCurveLinesAsksAboutItsValues) {
    LasFile file;
    file.curves = {};
    file.data = "1000 10\n";
    EXPECT_FALSE(LoadEnds(file));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"There were more curve values found in the ~A section than curves with ~C "
                                        "definitions. Expected 0 values, found 2 at depth 1000. Continue?"}));
    EXPECT_EQ(reader.NumBuffers(), 0);
}
