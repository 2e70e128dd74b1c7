// Files that load correctly keep loading exactly as they do: each file of the
// table is loaded with every question answered Yes, and the dump of the well
// and of the messages raised is compared with its golden text in golden/.
//
// A change that alters what one of these files loads on purpose writes the new
// golden texts with WELLPORT_UPDATE_GOLDEN=1 set when running this program,
// and commits them with the change, the reason in the message.
#include "WellDump.h"

#include "support/TestSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = WELLPORT_SOURCE_DIR;

std::unique_ptr<TavFileReader> ReaderFor(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".las") return std::make_unique<TavReaderLAS>();
    if (extension == ".lbs") return std::make_unique<TavReaderLBS>();
    return std::make_unique<TavReaderAscii>();
}

// The source folder in a message is written as "<source>", so the dump does
// not depend on where the checkout lies.
std::string WithoutSourceFolder(std::string text) {
    const std::string folder = kSource.string();
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        text.replace(at, folder.size(), "<source>");
    }
    return text;
}

std::string LoadAndDump(const fs::path& file) {
    wptest::MessageBoxRecorder boxes(IDYES);
    wptest::ErrLogRecorder log;
    TavPetrix well;
    std::string outcome = "loaded\n";
    try {
        const std::unique_ptr<TavFileReader> reader = ReaderFor(file);
        reader->Open(file.string().c_str(), CFile::modeRead | CFile::typeBinary);
        reader->Load(well);
    } catch (const CException& e) {
        outcome = std::string("raised ") + e.what() + "\n";
    }
    return WithoutSourceFolder(outcome + wptest::DumpWell(well) + wptest::DumpMessages(boxes.boxes, log.entries));
}

class GoodFile : public testing::TestWithParam<const char*> {};

TEST_P(GoodFile, LoadsAsItsGoldenDumpShows) {
    const fs::path file = kSource / GetParam();
    std::string goldenName = GetParam();
    for (char& c : goldenName) c = c == '/' ? '_' : c;
    const fs::path golden = kSource / "tests/regression/golden" / (goldenName + ".txt");

    const std::string dump = LoadAndDump(file);
    if (std::getenv("WELLPORT_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << dump;
        return;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; run with WELLPORT_UPDATE_GOLDEN=1 to write it";
    EXPECT_EQ(dump, wptest::ReadAll(golden.string())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    RegressionTable, GoodFile,
    testing::Values("examples/ashgrove-4-17.las", "examples/bracken-2-9-wrapped.las", "examples/corrie-11-v12.las",
                    "examples/ashgrove-4-17-core.csv", "fuzz/corpus/las_load/unwrapped.las",
                    "fuzz/corpus/las_load/wrapped.las", "fuzz/corpus/lbs_load/bytes.lbs",
                    "fuzz/corpus/lbs_load/flipped.lbs", "fuzz/corpus/lbs_load/rising.lbs",
                    "fuzz/corpus/ascii_import/blanks.txt", "fuzz/corpus/ascii_import/falling.tsv",
                    "fuzz/corpus/ascii_import/quoted.csv", "fuzz/corpus/ascii_import/units.csv",
                    "tests/regression/files/wrapped-nulls-9999.las", "tests/regression/files/nulls-9999.lbs",
                    "tests/regression/files/v12-param-text-and-other.las", "tests/regression/files/decreasing-depth.las",
                    "tests/regression/files/decreasing-depth.lbs",
                    "tests/regression/files/decreasing-semicolon-units.csv",
                    "tests/regression/files/tab-separated-no-units.txt"),
    [](const testing::TestParamInfo<const char*>& row) {
        std::string name = fs::path(row.param).filename().string();
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
