// Memory in proportion to the file: a hostile file of 1 KB never makes a load
// hold more than a few megabytes, and a normal load's peak stays within the
// file's size plus twice its float data plus a small constant.
#include "hostile/HeapPeak.h"
#include "support/TestSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The longest range that a 1 KB file may declare takes about 5 MiB of floats
// (4 MiB and 1,024 bytes for each byte of the file), held once in the
// reader's buffers and once in the curves.
constexpr std::size_t kFewMegabytes = 12u << 20;
// The well's items, the reader's record and streams, the recorders.
constexpr std::size_t kSmallConstant = 256u << 10;

enum class Format { Las, Lbs, ColumnText };

// The peak heap of opening and loading the file, the well included.
std::size_t LoadPeak(Format format, const std::string& path) {
    wptest::MessageBoxRecorder boxes(IDNO);
    wptest::ErrLogRecorder log;
    const wptest::HeapPeak peak;
    {
        TavPetrix well;
        try {
            if (format == Format::Las) {
                TavReaderLAS reader;
                reader.Open(path.c_str(), CFile::modeRead);
                reader.Load(well);
            } else if (format == Format::ColumnText) {
                TavReaderAscii reader;
                reader.Open(path.c_str(), CFile::modeRead);
                reader.Load(well);
            } else {
                TavReaderLBS reader;
                reader.Open(path.c_str(), CFile::modeRead);
                reader.Load(well);
            }
        } catch (const CUserException&) {
        }
    }
    return peak.Bytes();
}

// The text with a comment line in front that brings the file to 1 KB.
std::string OneKilobyte(const std::string& text) {
    if (text.size() + 2 > 1024) return text;
    return "#" + std::string(1024 - text.size() - 2, 'x') + "\n" + text;
}

std::string Curves(int count) {
    std::string lines = "~C\nDEPT.M :\n";
    for (int i = 1; i < count; ++i) lines += "C" + std::to_string(i) + ". :\n";
    return lines;
}

std::string Range(const char* stop) { return std::string("~W\nSTRT.M 0 :\nSTOP.M ") + stop + " :\nSTEP.M 1 :\n"; }

TEST(MemoryProportion, OneKilobyteHostileFilesTakeAFewMegabytesAtMost) {
    const struct {
        const char* name;
        Format format;
        std::string text;
    } files[] = {
        {"a billion samples", Format::Las, Range("999999999") + Curves(2) + "~A\n0 1\n"},
        {"a billion samples", Format::Lbs, Range("999999999") + Curves(2) + "~B\n"},
        {"sixty-four megabytes of floats", Format::Las, Range("8000000") + Curves(2) + "~A\n"},
        {"the longest range allowed, two curves", Format::Las, Range("655615") + Curves(2) + "~A\n0 1\n1 2\n"},
        {"the longest range allowed, eight curves", Format::Las, Range("163903") + Curves(8) + "~A\n"},
        {"the longest range allowed", Format::Lbs, Range("655615") + Curves(2) + "~B\n\x01\x02\x03\x04"},
        {"a hundred curves", Format::Las, Range("2600") + Curves(100) + "~A\n"},
        {"five hundred unnamed columns", Format::ColumnText, "DEPT" + std::string(500, ',') + "\n0" + std::string(500, ',') + "\n"},
        {"wrapped, with data beyond the range", Format::Las,
         "~V\nWRAP. YES :\n" + Range("655615") + Curves(2) + "~A\n0\n1\n999999999\n2\n-5000000\n3\n"},
    };
    for (const auto& file : files) {
        wptest::TempDir dir;
        const std::string bytes = OneKilobyte(file.text);
        ASSERT_EQ(bytes.size(), 1024u) << file.name;
        const std::size_t peak = LoadPeak(file.format, dir.Write("hostile", bytes));
        EXPECT_LE(peak, kFewMegabytes) << file.name;
    }
}

struct NormalFile {
    std::string bytes;
    std::size_t floatBytes;  // the loaded curves' samples
};

// A LAS file of the given number of curves (the depth included) and samples,
// one line per sample or wrapped.
NormalFile NormalLas(int curves, int samples, bool wrapped) {
    std::string text = std::string("~V\nVERS. 2.0 :\nWRAP. ") + (wrapped ? "YES" : "NO") + " :\n~W\n";
    char line[64];
    std::snprintf(line, sizeof line, "STRT.M 1000 :\nSTOP.M %.4f :\nSTEP.M 0.5 :\n", 1000 + 0.5 * (samples - 1));
    text += line;
    text += Curves(curves) + "~A\n";
    for (int i = 0; i < samples; ++i) {
        std::snprintf(line, sizeof line, "%10.4f", 1000 + 0.5 * i);
        text += line;
        for (int c = 1; c < curves; ++c) {
            std::snprintf(line, sizeof line, "%s%10.4f", wrapped && c % 7 == 1 ? "\n" : " ", c * 10.0 + i * 0.001);
            text += line;
        }
        text += "\n";
    }
    return {text, static_cast<std::size_t>(curves) * static_cast<std::size_t>(samples) * sizeof(float)};
}

NormalFile NormalLbs(int curves, int samples) {
    char range[96];
    std::snprintf(range, sizeof range, "~W\nSTRT.M 1000 :\nSTOP.M %.4f :\nSTEP.M 0.5 :\n", 1000 + 0.5 * (samples - 1));
    std::string bytes = std::string(range) + Curves(curves) + "~B\n";
    std::vector<float> column(static_cast<std::size_t>(samples));
    for (int c = 0; c < curves; ++c) {
        for (int i = 0; i < samples; ++i) {
            const auto at = static_cast<float>(i);
            column[static_cast<std::size_t>(i)] = c == 0 ? 1000 + 0.5f * at : static_cast<float>(c) + at * 0.001f;
        }
        bytes.append(reinterpret_cast<const char*>(column.data()), column.size() * sizeof(float));
    }
    return {bytes, static_cast<std::size_t>(curves) * static_cast<std::size_t>(samples) * sizeof(float)};
}

// A comma-separated file of the given columns (the depth included) and rows.
NormalFile NormalColumnText(int columns, int rows) {
    std::string text = "DEPT";
    for (int c = 1; c < columns; ++c) text += ",C" + std::to_string(c);
    text += "\n";
    char field[32];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(field, sizeof field, "%.4f", 1000 + 0.5 * i);
        text += field;
        for (int c = 1; c < columns; ++c) {
            std::snprintf(field, sizeof field, ",%.4f", c * 10.0 + i * 0.001);
            text += field;
        }
        text += "\n";
    }
    return {text, static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * sizeof(float)};
}

TEST(MemoryProportion, NormalLoadPeakIsTheFilePlusTwiceItsFloatsPlusALittle) {
    const struct {
        const char* name;
        Format format;
        NormalFile file;
    } files[] = {
        {"unwrapped LAS", Format::Las, NormalLas(6, 20000, false)},
        {"wrapped LAS", Format::Las, NormalLas(25, 4000, true)},
        {"LBS", Format::Lbs, NormalLbs(6, 20000)},
        {"column text", Format::ColumnText, NormalColumnText(6, 20000)},
    };
    for (const auto& entry : files) {
        wptest::TempDir dir;
        const std::string path = dir.Write("normal", entry.file.bytes);
        const std::size_t peak = LoadPeak(entry.format, path);
        const std::size_t budget = entry.file.bytes.size() + 2 * entry.file.floatBytes + kSmallConstant;
        EXPECT_LE(peak, budget) << entry.name << ": file " << entry.file.bytes.size() << " bytes, floats "
                                << entry.file.floatBytes << " bytes";
        // The load really holds the data: at least the curves' own floats.
        EXPECT_GE(peak, entry.file.floatBytes) << entry.name;
    }
}

}  // namespace
