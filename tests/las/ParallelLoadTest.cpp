// A LAS load on several threads gives what the load on one thread gives: the
// same well, the same questions and log entries in the same order, and the
// same end when a question is answered No. Every LAS file of the test suites
// and a table of files built to cut samples, questions and stops across
// pieces are loaded both ways, with pieces small enough that every file is
// split many times.
#include "regression/WellDump.h"
#include "support/TestSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PieceReader : public TavReaderLAS {
public:
    using TavReaderLAS::SetLoadPieceBytes;
};

struct Settings {
    int threads;
    std::size_t pieceBytes;
};

// What a load gives, as text: the well, every box and log entry, and whether
// it ended with the user exception.
std::string LoadOutcome(const std::string& path, bool dataDefinedIndex, int noAtQuestion, Settings settings) {
    wptest::MessageBoxRecorder boxes;
    wptest::ErrLogRecorder log;
    if (noAtQuestion > 0) {
        boxes.answers.assign(static_cast<std::size_t>(noAtQuestion - 1), IDYES);
        boxes.answers.push_back(IDNO);
    }
    TavPetrix well;
    PieceReader reader;
    reader.SetDataDefinedIndex(dataDefinedIndex ? 1 : 0);
    reader.SetLoadThreads(settings.threads);
    reader.SetLoadPieceBytes(settings.pieceBytes);
    std::string ended = "loaded";
    try {
        reader.Open(path.c_str(), CFile::modeRead);
        reader.Load(well);
    } catch (const CUserException&) {
        ended = "ended by the user exception";
    } catch (const CFileException&) {
        ended = "ended by a file exception";
    }
    // The dump shows the floats; the doubles that curves keep beside them too.
    std::string doubles;
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        const TavLXSCurve& curve = *well.GetCurveAt(c);
        const double* kept = curve.GetDoubleDataPointer();
        if (kept == nullptr) continue;
        doubles += "doubles of curve " + std::to_string(c) + ":";
        for (int i = 0; i < curve.GetNumSamples(); ++i) {
            char text[32];
            doubles += " " + std::string(text, std::to_chars(text, text + sizeof text, kept[i]).ptr);
        }
        doubles += "\n";
    }
    return ended + "\n" + wptest::DumpWell(well) + doubles + wptest::DumpMessages(boxes.boxes, log.entries);
}

int QuestionsAsked(const std::string& path, bool dataDefinedIndex) {
    wptest::MessageBoxRecorder boxes;
    wptest::ErrLogRecorder log;
    TavPetrix well;
    TavReaderLAS reader;
    reader.SetDataDefinedIndex(dataDefinedIndex ? 1 : 0);
    try {
        reader.Open(path.c_str(), CFile::modeRead);
        reader.Load(well);
    } catch (const CException&) {
    }
    return static_cast<int>(std::count_if(boxes.boxes.begin(), boxes.boxes.end(), [](const wptest::Box& box) {
        return box.type == TavReaderLXS::kContinueQuestionBox;
    }));
}

// The first line at which two outcomes differ, with its number: the whole
// outcomes of a large file are too long for a diff.
std::string FirstDifference(const std::string& many, const std::string& one) {
    std::size_t at = 0;
    int line = 1;
    while (at < many.size() && at < one.size() && many[at] == one[at]) line += many[at++] == '\n' ? 1 : 0;
    const auto lineOf = [&](const std::string& text) {
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t begin = start == std::string::npos || at == 0 ? 0 : start + 1;
        return text.substr(begin, std::min<std::size_t>(text.find('\n', begin), text.size()) - begin);
    };
    return "line " + std::to_string(line) + ": \"" + lineOf(many) + "\" where one thread gives \"" + lineOf(one) + "\"";
}

// Compares the load on one thread with loads on several, every question
// answered Yes and then each question in turn answered No, in both index modes.
void ExpectSameOnManyThreads(const std::string& path) {
    const Settings many[] = {{3, 40}, {4, 257}, {2, 4096}, {0, 0}};
    for (const bool dataDefinedIndex : {false, true}) {
        const int questions = std::min(QuestionsAsked(path, dataDefinedIndex), 6);
        for (int noAt = 0; noAt <= questions; ++noAt) {
            const std::string one = LoadOutcome(path, dataDefinedIndex, noAt, {1, 0});
            for (const Settings& settings : many) {
                const std::string outcome = LoadOutcome(path, dataDefinedIndex, noAt, settings);
                EXPECT_TRUE(outcome == one)
                    << FirstDifference(outcome, one) << "\n"
                    << path << (dataDefinedIndex ? ", data-defined index" : ", grid") << ", No at question " << noAt
                    << ", " << settings.threads << " threads, pieces of " << settings.pieceBytes;
            }
        }
    }
}

std::string Header(bool wrapped, const char* start, const char* stop, const char* step, int numCurves) {
    std::string text = "~V\nVERS. 2.0 :\nWRAP. " + std::string(wrapped ? "YES" : "NO") + " :\n~W\n";
    text += std::string("STRT.M ") + start + " :\nSTOP.M " + stop + " :\nSTEP.M " + step + " :\nNULL. -999.25 :\n";
    text += "~C\nDEPT.M :\n";
    for (int i = 1; i < numCurves; ++i) text += "C" + std::to_string(i) + ". :\n";
    return text + "~A\n";
}

// An unwrapped line of a depth and count values.
std::string Line(double depth, int count, int seed) {
    std::string line = std::to_string(depth);
    for (int i = 0; i < count; ++i) line += "  " + std::to_string((seed * 37 + i * 11) % 1000) + ".25";
    return line + "\n";
}

std::string Rising(int samples, int values) {
    std::string data;
    for (int s = 0; s < samples; ++s) data += Line(1000 + s * 0.5, values, s);
    return data;
}

struct Built {
    const char* name;
    std::string text;
};

std::vector<Built> BuiltFiles() {
    std::vector<Built> files;
    files.push_back({"unwrapped-on-the-grid", Header(false, "1000", "1099.5", "0.5", 4) + Rising(200, 3)});
    std::string falling;
    for (int s = 199; s >= 0; --s) falling += Line(1000 + s * 0.5, 3, s);
    files.push_back({"unwrapped-falling", Header(false, "1099.5", "1000", "-0.5", 4) + falling});
    // Falling samples, then rising ones that reach the slots the falling
    // ones filled: pieces taken whole must not hide the repeated depths.
    std::string turning;
    for (int s = 199; s >= 100; --s) turning += Line(1000 + s * 0.5, 3, s);
    turning += Rising(150, 3);
    files.push_back({"falling-then-rising-over-filled-slots", Header(false, "1000", "1149.5", "0.5", 4) + turning});
    std::string irregular = Rising(60, 3) + Line(1010, 3, 1) + Line(900, 3, 2) + Line(1200, 3, 3) + Rising(60, 3) +
                            "\n\n   \r\n" + Line(1003.2, 3, 4);
    files.push_back({"repeats-outside-and-blank-lines", Header(false, "1000", "1049.5", "0.5", 4) + irregular});
    std::string questions = Rising(30, 3) + "1015 1 2\n" + Rising(20, 3) + "1025.5 1 2 3 4 5\n" + Rising(15, 3) +
                            "1031 1 x 3 y\n" + Rising(10, 3) + "1040 z\n" + Rising(5, 3) + "bad 1 2 3\n" + Rising(5, 3);
    files.push_back({"questions-across-pieces", Header(false, "1000", "1049.5", "0.5", 4) + questions});
    files.push_back({"range-filled-before-the-data-end", Header(false, "1000", "1009.5", "0.5", 4) + Rising(80, 3)});
    std::string tabsAndCr;
    for (int s = 0; s < 100; ++s) tabsAndCr += std::to_string(1000 + s) + "\t1.5 2.5\r\n";
    files.push_back({"tabs-and-cr-lf", Header(false, "1000", "1099", "1", 3) + tabsAndCr});
    std::string longLines;
    for (int s = 0; s < 20; ++s) longLines += Line(1000 + s, 120, s);
    files.push_back({"lines-longer-than-a-piece", Header(false, "1000", "1019", "1", 121) + longLines});

    // Wrapped: a depth line, a line of ten values and a line of one.
    std::string wrapped;
    for (int s = 0; s < 120; ++s) {
        wrapped += std::to_string(1000 + s) + "\n";
        for (int i = 0; i < 10; ++i) wrapped += " " + std::to_string(s + i) + ".5";
        wrapped += "\n" + std::to_string(s) + ".75\n";
    }
    files.push_back({"wrapped-ten-and-one", Header(true, "1000", "1119", "1", 12) + wrapped});
    std::string oneWord;
    for (int s = 0; s < 150; ++s) oneWord += std::to_string(1000 + s) + "\n" + std::to_string(s) + ".5\n7\n";
    files.push_back({"wrapped-one-word-lines", Header(true, "1000", "1149", "1", 3) + oneWord});
    std::string malformed = wrapped.substr(0, wrapped.size() / 2);
    malformed += "1500\n1 2 3 4 5 6 7 8 9 10 11 12\n" + wrapped.substr(wrapped.size() / 2);
    files.push_back({"wrapped-sample-too-long", Header(true, "1000", "1119", "1", 12) + malformed});
    files.push_back({"wrapped-ending-inside-a-sample",
                     Header(true, "1000", "1119", "1", 12) + wrapped.substr(0, wrapped.size() - 30)});
    files.push_back({"wrapped-two-word-depth-line", Header(true, "1000", "1119", "1", 12) +
                                                        wrapped.substr(0, wrapped.size() / 3) + "1 2\n" + wrapped});
    // Samples of a shape other than the first's start pieces at value lines,
    // which the load must find out and read again.
    std::string reshaped = "1000\n1\n2 3\n";
    for (int s = 1; s < 150; ++s) reshaped += std::to_string(1000 + s) + "\n4 5\n6\n";
    files.push_back({"wrapped-shape-changes", Header(true, "1000", "1149", "1", 4) + reshaped});
    // Curves long enough that the load's threads copy them into the well.
    std::string longCurves;
    for (int s = 0; s < 140000; ++s) longCurves += std::to_string(s) + " " + std::to_string(s % 977) + ".5\n";
    files.push_back({"curves-copied-on-the-threads", Header(false, "0", "139999", "1", 2) + longCurves});
    std::string depthsOnly;
    for (int s = 0; s < 300; ++s) depthsOnly += std::to_string(1000 + s) + "\n";
    files.push_back({"depths-only-short-lines", Header(false, "1000", "1299", "1", 1) + depthsOnly});
    // Values that a float does not hold, first met in the middle of the data
    // and then on other curves, so that doubles are kept from there on.
    std::string wideValues;
    for (int s = 0; s < 200; ++s) {
        const std::string wide = std::to_string(12345 + s) + ".6789";
        wideValues += std::to_string(1000 + s) + " " + (s > 70 ? wide : "1.5") + " " + (s > 140 ? wide : "2.5") +
                      (s % 50 == 7 ? "" : " 3.25") + "\n";
    }
    files.push_back({"values-kept-as-doubles-from-the-middle", Header(false, "1000", "1199", "1", 4) + wideValues});
    // A wide file, whose load on one thread places its samples a block of
    // rows at a time: depths repeated within a block and across blocks,
    // short samples on a repeated depth (the curves past their values keep
    // the earlier sample's), a depth that goes back, and doubles first met
    // in the middle of a block.
    std::string wideFile;
    for (int s = 0; s < 90; ++s) {
        const double depth = s == 40 ? 1010 : s == 41 ? 1040.5 : s == 60 ? 1003 : 1000 + s * 0.5;
        const int values = s == 41 || s % 23 == 5 ? 30 : 99;
        std::string line = Line(depth, values, s);
        if (s == 45) line = Line(depth, 60, s).substr(0, Line(depth, 60, s).size() - 1) + " 98765.4321\n";
        wideFile += line;
    }
    files.push_back({"wide-repeats-short-samples-and-doubles", Header(false, "1000", "1049.5", "0.5", 100) + wideFile});
    return files;
}

class ManyThreadsBuilt : public testing::TestWithParam<Built> {};

TEST_P(ManyThreadsBuilt, LoadAsOnOneThread) {
    wptest::TempDir dir;
    ExpectSameOnManyThreads(dir.Write(std::string(GetParam().name) + ".las", GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Files, ManyThreadsBuilt, testing::ValuesIn(BuiltFiles()),
                         [](const testing::TestParamInfo<Built>& row) {
                             std::string name = row.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

std::vector<std::string> SuiteFiles() {
    std::vector<std::string> paths;
    const fs::path source = WELLPORT_SOURCE_DIR;
    for (const char* folder : {"tests/regression/files", "tests/fieldfiles/files", "tests/save/kept-files", "examples",
                               "fuzz/corpus/las_load", "fuzz/regressions/las_load"}) {
        if (!fs::is_directory(source / folder)) continue;
        for (const auto& entry : fs::directory_iterator(source / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && extension != ".lbs" && extension != ".csv" && extension != ".txt" &&
                extension != ".png") {
                paths.push_back(entry.path().string());
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ManyThreadsSuiteFile : public testing::TestWithParam<std::string> {};

TEST_P(ManyThreadsSuiteFile, LoadsAsOnOneThread) { ExpectSameOnManyThreads(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, ManyThreadsSuiteFile, testing::ValuesIn(SuiteFiles()),
                         [](const testing::TestParamInfo<std::string>& row) {
                             std::string name = fs::path(row.param).parent_path().filename().string() + "_" +
                                                fs::path(row.param).filename().string();
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
